// How a pupil reads Level 3's problem when the languages' runs play it: the
// pieces on the line of the last text, joined, without their dots, looked
// up in the language's own table of words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "played_reading.h"
#include "said_fractions.h"

namespace pelmora::test {

PlayedAnswer ReadLevel3Problem(const std::vector<TraceRecord>& records, const std::string& code) {
  std::vector<DrawnText> texts;
  for (const TraceRecord& r : records)
    if (const auto t = AsText(r)) texts.push_back(*t);
  if (texts.empty()) return {};
  std::string said;
  for (const DrawnText& t : texts)
    if (t.y == texts.back().y) said += t.text;
  EXPECT_TRUE(said.ends_with("...")) << said;
  said.resize(said.size() - 3);
  const SaidFraction* f = FindSaid(code, said);
  EXPECT_NE(f, nullptr) << "not in the " << code << " table: \"" << said << '"';
  return f ? PlayedAnswer{f->n, f->d} : PlayedAnswer{};
}

// Its picture described: the fraction in the words of the language's table.
void CheckLevel3Picture(const std::string& picture, const PlayedAnswer& answer,
                        const std::string& code) {
  const SaidFraction* said = nullptr;
  for (const SaidFraction& f : SaidFractions(code))
    if (f.n == answer.numerator && f.d == answer.denominator) said = &f;
  ASSERT_NE(said, nullptr);
  EXPECT_TRUE(picture.ends_with(said->text)) << picture;
}

}  // namespace pelmora::test
