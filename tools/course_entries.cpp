/*
 * Flattens a language's tables into one ordered list of entries, each with a dotted context, a
 * note for the translator, the way the text is drawn and the text itself. CourseEntries adds the
 * framework's texts first, then each level's through its own AddLevel function, then the fractions
 * in words. The course_catalogue tool writes the entries out in this order. It stops if two share
 * a context, so a new entry needs a context of its own.
 */
#include "course_entries.h"

#include <string>

#include "pelmora/graphics.h"

namespace {

// A null pointer becomes an empty string, since building a std::string from null is undefined. The
// catalogue skips entries whose text is empty, so a null English text yields no entry.
std::string Text(const char* text) { return text ? text : ""; }

}  // namespace

// A line with a part drawn apart: three entries, the part in the middle.
void AddSplitEntry(std::vector<CourseEntry>& out, const std::string& context,
                   const std::string& where, const SplitLine& line, const char* part) {
  // The three contexts share a stem: a context of "level1.x" gives "level1.x.before",
  // "level1.x.word" and "level1.x.after". Each part is an entry of its own, so the catalogue
  // measures its length note on that part alone, and an empty part drops out without the others.
  out.push_back({context + ".before", where + " The text before " + part + ".", Drawn::kPage,
                 Text(line.before)});
  out.push_back(
      {context + ".word", where + " " + part + ", drawn apart.", Drawn::kPage, Text(line.word)});
  out.push_back({context + ".after", where + " The text after " + part + ", on the same line.",
                 Drawn::kPage, Text(line.after)});
}

// Context and note are taken by value and moved into the entry; the text goes through Text, so
// null is allowed.
void AddEntry(std::vector<CourseEntry>& out, std::string context, std::string where, Drawn drawn,
              const char* text) {
  out.push_back({std::move(context), std::move(where), drawn, Text(text)});
}

// The name ends the entry's context, so names must differ, and renaming one parts existing
// translations from their msgctxt. The code is what graphErrorMessage is asked for.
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

// For each denominator from 2 to 9 come the numerators below it: 1/2, then 1/3 and 2/3, up to 8/9.
// That makes 36, and 3/2 brings the list to 37. Nothing is reduced, so 2/4 stands beside 1/2 with
// words of its own.
std::vector<WrittenFraction> WrittenFractions() {
  std::vector<WrittenFraction> out;
  for (int d = 2; d <= 9; ++d)
    for (int n = 1; n < d && n <= 8; ++n) out.push_back({n, d});
  // The loop keeps the numerator below the denominator, so this one has to be added by hand.
  out.push_back({3, 2});
  return out;
}

std::vector<CourseEntry> CourseEntries(const LanguageTables& t) {
  std::vector<CourseEntry> out;
  const FrameworkTexts& f = t.course.framework;
  auto add = [&](std::string context, std::string where, Drawn drawn, const char* text) {
    AddEntry(out, std::move(context), std::move(where), drawn, text);
  };

  add("framework.shareware", "The title screen's second line, under the level's title, centred.",
      Drawn::kCentred, f.shareware);
  add("framework.pressToContinue",
      "The prompt at the bottom left of every lesson page; the pupil presses Enter. "
      "Keep the key's name as the course writes it, <Enter> or the keyboard's own word.",
      Drawn::kPrompt, f.pressToContinue);
  add("framework.pressToExit", "The prompt at the bottom left of the score screen.", Drawn::kPrompt,
      f.pressToExit);
  add("framework.tryAgain", "The message under a problem after a wrong key, with a low buzz.",
      Drawn::kMessage, f.tryAgain);
  add("framework.greatJob", "The message under a problem after its right answer, with two beeps.",
      Drawn::kMessage, f.greatJob);
  add("framework.scoreWas",
      "The score screen's first line, centred; the score's two numbers stand under its two ends.",
      Drawn::kCentred, f.scoreWas);
  add("framework.outOf", "The score screen: between the score and the count of problems.",
      Drawn::kCentred, f.outOf);
  add("framework.gradeAll",
      "The score screen's grade when every problem was right at the first try.", Drawn::kCentred,
      f.gradeAll);
  add("framework.gradeMore",
      "The score screen's grade when more than half were right at the first try.", Drawn::kCentred,
      f.gradeMore);
  add("framework.gradeFewer",
      "The score screen's grade when half or fewer were right at the first try.", Drawn::kCentred,
      f.gradeFewer);
  add("framework.graphicsError",
      "Written to the terminal when the graphics cannot start; the error's message follows it.",
      Drawn::kConsole, f.graphicsError);
  add("framework.programAborted", "Written to the terminal on the line after the graphics error.",
      Drawn::kConsole, f.programAborted);
  // The last row, for instance, gives "framework.graphErrorMessage.other" with the message
  // returned for -99.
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

// For level 3 this becomes AddLevel3Entries(out, t.level3), so a level added to
// PELMORA_COURSE_LEVELS needs both that function and that member.
#define PELMORA_LEVEL_ENTRIES(n) AddLevel##n##Entries(out, t.level##n);
  PELMORA_COURSE_LEVELS(PELMORA_LEVEL_ENTRIES)
#undef PELMORA_LEVEL_ENTRIES

  for (const WrittenFraction& w : WrittenFractions()) {
    // The words come in three pieces, joined below with nothing between them, so any space must be
    // in the pieces themselves. A null piece adds nothing.
    const FractionWords words = f.fractionWords(w.numerator, w.denominator);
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
