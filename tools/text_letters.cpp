/*
 * Finds the characters in a set of text files that the fonts cannot draw, and words a message for
 * each. LettersTheFontsLack reads each file by lines: a plain file's lines go straight to Check, a
 * catalogue's go to Catalogue, which gathers an entry and passes its translations to Check once
 * the entry ends. Check decodes through NextCode, asks FontsDraw and appends to one list shared by
 * all the files, so findings stand in reading order. Describe takes a single finding and encodes
 * its code point back into UTF-8.
 */
#include "text_letters.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "composed_glyphs.h"

namespace pelmora::font_image {
namespace {

// The code point at text[at], moving `at` past it; -1 for a byte that
// starts no whole UTF-8 character (passed alone). Four-byte characters are
// decoded too, to be named: the fonts have none.
int NextCode(const std::string& text, std::size_t& at) {
  const unsigned char lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int length = 0, code = 0, least = 0;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and bytes above 0xF4 only code points
  // past U+10FFFF, so they fall to the last branch with the stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 1, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 2, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 3, code = lead & 0x07, least = 0x10000;
  } else {
    return -1;
  }
  // `length` counts the bytes after the lead, which `at` has already passed. On failure `at` stays
  // there, so the next call tries the following byte: a text ending in E2 82 yields two findings.
  if (at + length > text.size()) return -1;
  for (int i = 0; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return -1;
    // Six bits from each continuation byte: C4 91 gives 4, then 4 << 6 | 0x11 = 0x111.
    code = code << 6 | (next & 0x3F);
  }
  // Refuses overlong forms (E0 9F BF decodes to 0x7FF, under the 0x800 its length requires),
  // surrogates and values past Unicode's end.
  if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return -1;
  at += length;
  return code;
}

// Control characters (a line's end, a tab) are no letters to draw.
void Check(const std::string& text, const std::string& file, int line, bool columns,
           const std::string& shown, std::vector<MissingLetter>& missing) {
  int column = 0;
  for (std::size_t at = 0; at < text.size();) {
    ++column;
    // Read before NextCode moves `at`; with code -1 it is all that identifies the finding.
    const int byte = static_cast<unsigned char>(text[at]);
    const int code = NextCode(text, at);
    // Without the test for >= 0, a broken byte's -1 would pass as a control character and go
    // unreported.
    if (code >= 0 && (code < 0x20 || code == 0x7F)) continue;
    if (code >= 0 && FontsDraw(code)) continue;
    missing.push_back({code, byte, file, line, columns ? column : 0, shown});
  }
}

// The C string of a catalogue line, from its opening quote on.
std::string Quoted(const std::string& line, std::size_t from) {
  std::string out;
  const std::size_t open = line.find('"', from);
  if (open == std::string::npos) return out;
  for (std::size_t i = open + 1; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] != '\\' || i + 1 == line.size()) {
      out += line[i];
      continue;
    }
    const char c = line[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      // Check passes over '\a' as it does any control character, so the escape yields no finding.
      default: out += '\a';  // another escape: a control character
    }
  }
  return out;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// A gettext catalogue read a line at a time, an entry's translations
// checked when the entry ends.
class Catalogue {
 public:
  Catalogue(const std::string& file, const std::vector<std::string>& skipped,
            std::vector<MissingLetter>& missing)
      : file_(file), skipped_(skipped), missing_(missing) {}

