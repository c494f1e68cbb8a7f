// The files a run is asked to write, when they cannot be written whole: on
// /dev/full and on a disk that fills up (a 12 KB tmpfs in a mount namespace
// of the run's own). The lesson goes on to its end; the first failed write
// of each file is said in one line naming the file and the system's reason;
// the run ends with status 3; and what is left on the disk is whole as far
// as it goes: a trace cut where the disk filled, a WAV whose header tells
// its length, complete snapshots and no half-written one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "stress.h"

namespace pelmora::stress {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNoSpace = ": No space left on device";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

const std::string& AnyLevel() { return BuiltLevels().front().path; }

// A pupil who answers every problem right and leaves the score screen: a
// run that ends with 0, which only a failed write turns into 3.
const std::string& RightKeys() {
  static const std::string keys = [] {
    const RightRun right = LearnRightRun(AnyLevel(), {});
    return std::string(right.prompts, '\n') + right.answers + "\n";
  }();
  return keys;
}

bool MountNamespacesAllowed() {
  static const bool allowed = std::system(
      "unshare -m sh -c 'mount -t tmpfs -o size=12k pelmora /tmp' >/dev/null 2>&1") == 0;
  return allowed;
}

#define REQUIRE_MOUNT_NAMESPACE()                                                     \
  if (!MountNamespacesAllowed())                                                      \
  GTEST_SKIP() << "no mount namespace here (unshare -m and a tmpfs mount need "       \
                  "CAP_SYS_ADMIN), so no small disk can be made to fill up"

class WrittenFiles : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = (fs::temp_directory_path() / "pelmora-full-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    std::ofstream(folder_ + "/keys") << RightKeys();
    fs::create_directory(Tiny());
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The small disk's mount point, and where its content is copied when the
  // run ends (the disk goes with the run's mount namespace).
  std::string Tiny() const { return folder_ + "/tiny"; }
  std::string Left() const { return folder_ + "/tiny.left"; }

  std::map<std::string, std::string> Env(std::map<std::string, std::string> files) const {
    files["PELMORA_VIDEO"] = "headless";
    files["PELMORA_KEYS"] = folder_ + "/keys";
    return files;
  }
  test::RunEnd Run(const std::map<std::string, std::string>& files) const {
    return RunOnce(AnyLevel(), Env(files));
  }
  // With `full`, the disk is full before the run starts.
  test::RunEnd RunOnTinyDisk(const std::map<std::string, std::string>& files,
                             bool full = false) const {
    const std::string script =
        std::string("mount -t tmpfs -o size=12k pelmora \"$0\" || exit 125; ") +
        (full ? "cat /dev/zero > \"$0/filler\" 2>/dev/null; " : "") +
        "\"$@\"; status=$?; rm -f \"$0/filler\"; "
        "mkdir \"$0.left\" && cp -a \"$0/.\" \"$0.left/\"; exit $status";
    return RunOnce(AnyLevel(), Env(files), {}, {"unshare", "-m", "sh", "-c", script, Tiny()});
  }

  std::string folder_;
};

// The run went on to its end; each of `files` said its failure in one line.
void ExpectSaidOnceEachAndStatus3(const test::RunEnd& end,
                                  const std::vector<std::string>& lines_start) {
  EXPECT_EQ(end.status, 3) << end.err;
  EXPECT_EQ(end.out, "");
  const std::vector<std::string> lines = Lines(end.err);
  ASSERT_EQ(lines.size(), lines_start.size()) << end.err;
  for (const std::string& start : lines_start) {
    const bool said = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind("pelmora: " + start, 0) == 0 && line.find(kNoSpace) != std::string::npos;
    });
    EXPECT_TRUE(said) << "no line \"pelmora: " << start << "...: No space left on device\" in\n"
                      << end.err;
  }
}

TEST_F(WrittenFiles, OnDevFullEachFileSaysSoAndTheLessonGoesOn) {
  const std::pair<std::map<std::string, std::string>, std::vector<std::string>> cases[] = {
      {{{"PELMORA_TRACE", "/dev/full"}}, {"PELMORA_TRACE: cannot write /dev/full"}},
      {{{"PELMORA_WAV", "/dev/full"}}, {"PELMORA_WAV: cannot write /dev/full"}},
      {{{"PELMORA_TRACE", "/dev/full"}, {"PELMORA_WAV", "/dev/full"}},
       {"PELMORA_TRACE: cannot write /dev/full", "PELMORA_WAV: cannot write /dev/full"}},
  };
  for (const auto& [files, lines] : cases) {
    SCOPED_TRACE(files.begin()->first + (files.size() > 1 ? " and more" : ""));
    ExpectSaidOnceEachAndStatus3(Run(files), lines);
  }
  // The same keys with every file on a disk with room: status 0, nothing said.
  const test::RunEnd whole = Run({{"PELMORA_TRACE", folder_ + "/run.trace"},
                                  {"PELMORA_WAV", folder_ + "/run.wav"}});
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(whole.err, "");
}

