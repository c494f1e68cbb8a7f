// A pupil at the problem page of pelmora4, as the tests play one: the
// equation read from the digits and the operator drawn on the screen, and
// the answer typed into the slots, right at once or after wrong keys, each
// key's answer checked on the way.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "driver.h"

namespace pelmora::test {

inline constexpr char kHeading[] = "Add or subtract the fractions.";

// An equation as the screen shows it.
struct Equation {
  int a = 0, b = 0, d = 0;
  std::string op;
  int Numerator() const { return op == "+" ? a + b : a - b; }
};

// Reads the two fractions left of "=": in each column of digits the upper
// one is the numerator and the lower one the denominator; the operator
// stands between the columns.
Equation ReadEquation(const std::vector<TraceRecord>& records, std::size_t from,
                      std::size_t to);

// Wrong keys, each named by what a pupil might type.
enum class Wrong { Denominator, OtherDigit, Escape, UpArrow };

struct Plan {
  std::vector<Wrong> numerator, denominator;  // typed before the right key
};

// What one problem of a run showed and drew.
struct Posed {
  Equation eq;
  std::vector<long> draws;  // the arguments and results of its Random calls
};

// The layout of the problem page, from its line step and the widths the
// program measured.
struct PageLayout {
  long ls = 0, x4 = 0, maxx = 0, maxy = 0;
  Box NumeratorSlot() const {
    const long top = 199 + ls - 2 * (ls / 2);
    return {x4, top, x4 + ls, top + ls};
  }
  Box DenominatorSlot() const {
    const long top = 202 + 2 * ls - 2 * (ls / 2);
    return {x4, top, x4 + ls, top + ls};
  }
  Box Message() const { return {10, 392, maxx, 408 + ls}; }
};

class ProblemRun {
 public:
  explicit ProblemRun(std::map<std::string, std::string> env = {}) : run_(Options(env)) {}

  static RunOptions Options(std::map<std::string, std::string> env);

  // Passes the title and the lessons and opens the problem page.
  void OpenPage();

  Posed Work(const Plan& plan);

  // Works the five problems with the plans given (right at once for the
  // rest), passes the score screen and returns it.
  std::vector<Posed> WorkAll(const std::vector<Plan>& plans, ScoreScreen* score);

  LevelRun run_;
  PageLayout layout_;
  std::vector<TraceRecord> records_;
};

}  // namespace pelmora::test
