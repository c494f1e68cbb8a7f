// The adapter table is the one place that names the adapters: the settings
// accept exactly its names (and "none"), and the README's row of settings
// describes every one of them, in its order, with its size and colours.
#include "adapters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "pelmora/graphics.h"
#include "settings.h"

namespace pelmora {
namespace {

std::string ReadmeAdapterRow() {
  std::ifstream readme(README_PATH);
  for (std::string line; std::getline(readme, line);)
    if (line.rfind("| `PELMORA_ADAPTER` |", 0) == 0) return line;
  return {};
}

TEST(Adapters, EachIsFoundByItsSettingAndByItsDriverAndMode) {
  ASSERT_FALSE(Adapters().empty());
  EXPECT_EQ(Adapters().front().setting, "vga");  // the default setting
  for (const Adapter& a : Adapters()) {
    EXPECT_EQ(FindAdapter(a.setting), &a);
    EXPECT_EQ(FindAdapter(a.driver, a.mode), &a) << a.setting;
    EXPECT_GE(a.driver_kind, 1) << a.setting;
    EXPECT_LE(a.driver_kind, LinkedDriverCount) << a.setting;
  }
  EXPECT_EQ(FindAdapter("none"), nullptr);
}

TEST(Adapters, TheSettingAcceptsEveryAdapterAndNone) {
  std::vector<std::string_view> names = AdapterSettings();
  names.push_back("none");
  for (std::string_view name : names) {
    setenv("PELMORA_ADAPTER", std::string(name).c_str(), 1);
    Settings s;
    std::string error;
    EXPECT_TRUE(ReadSettings(s, error)) << error;
    EXPECT_EQ(s.adapter, name);
  }
  setenv("PELMORA_ADAPTER", "svga", 1);
  Settings s;
  std::string error;
  EXPECT_FALSE(ReadSettings(s, error));
  std::string listed = "(accepted:";
  for (std::string_view name : names) (listed += " ") += name;
  EXPECT_NE(error.find(listed + ")"), std::string::npos) << error;
  unsetenv("PELMORA_ADAPTER");
}

TEST(Adapters, TheReadmeDescribesEveryAdapterInTheTablesOrder) {
  const std::string row = ReadmeAdapterRow();
  ASSERT_FALSE(row.empty()) << "no PELMORA_ADAPTER row in " << README_PATH;
  std::size_t at = 0;
  for (const Adapter& a : Adapters()) {
    const std::string described = "`" + std::string(a.setting) + "` (" +
                                  std::to_string(a.width) + "×" + std::to_string(a.height) +
                                  ", " + std::to_string(a.max_color + 1);
    const std::size_t found = row.find(described, at);
    ASSERT_NE(found, std::string::npos) << "README: \"" << described << "\" not in order";
    at = found + described.size();
  }
  EXPECT_NE(row.find("`none`", at), std::string::npos);
  // And no adapter that the table lacks: each is written "`name` (".
  std::size_t described = 0;
  for (std::size_t q = row.find("` ("); q != std::string::npos; q = row.find("` (", q + 1))
    ++described;
  EXPECT_EQ(described, Adapters().size() + 1);  // with "none"
}

}  // namespace
}  // namespace pelmora
