// The course's texts as the entries of its catalogues: one entry a text,
// named by its place (its msgctxt), with where it is drawn for the
// translator. The same list reads any language's tables, so that the
// template is made of the English ones.
#pragma once

#include <string>
#include <vector>

#include "course_levels.h"
#include "course_texts.h"

// A language's tables: the framework's, then each level's.
struct LanguageTables {
  const CourseTexts& course;
#define PELMORA_LEVEL_TABLE(n) const Level##n##Texts& level##n;
  PELMORA_COURSE_LEVELS(PELMORA_LEVEL_TABLE)
#undef PELMORA_LEVEL_TABLE
};

// How a text is drawn, for the line lengths the translator is told.
enum class Drawn {
  kPage,        // Triplex size 4 from the left margin (x = 5)
  kFraction,    // a fraction's words, in Level 3's lists and problems
  kPrompt,      // Small size 4 at the bottom left
  kCentred,     // centred, Triplex size 4 (title, score)
  kMessage,     // the answer's message line, Triplex size 4
  kConsole,     // written to standard output, not drawn
  kSpoken,      // a picture's description, read out, not drawn
};

struct CourseEntry {
  std::string context;
  std::string where;  // the translator's note
  Drawn drawn;
  std::string text;   // empty: the language has no text there
};

std::vector<CourseEntry> CourseEntries(const LanguageTables& tables);

// An entry of the text; a line with a part drawn apart as three entries,
// the part in the middle named `part` for the translator.
void AddEntry(std::vector<CourseEntry>& out, std::string context, std::string where, Drawn drawn,
              const char* text);
void AddSplitEntry(std::vector<CourseEntry>& out, const std::string& context,
                   const std::string& where, const SplitLine& line, const char* part);

// Each level's entries, from its folder (levelN/entries.cpp).
#define PELMORA_LEVEL_ENTRIES(n) \
  void AddLevel##n##Entries(std::vector<CourseEntry>& out, const Level##n##Texts& texts);
PELMORA_COURSE_LEVELS(PELMORA_LEVEL_ENTRIES)
#undef PELMORA_LEVEL_ENTRIES

// The graphics error codes the start-up may name, with their names.
struct GraphErrorCode {
  int code;
  const char* name;
};
extern const std::vector<GraphErrorCode> kGraphErrorCodes;

// The fractions the course writes in words, N/D.
struct WrittenFraction {
  int numerator;
  int denominator;
};
std::vector<WrittenFraction> WrittenFractions();
