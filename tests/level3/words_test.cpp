// WriteFractionWords for every fraction of the course: the pieces it draws,
// where each one starts, and the x it returns.
#include <gtest/gtest.h>

#include <sstream>

#include "level3_runs.h"

namespace pelmora::test::level3 {
namespace {

// One fraction as the scenario program wrote it: the numbers of its report line, and the text
// records that came before that line.
struct Call {
  long n, d, x, y, end;
  std::vector<DrawnText> pieces;
  std::vector<std::string> measured;  // the texts of the TextWidth records
  std::vector<long> widths;
};

// The program reports after each call, so a WriteLine closes the group of pieces and widths
// gathered since the previous one. Records after the last WriteLine are dropped.
std::vector<Call> ReadCalls(const std::vector<TraceRecord>& records) {
  std::vector<Call> calls;
  Call current;
  for (const TraceRecord& r : records) {
    if (const auto t = AsText(r)) {
      current.pieces.push_back(*t);
    } else if (r.Is("TextWidth")) {
      current.measured.push_back(r.args.at(0));
      current.widths.push_back(r.ResultInt());
    } else if (r.Is("WriteLine")) {
      std::istringstream in(r.args.at(0));
      in >> current.n >> current.d >> current.x >> current.y >> current.end;
      calls.push_back(std::move(current));
      // A moved-from Call has unspecified contents, so the next group starts from a fresh one.
      current = Call{};
    }
  }
  return calls;
}

class WordsTest : public testing::TestWithParam<int> {};

TEST_P(WordsTest, DrawsEveryFractionPieceByPiece) {
  RunOptions options;
  options.program = SCENARIOS_PATH;
  options.args = {"words", std::to_string(GetParam())};
  LevelRun run(options);
  const RunEnd end = run.WaitForExit();
  ASSERT_EQ(end.status, 0) << end.err;
  const std::vector<Call> calls = ReadCalls(run.Records());
  // The program and the table both go by denominator, then numerator, so index i is the same
  // fraction in each. The counts must agree before kFractionTexts[i] is read.
  ASSERT_EQ(calls.size(), kFractionTexts.size());

  for (std::size_t i = 0; i < calls.size(); ++i) {
    const Call& c = calls[i];
    const FractionText& f = kFractionTexts[i];
    SCOPED_TRACE(f.text);
    ASSERT_EQ(c.n, f.n);
    ASSERT_EQ(c.d, f.d);

    // For 2/3 the pieces are "two-", "third", "s" and "..."; for 1/3 there is no "s".
    std::vector<std::string> expected{kNumeratorWords[f.n], kDenominatorWords[f.d]};
    if (f.n > 1) expected.push_back("s");
    expected.push_back("...");
    std::vector<std::string> drawn;
    std::string joined;
    for (const DrawnText& p : c.pieces) {
      drawn.push_back(p.text);
      joined += p.text;
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(joined, f.text);
    // Each piece is measured after it is drawn, and the next starts there.
    EXPECT_EQ(c.measured, drawn);
    ASSERT_EQ(c.widths.size(), c.pieces.size());
    // Where the next piece must start: a first piece at 27 with a measured width of 40 puts the
    // second at 67.
    long x = c.x;
    for (std::size_t k = 0; k < c.pieces.size(); ++k) {
      EXPECT_EQ(c.pieces[k].x, x) << c.pieces[k].text;
      EXPECT_EQ(c.pieces[k].y, c.y) << c.pieces[k].text;
      if (k > 0) {
        EXPECT_GT(c.pieces[k].box.left, c.pieces[k - 1].box.right);
      }
      x += c.widths[k];
    }
    // The returned x counts the width of the last piece, the dots, too.
    EXPECT_EQ(c.end, x);
  }
}

// The problem page's size, and the lists' smaller one.
INSTANTIATE_TEST_SUITE_P(Sizes, WordsTest, testing::Values(4, 2),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Size" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace pelmora::test::level3
