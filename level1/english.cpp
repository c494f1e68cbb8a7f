// Level 1 in English, as it was first written.
#include "level1_texts.h"

// Fills Level 1's table with its English wording as constant data. The extern gives this const
// object external linkage, so code outside this file can refer to it, and constinit makes the
// compiler reject an initialiser that would need to run at start-up. The initialisers must stay in
// the order in which Level1Texts declares its fields. The 5 and 3 in the lesson texts match digits
// and blocks that lessons.cpp draws from its own literals, so both must change together.
// DescribeBlockRow takes blockRowOneRed when red is 1, so it needs a text even where its wording
// equals blockRow's.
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
