// Level 1's texts: the table each language fills (English's in
// english.cpp beside this file, the others' made by the build of their
// catalogues), and the one in the language in use.
#pragma once

#include "course_texts.h"

struct Level1Texts {
  const char* title;            // the title screen's first line
  const char* fractionPage;     // up to the stacked 3/5
  const char* fractionMeaning;  // after it, up to the word taught
  SplitLine fractionCalled;
  const char* namesPage;        // up to the stacked 3/5
  const char* namesTop;
  SplitLine numeratorNamed;
  SplitLine denominatorNamed;
  const char* blocksPage;       // above the row of blocks
  SplitLine placeDigits;        // "word" is drawn after the numerator's 3
  const char* question;
  // The problem's picture described, for a reader who cannot see it:
  // {total} and {red} filled in; the second form for one red block.
  const char* blockRow;
  const char* blockRowOneRed;
};

const Level1Texts& TextsOfLevel1();
