// Level 3's texts: the table each language fills (English's in
// english.cpp beside this file, the others' made by the build of their
// catalogues), and the one in the language in use.
#pragma once

#include "course_texts.h"

struct Level3Texts {
  const char* title;            // the title screen's first line
  const char* overviewPage;     // up to the stacked 3/5
  const char* overviewSaid;     // after it
  const char* writingRule;
  const char* writingNext;      // two empty lines lower
  const char* pluralRule;       // the rule page: how the words change
  const char* pluralNext;       // two empty lines lower
  const char* previewPage;      // before the sample fraction
  const char* question;
  // The problem's fraction described: {fraction} its words.
  const char* fractionPicture;
  // Every fraction N/D the lessons and problems write (N 1..8, D 2..9;
  // the lessons also 3/2).
  FractionWords (*words)(int numerator, int denominator) = nullptr;
};

const Level3Texts& TextsOfLevel3();
