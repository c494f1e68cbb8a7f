// Answer entry: one key per slot, echoed whatever it is; only the expected
// digit's character leaves the slot. Keys typed during the buzz and the
// pauses stay in the keyboard buffer and are the next answers.
#include <string_view>

#include "course_texts.h"
#include "framework.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"

void EnterAnswerDigit(std::int16_t slotX, std::int16_t slotY, std::int16_t msgX,
                      std::int16_t msgY, std::int16_t expected) {
  for (;;) {
    // The slot and the message line are blanked before each key, taking any
    // wrong key and Texts->framework.tryAgain with them.
    SetFillStyle(SolidFill, Black);
    Bar(slotX, slotY, slotX + LineStep, slotY + LineStep);
    Bar(msgX, msgY - 8, GetMaxX(), msgY + LineStep + 8);

    // A key without a character arrives as two codes, 0 and its scan code;
    // each one is shown and judged on its own.
    const char key = static_cast<char>(ReadKey());
    OutTextXY(slotX, slotY, std::string_view(&key, 1));
    if (key == DigitChars[expected]) return;

    OutTextXY(msgX, msgY, Texts->framework.tryAgain);
    ErrorBuzz();
    WaitHundredths(200);
    FirstTry = 0;
  }
}

void FinishProblem(std::int16_t msgX, std::int16_t msgY) {
  OutTextXY(msgX, msgY, Texts->framework.greatJob);
  SuccessChime();
  WaitHundredths(200);
  // The question above row 2 * LineStep stays for the next problem.
  SetFillStyle(SolidFill, Black);
  Bar(5, 2 * LineStep, GetMaxX(), GetMaxY());
  SetColor(PageColor);
  if (FirstTry) ++Score;
}
