// Makes po/pelmora.pot, the template of every language's catalogue, from
// the English texts where they are kept: the course's tables
// (languages/english.cpp, linked in), the full screen's hint
// (platform/sdl/key_hint_words.h), the page's words (web/texts.js) and what
// the build keeps in CMake (the levels' lines, the desktop entries, the
// metainfo), which it writes for this tool a line a text, with the file it
// comes from. Each entry names where its text goes (#:). The output depends
// on nothing else, so that making it again from the same texts gives the
// same file.
//
//   course_catalogue <out.pot> <web/texts.js> <cmake-texts.tsv>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "course_entries.h"
#include "key_hint_words.h"

extern const CourseTexts EnglishTexts;
#define PELMORA_ENGLISH_TABLE(n) extern const Level##n##Texts EnglishLevel##n##Texts;
PELMORA_COURSE_LEVELS(PELMORA_ENGLISH_TABLE)
#undef PELMORA_ENGLISH_TABLE

namespace {

struct PotEntry {
  std::string context;
  std::string note;
  std::string text;
  // Where the text goes, as the entry's reference (#:): the letters' check
  // of the build leaves out the entries whose texts the fonts never draw
  // (the page's, the desktop's, the metainfo's, the pictures' described).
  std::string reference;
};

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

// As gettext writes a text of several lines: an empty first string, then a
// string a line.
void WriteString(std::ostream& out, const char* keyword, const std::string& text) {
  const std::size_t newline = text.find('\n');
  if (newline == std::string::npos || newline + 1 == text.size()) {
    out << keyword << " \"" << Escaped(text) << "\"\n";
    return;
  }
  out << keyword << " \"\"\n";
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    out << '"' << Escaped(text.substr(at, end - at)) << "\"\n";
    at = end;
  }
}

std::size_t Letters(const std::string& line) {
  return static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The note on line lengths a drawn text carries, measured on the English.
std::string LengthNote(Drawn drawn, const std::string& text) {
  std::size_t longest = 0;
  int lines = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line); ++lines) longest = std::max(longest, Letters(line));
  std::string screen;
  switch (drawn) {
    case Drawn::kPage:
      screen = "Drawn in Triplex size 4 from the left margin: a line may be at most 630 pixels "
               "wide on the 640-column screen.";
      break;
    case Drawn::kFraction:
      screen = "In Triplex size 4, the words, \"...\" and the fraction's bar after them fit one "
               "line of 630 pixels.";
      break;
    case Drawn::kPrompt:
      screen = "Drawn in Small size 4 at the bottom left: at most 630 pixels.";
      break;
    case Drawn::kCentred:
      screen = "Drawn centred in Triplex size 4: at most 630 pixels on the 640-column screen.";
      break;
    case Drawn::kMessage:
      screen = "Drawn in Triplex size 4 under the problem, from the left margin: at most 630 pixels.";
      break;
    case Drawn::kConsole:
    case Drawn::kSpoken:
      return "";
  }
  std::string note = screen + " The English's longest line has " + std::to_string(longest) +
                     " characters.";
  if (lines > 1 || text.find('\n') != std::string::npos)
    note += " \\n starts a new line, drawn a line step lower; a page may take more lines than "
            "the English where it has room.";
  return note;
}

// A level's texts are its folder's: levelN.<field>.
std::string Reference(const std::string& context, Drawn drawn) {
  const std::size_t dot = context.find('.');
  const std::string table = context.substr(0, dot);
  if (table.starts_with("level") && table.size() > 5)
    return table + (drawn == Drawn::kSpoken ? "/described.cpp" : "/english.cpp");
  switch (drawn) {
    case Drawn::kConsole: return "framework/startup.cpp";
    case Drawn::kSpoken: return "framework/descriptions.cpp";
    default: return "languages/english.cpp";
  }
}

std::vector<PotEntry> CourseTable() {
#define PELMORA_ENGLISH_TABLE(n) , EnglishLevel##n##Texts
  const LanguageTables english{EnglishTexts PELMORA_COURSE_LEVELS(PELMORA_ENGLISH_TABLE)};
#undef PELMORA_ENGLISH_TABLE
  std::vector<PotEntry> out;
  for (const CourseEntry& e : CourseEntries(english)) {
    // An empty English piece has no entry: the language's is empty too.
    if (e.text.empty()) continue;
    std::string note = e.where;
    const std::string length = LengthNote(e.drawn, e.text);
    if (!length.empty()) note += "\n" + length;
    out.push_back({e.context, note, e.text, Reference(e.context, e.drawn)});
  }
  return out;
}

