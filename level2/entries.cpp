// Level 2's entries in the catalogues: each text of its table named by its
// place, with where it is drawn for the translator.
#include "course_entries.h"
#include "level2_texts.h"

// Walks one Level2Texts table and hands each field to out under a dotted key, with a note on its
// place and the way it is drawn. The fields are all plain strings, so AddEntry serves throughout.
// Key and field are paired by hand in each call, so a renamed or added field must be followed up
// here.
void AddLevel2Entries(std::vector<CourseEntry>& out, const Level2Texts& l2) {
  AddEntry(out, "level2.title",
           "Level 2's title screen, centred; also the desktop menu's name of the level.",
           Drawn::kCentred, l2.title);
  AddEntry(out, "level2.backgroundPage", "Level 2, lesson page 1, from its top.", Drawn::kPage,
           l2.backgroundPage);
  AddEntry(out, "level2.exampleHeading", "Level 2, lesson page 2, its heading, above a pentagon.",
           Drawn::kPage, l2.exampleHeading);
  AddEntry(
      out, "level2.exampleSaid",
      "Level 2, lesson page 2, under the pentagon, its last line followed by the fraction 3/5.",
      Drawn::kPage, l2.exampleSaid);
  AddEntry(out, "level2.yourTurnHeading", "Level 2, lesson page 3, its heading.", Drawn::kPage,
           l2.yourTurnHeading);
  AddEntry(out, "level2.countRed", "Level 2, lesson page 3, before the numerator appears.",
           Drawn::kPage, l2.countRed);
  // ShowYourTurnPage draws this with DrawNextLines after countRed, not at a fixed height of its
  // own.
  AddEntry(out, "level2.countAll", "Level 2, lesson page 3, before the denominator appears.",
           Drawn::kPage, l2.countAll);
  AddEntry(out, "level2.question", "Level 2's problem page, its heading at the top left.",
           Drawn::kPage, l2.question);
  // Both ways of cutting the square use this name, because DescribeShape chooses by the number of
  // sections and each cut gives 4.
  AddEntry(out, "level2.square", "A shape's name in Level 2's picture described ({shape}).",
           Drawn::kSpoken, l2.square);
  AddEntry(out, "level2.pentagon", "A shape's name in Level 2's picture described ({shape}).",
           Drawn::kSpoken, l2.pentagon);
  AddEntry(out, "level2.hexagon", "A shape's name in Level 2's picture described ({shape}).",
           Drawn::kSpoken, l2.hexagon);
  // Chosen for a count other than 4, 5 or 6, which the problems' Sections table does not hold.
  AddEntry(out, "level2.shape", "Any other shape's name in Level 2's picture described ({shape}).",
           Drawn::kSpoken, l2.shape);
  // The shape's name is itself a translated text, so the sentence has to read well around each of
  // the four.
  AddEntry(
      out, "level2.shapeSections",
      "Level 2's problem picture described; {shape} is one of the shapes' names, {sections} and "
      "{red} numbers.",
      Drawn::kSpoken, l2.shapeSections);
  // Chosen by the red count alone, whatever the shape.
  AddEntry(out, "level2.shapeSectionsOneRed",
           "As level2.shapeSections, when one section is red ({red} is 1).", Drawn::kSpoken,
           l2.shapeSectionsOneRed);
}
