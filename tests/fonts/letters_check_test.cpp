// The build's check that the fonts draw every letter of the course's texts:
// hershey2font --check-letters run on a catalogue and text files made for it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pelmora {
namespace {

struct Checked {
  int status;
  std::vector<std::string> lines;  // what it wrote, a line each
};

// Run from the fixtures' folder, so that it names the files as given.
Checked Check(const std::string& arguments) {
  const std::string command = std::string("cd '") + LETTERS_FIXTURES + "' && '" +
                              HERSHEY2FONT_PATH + "' --check-letters " + arguments + " 2>&1";
  Checked checked{-1, {}};
  std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
  if (!out) return checked;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out.get())) > 0;) text.append(buffer, n);
  const int status = pclose(out.release());
  checked.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) checked.lines.push_back(line);
  return checked;
}

// Every letter of the course's languages and their quotation marks.
TEST(LettersCheck, PassesTheLettersOfEveryLanguage) {
  const Checked checked = Check("every_letter.txt");
  EXPECT_EQ(checked.status, 0);
  EXPECT_TRUE(checked.lines.empty()) << testing::PrintToString(checked.lines);
}

// In a catalogue: each plural form and each continued line of a
// translation, by the line it stands on; not the header (the translator's
// name), a fuzzy or an obsolete entry, nor one drawn only on the page or
// the desktop (its every reference skipped); one also drawn by the levels
// is read. In text: by line and column; a byte that is not UTF-8 too. The
// no-break spaces pass as blanks.
TEST(LettersCheck, NamesEachLetterTheFontsLackWithItsPlace) {
  const Checked checked = Check(
      "--skip-reference web/ --skip-reference data/ course.po page.txt");
  EXPECT_EQ(checked.status, 1);
  const std::vector<std::string> expected = {
      "course.po:12: U+2026 \"…\" has no strokes in the fonts (in \"Great Job!!!\")",
      "course.po:21: U+0111 \"đ\" has no strokes in the fonts (in \"one-half\")",
      "page.txt:2:1: U+0111 \"đ\" has no strokes in the fonts (in \"đ and Ω\")",
      "page.txt:2:7: U+03A9 \"Ω\" has no strokes in the fonts (in \"đ and Ω\")",
      "page.txt:3:1: the byte 0xFF starts no UTF-8 character",
      "hershey2font: 5 letters of the texts would stand as a blank: compose them in "
      "tools/composed_glyphs.cpp, or write the texts without them",
  };
  EXPECT_EQ(checked.lines, expected);
}

TEST(LettersCheck, ReadsEveryEntryWithoutSkippedReferences) {
  const Checked checked = Check("course.po");
  EXPECT_EQ(checked.status, 1);
  ASSERT_EQ(checked.lines.size(), 4u) << testing::PrintToString(checked.lines);
  EXPECT_EQ(checked.lines[2],
            "course.po:30: U+23FB \"⏻\" has no strokes in the fonts (in \"Sound on/off\")");
}

TEST(LettersCheck, FailsOnAFileItCannotRead) {
  const Checked missing = Check("every_letter.txt absent.po");
  EXPECT_EQ(missing.status, 1);
  ASSERT_EQ(missing.lines.size(), 1u);
  EXPECT_EQ(missing.lines[0], "hershey2font: absent.po: cannot be read");
  EXPECT_EQ(Check("").status, 2) << "no files";
}

}  // namespace
}  // namespace pelmora
