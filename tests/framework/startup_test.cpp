// The framework's start-up failures: a damaged driver or font image ends the
// run at once, naming the image, before graphics mode or a prompt.
#include <gtest/gtest.h>

#include <chrono>

#include "scenario_run.h"

namespace pelmora::test {
namespace {

std::string ErrorMessage(long code) {
  LevelRun run(Scenario({"errormsg", std::to_string(code)}));
  const std::string out = run.WaitForExit().out;
  return out.substr(0, out.find('\n'));
}

struct DamageCase {
  const char* table;
  int entry;
  const char* name;   // in the message
  const char* damage;  // "copy": one byte changed; "zero": no image at all
};

class DamagedImageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedImageTest, EndsAtOnceNamingTheImage) {
  const DamageCase c = GetParam();
  RunOptions options = Scenario({"damage", c.table, std::to_string(c.entry), c.damage});
  options.timeout = std::chrono::milliseconds(10000);
  LevelRun run(options);  // the key stream stays open: a wait would time out
  const RunEnd end = run.WaitForExit();
  const auto records = run.Records();

  const std::string call = std::string(c.table) == "driver" ? "RegisterBGIdriver" : "RegisterBGIfont";
  const auto calls = Named(records, call);
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(c.entry + 1))
      << "the registrations stop at the damaged image";
  const long code = calls.back().ResultInt();
  EXPECT_LT(code, 0);
  EXPECT_EQ(end.out, std::string(c.name) + ": " + ErrorMessage(code) + "\n");
  EXPECT_EQ(end.status, 1);
  EXPECT_TRUE(Named(records, "InitGraph").empty());
  EXPECT_TRUE(Named(records, "ReadLine").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Images, DamagedImageTest,
    testing::Values(DamageCase{"driver", 0, "CGA", "copy"},
                    DamageCase{"driver", 1, "EGA/VGA", "zero"},
                    DamageCase{"driver", 2, "Herc", "copy"},
                    DamageCase{"driver", 3, "AT&T", "zero"},
                    DamageCase{"driver", 4, "PC 3270", "copy"},
                    DamageCase{"font", 0, "Gothic", "zero"},
                    DamageCase{"font", 1, "SansSerif", "copy"},
                    DamageCase{"font", 2, "Small", "zero"},
                    DamageCase{"font", 3, "Triplex", "copy"}),
    [](const testing::TestParamInfo<DamageCase>& info) {
      return std::string(info.param.table) + std::to_string(info.param.entry) + "_" +
             info.param.damage;
    });

}  // namespace
}  // namespace pelmora::test
