// Level 3's entries in the catalogues: each text of its table named by its
// place, with where it is drawn for the translator.
#include "course_entries.h"
#include "level3_texts.h"

// Appends one entry to the caller's list for each text of the Level 3 table it is given, in the
// order of the table's fields. An entry pairs a fixed key with a note on where the text appears,
// the way it is presented and the text itself. The words function has no entry, as it is code and
// not a text.
void AddLevel3Entries(std::vector<CourseEntry>& out, const Level3Texts& l3) {
  AddEntry(out, "level3.title",
           "Level 3's title screen, centred; also the desktop menu's name of the level.",
           Drawn::kCentred, l3.title);
  AddEntry(out, "level3.overviewPage",
           "Level 3, lesson page 1, from its top, above the stacked 3/5.", Drawn::kPage,
           l3.overviewPage);
  AddEntry(out, "level3.overviewSaid", "Level 3, lesson page 1, under the stacked 3/5.",
           Drawn::kPage, l3.overviewSaid);
  AddEntry(out, "level3.writingRule",
           "Level 3, lesson page 2, from its top: how the language writes a fraction in words.",
           Drawn::kPage, l3.writingRule);
  AddEntry(
      out, "level3.writingNext",
      "Level 3, lesson page 2, two empty lines lower: the next page lists 1/2 to 1/9 in words.",
      Drawn::kPage, l3.writingNext);
  AddEntry(
      out, "level3.pluralRule",
      "Level 3, lesson page 4, from its top: how the words change when the numerator is more than "
      "one, as the language's grammar has it.",
      Drawn::kPage, l3.pluralRule);
  // The fractions named here repeat PluralExamples in the lessons, so a change to that list has to
  // be made in this note too.
  AddEntry(
      out, "level3.pluralNext",
      "Level 3, lesson page 4, two empty lines lower: the next page lists 3/2, 2/3, 3/4, 4/5, 5/6, "
      "5/7, 7/8 and 8/9 in words.",
      Drawn::kPage, l3.pluralNext);
  AddEntry(
      out, "level3.previewPage",
      "Level 3, lesson page 6, from its top; the words of 3/5 and \"...\" follow two lines lower.",
      Drawn::kPage, l3.previewPage);
  AddEntry(out, "level3.question", "Level 3's problem page, its heading at the top left.",
           Drawn::kPage, l3.question);
  // Spoken, not drawn: DescribeFraction hands this text to DescribePicture after replacing
  // {fraction}.
  AddEntry(out, "level3.fractionPicture",
           "Level 3's problem described for a pupil who cannot see it; {fraction} is its words.",
           Drawn::kSpoken, l3.fractionPicture);
}
