#include "course_entries.h"

#include <string>

#include "pelmora/graphics.h"

namespace {

std::string Text(const char* text) { return text ? text : ""; }

// A line with a part drawn apart: three entries, the part in the middle.
void AddSplit(std::vector<CourseEntry>& out, const std::string& context, const std::string& where,
              const SplitLine& line, const char* part) {
  out.push_back({context + ".before", where + " The text before " + part + ".", Drawn::kPage,
                 Text(line.before)});
  out.push_back({context + ".word", where + " " + part + ", drawn apart.", Drawn::kPage,
                 Text(line.word)});
  out.push_back({context + ".after", where + " The text after " + part + ", on the same line.",
                 Drawn::kPage, Text(line.after)});
}

}  // namespace

const std::vector<GraphErrorCode> kGraphErrorCodes = {
    {grOk, "grOk"},
    {grNoInitGraph, "grNoInitGraph"},
    {grNotDetected, "grNotDetected"},
    {grFileNotFound, "grFileNotFound"},
    {grInvalidDriver, "grInvalidDriver"},
    {grNoLoadMem, "grNoLoadMem"},
    {grNoScanMem, "grNoScanMem"},
    {grNoFloodMem, "grNoFloodMem"},
    {grFontNotFound, "grFontNotFound"},
    {grNoFontMem, "grNoFontMem"},
    {grInvalidMode, "grInvalidMode"},
    {grError, "grError"},
    {grIOerror, "grIOerror"},
    {grInvalidFont, "grInvalidFont"},
    {grInvalidFontNum, "grInvalidFontNum"},
    {grInvalidVersion, "grInvalidVersion"},
    // Any other code: the message a code the list lacks gets.
    {-99, "other"},
};

std::vector<WrittenFraction> WrittenFractions() {
  std::vector<WrittenFraction> out;
  for (int d = 2; d <= 9; ++d)
    for (int n = 1; n < d && n <= 8; ++n) out.push_back({n, d});
  out.push_back({3, 2});
  return out;
}

