// The Level 4 problem page: five sums or differences of two fractions with a
// common denominator; the pupil types the answer's numerator, then its
// denominator.
#include <cstdint>
#include <string_view>

#include "course_texts.h"
#include "descriptions.h"
#include "framework.h"
#include "level4.h"
#include "level4_texts.h"
#include "pelmora/graphics.h"
#include "pelmora/random.h"

namespace {

// The feedback line stands at a fixed place, whatever the screen size.
constexpr std::int16_t MessageX = 10;
constexpr std::int16_t MessageY = 400;

std::int16_t denominator;
std::int16_t smaller;    // the smaller of the result and the first numerator
std::int16_t second;     // the second numerator, the same for both operators
std::int16_t operation;  // 1 addition, 0 subtraction
std::int16_t first;      // the first numerator as drawn
std::int16_t result;     // the answer's numerator

std::string_view DigitText(std::int16_t value) {
  return std::string_view(&DigitChars[value], 1);
}

void PoseSumProblem() {
  FirstTry = 1;
  // The denominator first, then the smaller numerator, then the second one
  // within what is left below the denominator: the answer is never zero, a
  // whole or two digits.
  denominator = static_cast<std::int16_t>(Random(5) + 5);
  smaller = static_cast<std::int16_t>(Random(denominator - 2) + 1);
  second = static_cast<std::int16_t>(Random(denominator - smaller - 1) + 1);
  operation = static_cast<std::int16_t>(Random(2));
  if (operation == 1) {
    first = smaller;
    result = static_cast<std::int16_t>(smaller + second);
  } else {
    first = static_cast<std::int16_t>(smaller + second);
    result = smaller;
  }

  // The x advance after the operator is that of "+ " for either sign.
  const FractionSumPlaces places =
      DrawFractionSum(200, 200, DigitText(first), operation == 1 ? "+" : "-", "+ ",
                      DigitText(second), "", DigitText(denominator), OpenSum);
  DescribeSum(first, operation == 1, second, denominator);

  // The numerator slot starts one row above the second numerator's top, the
  // denominator slot on the answer bar's last row.
  EnterAnswerDigit(places.answerX, static_cast<std::int16_t>(places.numeratorY - 1),
                   MessageX, MessageY, result);
  EnterAnswerDigit(places.answerX, places.denominatorY, MessageX, MessageY, denominator);
  FinishProblem(MessageX, MessageY);
}

}  // namespace

void RunLevel4Problems() {
  BeginPage(4);
  Randomize();
  DrawFirstLine(5, 5, TextsOfLevel4().question);
  LineStep = static_cast<std::int16_t>(TextHeight("L") + 11);
  DrawOtherLines(TextsOfLevel4().question);
  ProblemCount = 5;
  Score = 0;
  for (int problem = 0; problem < ProblemCount; ++problem) PoseSumProblem();
}
