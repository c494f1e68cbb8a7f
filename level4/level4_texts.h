// Level 4's texts: the table each language fills (English's in
// english.cpp beside this file, the others' made by the build of their
// catalogues), and the one in the language in use.
#pragma once

#include "course_texts.h"

struct Level4Texts {
  const char* title;            // the title screen's first line
  const char* overviewPage;
  SplitLine commonDenominator;
  const char* exampleHeading;
  const char* exampleSaid;      // under the pentagon
  const char* addingRule;
  const char* addingExamples;   // after a pause
  const char* subtractingRule;
  const char* subtractingExamples;  // after a pause and an empty line
  const char* samplePage;
  const char* question;
  // The problem described: {first} and {second} the two fractions in words.
  const char* sumPicture;
  const char* differencePicture;
  // The lessons' pictures described: the pentagon with two red and two
  // yellow sections, and a worked sum or difference, {first}, {second} and
  // {result} its fractions as the framework's stackedFraction says them.
  const char* pentagonPicture;
  const char* workedSum;
  const char* workedDifference;
  FractionWords (*words)(int numerator, int denominator) = nullptr;  // as Level 3's
};

const Level4Texts& TextsOfLevel4();
