// What the stress tests share: the level programs that are built, the
// adapters, learning a level's right answers, and running a program once
// with a given environment.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "driver.h"

namespace pelmora::stress {

struct Level {
  int number = 0;
  std::string path;
};
void PrintTo(const Level& level, std::ostream* out);
// The levels of this build, in order.
const std::vector<Level>& BuiltLevels();

// Every PELMORA_ADAPTER value that gives a screen.
const std::vector<std::string>& Adapters();

// How a pupil gets through a level with every answer right: the prompts
// before the problems (title and lessons), then the right digit of every
// answer slot in order.
struct RightRun {
  int prompts = 0;
  std::string answers;
};
// Learnt from one headless run that tries the digits 0 to 9 in turn in every
// slot: a key that is not answered with "Sorry...try again" was right. The
// problems are drawn from the generator seeded when the problem page begins,
// so they do not depend on the answers and the same digits are right in a
// second run with the same settings.
RightRun LearnRightRun(const std::string& program,
                      const std::map<std::string, std::string>& env);

// Runs the program to its end with our environment less every PELMORA_
// setting and the variables in `unset`, plus `env`; standard input at its
// end. `prefix`, if given, is a command (found on the PATH) that runs the
// program as its last argument: setpriv, unshare. Returns status and output.
test::RunEnd RunOnce(const std::string& program,
                     const std::map<std::string, std::string>& env,
                     const std::vector<std::string>& unset = {},
                     const std::vector<std::string>& prefix = {});

}  // namespace pelmora::stress