std::vector<CourseEntry> CourseEntries(const LanguageTables& t) {
  std::vector<CourseEntry> out;
  const FrameworkTexts& f = t.course.framework;
  auto add = [&](std::string context, std::string where, Drawn drawn, const char* text) {
    out.push_back({std::move(context), std::move(where), drawn, Text(text)});
  };

  add("framework.shareware", "The title screen's second line, under the level's title, centred.",
      Drawn::kCentred, f.shareware);
  add("framework.pressToContinue",
      "The prompt at the bottom left of every lesson page; the pupil presses Enter. "
      "Keep the key's name as the course writes it, <Enter> or the keyboard's own word.",
      Drawn::kPrompt, f.pressToContinue);
  add("framework.pressToExit", "The prompt at the bottom left of the score screen.",
      Drawn::kPrompt, f.pressToExit);
  add("framework.tryAgain", "The message under a problem after a wrong key, with a low buzz.",
      Drawn::kMessage, f.tryAgain);
  add("framework.greatJob", "The message under a problem after its right answer, with two beeps.",
      Drawn::kMessage, f.greatJob);
  add("framework.scoreWas",
      "The score screen's first line, centred; the score's two numbers stand under its two ends.",
      Drawn::kCentred, f.scoreWas);
  add("framework.outOf", "The score screen: between the score and the count of problems.",
      Drawn::kCentred, f.outOf);
  add("framework.gradeAll", "The score screen's grade when every problem was right at the first try.",
      Drawn::kCentred, f.gradeAll);
  add("framework.gradeMore", "The score screen's grade when more than half were right at the first try.",
      Drawn::kCentred, f.gradeMore);
  add("framework.gradeFewer", "The score screen's grade when half or fewer were right at the first try.",
      Drawn::kCentred, f.gradeFewer);
  add("framework.graphicsError",
      "Written to the terminal when the graphics cannot start; the error's message follows it.",
      Drawn::kConsole, f.graphicsError);
  add("framework.programAborted", "Written to the terminal on the line after the graphics error.",
      Drawn::kConsole, f.programAborted);
  for (const GraphErrorCode& c : kGraphErrorCodes)
    add(std::string("framework.graphErrorMessage.") + c.name,
        std::string("The message of the graphics error ") + c.name + " (" + std::to_string(c.code) +
            "), written to the terminal after the graphics error's words.",
        Drawn::kConsole, f.graphErrorMessage(c.code));
  add("framework.noDisplay",
      "Written to the terminal when no display could be opened; the system's reason follows in "
      "parentheses, in the system's own words.",
      Drawn::kConsole, f.noDisplay);
  add("framework.stackedFraction",
      "A fraction drawn as a digit over a digit on a lesson page, described for a pupil who "
      "cannot see it, as a teacher reads it aloud: {numerator} and {denominator} are its digits, "
      "{fraction} the fraction in words (its fraction.N/D entry).",
      Drawn::kSpoken, f.stackedFraction);

  const Level1Texts& l1 = t.level1;
  add("level1.title", "Level 1's title screen, centred; also the desktop menu's name of the level.",
      Drawn::kCentred, l1.title);
  add("level1.fractionPage",
      "Level 1, lesson page 1, from its top; the stacked fraction 3/5 is drawn under its last line.",
      Drawn::kPage, l1.fractionPage);
  add("level1.fractionMeaning", "Level 1, lesson page 1, under the stacked 3/5.", Drawn::kPage,
      l1.fractionMeaning);
  AddSplit(out, "level1.fractionCalled", "Level 1, lesson page 1, its last line.", l1.fractionCalled,
           "the word taught, in the highlight colour");
  add("level1.namesPage", "Level 1, lesson page 2, its first line, above the stacked 3/5.",
      Drawn::kPage, l1.namesPage);
  add("level1.namesTop", "Level 1, lesson page 2, the line under the stacked 3/5.", Drawn::kPage,
      l1.namesTop);
  AddSplit(out, "level1.numeratorNamed", "Level 1, lesson page 2, the next line.", l1.numeratorNamed,
           "the word taught, in the highlight colour");
  AddSplit(out, "level1.denominatorNamed", "Level 1, lesson page 2, the next line.",
           l1.denominatorNamed, "the word taught, in the highlight colour");
  add("level1.blocksPage", "Level 1, lesson page 3, from its top, above a row of red and yellow blocks.",
      Drawn::kPage, l1.blocksPage);
  AddSplit(out, "level1.placeDigits", "Level 1, lesson page 3, under the row of blocks.",
           l1.placeDigits, "the words drawn after a pause, once the numerator's 3 is shown");
  add("level1.question", "Level 1's problem page, its heading at the top left.", Drawn::kPage,
      l1.question);
  add("level1.blockRow",
      "Level 1's problem picture described for a pupil who cannot see it; {total} and {red} are "
      "numbers filled in.",
      Drawn::kSpoken, l1.blockRow);
  add("level1.blockRowOneRed", "As level1.blockRow, when one block is red ({red} is 1).",
      Drawn::kSpoken, l1.blockRowOneRed);

  const Level2Texts& l2 = t.level2;
  add("level2.title", "Level 2's title screen, centred; also the desktop menu's name of the level.",
      Drawn::kCentred, l2.title);
  add("level2.backgroundPage", "Level 2, lesson page 1, from its top.", Drawn::kPage,
      l2.backgroundPage);
  add("level2.exampleHeading", "Level 2, lesson page 2, its heading, above a pentagon.", Drawn::kPage,
      l2.exampleHeading);
  add("level2.exampleSaid",
      "Level 2, lesson page 2, under the pentagon, its last line followed by the fraction 3/5.",
      Drawn::kPage, l2.exampleSaid);
  add("level2.yourTurnHeading", "Level 2, lesson page 3, its heading.", Drawn::kPage,
      l2.yourTurnHeading);
  add("level2.countRed", "Level 2, lesson page 3, before the numerator appears.", Drawn::kPage,
      l2.countRed);
  add("level2.countAll", "Level 2, lesson page 3, before the denominator appears.", Drawn::kPage,
      l2.countAll);
  add("level2.question", "Level 2's problem page, its heading at the top left.", Drawn::kPage,
      l2.question);
  add("level2.square", "A shape's name in Level 2's picture described ({shape}).", Drawn::kSpoken,
      l2.square);
  add("level2.pentagon", "A shape's name in Level 2's picture described ({shape}).", Drawn::kSpoken,
      l2.pentagon);
  add("level2.hexagon", "A shape's name in Level 2's picture described ({shape}).", Drawn::kSpoken,
      l2.hexagon);
  add("level2.shape", "Any other shape's name in Level 2's picture described ({shape}).",
      Drawn::kSpoken, l2.shape);
  add("level2.shapeSections",
      "Level 2's problem picture described; {shape} is one of the shapes' names, {sections} and "
      "{red} numbers.",
      Drawn::kSpoken, l2.shapeSections);
  add("level2.shapeSectionsOneRed", "As level2.shapeSections, when one section is red ({red} is 1).",
      Drawn::kSpoken, l2.shapeSectionsOneRed);

  const Level3Texts& l3 = t.level3;
  add("level3.title", "Level 3's title screen, centred; also the desktop menu's name of the level.",
      Drawn::kCentred, l3.title);
  add("level3.overviewPage", "Level 3, lesson page 1, from its top, above the stacked 3/5.",
      Drawn::kPage, l3.overviewPage);
  add("level3.overviewSaid", "Level 3, lesson page 1, under the stacked 3/5.", Drawn::kPage,
      l3.overviewSaid);
  add("level3.writingRule",
      "Level 3, lesson page 2, from its top: how the language writes a fraction in words.",
      Drawn::kPage, l3.writingRule);
  add("level3.writingNext",
      "Level 3, lesson page 2, two empty lines lower: the next page lists 1/2 to 1/9 in words.",
      Drawn::kPage, l3.writingNext);
  add("level3.pluralRule",
      "Level 3, lesson page 4, from its top: how the words change when the numerator is more than "
      "one, as the language's grammar has it.",
      Drawn::kPage, l3.pluralRule);
  add("level3.pluralNext",
      "Level 3, lesson page 4, two empty lines lower: the next page lists 3/2, 2/3, 3/4, 4/5, 5/6, "
      "5/7, 7/8 and 8/9 in words.",
      Drawn::kPage, l3.pluralNext);
  add("level3.previewPage",
      "Level 3, lesson page 6, from its top; the words of 3/5 and \"...\" follow two lines lower.",
      Drawn::kPage, l3.previewPage);
  add("level3.question", "Level 3's problem page, its heading at the top left.", Drawn::kPage,
      l3.question);
  add("level3.fractionPicture",
      "Level 3's problem described for a pupil who cannot see it; {fraction} is its words.",
      Drawn::kSpoken, l3.fractionPicture);

  const Level4Texts& l4 = t.level4;
  add("level4.title", "Level 4's title screen, centred; also the desktop menu's name of the level.",
      Drawn::kCentred, l4.title);
  add("level4.overviewPage", "Level 4, lesson page 1, from its top.", Drawn::kPage, l4.overviewPage);
  AddSplit(out, "level4.commonDenominator", "Level 4, lesson page 1, its last line.",
           l4.commonDenominator, "the words taught, in the highlight colour");
  add("level4.exampleHeading", "Level 4, lesson page 2, its heading, above a pentagon.", Drawn::kPage,
      l4.exampleHeading);
  add("level4.exampleSaid", "Level 4, lesson page 2, under the pentagon.", Drawn::kPage,
      l4.exampleSaid);
  add("level4.addingRule", "Level 4, lesson page 3, from its top.", Drawn::kPage, l4.addingRule);
  add("level4.addingExamples", "Level 4, lesson page 3, after a pause, above the sums.", Drawn::kPage,
      l4.addingExamples);
  add("level4.subtractingRule", "Level 4, lesson page 4, from its top.", Drawn::kPage,
      l4.subtractingRule);
  add("level4.subtractingExamples",
      "Level 4, lesson page 4, after a pause and an empty line, above the differences.",
      Drawn::kPage, l4.subtractingExamples);
  add("level4.samplePage", "Level 4, lesson page 5, from its top.", Drawn::kPage, l4.samplePage);
  add("level4.question", "Level 4's problem page, its heading at the top left.", Drawn::kPage,
      l4.question);
  add("level4.sumPicture",
      "Level 4's sum described for a pupil who cannot see it; {first} and {second} are the two "
      "fractions in words.",
      Drawn::kSpoken, l4.sumPicture);
  add("level4.differencePicture", "As level4.sumPicture, for a difference.", Drawn::kSpoken,
      l4.differencePicture);
  add("level4.pentagonPicture",
      "Level 4, lesson page 2: the pentagon described for a pupil who cannot see it.",
      Drawn::kSpoken, l4.pentagonPicture);
  add("level4.workedSum",
      "Level 4's lessons: a worked sum described for a pupil who cannot see it; {first}, "
      "{second} and {result} are its fractions as framework.stackedFraction says them.",
      Drawn::kSpoken, l4.workedSum);
  add("level4.workedDifference", "As level4.workedSum, for a worked difference.", Drawn::kSpoken,
      l4.workedDifference);

  for (const WrittenFraction& w : WrittenFractions()) {
    const FractionWords words = l3.words(w.numerator, w.denominator);
    const std::string name = std::to_string(w.numerator) + "/" + std::to_string(w.denominator);
    out.push_back({"fraction." + name,
                   "The fraction " + name +
                       " in words, as the country's primary-school books write it, in the "
                       "grammar of its number (one, two to four, five and more ... as the "
                       "language has it). Level 3 draws it in its lists (Triplex size 2, after "
                       "the stacked fraction and \"...\") and in its problems (Triplex size 4, "
                       "\"...\" and the fraction's bar after it); Levels 3 and 4 say it in their "
                       "pictures' descriptions.",
                   Drawn::kFraction,
                   Text(words.numeral) + Text(words.denominator) + Text(words.ending)});
  }
  return out;
}
