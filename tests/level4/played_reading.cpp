// How a pupil reads Level 4's problem when the languages' runs play it: the
// digits as drawn, a then d, the sign, b then d.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "played_reading.h"
#include "said_fractions.h"

namespace pelmora::test {

PlayedAnswer ReadLevel4Problem(const std::vector<TraceRecord>& records, const std::string&) {
  std::vector<std::string> texts;
  for (const TraceRecord& r : records)
    if (const auto t = AsText(r); t && t->text.size() == 1) texts.push_back(t->text);
  if (texts.size() < 4) return {};
  const int a = texts[0][0] - '0', d = texts[1][0] - '0', b = texts[3][0] - '0';
  return {texts[2] == "+" ? a + b : a - b, d};
}

// Its picture described: the sum's fractions in the words of the language's
// table, over the answer's denominator.
void CheckLevel4Picture(const std::string& picture, const PlayedAnswer& answer,
                        const std::string& code) {
  int said = 0;
  for (const SaidFraction& f : SaidFractions(code))
    if (f.d == answer.denominator && picture.find(f.text) != std::string::npos) ++said;
  EXPECT_GE(said, 1) << "no fraction over " << answer.denominator << " in " << picture;
}

}  // namespace pelmora::test
