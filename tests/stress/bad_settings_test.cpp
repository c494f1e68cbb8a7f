// Bad settings and environments: each is refused with one clear line on
// standard error and a non-zero status before graphics mode starts, so
// nothing is drawn, traced or written. A missing display or adapter takes the
// program's own start-up failure path instead.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
    {"MissingKeyFile", "PELMORA_KEYS", "@/no-such-keys", "PELMORA_KEYS: no key file or FIFO at"},
    {"KeysAFolder", "PELMORA_KEYS", "@", "PELMORA_KEYS: no key file or FIFO at"},
    {"TraceInMissingFolder", "PELMORA_TRACE", "@/no-such-folder/trace", "PELMORA_TRACE: cannot write"},
    {"TraceAFolder", "PELMORA_TRACE", "@", "PELMORA_TRACE: cannot write"},
    {"SnapshotsInsideAFile", "PELMORA_SNAPSHOTS", "@/file/shots", "PELMORA_SNAPSHOTS: cannot make folder"},
    {"SnapshotsAFile", "PELMORA_SNAPSHOTS", "@/file", "PELMORA_SNAPSHOTS: @/file is not a folder"},
    {"WavInMissingFolder", "PELMORA_WAV", "@/no-such-folder/run.wav", "PELMORA_WAV: cannot write"},
    {"WavAFolder", "PELMORA_WAV", "@", "PELMORA_WAV: cannot write"},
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
  void SetUp() override {
    folder_ = (fs::temp_directory_path() / "pelmora-bad-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    std::ofstream(folder_ + "/file") << "not a folder\n";
    std::ofstream(folder_ + "/keys") << "\n";
    fs::create_directory(folder_ + "/shots");
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  // Runs with every setting good but the one under test, so that anything
  // drawn, traced or recorded before the refusal would show.
  test::RunEnd RunWith(const std::string& setting, const std::string& value) {
    std::map<std::string, std::string> env{
        {"PELMORA_VIDEO", "headless"},
        {"PELMORA_KEYS", folder_ + "/keys"},
        {"PELMORA_TRACE", folder_ + "/trace"},
        {"PELMORA_SNAPSHOTS", folder_ + "/shots"},
        {"PELMORA_WAV", folder_ + "/run.wav"},
    };
    env[setting] = value;
    return RunOnce(AnyLevel(), env);
  }

  void ExpectRefusedBeforeGraphicsMode(const test::RunEnd& end, const std::string& setting,
                                       const std::string& says) {
    EXPECT_NE(end.status, 0);
    EXPECT_EQ(end.out, "") << "a bad setting is not the start-up's message on standard output";
    ASSERT_FALSE(end.err.empty());
    EXPECT_EQ(end.err.find('\n'), end.err.size() - 1) << "not one line: " << end.err;
    EXPECT_EQ(end.err.rfind("pelmora: ", 0), 0u) << end.err;
    EXPECT_NE(end.err.find(says), std::string::npos) << end.err;
    if (setting != "PELMORA_TRACE") {
      EXPECT_TRUE(!fs::exists(folder_ + "/trace") || fs::file_size(folder_ + "/trace") == 0)
          << "the program traced calls before refusing";
    }
    if (setting != "PELMORA_SNAPSHOTS") {
      EXPECT_TRUE(fs::is_empty(folder_ + "/shots")) << "the program drew before refusing";
    }
    if (setting != "PELMORA_WAV") {
      EXPECT_FALSE(fs::exists(folder_ + "/run.wav")) << "the program recorded sound before refusing";
    }
  }

  std::string folder_;
};

TEST_P(Refused, WithOneLineBeforeGraphicsMode) {
  const BadSetting& bad = GetParam();
  const test::RunEnd end = RunWith(bad.setting, Replace(bad.value, folder_));
  ExpectRefusedBeforeGraphicsMode(end, bad.setting, Replace(bad.says, folder_));
}

void PrintTo(const BadSetting& bad, std::ostream* out) {
  *out << bad.setting << "=" << bad.value;
}

INSTANTIATE_TEST_SUITE_P(Stress, Refused, testing::ValuesIn(kBadSettings),
                         [](const testing::TestParamInfo<BadSetting>& info) {
                           return std::string(info.param.name);
                         });

// A folder without write permission, for the paths a run writes.
class RefusedLocked : public Refused {};

TEST_F(RefusedLocked, EveryWrittenPathInAFolderWithoutWritePermission) {
  // Permissions bind everyone but the superuser.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write into any folder";
  const std::string locked = folder_ + "/locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const std::pair<const char*, const char*> written[] = {
      {"PELMORA_TRACE", "/trace"}, {"PELMORA_SNAPSHOTS", "/shots"}, {"PELMORA_WAV", "/run.wav"}};
  for (const auto& [setting, name] : written) {
    SCOPED_TRACE(setting);
    const test::RunEnd end = RunWith(setting, locked + name);
    ExpectRefusedBeforeGraphicsMode(end, setting, setting);
  }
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
