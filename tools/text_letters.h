// The letters a course's texts use, checked against the letters the fonts
// draw, so that a translation with a letter the fonts lack stops the build
// (it would stand as a blank on the screen).
#pragma once

#include <string>
#include <vector>

namespace pelmora::font_image {

// A letter the fonts do not draw, with where it was found.
struct MissingLetter {
  int code;  // -1: a byte that starts no UTF-8 character
  int byte;  // that byte
  std::string file;
  int line;
  int column;       // in characters, from 1; 0 in a catalogue
  std::string text; // the text it stands in (a catalogue's msgid)
};

struct TextFiles {
  std::vector<std::string> files;
  // A catalogue's entries whose every reference ("#: path:line") begins
  // with one of these are texts the fonts do not draw (a page's words,
  // the desktop entries): left out.
  std::vector<std::string> skipped_references;
};

// Whether the fonts draw the code point: ASCII, the composed letters, and
// the no-break spaces, which stand as the blank.
bool FontsDraw(int code);

// Every letter of the files that the fonts do not draw. A file ending in
// ".po" is a gettext catalogue: its translations are read (msgstr, each
// plural form), not the header, nor fuzzy or obsolete entries, which the
// course never shows; any other file is UTF-8 text, a line a text. A byte
// that starts no UTF-8 character is reported as code -1. Throws
// std::runtime_error for a file that cannot be read.
std::vector<MissingLetter> LettersTheFontsLack(const TextFiles& texts);

// "po/pl.po:57: U+0111 \"đ\" has no strokes in the fonts (in \"one-half\")".
std::string Describe(const MissingLetter& missing);

}  // namespace pelmora::font_image