std::vector<PotEntry> KeyHintTable() {
  const pelmora::KeyHintWords& hint = pelmora::kEnglishKeyHint;
  const std::string about =
      "The desktop's full screen hint, in light grey beside the picture: the keys that end the "
      "level and the one that gives the window back, by the names printed on the language's "
      "keyboards.";
  std::vector<PotEntry> out;
  out.push_back({"keyHint.oneLine", about + "\nThe hint on one line, under the picture.",
                 std::string(hint.one_line[0]), "platform/sdl/key_hint_words.h"});
  for (std::size_t i = 0; i < hint.stacked.size(); ++i)
    out.push_back({"keyHint.stacked." + std::to_string(i + 1),
                   about + "\nThe hint stacked in three short lines left of the picture: line " +
                       std::to_string(i + 1) + ".",
                   std::string(hint.stacked[i]), "platform/sdl/key_hint_words.h"});
  return out;
}

// The JavaScript string's text: its escapes are those of a PO string.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

// The English of web/texts.js: the lines `name: "text",` of its `en`
// block, each with the comment lines just above it; and the language's
// own name from `names`.
std::vector<PotEntry> PageTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  const std::regex word(R"re(^\s+(\w+): "((?:[^"\\]|\\.)*)",\s*$)re");
  const std::regex comment(R"(^\s*// ?(.*)$)");
  const std::regex names(R"re(const names = \{ en: "((?:[^"\\]|\\.)*)")re");
  const std::string about =
      "The web page around the level's screen. {name} is filled in by the page.";
  std::vector<PotEntry> out;
  bool english = false;
  std::string said;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!english && line.find(" en: {") != std::string::npos && line.find("names") == std::string::npos) {
      english = true;
      continue;
    }
    if (std::regex_search(line, m, names)) {
      out.push_back({"page.languageName",
                     "The language's own name, as the page's list of languages and the "
                     "metainfo's list name it (\"Deutsch\", \"Français\").",
                     Unescaped(m[1]), "web/texts.js"});
      continue;
    }
    if (!english) continue;
    if (line.find("},") != std::string::npos && line.find(':') == std::string::npos) {
      english = false;
      continue;
    }
    if (std::regex_match(line, m, comment)) {
      said += (said.empty() ? "" : " ") + m[1].str();
    } else if (std::regex_match(line, m, word)) {
      // The levels' lines are the build's: their entries are levelN.about.
      if (m[2].str().find('@') == std::string::npos)
        out.push_back({"page." + m[1].str(), about + (said.empty() ? "" : "\n" + said),
                       Unescaped(m[2]), "web/texts.js"});
      said.clear();
    }
  }
  return out;
}

// What the build keeps in CMake: context, reference, note and text,
// tab-separated, a "\n" in the note or text standing for a new line.
std::vector<PotEntry> CMakeTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  auto lines = [](std::string s) {
    for (std::size_t at; (at = s.find("\\n")) != std::string::npos;) s.replace(at, 2, "\n");
    return s;
  };
  std::vector<PotEntry> out;
  for (std::string line; std::getline(in, line);) {
    // The text is the rest of the line: a tab in it stays.
    std::size_t tabs[3];
    std::size_t at = 0;
    for (std::size_t& tab : tabs) {
      tab = line.find('\t', at);
      if (tab == std::string::npos) throw std::runtime_error(path + ": a line without four fields");
      at = tab + 1;
    }
    out.push_back({line.substr(0, tabs[0]), lines(line.substr(tabs[1] + 1, tabs[2] - tabs[1] - 1)),
                   lines(line.substr(tabs[2] + 1)),
                   line.substr(tabs[0] + 1, tabs[1] - tabs[0] - 1)});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: course_catalogue <out.pot> <web/texts.js> <cmake-texts.tsv>\n";
    return 2;
  }
  try {
    std::vector<PotEntry> entries = CourseTable();
    for (auto&& part : {KeyHintTable(), PageTable(argv[2]), CMakeTable(argv[3])})
      entries.insert(entries.end(), part.begin(), part.end());
    std::set<std::string> seen;
    for (const PotEntry& e : entries)
      if (!seen.insert(e.context).second) throw std::runtime_error("two texts named " + e.context);

    std::ostringstream out;
    out << "# The texts of Pelmora, a course on fractions: the template of every\n"
           "# language's catalogue po/<code>.po. Made by `make pot` from the English\n"
           "# texts; mend the English there, not here.\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Project-Id-Version: Pelmora\\n\"\n"
           "\"Report-Msgid-Bugs-To: \\n\"\n"
           "\"Language: \\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const PotEntry& e : entries) {
      out << "\n";
      std::istringstream note(e.note);
      for (std::string line; std::getline(note, line);) out << "#. " << line << "\n";
      out << "#: " << e.reference << "\n";
      WriteString(out, "msgctxt", e.context);
      WriteString(out, "msgid", e.text);
      out << "msgstr \"\"\n";
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "course_catalogue: " << e.what() << "\n";
    return 1;
  }
}
