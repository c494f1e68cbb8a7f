#include "trace.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Text is UTF-8: a letter beyond ASCII is written as it is, so the trace
// reads as the page does; a byte that starts no whole character, a control
// character and an overlong form are still escaped.
TEST(Quoted, WritesUtf8LettersAsTheyAre) {
  EXPECT_EQ(Quoted("drei Fünftel..."), "\"drei Fünftel...\"");
  EXPECT_EQ(Quoted("¿Qué fracción?"), "\"¿Qué fracción?\"");
  EXPECT_EQ(Quoted("cœur «ß»"), "\"cœur «ß»\"");
  EXPECT_EQ(Quoted("\xc3"), "\"\\xc3\"");
  EXPECT_EQ(Quoted("\xc3x"), "\"\\xc3x\"");
  EXPECT_EQ(Quoted("\xc2\x85"), "\"\\xc2\\x85\"");
  EXPECT_EQ(Quoted("\xc0\xbc"), "\"\\xc0\\xbc\"");
  EXPECT_EQ(Quoted("\xed\xa0\x80"), "\"\\xed\\xa0\\x80\"");
  EXPECT_EQ(Quoted("\xf0\x9f\x98\x80"), "\"\\xf0\\x9f\\x98\\x80\"");
}

TEST(Quoted, EscapesQuotesBackslashesAndBytesOutsidePrintable) {
  EXPECT_EQ(Quoted("Great Job!!!"), "\"Great Job!!!\"");
  EXPECT_EQ(Quoted("say \"3 out of 5\""), "\"say \\\"3 out of 5\\\"\"");
  EXPECT_EQ(Quoted("a\\b"), "\"a\\\\b\"");
  EXPECT_EQ(Quoted(std::string("\x00\x1b\x7f\xff", 4)), "\"\\x00\\x1b\\x7f\\xff\"");
  EXPECT_EQ(Quoted(""), "\"\"");
}

}  // namespace
}  // namespace pelmora
