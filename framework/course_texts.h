// Every word the course shows, English's in languages/english.cpp and each
// other language's made by the build of its catalogue po/<code>.po: its
// framework's texts and those of each level, each level's in a table of
// its own, so that a level's program carries only its own. Texts are UTF-8. A text of several lines holds them separated by '\n':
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
  FractionWords (*words)(int numerator, int denominator);
};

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
  FractionWords (*words)(int numerator, int denominator);  // as Level 3's
};

// The start-up's, the pages' and the score's texts, and the language's code.
struct CourseTexts {
  const char* code;  // "en", as the language setting names it
  FrameworkTexts framework;
};

// The languages in the order the page offers them, English first; each
// level's tables in the same order.
extern const CourseTexts* const CourseLanguages[];
extern const int CourseLanguageCount;
// The place in CourseLanguages of the language the platform reports;
// English's for one it does not know.
int CourseLanguageIndex(const char* code);
const CourseTexts& CourseTextsFor(const char* code);

// The texts in use, chosen once at the start, and their place.
extern const CourseTexts* Texts;
extern int TextsIndex;
// Chooses them: the language of that code, English's for one the program
// does not have (nor, in the browser, the page gives).
void ChooseCourseLanguage(const char* code);

// Each level's texts in the language in use.
const Level1Texts& TextsOfLevel1();
const Level2Texts& TextsOfLevel2();
const Level3Texts& TextsOfLevel3();
const Level4Texts& TextsOfLevel4();
