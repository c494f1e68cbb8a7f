// Level 4's pictures in words, in the language in use: their wording is in
// its table.
#include "descriptions.h"
#include "level4.h"
#include "level4_texts.h"
#include "pelmora/picture.h"

// Turns Level 4's sums and its pentagon into sentences by filling the fractions into a template of
// the language in use. A problem's sentence names only its two fractions, so the answer isn't
// given away, while a worked example also names its result.
void DescribeSum(std::int16_t first, bool adding, std::int16_t second, std::int16_t denominator) {
  const Level4Texts& t = TextsOfLevel4();
  DescribePicture(FilledIn(adding ? t.sumPicture : t.differencePicture,
                           {{"first", FractionSaid(t.words, first, denominator)},
                            {"second", FractionSaid(t.words, second, denominator)}}));
}

void DescribeLessonPentagon() { DescribePicture(TextsOfLevel4().pentagonPicture); }

// The digits arrive as text and share one denominator: "2", "3", "5" and "6" with adding true give
// 2/6 plus 3/6 equals 5/6.
void DescribeWorkedSum(std::string_view first, bool adding, std::string_view second,
                       std::string_view result, std::string_view denominator) {
  const Level4Texts& t = TextsOfLevel4();
  DescribePicture(FilledIn(adding ? t.workedSum : t.workedDifference,
                           {{"first", StackedFractionSaid(first, denominator)},
                            {"second", StackedFractionSaid(second, denominator)},
                            {"result", StackedFractionSaid(result, denominator)}}));
}
