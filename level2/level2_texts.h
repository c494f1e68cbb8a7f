// Level 2's texts: the table each language fills (English's in
// english.cpp beside this file, the others' made by the build of their
// catalogues), and the one in the language in use.
#pragma once

#include "course_texts.h"

struct Level2Texts {
  const char* title;            // the title screen's first line
  const char* backgroundPage;
  const char* exampleHeading;
  const char* exampleSaid;      // under the pentagon, before the fraction
  const char* yourTurnHeading;
  const char* countRed;         // before the numerator appears
  const char* countAll;         // before the denominator appears
  const char* question;
  // The problem's picture described: {shape} one of the four names, then
  // {sections} and {red}; the second form for one red section.
  const char* square;
  const char* pentagon;
  const char* hexagon;
  const char* shape;
  const char* shapeSections;
  const char* shapeSectionsOneRed;
};

const Level2Texts& TextsOfLevel2();
