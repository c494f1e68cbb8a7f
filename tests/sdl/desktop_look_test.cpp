// What the desktop shows around the picture: the window's icon, and in full
// screen the keys that leave, in the border beside the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "desktop_run.h"
#include "sdl/window_icon.h"
#include "x_display.h"

namespace pelmora::test {
namespace {

constexpr const char* kTitle = "Pelmora (Level 1)";

#define REQUIRE_X()                                                   \
  if (!HaveXvfbAndXdotool()) GTEST_SKIP() << "Xvfb or xdotool is not installed"

// The window manager's icon (_NET_WM_ICON: width, height, then ARGB pixels)
// is ours, pixel for pixel.
TEST(DesktopLook, TheWindowHasOurIcon) {
  REQUIRE_X();
  XDisplay x(640, 480);
  DesktopRun run(PELMORA1_PATH, x.Name(), {{"PELMORA_WINDOW", "window"}});
  run.WaitForText("Press <Enter> to continue:");
  const WindowPlace window = x.WaitForWindow(kTitle);
  const std::vector<unsigned long> icon = x.Property32(window.id, "_NET_WM_ICON");
  const auto size = static_cast<unsigned long>(kIconSize);
  ASSERT_EQ(icon.size(), 2 + size * size);
  EXPECT_EQ(icon[0], size);
  EXPECT_EQ(icon[1], size);
  long differ = 0, opaque = 0;
  for (unsigned long i = 0; i < size * size; ++i) {
    const unsigned char* p = &kIconPixels[4 * i];
    const unsigned long argb = static_cast<unsigned long>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
    differ += (icon[2 + i] & 0xFFFFFFFF) != argb;
    opaque += p[3] == 255;
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(opaque, static_cast<long>(size * size / 4)) << "the icon is mostly see-through";
  x.Keys({"ctrl+q"});
  EXPECT_EQ(run.WaitForExit(), 2);
}

}  // namespace
}  // namespace pelmora::test
