/*
 * Checks that a level program's name gives a title with its number, and other names the bare
 * title.
 */
#include "sdl/window_title.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(WindowTitle, IsTheLevelsTitle) {
  EXPECT_EQ(WindowTitleFor("pelmora1"), "Pelmora (Level 1)");
  EXPECT_EQ(WindowTitleFor("pelmora4"), "Pelmora (Level 4)");
  // What follows the level digit does not change the title.
  EXPECT_EQ(WindowTitleFor("pelmora2-debug"), "Pelmora (Level 2)");
}

TEST(WindowTitle, OtherProgramsAreJustPelmora) {
  EXPECT_EQ(WindowTitleFor("pelmora"), "Pelmora");
  EXPECT_EQ(WindowTitleFor("pelmora0"), "Pelmora");
  EXPECT_EQ(WindowTitleFor("platform_probe"), "Pelmora");
  EXPECT_EQ(WindowTitleFor(""), "Pelmora");
}

}  // namespace
}  // namespace pelmora