TEST_F(WrittenFiles, OnAFullDiskTheTraceIsCutWhereTheDiskFilled) {
  REQUIRE_MOUNT_NAMESPACE();
  const test::RunEnd whole = Run({{"PELMORA_TRACE", folder_ + "/whole.trace"}});
  ASSERT_EQ(whole.status, 0) << whole.err;
  const std::string full_trace = ReadAll(folder_ + "/whole.trace");

  const test::RunEnd end = RunOnTinyDisk({{"PELMORA_TRACE", Tiny() + "/run.trace"}});
  ExpectSaidOnceEachAndStatus3(end, {"PELMORA_TRACE: cannot write " + Tiny() + "/run.trace"});
  const std::string left = ReadAll(Left() + "/run.trace");
  EXPECT_GT(left.size(), 0u);
  EXPECT_LT(left.size(), full_trace.size());
  EXPECT_EQ(full_trace.compare(0, left.size(), left), 0)
      << "what is left is not the start of the run's trace";
}

TEST_F(WrittenFiles, OnAFullDiskTheWavStaysValid) {
  REQUIRE_MOUNT_NAMESPACE();
  const test::RunEnd end = RunOnTinyDisk({{"PELMORA_WAV", Tiny() + "/run.wav"}});
  ExpectSaidOnceEachAndStatus3(end, {"PELMORA_WAV: cannot write " + Tiny() + "/run.wav"});
  const std::string left = ReadAll(Left() + "/run.wav");
  EXPECT_EQ(test::WavProblems(left), "");
  EXPECT_GT(left.size(), 44u) << "the sound before the disk filled is kept";
}

TEST_F(WrittenFiles, OnADiskFullFromTheStartTheWavIsLeftEmpty) {
  REQUIRE_MOUNT_NAMESPACE();
  const test::RunEnd end = RunOnTinyDisk({{"PELMORA_WAV", Tiny() + "/run.wav"}}, true);
  ExpectSaidOnceEachAndStatus3(end, {"PELMORA_WAV: cannot write " + Tiny() + "/run.wav"});
  ASSERT_TRUE(fs::exists(Left() + "/run.wav"));
  EXPECT_EQ(fs::file_size(Left() + "/run.wav"), 0u) << "no header without its whole";
}

TEST_F(WrittenFiles, OnAFullDiskNoSnapshotIsLeftHalfWritten) {
  REQUIRE_MOUNT_NAMESPACE();
  const test::RunEnd end = RunOnTinyDisk({{"PELMORA_SNAPSHOTS", Tiny() + "/shots"}});
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Left() + "/shots"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // The snapshots before the disk filled are whole; the one that did not fit
  // is named in the line and gone; none is taken after it.
  for (std::size_t i = 0; i < names.size(); ++i) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%04zu.png", i + 1);
    EXPECT_EQ(names[i], expected);
    EXPECT_NO_THROW(test::ReadPng(Left() + "/shots/" + names[i])) << names[i];
  }
  char failed[32];
  std::snprintf(failed, sizeof failed, "%04zu.png", names.size() + 1);
  ExpectSaidOnceEachAndStatus3(
      end, {"PELMORA_SNAPSHOTS: cannot write " + Tiny() + "/shots/" + failed});
  EXPECT_NE(end.err.find("no more snapshots are taken"), std::string::npos) << end.err;
}

TEST_F(WrittenFiles, OnAFullDiskEachFileSaysSoOnce) {
  REQUIRE_MOUNT_NAMESPACE();
  const test::RunEnd end = RunOnTinyDisk({{"PELMORA_TRACE", Tiny() + "/run.trace"},
                                          {"PELMORA_SNAPSHOTS", Tiny() + "/shots"},
                                          {"PELMORA_WAV", Tiny() + "/run.wav"}});
  ExpectSaidOnceEachAndStatus3(end, {"PELMORA_TRACE: cannot write " + Tiny() + "/run.trace",
                                     "PELMORA_SNAPSHOTS: cannot write " + Tiny() + "/shots/",
                                     "PELMORA_WAV: cannot write " + Tiny() + "/run.wav"});
  EXPECT_EQ(test::WavProblems(ReadAll(Left() + "/run.wav")), "");
}

// A trace read through a pipe whose reader goes away: a failed write like
// any other, not the silent end of the run that SIGPIPE would bring.
TEST_F(WrittenFiles, ATraceReaderThatGoesAwayIsAFailedWrite) {
  const std::string fifo = folder_ + "/trace.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Three hundred wrong keys in the first slot make a trace longer than a
  // pipe holds, so the program writes after the reader has gone.
  const RightRun right = LearnRightRun(AnyLevel(), {});
  std::ofstream(folder_ + "/keys") << std::string(right.prompts, '\n') << std::string(300, 'x')
                                   << right.answers << "\n";
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);  // meets the program's open
    char some[100];
    in.read(some, sizeof some);
  });
  const test::RunEnd end = Run({{"PELMORA_TRACE", fifo}});
  reader.join();
  EXPECT_EQ(end.status, 3) << end.err;
  EXPECT_EQ(end.err, "pelmora: PELMORA_TRACE: cannot write " + fifo + ": Broken pipe\n");
}

}  // namespace
}  // namespace pelmora::stress
