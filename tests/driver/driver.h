// The test driver: runs a level program headless and follows its call trace
// live, as a pupil would follow the screen, so that a test can read what was
// drawn, type keys at the right moments and check how the run ended.
//
// A run:
//
//   pelmora::test::LevelRun run({.program = PELMORA1_PATH});
//   run.WaitForText("Press <Enter> to continue:");   // the title's prompt
//   run.SendKeys("\n");
//   ...
//   pelmora::test::RunEnd end = run.WaitForExit();
//   EXPECT_EQ(end.status, 0);
//
// The program is started with PELMORA_VIDEO=headless, its keys coming from a
// FIFO that the driver writes (PELMORA_KEYS) and its trace going into a FIFO
// that the driver reads (PELMORA_TRACE). The program flushes its trace before
// every wait for input, so once the drawing that comes before a wait (a
// prompt, the blanking of an answer slot) is seen, the program is waiting or
// about to; keys may also be sent earlier, they wait in the stream and are
// taken in order, as keys typed ahead are.
//
// Every wait has a timeout: a run that stalls or ends early makes the wait
// throw TimeoutError or EndedError, whose message holds the trace's tail and
// standard error; GoogleTest reports that as the test's failure. The
// destructor kills a program that is still running.
//
// What is here, section by section:
//   - TraceRecord and its views (AsText, AsBar, AsScreenMode, StatesOf);
//   - LevelRun: start a program, follow its trace live, send keys, end;
//   - WaitForAnswerSlot and ReadScoreScreen: what every level draws alike;
//   - TraceWalker with ExpectPageBreak, ExpectAnswerDigit, ExpectFinishProblem
//     and ExpectScoreSummary: a finished run's trace checked call by call,
//     clocks of the waits included;
//   - FindLayoutProblems: texts that overlap or leave the screen;
//   - ReadPng and PcColour: the snapshots' pixels.
// Set PELMORA_TEST_KEEP=1 to keep each run's folder (keys, trace.txt,
// snapshots) under $TMPDIR for a look after the test.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::test {

// ---------------------------------------------------------------------------
// Trace records

// One trace line, `<clock> <Name>[ <args>][ -> <results>]`, split into words.
// Quoted texts are unescaped (\" \\ \xNN); everything else is a bare word.
struct TraceRecord {
  std::int64_t clock = 0;            // hundredths since midnight
  std::string name;                  // "OutTextXY", "Bar", ...
  std::vector<std::string> args;     // the words before "->"
  std::vector<std::string> results;  // the words after "->"
  std::string line;                  // the line as written
  std::size_t index = 0;             // position in the run's trace

  // The i-th argument or result as a number; throws std::runtime_error
  // naming the line when it is missing or not a number.
  long Int(std::size_t i) const;
  long ResultInt(std::size_t i = 0) const;
  // The value of a `key=value` result word (InitGraph), if present.
  std::optional<long> ResultField(std::string_view key) const;

  bool Is(std::string_view n) const { return name == n; }
};

// Parses one trace line; throws std::runtime_error for a malformed one.
TraceRecord ParseTraceLine(std::string_view line);

// A rectangle of pixels, both corners inclusive; empty when right < left or
// bottom < top (the box of a text that draws nothing).
struct Box {
  long left = 0, top = 0, right = -1, bottom = -1;

  bool Empty() const { return right < left || bottom < top; }
  long Width() const { return Empty() ? 0 : right - left + 1; }
  long Height() const { return Empty() ? 0 : bottom - top + 1; }
  bool Overlaps(const Box& other) const;
  bool Contains(const Box& other) const;
  bool operator==(const Box&) const = default;
};
std::string ToString(const Box& box);

// An OutTextXY record: anchor, text and the box of what was drawn.
struct DrawnText {
  long x = 0, y = 0;
  std::string text;
  Box box;
};
std::optional<DrawnText> AsText(const TraceRecord& record);

// A Bar record with its corners put in order.
std::optional<Box> AsBar(const TraceRecord& record);

// The mode that InitGraph reported.
struct ScreenMode {
  long driver = 0, mode = 0, maxx = 0, maxy = 0, maxcolor = 0;
};
std::optional<ScreenMode> AsScreenMode(const TraceRecord& record);

// What the program had set when a record was written: the colours and styles
// that a drawing call used.
struct DrawingState {
  long colour = 15;       // SetColor
  long fill_pattern = 1;  // SetFillStyle
  long fill_colour = 15;
  long font = 0, direction = 0, size = 1;  // SetTextStyle
  long justify_h = 0, justify_v = 2;       // SetTextJustify
};
// The state in force at each record: element i is the state that record i
// was drawn in (the record's own setting applied only from i + 1 on).
std::vector<DrawingState> StatesOf(const std::vector<TraceRecord>& records);

