// The tutor framework shared by the four level programs: start-up and title,
// timing, sound cues and wipes, text pages, answer entry, the score summary
// and the sectioned pentagon. Plain procedures over program-global state.
#pragma once

#include <cstdint>
#include <string_view>

#include "pelmora/drivers.h"

// Page state (shared by every page of a program).
extern std::int16_t PageColor;
extern std::int16_t LineStep;
extern std::int16_t PageX;
extern std::int16_t PageY;

// Problem state.
extern std::int16_t Score;
extern std::int16_t ProblemCount;
extern std::int16_t FirstTry;
extern const char DigitChars[11];  // "0123456789"

// Colours in use.
constexpr std::int16_t Black = 0;
constexpr std::int16_t Red = 4;
constexpr std::int16_t Yellow = 14;

// Start-up, title screen and shut-down.
// The driver and mode that InitGraph detected.
extern std::int16_t GraphDriver;
extern std::int16_t GraphMode;
// A driver or font image linked into the program, with the name that an
// abort message shows for it.
struct RegisteredImage {
  const char* name;
  const unsigned char* image;
};
// In registration order. Program-global like the rest of the tutor's state,
// so that a test can put a damaged image in place of one entry.
extern RegisteredImage DriverTable[LinkedDriverCount];
extern RegisteredImage FontTable[4];
void StartGraphics();
[[noreturn]] void AbortWithGraphError(const char* what);
void ShowTitleScreen(const char* title);

// Timing, sound cues and screen wipes.
void WaitHundredths(std::uint16_t n);
void ErrorBuzz();
void SuccessChime();
void WipeScreen(std::int16_t kind);

// Text pages and page breaks.
void BeginPage(std::int16_t size = 4);
void PageBreak();
// The colour-wrap step: PageColor + 1, and 1 once it is above GetMaxColor.
void StepPageColor();
// PageY := PageY + LineStep + extra; the text at (PageX, PageY).
void DrawNextLine(std::string_view text, std::int16_t extra = 0);
// The colour of highlighted words (and of the score screen).
std::int16_t HighlightColor();
// The text in the highlight colour, then SetColor(PageColor).
void DrawHighlighted(std::int16_t x, std::int16_t y, std::string_view text);

// Texts of several lines (course_texts.h). The first line alone, at (x, y):
void DrawFirstLine(std::int16_t x, std::int16_t y, std::string_view text);
std::string_view FirstLine(std::string_view text);
// Each line after the first as DrawNextLine draws it, extra on the second.
void DrawOtherLines(std::string_view text, std::int16_t extra = 0);
// Every line as DrawNextLine draws it, extra on the first.
void DrawNextLines(std::string_view text, std::int16_t extra = 0);
// The first line at (PageX, y), the others below it.
void DrawLinesAt(std::int16_t y, std::string_view text);
// A SplitLine's part before its word: its lines by DrawNextLines, the last
// one without its trailing blanks; and that last line's width with them.
void DrawLead(std::string_view before, std::int16_t extra = 0);
std::int16_t LeadWidth(std::string_view before);
// The rest of a SplitLine whose word stands at x on the line PageY.
void DrawAfter(std::int16_t x, std::string_view word, std::string_view after);
// A whole SplitLine with its word highlighted.
struct SplitLine;
void DrawSplitLine(const SplitLine& line, std::int16_t extra = 0);
// A bar as wide as the digit "3" and three rows high, solid PageColor, with
// its top-left corner at (x, y).
void DrawFractionBarAt(std::int16_t x, std::int16_t y);
// The stacked fraction: the numerator with its top-left corner at (x, top),
// the bar a line step lower and the denominator on the bar's last row.
// Returns the denominator's top.
std::int16_t DrawStackedFraction(std::int16_t x, std::int16_t top,
                                 std::string_view numerator, std::string_view denominator);

// Answer entry and problem feedback.
void EnterAnswerDigit(std::int16_t slotX, std::int16_t slotY, std::int16_t msgX,
                      std::int16_t msgY, std::int16_t expected);
void FinishProblem(std::int16_t msgX, std::int16_t msgY);

// Score summary and exit.
[[noreturn]] void ShowScoreSummary();

// The sectioned pentagon.
void DrawPentagonOutline();
void PaintSection(std::int16_t x, std::int16_t y, std::int16_t colour);
