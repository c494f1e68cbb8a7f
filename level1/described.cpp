// Level 1's pictures in words, in the language in use: their wording is in
// its table.
#include "descriptions.h"
#include "level1.h"
#include "level1_texts.h"
#include "pelmora/picture.h"

void DescribeBlockRow(std::int16_t total, std::int16_t red) {
  const Level1Texts& t = TextsOfLevel1();
  DescribePicture(FilledIn(red == 1 ? t.blockRowOneRed : t.blockRow,
                           {{"total", std::to_string(total)}, {"red", std::to_string(red)}}));
}
