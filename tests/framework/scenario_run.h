// The framework's scenario programs run headless for its tests, and what
// those tests read back of a run.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "driver.h"

namespace pelmora::test {

// The scenario named by args[0], with its arguments and settings.
RunOptions Scenario(std::vector<std::string> args,
                    std::map<std::string, std::string> env = {});

// The records of the calls named `name`.
std::vector<TraceRecord> Named(const std::vector<TraceRecord>& records,
                               std::string_view name);

// Waits for the end of the run, which must end with `expected_status`, and
// returns its records.
std::vector<TraceRecord> RunToEnd(LevelRun& run, int expected_status = 0);

}  // namespace pelmora::test
