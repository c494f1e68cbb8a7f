// Level 3's pictures in words, in the language in use: their wording is in
// its table.
#include "descriptions.h"
#include "level3.h"
#include "level3_texts.h"
#include "pelmora/picture.h"

void DescribeFraction(std::int16_t numerator, std::int16_t denominator) {
  const Level3Texts& t = TextsOfLevel3();
  DescribePicture(
      FilledIn(t.fractionPicture, {{"fraction", FractionSaid(t.words, numerator, denominator)}}));
}
