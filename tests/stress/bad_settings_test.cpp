// Bad settings and environments: each is refused with one clear line on
// standard error and a non-zero status before graphics mode starts, so
// nothing is drawn, traced or written. A missing display or adapter takes the
// program's own start-up failure path instead.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "stress.h"

namespace pelmora::stress {
namespace {

namespace fs = std::filesystem;

struct BadSetting {
  const char* name;     // test name
  const char* setting;  // PELMORA_ name
  const char* value;    // "@" stands for the test's own folder
  const char* says;     // part of the line on standard error
};

// Unknown values of every setting that takes one of a few, and paths that
// cannot be read or written: a missing folder, a folder where a file must
// be, a file where a folder must be.
const BadSetting kBadSettings[] = {
    {"UnknownVideo", "PELMORA_VIDEO", "vesa", "PELMORA_VIDEO: unknown value \"vesa\""},
    {"UnknownAdapter", "PELMORA_ADAPTER", "svga", "PELMORA_ADAPTER: unknown value \"svga\""},
    {"AdapterInCapitals", "PELMORA_ADAPTER", "VGA", "PELMORA_ADAPTER: unknown value \"VGA\""},
    {"HourPastTheDay", "PELMORA_CLOCK", "24:00:00.00", "PELMORA_CLOCK: \"24:00:00.00\""},
    {"ClockInWords", "PELMORA_CLOCK", "noon", "PELMORA_CLOCK: \"noon\""},
    {"ClockWithoutHundredths", "PELMORA_CLOCK", "09:00:00", "PELMORA_CLOCK: \"09:00:00\""},
    {"ClockWithTail", "PELMORA_CLOCK", "09:00:00.00pm", "PELMORA_CLOCK: \"09:00:00.00pm\""},
    {"UnknownWindow", "PELMORA_WINDOW", "maximised", "PELMORA_WINDOW: unknown value \"maximised\""},
    {"UnknownSound", "PELMORA_SOUND", "loud", "PELMORA_SOUND: unknown value \"loud\""},
    // ISO 639's code for local use, which no language of the course takes.
    {"UnknownLanguage", "PELMORA_LANGUAGE", "qaa", "PELMORA_LANGUAGE: unknown value \"qaa\""},
    {"LanguageAsALocale", "PELMORA_LANGUAGE", "de_DE.UTF-8",
     "PELMORA_LANGUAGE: unknown value \"de_DE.UTF-8\""},
    {"MissingKeyFile", "PELMORA_KEYS", "@/no-such-keys", "PELMORA_KEYS: no key file or FIFO at"},
    {"KeysAFolder", "PELMORA_KEYS", "@", "PELMORA_KEYS: no key file or FIFO at"},
    {"TraceInMissingFolder", "PELMORA_TRACE", "@/no-such-folder/trace", "PELMORA_TRACE: cannot write"},
    {"TraceAFolder", "PELMORA_TRACE", "@", "PELMORA_TRACE: cannot write"},
    {"SnapshotsInsideAFile", "PELMORA_SNAPSHOTS", "@/file/shots", "PELMORA_SNAPSHOTS: cannot make folder"},
    {"SnapshotsAFile", "PELMORA_SNAPSHOTS", "@/file", "PELMORA_SNAPSHOTS: @/file is not a folder"},
    {"WavInMissingFolder", "PELMORA_WAV", "@/no-such-folder/run.wav", "PELMORA_WAV: cannot write"},
    {"WavAFolder", "PELMORA_WAV", "@", "PELMORA_WAV: cannot write"},
    // The clock is exactly HH:MM:SS.hh: two digits each, nothing around them.
    {"ClockWithLeadingBlank", "PELMORA_CLOCK", " 09:00:00.00", "PELMORA_CLOCK: \" 09:00:00.00\""},
    {"ClockWithOneDigitFields", "PELMORA_CLOCK", "9:0:0.0", "PELMORA_CLOCK: \"9:0:0.0\""},
    {"ClockWithSigns", "PELMORA_CLOCK", "+9:+0:+0.+0", "PELMORA_CLOCK: \"+9:+0:+0.+0\""},
    {"ClockWithBlanks", "PELMORA_CLOCK", "09: 00: 00. 00", "PELMORA_CLOCK: \"09: 00: 00. 00\""},
    {"ClockWithOneDigitHundredths", "PELMORA_CLOCK", "09:00:00.5", "PELMORA_CLOCK: \"09:00:00.5\""},
    {"MinutePastTheHour", "PELMORA_CLOCK", "09:60:00.00", "PELMORA_CLOCK: \"09:60:00.00\""},
    // An empty value is a wrong value, not an unset one.
    {"EmptyVideo", "PELMORA_VIDEO", "", "PELMORA_VIDEO: unknown value \"\""},
    {"EmptyAdapter", "PELMORA_ADAPTER", "", "PELMORA_ADAPTER: unknown value \"\""},
    {"EmptyClock", "PELMORA_CLOCK", "", "PELMORA_CLOCK: \"\" is not a time of day"},
    {"EmptyWindow", "PELMORA_WINDOW", "", "PELMORA_WINDOW: unknown value \"\""},
    {"EmptySound", "PELMORA_SOUND", "", "PELMORA_SOUND: unknown value \"\""},
    {"EmptyLanguage", "PELMORA_LANGUAGE", "", "PELMORA_LANGUAGE: unknown value \"\""},
    {"EmptyKeys", "PELMORA_KEYS", "", "PELMORA_KEYS: no key file or FIFO at"},
    {"EmptyTrace", "PELMORA_TRACE", "", "PELMORA_TRACE: cannot write"},
    {"EmptySnapshots", "PELMORA_SNAPSHOTS", "", "PELMORA_SNAPSHOTS: cannot make folder"},
    {"EmptyWav", "PELMORA_WAV", "", "PELMORA_WAV: cannot write"},
    // A refusal line stays one line: control characters are escaped.
    {"ControlCharacters", "PELMORA_ADAPTER", "vga\nega\x1b[2J", "unknown value \"vga\\x0aega\\x1b[2J\""},
    // One file under two settings: the run would read its own trace or
    // write two streams into one file.
    {"TraceIsTheKeyFile", "PELMORA_TRACE", "@/keys", "PELMORA_TRACE: @/keys is also the key file"},
    {"WavIsTheTrace", "PELMORA_WAV", "@/trace", "PELMORA_TRACE: @/trace is also PELMORA_WAV"},
    {"WavIsTheKeyFile", "PELMORA_WAV", "@/keys", "PELMORA_WAV: @/keys is also the key file"},
    // A WAV's header is rewritten as it grows: a pipe cannot take it.
    {"WavIntoAPipe", "PELMORA_WAV", "@/fifo", "PELMORA_WAV: @/fifo cannot seek"},
};

std::string Replace(std::string text, const std::string& folder) {
  for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, folder);
  return text;
}

// Settings are read by the platform that every level shares; one program
// stands for all four.
const std::string& AnyLevel() { return BuiltLevels().front().path; }

class Refused : public testing::TestWithParam<BadSetting> {
 protected:
  // The folder holds a trace and a WAV of an earlier run, which a refused
  // start must leave as they are, and no snapshots folder yet, which it
  // must not make.
  void SetUp() override {
    folder_ = (fs::temp_directory_path() / "pelmora-bad-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    std::ofstream(folder_ + "/file") << "not a folder\n";
    std::ofstream(folder_ + "/keys") << "\n";
    std::ofstream(folder_ + "/trace") << "3240005 an earlier run's trace\n";
    std::ofstream(folder_ + "/run.wav") << "an earlier run's sound";
    ASSERT_EQ(mkfifo((folder_ + "/fifo").c_str(), 0600), 0);
    before_ = Contents();
  }
  // Every file and folder under the test's folder, with its content's size
  // and digest: a run that went on would have written a trace, snapshots
  // and a WAV, which a failure would otherwise print byte for byte.
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      std::string& content = contents[entry.path().string()];
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes(std::istreambuf_iterator<char>(in), {});
      std::uint64_t digest = 14695981039346656037ull;  // FNV-1a
      for (const unsigned char c : bytes) digest = (digest ^ c) * 1099511628211ull;
      std::ostringstream said;
      said << bytes.size() << " bytes, digest " << std::hex << digest;
      content = said.str();
    }
    return contents;
  }

  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  // Runs with every setting good but the one under test, so that anything
  // drawn, traced or recorded before the refusal would show.
  test::RunEnd RunWith(const std::string& setting, const std::string& value,
                       const std::vector<std::string>& prefix = {}) {
    std::map<std::string, std::string> env{
        {"PELMORA_VIDEO", "headless"},
        {"PELMORA_KEYS", folder_ + "/keys"},
        {"PELMORA_TRACE", folder_ + "/trace"},
        {"PELMORA_SNAPSHOTS", folder_ + "/shots"},
        {"PELMORA_WAV", folder_ + "/run.wav"},
    };
    env[setting] = value;
    return RunOnce(program_, env, {}, prefix);
  }

