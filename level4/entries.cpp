// Level 4's entries in the catalogues: each text of its table named by its
// place, with where it is drawn for the translator.
#include "course_entries.h"
#include "level4_texts.h"

// Appends one entry to the caller's list for each text of the Level 4 table it is given, in the
// order of the table's fields. Page texts, spoken descriptions and the title are told apart by
// their Drawn value, and the one line made of pieces goes through AddSplitEntry instead. The words
// function has no entry, as it is code and not a text.
void AddLevel4Entries(std::vector<CourseEntry>& out, const Level4Texts& l4) {
  AddEntry(out, "level4.title",
           "Level 4's title screen, centred; also the desktop menu's name of the level.",
           Drawn::kCentred, l4.title);
  AddEntry(out, "level4.overviewPage", "Level 4, lesson page 1, from its top.", Drawn::kPage,
           l4.overviewPage);
  // This line completes the sentence that level4.overviewPage leaves open, so the two have to be
  // worded together. Its extra note tells the translator which words are highlighted.
  AddSplitEntry(out, "level4.commonDenominator", "Level 4, lesson page 1, its last line.",
                l4.commonDenominator, "the words taught, in the highlight colour");
  AddEntry(out, "level4.exampleHeading", "Level 4, lesson page 2, its heading, above a pentagon.",
           Drawn::kPage, l4.exampleHeading);
  AddEntry(out, "level4.exampleSaid", "Level 4, lesson page 2, under the pentagon.", Drawn::kPage,
           l4.exampleSaid);
  AddEntry(out, "level4.addingRule", "Level 4, lesson page 3, from its top.", Drawn::kPage,
           l4.addingRule);
  AddEntry(out, "level4.addingExamples", "Level 4, lesson page 3, after a pause, above the sums.",
           Drawn::kPage, l4.addingExamples);
  AddEntry(out, "level4.subtractingRule", "Level 4, lesson page 4, from its top.", Drawn::kPage,
           l4.subtractingRule);
  AddEntry(out, "level4.subtractingExamples",
           "Level 4, lesson page 4, after a pause and an empty line, above the differences.",
           Drawn::kPage, l4.subtractingExamples);
  AddEntry(out, "level4.samplePage", "Level 4, lesson page 5, from its top.", Drawn::kPage,
           l4.samplePage);
  AddEntry(out, "level4.question", "Level 4's problem page, its heading at the top left.",
           Drawn::kPage, l4.question);
  // The braces hold whole fractions, not digits: for 3/5 + 1/5, {first} becomes the words of 3/5
  // and {second} those of 1/5.
  AddEntry(
      out, "level4.sumPicture",
      "Level 4's sum described for a pupil who cannot see it; {first} and {second} are the two "
      "fractions in words.",
      Drawn::kSpoken, l4.sumPicture);
  AddEntry(out, "level4.differencePicture", "As level4.sumPicture, for a difference.",
           Drawn::kSpoken, l4.differencePicture);
  // DescribeLessonPentagon passes this text on with nothing filled in, so it has no names in
  // braces.
  AddEntry(out, "level4.pentagonPicture",
           "Level 4, lesson page 2: the pentagon described for a pupil who cannot see it.",
           Drawn::kSpoken, l4.pentagonPicture);
  // Here the fractions are read out as digits, such as 2 over 6, unlike those of
  // level4.sumPicture.
  AddEntry(out, "level4.workedSum",
           "Level 4's lessons: a worked sum described for a pupil who cannot see it; {first}, "
           "{second} and {result} are its fractions as framework.stackedFraction says them.",
           Drawn::kSpoken, l4.workedSum);
  AddEntry(out, "level4.workedDifference", "As level4.workedSum, for a worked difference.",
           Drawn::kSpoken, l4.workedDifference);
}
