// Every word the course shows, English's in languages/english.cpp and each
// level's english.cpp, each other language's made by the build of its
// catalogue po/<code>.po: the framework's texts here, and each level's in a
// table of its own, declared in its folder (levelN/levelN_texts.h), so that
// a level's program carries only its own. Texts are UTF-8. A text of
// several lines holds them separated by '\n':
// each line is drawn where the English line of the same place is, and the
// lines after it follow a line step apart, so a translation may take more
// lines than the English where the page has room. A line must fit the
// screen as it stands: it is never broken or clipped when drawn.
#pragma once

#include <cstdint>

// A line with one part drawn apart: in the highlight colour (a word being
// taught) or after a pause. `before` is drawn first and measured with its
// trailing blanks, which are not drawn; its earlier lines, if any, come
// before it. `after` continues on the same line; its later lines follow.
struct SplitLine {
  const char* before = "";
  const char* word = "";
  const char* after = "";
};

// A fraction in words as Level 3's problems write it: the pieces are drawn
// one after the other, abutting ("three-" "fifth" "s"); an empty piece is
// not drawn. A language made of its catalogue has the words in one piece.
struct FractionWords {
  const char* numeral = "";
  const char* denominator = "";
  const char* ending = "";
};

struct FrameworkTexts {
  const char* shareware;       // the title screen's second line
  const char* pressToContinue;
  const char* pressToExit;
  const char* tryAgain;
  const char* greatJob;
  const char* scoreWas;        // the score numbers stand under its two ends
  const char* outOf;
  const char* gradeAll;        // every problem right on the first try
  const char* gradeMore;       // more than half
  const char* gradeFewer;
  const char* graphicsError;   // followed by the error's message
  const char* programAborted;
  // The message of a graphics error code, as GraphErrorMsg gives it.
  const char* (*graphErrorMessage)(int code);
  // No adapter found because no display could be opened: the system's
  // reason follows it in parentheses, in the system's own words.
  const char* noDisplay;
  // A fraction drawn as a digit over a digit, described as a teacher reads
  // it aloud: {numerator} and {denominator} its digits, {fraction} the
  // fraction in the language's words, as `fractionWords` gives them ("drei
  // Fünftel", "trois cinquièmes").
  const char* stackedFraction;
  FractionWords (*fractionWords)(int numerator, int denominator);
};

// English's fraction words, which the English tables of the levels that
// write fractions share.
FractionWords EnglishFractionWords(int numerator, int denominator);

// The start-up's, the pages' and the score's texts, and the language's code.
struct CourseTexts {
  const char* code;  // "en", as the language setting names it
  FrameworkTexts framework;
};

// The languages in the order the page offers them, English first; each
// level's tables in the same order.
extern const CourseTexts* const CourseLanguages[];
extern const int CourseLanguageCount;

// The texts in use, chosen once at the start, and their place.
extern const CourseTexts* Texts;
extern int TextsIndex;
// Chooses them: the language at that place in course_languages.h, as the
// platform gives it (CourseLanguage); English's for one the program does
// not have (nor, in the browser, the page gives).
void ChooseCourseLanguage(int place);

