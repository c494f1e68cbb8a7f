// The course in English, as it was first written.
#include "course_texts.h"
#include "pelmora/graphics.h"

namespace {

constexpr const char* NumeratorWords[9] = {
    "", "one-", "two-", "three-", "four-", "five-", "six-", "seven-", "eight-"};
constexpr const char* DenominatorWords[10] = {
    "", "", "half", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"};

// Only the "s" makes the plural; "half" becomes "halves", which only the
// lessons' 3/2 needs.
FractionWords EnglishFractionWords(int n, int d) {
  if (d == 2 && n > 1) return {NumeratorWords[n], "halves", ""};
  return {NumeratorWords[n], DenominatorWords[d], n > 1 ? "s" : ""};
}

}  // namespace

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

extern constinit const Level1Texts EnglishLevel1Texts = {
    .title = "Pelmora (Level 1)",
    .fractionPage = "Background:\n"
                    "If there are 5 kids in a group and\n"
                    "3 of them have black hair, we can\n"
                    "say that \"3 out of 5\" have black hair.\n"
                    "Mathematically, \"3 out of 5\" is",
    .fractionMeaning = "The number on the bottom tells you\n"
                       "how many there are total (5 kids).\n"
                       "The number on the top is how many\n"
                       "are the same (3 with black hair).",
    .fractionCalled = {"This is called a ", "fraction", "."},
    .namesPage = "In a fraction",
    .namesTop = "the number on the top is the",
    .numeratorNamed = {"", "numerator", ", and the number on"},
    .denominatorNamed = {"the bottom is the ", "denominator", "."},
    .blocksPage = "In the following problems, you\n"
                  "will be shown a number of blocks\n"
                  "and asked to enter the fraction\n"
                  "of the blocks that are red.",
    .placeDigits = {"Place the number of red blocks\n"
                    "in the numerator, ",
                    "and the total",
                    "\nnumber of blocks in the\n"
                    "denominator."},
    .question = "What fraction of the\n"
                "blocks are red?",
    .blockRow = "a row of {total} blocks, {red} of them red",
    .blockRowOneRed = "a row of {total} blocks, {red} of them red",
};

extern constinit const Level2Texts EnglishLevel2Texts = {
    .title = "Pelmora (Level 2)",
    .backgroundPage = "Background:\n"
                      "In the preceeding section, we learned\n"
                      "how to determine what fraction of a\n"
                      "group of objects has a particular color.\n"
                      "In this section, we will learn about\n"
                      "fractions of a single object.",
    .exampleHeading = "Example:",
    .exampleSaid = "Since 3 out of the 5 sections are red,\n"
                   "the fraction of this object that's\n"
                   "red is...",
    .yourTurnHeading = "Now it's your turn:",
    .countRed = "Count the number of red sections,\n"
                "and enter it in the numerator.",
    .countAll = "Next count the total number of\n"
                "sections and enter it in the\n"
                "denominator.",
    .question = "What fraction of the\n"
                "object is red?",
    .square = "a square",
    .pentagon = "a pentagon",
    .hexagon = "a hexagon",
    .shape = "a shape",
    .shapeSections = "{shape} in {sections} sections, {red} of them red",
    .shapeSectionsOneRed = "{shape} in {sections} sections, {red} of them red",
};

extern constinit const Level3Texts EnglishLevel3Texts = {
    .title = "Pelmora (Level 3)",
    .overviewPage = "Overview:\n"
                    "In this set of tutorials, we will\n"
                    "learn how to read, write and say\n"
                    "a given fraction.  For example,\n"
                    "instead of saying, \"3 out of 5\"",
    .overviewSaid = "we can instead say \"three-fifths\".",
    .writingRule = "The way you write a fraction is to\n"
                   "simply write the numerator as a\n"
                   "regular number, add a dash, \"-\"\n"
                   "(which is called a hyphen), and\n"
                   "then write the correct word for\n"
                   "the denominator.",
    .writingNext = "The next screen lists these\n"
                   "denominators when the numerator\n"
                   "is one.",
    .pluralRule = "When the numerator is greater than\n"
                  "one, you have multiple parts of\n"
                  "the whole.  Therefore, you need\n"
                  "to make the fraction plural.\n"
                  "This is done by adding an \"s\"\n"
                  "to the denominator word, except\n"
                  "for \"half\", which becomes \"halves\".",
    .pluralNext = "The next screen lists some examples.",
    .previewPage = "In the following problems, you\n"
                   "will see a fraction in words and\n"
                   "you need to enter the fraction.",
    .question = "What is the fraction?",
    .fractionPicture = "the fraction {fraction}",
    .words = EnglishFractionWords,
};

extern constinit const Level4Texts EnglishLevel4Texts = {
    .title = "Pelmora (Level 4)",
    .overviewPage = "Overview:\n"
                    "In this section, we will learn how to\n"
                    "add and subtract fractions that have\n"
                    "the same denominator.\n"
                    "In the language of mathematics, these",
    .commonDenominator = {"fractions have a ", "common denominator", "."},
    .exampleHeading = "Example:",
    .exampleSaid = "Since two-fifths of the sections are\n"
                   "red and two-fifths are yellow, a\n"
                   "total of four-fifths are colored.",
    .addingRule = "As you can see, you add fractions\n"
                  "with a common denominator by\n"
                  "simply adding the numerators\n"
                  "and leaving the denominator\n"
                  "the same.  The denominator does\n"
                  "not change because the number of\n"
                  "sections stays the same.",
    .addingExamples = "Here are some examples:",
    .subtractingRule = "Similarly, you subtract fractions\n"
                       "with a common denominator by\n"
                       "simply subtracting the numerators\n"
                       "and leaving the denominator\n"
                       "the same.",
    .subtractingExamples = "Here are some examples:",
    .samplePage = "In the following problems, you\n"
                  "will see two fractions to add\n"
                  "or subtract and you must enter the\n"
                  "answer (numerator then denominator).",
    .question = "Add or subtract the fractions.",
    .sumPicture = "{first} plus {second}",
    .differencePicture = "{first} minus {second}",
    .pentagonPicture = "a pentagon in 5 sections, 2 of them red, 2 yellow and 1 empty",
    .workedSum = "{first} plus {second} equals {result}",
    .workedDifference = "{first} minus {second} equals {result}",
    .words = EnglishFractionWords,
};
