// A scenario started and its run read back, as every framework test does
// (scenario_run.h).
#include "scenario_run.h"

#include <gtest/gtest.h>

namespace pelmora::test {

RunOptions Scenario(std::vector<std::string> args,
                    std::map<std::string, std::string> env) {
  RunOptions options;
  options.program = SCENARIOS_PATH;
  options.args = std::move(args);
  options.env = std::move(env);
  return options;
}

std::vector<TraceRecord> Named(const std::vector<TraceRecord>& records,
                               std::string_view name) {
  std::vector<TraceRecord> out;
  for (const TraceRecord& r : records)
    if (r.Is(name)) out.push_back(r);
  return out;
}

std::vector<TraceRecord> RunToEnd(LevelRun& run, int expected_status) {
  const RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.status, expected_status) << end.err;
  return run.Records();
}

}  // namespace pelmora::test