// ---------------------------------------------------------------------------
// Running a program

struct RunOptions {
  std::string program;                     // path of the level binary
  std::map<std::string, std::string> env;  // more settings: PELMORA_ADAPTER, ...
  bool keys_from_fifo = true;   // false: no PELMORA_KEYS, keys go to stdin
  bool close_stdin = false;     // with keys on stdin: stdin at its end at once
  bool snapshots = false;       // PELMORA_SNAPSHOTS into SnapshotDir()
  bool trace_to_file = false;   // PELMORA_TRACE a plain file instead of a FIFO
  std::vector<std::string> args;           // command-line arguments
  std::chrono::milliseconds timeout{30000};  // for each single wait
};

struct RunEnd {
  int status = -1;       // the exit status, or 128 + signal when killed
  std::string out;       // standard output
  std::string err;       // standard error
};

class TimeoutError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};
class EndedError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LevelRun {
 public:
  // Starts the program. Its environment is ours without any PELMORA_
  // setting, plus PELMORA_VIDEO=headless, the key and trace streams and
  // options.env.
  explicit LevelRun(RunOptions options);
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  // Waits for the next record, from the cursor on, that satisfies `match`;
  // the cursor moves past it. `what` names it in the error of a timeout.
  TraceRecord WaitFor(const std::function<bool(const TraceRecord&)>& match,
                      std::string_view what);
  TraceRecord WaitForName(std::string_view name);
  // The next OutTextXY of exactly this text.
  DrawnText WaitForText(std::string_view text);

  // Writes key codes into the key stream, one byte per code ('\n' = Enter,
  // "\0H" with its length = the up-arrow key).
  void SendKeys(std::string_view codes);
  // Ends the key stream: the program sees the end of its input.
  void CloseKeys();
  // Sends a signal to the program (SIGTERM, ...).
  void Signal(int signal_number) const;

  // Waits for the end of the program (killing it after the timeout, which
  // then throws) and returns its status and output. The whole trace is read
  // by then.
  RunEnd WaitForExit();

  // Every record read so far, and those from `from` up to the cursor.
  std::vector<TraceRecord> Records() const;
  std::vector<TraceRecord> RecordsSince(std::size_t from) const;
  // Index of the next record a WaitFor looks at.
  std::size_t Cursor() const { return cursor_; }
  void SetCursor(std::size_t cursor) { cursor_ = cursor; }

  // The mode from the InitGraph record, waiting for it if need be (throws
  // EndedError when graphics mode never started).
  ScreenMode Screen();
  // Where the snapshots go (with options.snapshots). The run's folder is
  // removed with the run unless PELMORA_TEST_KEEP is set in the test's
  // environment; then it also keeps the trace as trace.txt.
  std::string SnapshotDir() const;
  // The folder of this run's streams.
  const std::string& WorkDir() const { return work_dir_; }

  // The state shared with the reader threads (internal).
  struct Shared;

 private:
  [[noreturn]] void Fail(bool timeout, std::string_view what) const;

  RunOptions options_;
  std::string work_dir_;
  Shared* shared_ = nullptr;
  std::size_t cursor_ = 0;
  int keys_fd_ = -1;
  int stdin_fd_ = -1;
  int pid_ = -1;
  bool exited_ = false;
};

// ---------------------------------------------------------------------------
// What every level draws the same way

extern const char kContinuePrompt[];  // "Press <Enter> to continue:"
extern const char kExitPrompt[];      // "Press <Enter> to exit:"

// An answer slot that the program has blanked before reading a key: the
// square of the slot and the band of the message line.
struct AnswerSlot {
  Box slot;
  Box message;
  std::size_t index = 0;  // record of the slot's Bar
};
// Waits for the next pass of an answer slot: SetFillStyle 1 0, then a square
// Bar, then a Bar that ends at the right edge of the screen.
AnswerSlot WaitForAnswerSlot(LevelRun& run);

// The texts of the score screen, read from the records of a finished run.
struct ScoreScreen {
  std::string score, count, grade;
  long colour = -1;
};
std::optional<ScoreScreen> ReadScoreScreen(const std::vector<TraceRecord>& records);

// ---------------------------------------------------------------------------
// Walking a finished run's trace call by call

// The call of a record as the trace wrote it, without the clock and, for
// OutTextXY, without the box: `OutTextXY 5 5 "Background:"`.
std::string CallOf(const TraceRecord& record);
// A text quoted as the trace quotes it.
std::string Quote(std::string_view text);
// A number as the trace writes it.
std::string Num(long v);
// The calls `OutTextXY x y "text"` and `Bar x1 y1 x2 y2`, as CallOf gives them.
std::string TextCall(long x, long y, std::string_view text);
std::string BarCall(long x1, long y1, long x2, long y2);

