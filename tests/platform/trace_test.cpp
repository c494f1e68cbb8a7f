#include "trace.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(Quoted, EscapesQuotesBackslashesAndBytesOutsidePrintable) {
  EXPECT_EQ(Quoted("Great Job!!!"), "\"Great Job!!!\"");
  EXPECT_EQ(Quoted("say \"3 out of 5\""), "\"say \\\"3 out of 5\\\"\"");
  EXPECT_EQ(Quoted("a\\b"), "\"a\\\\b\"");
  EXPECT_EQ(Quoted(std::string("\x00\x1b\x7f\xff", 4)), "\"\\x00\\x1b\\x7f\\xff\"");
  EXPECT_EQ(Quoted(""), "\"\"");
}

}  // namespace
}  // namespace pelmora
