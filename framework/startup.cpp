// Start-up and the title screen. Every driver and font is registered from the
// program's own image, so nothing is ever read from disk; the start-up is the
// only place where a run can fail, and the only writer of standard output.
#include <string>
#include <string_view>

#include "course_texts.h"
#include "framework.h"
#include "pelmora/console.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"
#include "pelmora/language.h"
#include "pelmora/random.h"

RegisteredImage DriverTable[LinkedDriverCount] = {
#define LINKED_DRIVER_ENTRY(image, name, number) {name, image},
    PELMORA_LINKED_DRIVERS(LINKED_DRIVER_ENTRY)
#undef LINKED_DRIVER_ENTRY
};

RegisteredImage FontTable[4] = {
    {"Gothic", GothicFontImage},
    {"SansSerif", SansSerifFontImage},
    {"Small", SmallFontImage},
    {"Triplex", TriplexFontImage},
};

namespace {

// A graphics error's message in the language in use. A display that could
// not be opened comes with the system's reason, in parentheses at the end of
// the platform's message: its own words, kept as they are.
std::string GraphErrorText(int code) {
  const std::string_view said = GraphErrorMsg(code);
  if (Texts->framework.graphErrorMessage == GraphErrorMsg) return std::string(said);
  const std::size_t open = said.rfind(" (");
  if (code == grNotDetected && open != std::string_view::npos && said.ends_with(')'))
    return Texts->framework.noDisplay + std::string(said.data() + open, said.size() - open);
  return Texts->framework.graphErrorMessage(code);
}

}  // namespace

void AbortWithGraphError(const char* what) {
  // The failed registration left its error for GraphResult.
  WriteLine(std::string(what) + ": " + GraphErrorText(GraphResult()));
  Exit(1);
}

void StartGraphics() {
  // Chosen first: a failed start-up speaks the pupil's language too.
  ChooseCourseLanguage(CourseLanguage());
  for (const RegisteredImage& driver : DriverTable)
    if (RegisterBGIdriver(driver.image) < 0) AbortWithGraphError(driver.name);
  for (const RegisteredImage& font : FontTable)
    if (RegisterBGIfont(font.image) < 0) AbortWithGraphError(font.name);

  int driver = GraphDriver = Detect;
  int mode = 0;
  InitGraph(&driver, &mode, "");
  GraphDriver = static_cast<std::int16_t>(driver);
  GraphMode = static_cast<std::int16_t>(mode);

  const std::int16_t code = static_cast<std::int16_t>(GraphResult());
  if (code != grOk) {
    WriteLine(Texts->framework.graphicsError + GraphErrorText(code));
    WriteLine(Texts->framework.programAborted);
    // The pupil gets to read the message before the program ends.
    ReadLine();
    Exit(1);
  }
  Randomize();
}

void ShowTitleScreen(const char* title) {
  PageY = static_cast<std::int16_t>(GetMaxY() / 3);
  PageX = static_cast<std::int16_t>(GetMaxX() / 2);
  PageColor = 1;

  SetTextStyle(TriplexFont, HorizDir, 4);
  SetTextJustify(CenterText, CenterText);
  SetColor(PageColor);
  OutTextXY(PageX, PageY, title);
  PageY = static_cast<std::int16_t>(PageY + TextHeight("F") + 5);

  StepPageColor();
  SetTextStyle(GothicFont, HorizDir, 1);
  SetTextJustify(CenterText, CenterText);
  SetColor(PageColor);
  OutTextXY(PageX, PageY, Texts->framework.shareware);
  PageY = static_cast<std::int16_t>(PageY + TextHeight(Texts->framework.shareware) + 8);

  StepPageColor();
  SetTextStyle(SansSerifFont, HorizDir, 3);
  SetTextJustify(CenterText, CenterText);
  SetColor(PageColor);
  OutTextXY(PageX, PageY, "Tarnholm");

  // PageBreak's colour test wraps this to 1 when it is past the maximum, so
  // the prompt takes the next colour of the same cycle.
  ++PageColor;
  PageBreak();
}