  void ExpectRefusedBeforeGraphicsMode(const test::RunEnd& end, const std::string& says) {
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.out, "") << "a bad setting is not the start-up's message on standard output";
    ASSERT_FALSE(end.err.empty());
    EXPECT_EQ(end.err.find('\n'), end.err.size() - 1) << "not one line: " << end.err;
    EXPECT_EQ(end.err.rfind("pelmora: ", 0), 0u) << end.err;
    EXPECT_NE(end.err.find(says), std::string::npos) << end.err;
    EXPECT_EQ(Contents(), before_) << "a refused start changed, made or emptied a file or folder";
  }

  std::string folder_;
  std::string program_ = AnyLevel();
  std::map<std::string, std::string> before_;
};

TEST_P(Refused, WithOneLineBeforeGraphicsMode) {
  const BadSetting& bad = GetParam();
  const test::RunEnd end = RunWith(bad.setting, Replace(bad.value, folder_));
  ExpectRefusedBeforeGraphicsMode(end, Replace(bad.says, folder_));
}

void PrintTo(const BadSetting& bad, std::ostream* out) {
  *out << bad.setting << "=" << bad.value;
}

INSTANTIATE_TEST_SUITE_P(Stress, Refused, testing::ValuesIn(kBadSettings),
                         [](const testing::TestParamInfo<BadSetting>& info) {
                           return std::string(info.param.name);
                         });

