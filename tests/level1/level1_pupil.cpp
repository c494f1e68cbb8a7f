// A pupil at pelmora1: reads each row of blocks from what was drawn, types
// the planned keys when the program asks for them (or ahead of it), and
// passes every prompt with Enter.
#include "level1_pupil.h"

namespace pelmora::test {
namespace {

// The blocks of a row are solid bars in red (4) or yellow (14), each drawn
// right after its fill colour was set.
SeenRow ReadRow(const std::vector<TraceRecord>& records) {
  SeenRow row;
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const TraceRecord& fill = records[i];
    if (!fill.Is("SetFillStyle") || fill.Int(0) != 1 || !records[i + 1].Is("Bar")) continue;
    if (fill.Int(1) == 4) ++row.red;
    if (fill.Int(1) == 4 || fill.Int(1) == 14) ++row.total;
  }
  return row;
}

// Answers one slot whose first pass has just been seen.
void TypeIntoSlot(LevelRun& run, const std::vector<std::string>& wrong, int digit, bool ahead) {
  const std::string right(1, static_cast<char>('0' + digit));
  if (ahead) {
    std::string all;
    for (const std::string& key : wrong) all += key;
    run.SendKeys(all + right);
    return;
  }
  for (const std::string& key : wrong) {
    run.SendKeys(key);
    for (std::size_t code = 0; code < key.size(); ++code) {
      run.WaitForText("Sorry...try again");
      WaitForAnswerSlot(run);  // the slot asks again
    }
  }
  run.SendKeys(right);
}

}  // namespace

const std::vector<AllowedOverlap> kLevel1Overlaps = {
    {"5", "Place the number of red blocks", 2}};

std::vector<int> CodesOf(const std::vector<std::string>& keystrokes, int digit) {
  std::vector<int> codes;
  for (const std::string& key : keystrokes)
    for (unsigned char c : key) codes.push_back(c == '\n' ? 13 : c);
  codes.push_back('0' + digit);
  return codes;
}

RunOptions Pelmora1(const char* adapter, bool snapshots) {
  RunOptions options;
  options.program = PELMORA1_PATH;
  options.env["PELMORA_ADAPTER"] = adapter;
  options.snapshots = snapshots;
  return options;
}

PlayedRun PlayLevel1(LevelRun& run, const PupilOptions& pupil) {
  PlayedRun played;
  played.screen = run.Screen();

  run.WaitForText(kContinuePrompt);  // the title screen
  run.SendKeys(pupil.title_line);
  for (int page = 1; page <= 2; ++page) {
    run.WaitForText(kContinuePrompt);
    run.SendKeys("\n");
  }
  if (pupil.enter_during_pauses) {
    run.WaitForText("=");  // the example's row is drawn, its pauses begin
    run.SendKeys("\n");
  } else {
    run.WaitForText(kContinuePrompt);
    run.SendKeys("\n");
  }

  run.WaitForText("blocks are red?");
  for (const ProblemPlan& plan : pupil.plans) {
    const std::size_t start = run.Cursor();
    const AnswerSlot numerator = WaitForAnswerSlot(run);
    std::vector<TraceRecord> drawn = run.RecordsSince(start);
    drawn.resize(numerator.index - start);
    const SeenRow row = ReadRow(drawn);
    played.rows.push_back(row);
    TypeIntoSlot(run, plan.wrong_numerator, row.red, plan.typed_ahead);

    AnswerSlot denominator;
    do denominator = WaitForAnswerSlot(run);
    while (denominator.slot == numerator.slot);
    TypeIntoSlot(run, plan.wrong_denominator, row.total, plan.typed_ahead);
    run.WaitForText("Great Job!!!");
  }

  run.WaitForText(kExitPrompt);
  run.SendKeys("\n");
  played.end = run.WaitForExit();
  played.records = run.Records();
  return played;
}

}  // namespace pelmora::test
