/*
 * Checks that the buffer's limit counts whole keystrokes while its reader takes single codes. A
 * keystroke is pushed as a character and a scan code; TakeCode hands out the character alone, or 0
 * and then the scan code when there is no character.
 */
#include "key_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelmora {
namespace {

std::vector<int> Drain(KeyBuffer& keys) {
  std::vector<int> codes;
  // TakeCode returns false once nothing is left, which ends the loop.
  for (int c; keys.TakeCode(c);) codes.push_back(c);
  return codes;
}

TEST(KeyBuffer, CharacterKeysGiveOneCodeAndOthersTwo) {
  KeyBuffer keys;
  keys.Push({'3', 4});
  keys.Push({0, 72});  // Up
  keys.Push({13, 28});
  keys.Push({0, 59});  // F1
  EXPECT_EQ(Drain(keys), (std::vector<int>{'3', 0, 72, 13, 0, 59}));
  EXPECT_TRUE(keys.Empty());
}

TEST(KeyBuffer, HoldsFifteenKeystrokesAndDropsTheRest) {
  KeyBuffer keys;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keys.Push({static_cast<std::uint8_t>('a' + i), 0}));
  EXPECT_FALSE(keys.Push({'z', 0}));
  const auto codes = Drain(keys);
  ASSERT_EQ(codes.size(), 15u);
  EXPECT_EQ(codes.front(), 'a');
  EXPECT_EQ(codes.back(), 'a' + 14);
}

TEST(KeyBuffer, AnExtendedKeyCountsAsOneKeystrokeOfTheFifteen) {
  KeyBuffer keys;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keys.Push({0, 80}));
  EXPECT_FALSE(keys.Push({'x', 0}));
  int code;
  ASSERT_TRUE(keys.TakeCode(code));
  EXPECT_EQ(code, 0);
  // The scan code still waits; the buffer has room for one keystroke again.
  EXPECT_TRUE(keys.Push({'x', 0}));
  ASSERT_TRUE(keys.TakeCode(code));
  EXPECT_EQ(code, 80);
  // The 14 extended keys left give two codes each and 'x' gives one: 29 in all.
  EXPECT_EQ(Drain(keys).size(), 14u * 2 + 1);
}

}  // namespace
}  // namespace pelmora
