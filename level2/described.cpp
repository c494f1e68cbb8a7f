// Level 2's pictures in words, in the language in use: their wording is in
// its table.
#include "descriptions.h"
#include "level2.h"
#include "level2_texts.h"
#include "pelmora/picture.h"

void DescribeShape(std::int16_t sections, std::int16_t red) {
  const Level2Texts& t = TextsOfLevel2();
  const char* shape = sections == 4   ? t.square
                      : sections == 5 ? t.pentagon
                      : sections == 6 ? t.hexagon
                                      : t.shape;
  DescribePicture(FilledIn(
      red == 1 ? t.shapeSectionsOneRed : t.shapeSections,
      {{"shape", shape}, {"sections", std::to_string(sections)}, {"red", std::to_string(red)}}));
}