// Thrown when the trace does not read as expected; the message shows the
// expected call, the one found and the lines before it.
class WalkError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the records in order and checks each against what the design says
// comes next, so that a test states a whole sequence of calls exactly.
class TraceWalker {
 public:
  explicit TraceWalker(std::vector<TraceRecord> records, std::size_t from = 0);

  // The next record's call must be exactly `call` (see CallOf).
  const TraceRecord& Expect(std::string_view call);
  // The next record must be `<call> -> <number>`; returns the number.
  long ExpectResult(std::string_view call);
  // The next record, whatever it is.
  const TraceRecord& Next();
  // Moves past the first record, from here on, whose call is `call`.
  const TraceRecord& SkipTo(std::string_view call);
  // The record that the last Expect, ExpectResult, Next or SkipTo took.
  const TraceRecord& Last() const;

  bool AtEnd() const { return pos_ >= records_.size(); }
  std::size_t Position() const { return pos_; }
  const std::vector<TraceRecord>& Records() const { return records_; }
  // Throws a WalkError that shows where the walk stands.
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  std::vector<TraceRecord> records_;
  std::size_t pos_ = 0;
};

// The bars that a wipe of this kind draws on a screen of maxx by maxy (none
// for a kind outside 0 to 4).
std::vector<Box> WipeBars(int kind, long maxx, long maxy);

// Expectations for what the framework draws the same way in every level.
// Each takes the calls from the walker's position on and throws WalkError at
// the first difference; clocks are checked where the design gives a wait.
struct PageGeometry {
  ScreenMode screen;
  long line_step = 0;  // LineStep of the page
};
// The time from one record to another must be that of WaitHundredths(n):
// more than n hundredths, and at most one clock tick more.
void ExpectWait(const TraceWalker& walk, const TraceRecord& from, const TraceRecord& to,
                long n, const char* what);
// BeginPage(size) with the page colour it must choose.
void ExpectBeginPage(TraceWalker& walk, long size, long page_colour);
// PageBreak: the prompt in `colour`, the line read, the random wipe.
void ExpectPageBreak(TraceWalker& walk, const ScreenMode& screen, long colour);
// One EnterAnswerDigit, through all its passes; returns the codes read, the
// last one being the expected digit's character.
std::vector<int> ExpectAnswerDigit(TraceWalker& walk, const PageGeometry& page,
                                   long slot_x, long slot_y, long msg_x, long msg_y,
                                   int expected);
// FinishProblem: "Great Job!!!", the chime, the pause, the clearing bar.
void ExpectFinishProblem(TraceWalker& walk, const PageGeometry& page, long msg_x,
                         long msg_y, long page_colour);
// ShowScoreSummary up to CloseGraph and Exit 0.
void ExpectScoreSummary(TraceWalker& walk, const ScreenMode& screen, long colour,
                        int score, int count);
// The grade text for a score.
std::string GradeFor(int score, int count);

// ---------------------------------------------------------------------------
// Layout checks

// Walks the records as the screen is built, keeping what stands on it: the
// boxes of texts and the bars drawn in a colour other than 0. A bar in colour
// 0 erases what it covers. Reports, one line each, every text box that leaves
// the screen or overlaps a text or bar still standing, and every bar that
// overlaps a standing text. A text whose top row is the last row of a
// three-row bar (the denominator of a stacked fraction) touches it by design
// and is not reported.
std::vector<std::string> FindLayoutProblems(const std::vector<TraceRecord>& records);

// An overlap that a page has by its design: the boxes of these two texts may
// share up to `rows` pixel rows (their blank margins above the capitals and
// below the baseline, which a test should confirm on a snapshot).
struct AllowedOverlap {
  std::string text, other;
  long rows = 0;
};
std::vector<std::string> FindLayoutProblems(const std::vector<TraceRecord>& records,
                                            const std::vector<AllowedOverlap>& allowed);

// ---------------------------------------------------------------------------
// Snapshots

// A PNG snapshot decoded to 0xRRGGBB pixels, row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};
// Reads a PNG (a snapshot) as RGB; throws std::runtime_error naming the
// file and the fault when it cannot.
Image ReadPng(const std::string& path);
// The standard PC palette, for comparing snapshot pixels with colour indices.
std::uint32_t PcColour(int index);

// ---------------------------------------------------------------------------
// The speaker's WAV file

// What is wrong with a WAV file as the platform writes it (16-bit mono PCM
// at 48000 Hz, the header's sizes telling the file's length), one problem a
// line; empty when nothing is. Its samples, when there is nothing wrong.
std::string WavProblems(const std::string& bytes);
std::vector<std::int16_t> WavSamples(const std::string& bytes);

}  // namespace pelmora::test
