// Level 3 in English, as it was first written.
#include "level3_texts.h"

// Holds the English wording for Level 3's title screen, lessons, problem page and described
// picture. A text is cut in two where a lesson page draws or waits in between: overviewPage stops
// at the stacked 3/5 and overviewSaid carries on below it. The name in {fraction} must stay as it
// is, because DescribeFraction fills it in by that name. The words member is a function, not a
// text, and returns a fraction in pieces, so 3/5 is "three-", "fifth" and "s". Without extern, a
// const at namespace scope would be private to this source.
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