// Permissions bind everyone but the superuser: as the superuser (as in CI)
// the program runs as nobody, with the test's folder open to it.
class RefusedLocked : public Refused {
 protected:
  void SetUp() override {
    Refused::SetUp();
    if (geteuid() != 0) return;
    if (access("/usr/bin/setpriv", X_OK) != 0)
      GTEST_SKIP() << "running as the superuser, and setpriv (util-linux) is not there to drop it";
    as_nobody_ = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    // A copy of the program where nobody can reach it, wherever the build is.
    program_ = folder_ + "/program";
    fs::copy_file(AnyLevel(), program_);
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      fs::permissions(entry.path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(folder_, fs::perms::all, fs::perm_options::add);
    before_ = Contents();
  }
  std::vector<std::string> as_nobody_;
};

TEST_F(RefusedLocked, EveryWrittenPathInAFolderWithoutWritePermission) {
  const std::string locked = folder_ + "/locked";
  fs::create_directory(locked);
  // Readable and searchable by all, writable by none.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  before_ = Contents();
  const std::pair<const char*, const char*> written[] = {
      {"PELMORA_TRACE", "/trace"}, {"PELMORA_SNAPSHOTS", "/shots"}, {"PELMORA_WAV", "/run.wav"}};
  for (const auto& [setting, name] : written) {
    SCOPED_TRACE(setting);
    const test::RunEnd end = RunWith(setting, locked + name, as_nobody_);
    ExpectRefusedBeforeGraphicsMode(end, setting);
  }
}

TEST_F(RefusedLocked, AKeyFileThatCannotBeRead) {
  fs::permissions(folder_ + "/keys", fs::perms::none);
  before_ = Contents();
  const test::RunEnd end = RunWith("PELMORA_KEYS", folder_ + "/keys", as_nobody_);
  ExpectRefusedBeforeGraphicsMode(end, "PELMORA_KEYS: cannot read " + folder_ +
                                           "/keys: Permission denied");
}

// A value of any length is shown in at most 60 characters.
TEST_F(Refused, ALongValueIsCutInTheLine) {
  const std::string value(100 * 1024, 'x');
  const test::RunEnd end = RunWith("PELMORA_CLOCK", value);
  ExpectRefusedBeforeGraphicsMode(end, "PELMORA_CLOCK: \"" + std::string(60, 'x') + "...\"");
  EXPECT_LT(end.err.size(), 200u);
}

// Without a screen the program itself says so on standard output, as its
// start-up does when graphics mode cannot be entered, and ends with 1.
struct StartUpFailure {
  const char* name;
  std::map<std::string, std::string> env;
  std::vector<std::string> unset;
  const char* message;  // the library's message after "Graphics error: "
};

class StartUpFails : public testing::TestWithParam<StartUpFailure> {};

TEST_P(StartUpFails, WithTheProgramsOwnMessage) {
  const StartUpFailure& failure = GetParam();
  const test::RunEnd end = RunOnce(AnyLevel(), failure.env, failure.unset);
  EXPECT_EQ(end.status, 1);
  const std::string first = "Graphics error: " + std::string(failure.message);
  EXPECT_EQ(end.out.rfind(first, 0), 0u) << end.out;
  EXPECT_NE(end.out.find("\nProgram aborted...\n"), std::string::npos) << end.out;
}

const StartUpFailure kStartUpFailures[] = {
    {"NoAdapter", {{"PELMORA_VIDEO", "headless"}, {"PELMORA_ADAPTER", "none"}}, {},
     "No graphics adapter was found"},
#ifdef PELMORA_HAS_SDL
    {"NoDisplay", {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
     "No graphics display could be opened"},
#endif
};

void PrintTo(const StartUpFailure& failure, std::ostream* out) { *out << failure.name; }

INSTANTIATE_TEST_SUITE_P(Stress, StartUpFails, testing::ValuesIn(kStartUpFailures),
                         [](const testing::TestParamInfo<StartUpFailure>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pelmora::stress
