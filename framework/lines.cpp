// Texts of several lines ('\n' between them) drawn down the page, a line
// step apart, and the lines with one part drawn apart. An empty line takes
// its place but draws nothing.
#include "course_texts.h"
#include "framework.h"
#include "pelmora/graphics.h"

namespace {

// Cuts the blanks at the end, despite its name; a line of nothing but blanks becomes empty. A '\n'
// is not a blank, so a text ending in "\n " keeps its empty last line.
std::string_view Untrimmed(std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  return {line.data(), end == std::string_view::npos ? 0 : end + 1};
}

// The last line of a text.
std::string_view LastLine(std::string_view text) {
  // A text that ends in '\n' has an empty last line.
  const std::size_t cut = text.rfind('\n');
  if (cut == std::string_view::npos) return text;
  return {text.data() + cut + 1, text.size() - cut - 1};
}

}  // namespace

std::string_view FirstLine(std::string_view text) {
  const std::size_t cut = text.find('\n');
  return {text.data(), cut == std::string_view::npos ? text.size() : cut};
}

void DrawFirstLine(std::int16_t x, std::int16_t y, std::string_view text) {
  if (!FirstLine(text).empty()) OutTextXY(x, y, FirstLine(text));
}

void DrawOtherLines(std::string_view text, std::int16_t extra) {
  for (std::size_t cut = text.find('\n'); cut != std::string_view::npos;
       cut = text.find('\n')) {
    // Only this copy of the view shrinks; the caller's text is untouched.
    text.remove_prefix(cut + 1);
    DrawNextLine(FirstLine(text), extra);
    // With extra 6, the second line stands LineStep + 6 lower and each later one just LineStep.
    extra = 0;
  }
}

void DrawNextLines(std::string_view text, std::int16_t extra) {
  DrawNextLine(FirstLine(text), extra);
  DrawOtherLines(text);
}

void DrawLinesAt(std::int16_t y, std::string_view text) {
  // The first line stands at y itself, with no step before it; PageY ends on the last line.
  PageY = y;
  DrawFirstLine(PageX, PageY, text);
  DrawOtherLines(text);
}

void DrawLead(std::string_view before, std::int16_t extra) {
  DrawNextLines(Untrimmed(before), extra);
}

std::int16_t LeadWidth(std::string_view before) {
  const std::string_view lead = LastLine(before);
  // Measured in the text style now set, so it must be the one the lead is drawn in.
  return static_cast<std::int16_t>(lead.empty() ? 0 : TextWidth(lead));
}

void DrawAfter(std::int16_t x, std::string_view word, std::string_view after) {
  if (!FirstLine(after).empty())
    OutTextXY(x + TextWidth(word), PageY, FirstLine(after));
  // The later lines go back to PageX, not to x.
  DrawOtherLines(after);
}

void DrawSplitLine(const SplitLine& line, std::int16_t extra) {
  // The lead comes first because it moves PageY to the line that the word and the rest then share.
  DrawLead(line.before, extra);
  const std::int16_t wordX = static_cast<std::int16_t>(PageX + LeadWidth(line.before));
  DrawHighlighted(wordX, PageY, line.word);
  DrawAfter(wordX, line.word, line.after);
}
