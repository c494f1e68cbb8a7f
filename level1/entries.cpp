// Level 1's entries in the catalogues: each text of its table named by its
// place, with where it is drawn for the translator.
#include "course_entries.h"
#include "level1_texts.h"

// Walks one Level1Texts table and hands each field to out under a dotted key, with a note for the
// translator. Plain strings go through AddEntry with the way they are drawn, three-part lines
// through AddSplitEntry with a note on their middle part. The table is a parameter, so the walk
// does not depend on the language. A field added to Level1Texts needs its own call here, since the
// compiler does not notice a missing one.
void AddLevel1Entries(std::vector<CourseEntry>& out, const Level1Texts& l1) {
  AddEntry(out, "level1.title",
           "Level 1's title screen, centred; also the desktop menu's name of the level.",
           Drawn::kCentred, l1.title);
  AddEntry(out, "level1.fractionPage",
           "Level 1, lesson page 1, from its top; the stacked fraction 3/5 is drawn under its last "
           "line.",
           Drawn::kPage, l1.fractionPage);
  AddEntry(out, "level1.fractionMeaning", "Level 1, lesson page 1, under the stacked 3/5.",
           Drawn::kPage, l1.fractionMeaning);
  AddSplitEntry(out, "level1.fractionCalled", "Level 1, lesson page 1, its last line.",
                l1.fractionCalled, "the word taught, in the highlight colour");
  AddEntry(out, "level1.namesPage",
           "Level 1, lesson page 2, its first line, above the stacked 3/5.", Drawn::kPage,
           l1.namesPage);
  AddEntry(out, "level1.namesTop", "Level 1, lesson page 2, the line under the stacked 3/5.",
           Drawn::kPage, l1.namesTop);
  AddSplitEntry(out, "level1.numeratorNamed", "Level 1, lesson page 2, the next line.",
                l1.numeratorNamed, "the word taught, in the highlight colour");
  AddSplitEntry(out, "level1.denominatorNamed", "Level 1, lesson page 2, the next line.",
                l1.denominatorNamed, "the word taught, in the highlight colour");
  AddEntry(out, "level1.blocksPage",
           "Level 1, lesson page 3, from its top, above a row of red and yellow blocks.",
           Drawn::kPage, l1.blocksPage);
  // ShowBlocksPage starts the middle part at PageX plus the width of the first part, so a longer
  // first part moves it right.
  AddSplitEntry(out, "level1.placeDigits", "Level 1, lesson page 3, under the row of blocks.",
                l1.placeDigits, "the words drawn after a pause, once the numerator's 3 is shown");
  AddEntry(out, "level1.question", "Level 1's problem page, its heading at the top left.",
           Drawn::kPage, l1.question);
  // The names in braces must stay as DescribeBlockRow passes them: 7 and 3 give "a row of 7
  // blocks, 3 of them red".
  AddEntry(
      out, "level1.blockRow",
      "Level 1's problem picture described for a pupil who cannot see it; {total} and {red} are "
      "numbers filled in.",
      Drawn::kSpoken, l1.blockRow);
  // A problem reaches this form when, say, four yellow blocks force the fifth to be red.
  AddEntry(out, "level1.blockRowOneRed", "As level1.blockRow, when one block is red ({red} is 1).",
           Drawn::kSpoken, l1.blockRowOneRed);
}