  // Expects lines in file order, with End called after the last one, since a file need not close
  // with a blank line.
  void Line(std::string line, int number) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (StartsWith(line, "#~")) return;  // obsolete
    if (line.empty()) return End();
    if (line[0] == '#') {
      // A comment after the translations begins the next entry.
      if (entry_.saw_msgstr) End();
      if (StartsWith(line, "#,") && line.find("fuzzy") != std::string::npos) entry_.fuzzy = true;
      if (StartsWith(line, "#:")) {
        std::istringstream refs(line.substr(2));
        for (std::string ref; refs >> ref;) entry_.references.push_back(ref);
      }
      return;
    }
    if (line[0] == '"') {
      const std::string piece = Quoted(line, 0);
      if (entry_.field == Field::Msgid) entry_.msgid += piece;
      // Each continuation line is kept as a piece with its own number, so a finding names the line
      // it stands on, not that of the msgstr.
      if (entry_.field == Field::Msgstr) entry_.translations.push_back({number, piece});
      return;
    }
    // "msgid_plural" also begins with "msgid", so it is ruled out here and tested first below. A
    // msgid after its msgctxt closes nothing, as no msgstr has been seen yet.
    const bool starts_entry = StartsWith(line, "msgctxt") ||
                              (StartsWith(line, "msgid") && !StartsWith(line, "msgid_plural"));
    if (starts_entry && entry_.saw_msgstr) End();
    Entry& entry = entry_;
    if (StartsWith(line, "msgctxt")) {
      entry.field = Field::Other;
      entry.has_context = true;
    } else if (StartsWith(line, "msgid_plural")) {
      entry.field = Field::Other;
    } else if (StartsWith(line, "msgid")) {
      entry.field = Field::Msgid;
      entry.msgid += Quoted(line, 5);
    } else if (StartsWith(line, "msgstr")) {
      entry.field = Field::Msgstr;
      entry.saw_msgstr = true;
      // The search for the quote runs past an index, so "msgstr[1]" is read here too.
      entry.translations.push_back({number, Quoted(line, 6)});
    }
  }

  // Harmless to repeat, as on several blank lines: an empty entry has seen no msgstr.
  void End() {
    const Entry& e = entry_;
    const bool header = e.msgid.empty() && !e.has_context;
    if (e.saw_msgstr && !header && !e.fuzzy && !Skipped()) {
      std::string shown = e.msgid;
      if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
      for (const auto& [line, text] : e.translations) Check(text, file_, line, false, shown, missing_);
    }
    // Reset even when nothing was checked, or a fuzzy mark or old references would carry over to
    // the next entry.
    entry_ = Entry{};
  }

 private:
  enum class Field { None, Msgid, Other, Msgstr };
  struct Entry {
    Field field = Field::None;
    bool saw_msgstr = false, fuzzy = false, has_context = false;
    std::string msgid;
    std::vector<std::string> references;
    std::vector<std::pair<int, std::string>> translations;  // line, text
  };

  bool Skipped() const {
    const auto& refs = entry_.references;
    // all_of is true of an empty list, so an entry without references would otherwise be skipped.
    // One reference outside the prefixes is enough to keep an entry checked.
    if (refs.empty() || skipped_.empty()) return false;
    return std::all_of(refs.begin(), refs.end(), [&](const std::string& ref) {
      return std::any_of(skipped_.begin(), skipped_.end(),
                         [&](const std::string& prefix) { return StartsWith(ref, prefix); });
    });
  }

  // Held by reference: all three must outlive the catalogue.
  const std::string& file_;
  const std::vector<std::string>& skipped_;
  std::vector<MissingLetter>& missing_;
  Entry entry_;
};

bool IsCatalogue(const std::string& file) {
  // The size is tested first because size() - 3 would wrap around for a shorter name.
  return file.size() >= 3 && file.compare(file.size() - 3, 3, ".po") == 0;
}

}  // namespace

bool FontsDraw(int code) {
  if (code >= kFirstChar && code < kFirstChar + kGlyphCount) return true;
  // No-break spaces: drawn as the blank, which is what they are.
  if (code == 0xA0 || code == 0x2007 || code == 0x202F) return true;
  const std::vector<int>& composed = ComposedCodes();
  return std::find(composed.begin(), composed.end(), code) != composed.end();
}

std::vector<MissingLetter> LettersTheFontsLack(const TextFiles& texts) {
  std::vector<MissingLetter> missing;
  for (const std::string& file : texts.files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::string line;
    int number = 0;
    if (IsCatalogue(file)) {
      Catalogue catalogue(file, texts.skipped_references, missing);
      while (std::getline(in, line)) catalogue.Line(line, ++number);
      catalogue.End();
    } else {
      while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number;
        Check(line, file, number, true, line.size() > 60 ? line.substr(0, 57) + "..." : line,
              missing);
      }
    }
    // getline also stops at a read error; bad() tells that from the plain end of the file.
    if (in.bad()) throw std::runtime_error(file + ": cannot be read");
  }
  return missing;
}

std::string Describe(const MissingLetter& m) {
  std::string place = m.file + ":" + std::to_string(m.line);
  // Column 0 means none was counted, and is left out.
  if (m.column > 0) place += ":" + std::to_string(m.column);
  char name[16];
  if (m.code < 0) {
    std::snprintf(name, sizeof name, "0x%02X", static_cast<unsigned>(m.byte));
    return place + ": the byte " + name + " starts no UTF-8 character";
  }
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(m.code));
  std::string letter;
  const unsigned c = static_cast<unsigned>(m.code);
  // The reverse of NextCode: 0x111 becomes 0xC0 | 4 = C4 and 0x80 | 0x11 = 91.
  if (c < 0x80) {
    letter = std::string(1, static_cast<char>(c));
  } else if (c < 0x800) {
    letter = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    letter = {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    letter = {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
              static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return place + ": " + name + " \"" + letter + "\" has no strokes in the fonts (in \"" + m.text +
         "\")";
}

}  // namespace pelmora::font_image
