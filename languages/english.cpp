// The course in English, as it was first written.
#include "course_texts.h"
#include "pelmora/graphics.h"

namespace {

// The hyphen is part of each word, so the pieces for 3/4 read "three-", "fourth", "s" with nothing
// added between them. The table takes n up to 8.
constexpr const char* NumeratorWords[9] = {
    "", "one-", "two-", "three-", "four-", "five-", "six-", "seven-", "eight-"};
constexpr const char* DenominatorWords[10] = {
    "", "", "half", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"};

}  // namespace

// Only the "s" makes the plural; "half" becomes "halves", which only the
// lessons' 3/2 needs.
FractionWords EnglishFractionWords(int n, int d) {
  // The whole word is swapped, since the "s" of the general case would give "halfs"; 1/2 falls
  // through and keeps "half".
  if (d == 2 && n > 1) return {NumeratorWords[n], "halves", ""};
  return {NumeratorWords[n], DenominatorWords[d], n > 1 ? "s" : ""};
}

// Without extern a const object at namespace scope would be local to this file, and Texts in
// languages.cpp starts out pointing here.
extern constinit const CourseTexts EnglishTexts = {
    .code = "en",
    .framework = {
        .shareware = "Shareware Version",
        .pressToContinue = "Press <Enter> to continue:",
        .pressToExit = "Press <Enter> to exit:",
        .tryAgain = "Sorry...try again",
        .greatJob = "Great Job!!!",
        .scoreWas = "Your score was",
        .outOf = "out of",
        .gradeAll = "Excellent!!!",
        .gradeMore = "Pretty Good!",
        .gradeFewer = "Better Try Again.",
        .graphicsError = "Graphics error: ",
        .programAborted = "Program aborted...",
        .graphErrorMessage = GraphErrorMsg,
        .noDisplay = "No graphics display could be opened",
        .stackedFraction = "{numerator} over {denominator}",
        .fractionWords = EnglishFractionWords,
    },
};
