// Level 4 in English, as it was first written.
#include "level4_texts.h"

// Holds the English wording for Level 4's title screen, lessons, problem page and described
// pictures. The last line of overviewPage breaks off in mid-sentence, and the three pieces of
// commonDenominator finish it, the middle one being the term taught. The names in braces are
// filled in by DescribeSum and DescribeWorkedSum and must keep their spelling; only the worked
// texts have {result}, since a problem must not tell its answer. The pentagon's text has its
// numbers written out, so it has to be changed together with the sections painted in the lesson.
// Fractions are worded by the same function as in Level 3's English.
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
