// Parsing trace lines into records, and the typed views of the records that
// tests look at most.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "trace_record.h"

namespace pelmora::test {
namespace {

// Turns a trace line into a record in one pass: the clock up to the first space, then the name,
// then words that go to `args` until a bare `->` and to `results` after it. `ToLong` and
// `ReadQuoted` do the strict reading, and a line that breaks the format ends here with an
// exception quoting it. The typed views return `nullopt` for a record of another kind or shape,
// but `Int` inside them still throws if a word that should be a number is not. `StatesOf` replays
// the setting records to tell what each drawing call used.
[[noreturn]] void Malformed(std::string_view line, const char* why) {
  throw std::runtime_error("malformed trace line (" + std::string(why) + "): " +
                           std::string(line));
}

// The whole word must be the number: "-12" passes, while "12x", "+12" and the empty word fail.
// `value` may be used only after a true result, as callers pass it uninitialised.
bool ToLong(std::string_view word, long& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end && !word.empty();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text starting at line[pos] == '"'; pos ends past the quote.
std::string ReadQuoted(std::string_view line, std::size_t& pos) {
  std::string text;
  ++pos;
  while (pos < line.size() && line[pos] != '"') {
    char c = line[pos++];
    if (c != '\\') {
      text += c;
      continue;
    }
    // A backslash as the last character has nothing to escape; without this check the next read
    // would run past the line.
    if (pos >= line.size()) Malformed(line, "escape at the end");
    c = line[pos++];
    if (c == '"' || c == '\\') {
      text += c;
    } else if (c == 'x' && pos + 1 < line.size() && HexDigit(line[pos]) >= 0 &&
               HexDigit(line[pos + 1]) >= 0) {
      // `\x41` gives 4 * 16 + 1 = 65, the letter A. Exactly two hex digits are taken, so a digit
      // after them is ordinary text.
      text += static_cast<char>(HexDigit(line[pos]) * 16 + HexDigit(line[pos + 1]));
      pos += 2;
    } else {
      Malformed(line, "unknown escape");
    }
  }
  // The loop also stops at the end of the line, so reaching it here means that the closing quote
  // never came.
  if (pos >= line.size()) Malformed(line, "unterminated text");
  ++pos;
  return text;
}

}  // namespace

TraceRecord ParseTraceLine(std::string_view line) {
  TraceRecord record;
  record.line = std::string(line);
  // `pos` stays on this space after the clock is read, and the loop below skips it like any other.
  std::size_t pos = line.find(' ');
  if (pos == std::string_view::npos) Malformed(line, "no name");
  long clock;
  if (!ToLong(line.substr(0, pos), clock)) Malformed(line, "no clock");
  record.clock = clock;

  bool after_arrow = false;
  bool first = true;
  while (pos < line.size()) {
    if (line[pos] == ' ') {
      ++pos;
      continue;
    }
    std::string word;
    bool quoted = line[pos] == '"';
    if (quoted) {
      word = ReadQuoted(line, pos);
    } else {
      // For the last word `find` gives `npos`, which `min` brings down to the line's length.
      const std::size_t end = std::min(line.find(' ', pos), line.size());
      word = std::string(line.substr(pos, end - pos));
      pos = end;
    }
    if (first) {
      if (quoted) Malformed(line, "quoted name");
      record.name = word;
      // Only the first bare arrow separates. A quoted "->" is text and stays a word, and a later
      // bare one lands in `results`.
      first = false;
    } else if (!quoted && word == "->" && !after_arrow) {
      after_arrow = true;
    } else {
      (after_arrow ? record.results : record.args).push_back(word);
    }
  }
  // Reached by a line such as "123 ", which has a clock but nothing except spaces after it.
  if (record.name.empty()) Malformed(line, "no name");
  return record;
}

long TraceRecord::Int(std::size_t i) const {
  long value;
  // The range check comes first, so `args[i]` is never read out of bounds.
  if (i >= args.size() || !ToLong(args[i], value))
    throw std::runtime_error("no number as argument " + std::to_string(i) +
                             " of: " + line);
  return value;
}

long TraceRecord::ResultInt(std::size_t i) const {
  long value;
  if (i >= results.size() || !ToLong(results[i], value))
    throw std::runtime_error("no number as result " + std::to_string(i) +
                             " of: " + line);
  return value;
}

std::optional<long> TraceRecord::ResultField(std::string_view key) const {
  for (const std::string& word : results) {
    const std::size_t eq = word.find('=');
    long value;
    // For the key `maxx`, the word "maxx=639" gives 639. A word with the right key but no number
    // is passed over and the search goes on.
    if (eq != std::string::npos && word.substr(0, eq) == key &&
        ToLong(std::string_view(word).substr(eq + 1), value))
      return value;
  }
  return std::nullopt;
}

bool Box::Overlaps(const Box& o) const {
  if (Empty() || o.Empty()) return false;
  // Corners are inclusive, so boxes ending and starting at 9 share a pixel and overlap; ending at
  // 9 and starting at 10 they only touch.
  return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
}

bool Box::Contains(const Box& o) const {
  // An empty box lies in any box, even in another empty one.
  if (o.Empty()) return true;
  return !Empty() && left <= o.left && o.right <= right && top <= o.top &&
         o.bottom <= bottom;
}

std::string ToString(const Box& b) {
  // Four 64-bit numbers of up to 20 characters, 9 of punctuation and the final zero make 90, so
  // the text fits.
  char text[96];
  std::snprintf(text, sizeof text, "(%ld, %ld)-(%ld, %ld)", b.left, b.top,
                b.right, b.bottom);
  return text;
}

std::optional<DrawnText> AsText(const TraceRecord& r) {
  // The eight words are x, y, the text, the bare word `box` and the four box edges; the count
  // check makes the indexing below valid.
  if (!r.Is("OutTextXY") || r.args.size() != 8 || r.args[3] != "box")
    return std::nullopt;
  DrawnText t;
  t.x = r.Int(0);
  t.y = r.Int(1);
  t.text = r.args[2];
  t.box = Box{r.Int(4), r.Int(5), r.Int(6), r.Int(7)};
  return t;
}

std::optional<Box> AsBar(const TraceRecord& r) {
  if (!r.Is("Bar") || r.args.size() != 4) return std::nullopt;
  const long x1 = r.Int(0), y1 = r.Int(1), x2 = r.Int(2), y2 = r.Int(3);
  // Bar 9 5 0 1 becomes (0, 1)-(9, 5), so a bar drawn from any corner is not taken for an empty
  // box.
  return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::optional<ScreenMode> AsScreenMode(const TraceRecord& r) {
  if (!r.Is("InitGraph")) return std::nullopt;
  auto d = r.ResultField("driver"), m = r.ResultField("mode"),
       x = r.ResultField("maxx"), y = r.ResultField("maxy"),
       c = r.ResultField("maxcolor");
  if (!d || !m || !x || !y || !c) return std::nullopt;
  return ScreenMode{*d, *m, *x, *y, *c};
}

std::vector<DrawingState> StatesOf(const std::vector<TraceRecord>& records) {
  std::vector<DrawingState> states;
  states.reserve(records.size());
  DrawingState s;
  for (const TraceRecord& r : records) {
    // Stored before the record is applied: if record 3 is SetColor 4, element 3 still has the old
    // colour and element 4 is the first with 4.
    states.push_back(s);
    if (r.Is("SetColor")) {
      s.colour = r.Int(0);
    } else if (r.Is("SetFillStyle")) {
      s.fill_pattern = r.Int(0);
      s.fill_colour = r.Int(1);
    } else if (r.Is("SetTextStyle")) {
      s.font = r.Int(0);
      s.direction = r.Int(1);
      s.size = r.Int(2);
    } else if (r.Is("SetTextJustify")) {
      s.justify_h = r.Int(0);
      s.justify_v = r.Int(1);
    }
  }
  return states;
}

}  // namespace pelmora::test
