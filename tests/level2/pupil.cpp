#include "pupil.h"

#include <cstdio>
#include <stdexcept>

namespace pelmora::test::level2 {
namespace {

std::string Digit(long value) { return std::string(1, static_cast<char>('0' + value)); }

// Sends one wrong key and waits until its slot asks again: every code of it
// is shown, answered with "Sorry...try again" and followed by a new pass.
void TypeWrongKey(LevelRun& run, const std::string& key) {
  run.SendKeys(key);
  for (std::size_t code = 0; code < key.size(); ++code) {
    run.WaitForText("Sorry...try again");
    WaitForAnswerSlot(run);
  }
}

}  // namespace

RunOptions Pelmora2(const std::string& clock, bool snapshots, const std::string& adapter) {
  RunOptions options;
  options.program = PELMORA2_PATH;
  options.snapshots = snapshots;
  if (!clock.empty()) options.env["PELMORA_CLOCK"] = clock;
  if (!adapter.empty()) options.env["PELMORA_ADAPTER"] = adapter;
  return options;
}

void ReadLessons(LevelRun& run) {
  for (int page = 0; page < 4; ++page) {
    run.WaitForText(kContinuePrompt);
    run.SendKeys("\n");
  }
  run.WaitForText("object is red?");
}

PlayedProblem PlayProblem(LevelRun& run, const Answers& answers) {
  PlayedProblem p;
  p.from = run.Cursor();
  p.numerator = WaitForAnswerSlot(run);
  const std::vector<TraceRecord> records = run.Records();
  // The slot's pass begins with the black fill style just before its bar.
  p.object = ReadPosedObject(records, p.from, p.numerator.index - 1);
  p.snapshot = SnapshotAfter(records, p.numerator.index);
  if (p.object.shape < 0)
    throw std::runtime_error("the problem's outline is none of the four objects");
  // Said in words for a reader who cannot see it, as it was drawn.
  const Shape& shape = Shapes()[p.object.shape];
  const std::string said = "a " + (shape.name.ends_with("square") ? std::string("square") : shape.name) +
                           " in " + std::to_string(shape.sections.size()) + " sections, " +
                           std::to_string(p.object.red) + " of them red";
  if (p.object.description != said)
    throw std::runtime_error("the object is described as \"" + p.object.description + "\", not \"" + said + "\"");

  for (const std::string& key : answers.numerator_wrong) TypeWrongKey(run, key);
  run.SendKeys(Digit(p.object.red));
  p.denominator = WaitForAnswerSlot(run);
  for (const std::string& key : answers.denominator_wrong) TypeWrongKey(run, key);
  run.SendKeys(Digit(static_cast<long>(Shapes()[p.object.shape].sections.size())));
  run.WaitForText("Great Job!!!");
  // The problem ends with the clearing of everything below the question.
  run.WaitFor(
      [](const TraceRecord& r) {
        const auto bar = AsBar(r);
        return bar && bar->left == 5 && bar->top < 100;
      },
      "the clearing of the problem area");
  p.to = run.Cursor();
  return p;
}

RunEnd LeaveScoreScreen(LevelRun& run) {
  run.WaitForText(kExitPrompt);
  run.SendKeys("\n");
  return run.WaitForExit();
}

int SnapshotAfter(const std::vector<TraceRecord>& records, std::size_t index) {
  int waits = 0;
  bool second_code = false;
  for (std::size_t i = 0; i < index && i < records.size(); ++i) {
    const TraceRecord& r = records[i];
    if (r.Is("ReadLine")) {
      ++waits;
      second_code = false;
    } else if (r.Is("ReadKey")) {
      if (!second_code) ++waits;
      second_code = !second_code && r.ResultInt() == 0;
    }
  }
  return waits + 1;
}

std::string SnapshotPath(const LevelRun& run, int number) {
  char name[16];
  std::snprintf(name, sizeof name, "/%04d.png", number);
  return run.SnapshotDir() + name;
}

}  // namespace pelmora::test::level2
