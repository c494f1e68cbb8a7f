/*
 * Turns the trace of a pelmora3 run back into the problems it posed, and brings a run to its
 * problem page. One parser serves both readers: it starts at a denominator's draw and returns the
 * index just past the fraction bar, so a live run and a finished one are held to the same rules. A
 * live test calls PassLessons first and then ReadProblem once per problem, because each call reads
 * on from the run's cursor.
 */
#include "level3_runs.h"

#include <cstdio>
#include <stdexcept>

namespace pelmora::test::level3 {

// As the course lists them, by denominator.
const std::vector<FractionText> kFractionTexts = {
    {1, 2, "one-half..."},
    {1, 3, "one-third..."}, {2, 3, "two-thirds..."},
    {1, 4, "one-fourth..."}, {2, 4, "two-fourths..."}, {3, 4, "three-fourths..."},
    {1, 5, "one-fifth..."}, {2, 5, "two-fifths..."}, {3, 5, "three-fifths..."},
    {4, 5, "four-fifths..."},
    {1, 6, "one-sixth..."}, {2, 6, "two-sixths..."}, {3, 6, "three-sixths..."},
    {4, 6, "four-sixths..."}, {5, 6, "five-sixths..."},
    {1, 7, "one-seventh..."}, {2, 7, "two-sevenths..."}, {3, 7, "three-sevenths..."},
    {4, 7, "four-sevenths..."}, {5, 7, "five-sevenths..."}, {6, 7, "six-sevenths..."},
    {1, 8, "one-eighth..."}, {2, 8, "two-eighths..."}, {3, 8, "three-eighths..."},
    {4, 8, "four-eighths..."}, {5, 8, "five-eighths..."}, {6, 8, "six-eighths..."},
    {7, 8, "seven-eighths..."},
    {1, 9, "one-ninth..."}, {2, 9, "two-ninths..."}, {3, 9, "three-ninths..."},
    {4, 9, "four-ninths..."}, {5, 9, "five-ninths..."}, {6, 9, "six-ninths..."},
    {7, 9, "seven-ninths..."}, {8, 9, "eight-ninths..."},
};

const char* const kNumeratorWords[9] = {
    nullptr, "one-", "two-", "three-", "four-", "five-", "six-", "seven-", "eight-"};
const char* const kDenominatorWords[10] = {
    nullptr, nullptr, "half", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"};

// Matches the whole text, dots included: "one-half..." is found, "one-half" gives nullptr. The
// pointer is into the table, so the caller frees nothing.
const FractionText* FindFraction(std::string_view text) {
  for (const FractionText& f : kFractionTexts)
    if (text == f.text) return &f;
  return nullptr;
}

namespace {

// Reads one problem whose denominator draw is records[i]; returns the index
// just past its fraction bar.
std::size_t ParseProblemAt(const std::vector<TraceRecord>& records, std::size_t i,
                           PosedProblem& p) {
  // Captures i by reference, so the error names the trace line the parse has reached, or "(end)"
  // when the records have run out.
  auto need = [&](bool ok, const char* what) {
    if (!ok)
      throw std::runtime_error(std::string("expected ") + what + " at trace line " +
                               (i < records.size() ? records[i].line : "(end)"));
  };
  need(i < records.size() && records[i].Is("Random"), "the denominator's draw");
  p.d_range = records[i].Int(0);
  p.d_draw = records[i].ResultInt();
  ++i;
  need(i < records.size() && records[i].Is("Random"), "the numerator's draw");
  p.n_range = records[i].Int(0);
  p.n_draw = records[i].ResultInt();
  // The words end at the first SetFillStyle. Until then only text, widths and the description may
  // appear; any other record throws.
  for (++i; i < records.size() && !records[i].Is("SetFillStyle"); ++i) {
    if (const auto t = AsText(records[i])) {
      p.pieces.push_back(*t);
      p.words += t->text;
    } else if (records[i].Is("TextWidth")) {
      p.widths.push_back(records[i].ResultInt());
    } else if (records[i].Is("DescribePicture")) {
      // Said in words for a reader who cannot see them: the same fraction.
      p.description = records[i].args.at(0);
      // The length is checked first, since a shorter text would make the count wrap. Cutting the
      // three dots turns "two-thirds..." into "the fraction two-thirds", so the description has to
      // come after the last piece.
      need(p.words.size() > 3 && p.description == "the fraction " + p.words.substr(0, p.words.size() - 3),
           "the words described as the fraction they draw");
    } else {
      need(false, "a piece of the words or its width");
    }
  }
  for (; i < records.size(); ++i)
    if (const auto bar = AsBar(records[i])) {
      p.bar = *bar;
      return i + 1;
    }
  need(false, "the fraction bar");
  return i;
}

}  // namespace

PosedProblem ReadProblem(LevelRun& run, AnswerSlot* slot) {
  // Taken before the wait, so that the records the wait passes over are still read.
  const std::size_t start = run.Cursor();
  *slot = WaitForAnswerSlot(run);
  const std::vector<TraceRecord> records = run.RecordsSince(start);
  PosedProblem p;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].Is("Random")) {
      ParseProblemAt(records, i, p);
      return p;
    }
  throw std::runtime_error("no draws before the answer slot at trace line " +
                           std::to_string(slot->index + 1));
}

std::vector<PosedProblem> ReadProblems(const std::vector<TraceRecord>& records) {
  // The problem page is where the generator is seeded the second time.
  std::size_t i = 0;
  int seeds = 0;
  long seed = -1;
  // Leaves i just past the second seeding, with its value in seed. With fewer than two, i runs to
  // the end and the result is empty.
  for (; i < records.size() && seeds < 2; ++i)
    if (records[i].Is("Randomize")) {
      ++seeds;
      seed = records[i].Int(0);
    }
  std::vector<PosedProblem> problems;
  for (; i < records.size(); ++i)
    if (records[i].Is("Random")) {
      PosedProblem p;
      p.seed = seed;
      // Steps back to the bar, as the loop's own ++i then moves past it.
      i = ParseProblemAt(records, i, p) - 1;
      problems.push_back(std::move(p));
    }
  return problems;
}

RunOptions Level3Run(const std::string& clock, std::map<std::string, std::string> env) {
  RunOptions options;
  options.program = PELMORA3_PATH;
  options.env = std::move(env);
  // Set last, so clock wins over a PELMORA_CLOCK already in env.
  options.env["PELMORA_CLOCK"] = clock;
  return options;
}

void PassLessons(LevelRun& run) {
  for (int prompt = 0; prompt < 7; ++prompt) {
    run.WaitForText(kContinuePrompt);
    run.SendKeys("\n");
  }
  run.WaitForText("What is the fraction?");
}

std::string ClockAt(int i) {
  // With i = 30, 28800 + 600 = 29400 seconds gives "08:10:00.00". The % 24 wraps at midnight,
  // first reached at i = 2880.
  const long seconds = 8L * 3600 + 20L * i;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld.00", seconds / 3600 % 24,
                seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace pelmora::test::level3
