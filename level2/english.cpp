// Level 2 in English, as it was first written.
#include "level2_texts.h"

// Fills Level 2's table with its English wording as constant data, linked externally and set
// before any code runs. DescribeShape puts one of the four shape names into a sentence, so each
// name carries its own article: 5 sections with 2 red give "a pentagon in 5 sections, 2 of them
// red". The "3 out of the 5" in exampleSaid must agree with the sections that ShowExamplePage
// paints.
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
