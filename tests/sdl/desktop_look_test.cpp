// What the desktop shows around the picture: the window's icon, and in full
// screen the keys that leave, in the border beside the picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "desktop_run.h"
#include "sdl/key_hint.h"
#include "sdl/screen_layout.h"
#include "sdl/window_icon.h"
#include "x_display.h"

namespace pelmora::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = kLevel1Window;

// The window manager's icon (_NET_WM_ICON: width, height, then ARGB pixels)
// is ours, pixel for pixel.
TEST(DesktopLook, TheWindowHasOurIcon) {
  REQUIRE_X();
  XDisplay x(640, 480);
  DesktopRun run(PELMORA1_PATH, x.Name(), {{"PELMORA_WINDOW", "window"}});
  run.WaitForText(kContinuePrompt);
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

// Pixels of the screen in `r` that are not black.
long Lit(const Image& screen, const Rect& r) {
  long n = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) n += screen.At(x, y) != 0;
  return n;
}

// A wide screen in full screen: the keys that leave stand in the column
// left of the picture, in light grey, and nowhere else in the border; after
// ten seconds the border is black again.
TEST(DesktopLook, FullScreenNamesTheKeysInTheBorderAtFirst) {
  REQUIRE_X();
  XDisplay x(1600, 900);
  const auto start = std::chrono::steady_clock::now();
  DesktopRun run(PELMORA1_PATH, x.Name());
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kTitle);
  const Rect picture{200, 0, 1200, 900};
  const auto hint = KeyHintPlace({1600, 900}, picture);
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->stacked);
  EXPECT_LE(hint->place.x + hint->place.width, picture.x) << "over the picture";
  // The first frames shown: the hint's letters lit, the same in two grabs
  // running (the picture beside it may still be drawn), before its ten
  // seconds are up.
  const Rect& h = hint->place;
  Image shown = x.Grab();
  long letters = Lit(shown, h);
  for (long before = -1; letters <= 200 || letters != before;) {
    ASSERT_LT(std::chrono::steady_clock::now() - start, 9s) << "too slow to see the hint";
    std::this_thread::sleep_for(20ms);
    before = letters;
    shown = x.Grab();
    letters = Lit(shown, h);
  }
  EXPECT_GT(letters, 200) << "no hint in the border";
  long grey = 0;
  for (int y = h.y; y < h.y + h.height; ++y)
    for (int x0 = h.x; x0 < h.x + h.width; ++x0) grey += shown.At(x0, y) == 0xAAAAAA;
  EXPECT_EQ(grey, letters) << "the hint is not all light grey";
  const Rect left{0, 0, picture.x, 900}, right{picture.x + picture.width, 0, 200, 900};
  EXPECT_EQ(Lit(shown, left) + Lit(shown, right), letters) << "lit border outside the hint";
  // The letters as drawn: the hint's own image at the same spot.
  const Frame image = KeyHintImage(*hint);
  long differ = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x0 = 0; x0 < image.width; ++x0)
      differ += (image.At(x0, y) != 0) != (shown.At(h.x + x0, h.y + y) != 0);
  EXPECT_EQ(differ, 0);

  // The border black again once the hint's ten seconds are up, and not
  // before: looked at until then, with time to spare on a busy machine.
  long lit = -1;
  while (lit != 0 && std::chrono::steady_clock::now() < start + 40s) {
    std::this_thread::sleep_for(50ms);
    const Image later = x.Grab();
    lit = Lit(later, left) + Lit(later, right);
  }
  EXPECT_EQ(lit, 0) << "the hint stays";
  EXPECT_GE(std::chrono::steady_clock::now() - start, 10s) << "the hint went before its time";
  x.Keys({"ctrl+q"});
  EXPECT_EQ(run.WaitForExit(), 2);
}

// A small laptop's screen, and one of a desktop that draws its text twice
// as large (GDK_SCALE=2): the hint shows as its own image has it there, 16
// and 32 px a line.
TEST(DesktopLook, TheKeysHintIsAsLargeAsTheDesktopsText) {
  REQUIRE_X();
  struct Case { Size screen; const char* scale; int font_size; };
  for (const Case c : {Case{{1280, 800}, "1", 2}, Case{{1920, 1080}, "2", 4}}) {
    XDisplay x(c.screen.width, c.screen.height);
    DesktopRun run(PELMORA1_PATH, x.Name(), {{"GDK_SCALE", c.scale}});
    run.WaitForText(kContinuePrompt);
    x.WaitForWindow(kTitle);
    const Rect picture = LetterboxRect(c.screen);
    const auto hint = KeyHintPlace(c.screen, picture, 0, c.scale[0] - '0');
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->font_size, c.font_size);
    const Frame image = KeyHintImage(*hint);
    // Shown once the first frames are; the hint stays ten seconds.
    long differ = -1;
    for (int look = 0; look < 40 && differ != 0; ++look) {
      std::this_thread::sleep_for(100ms);
      const Image shown = x.Grab();
      differ = 0;
      for (int y = 0; y < image.height; ++y)
        for (int x0 = 0; x0 < image.width; ++x0)
          differ += (image.At(x0, y) != 0) != (shown.At(hint->place.x + x0, hint->place.y + y) != 0);
    }
    EXPECT_EQ(differ, 0) << c.screen.width << "x" << c.screen.height << " GDK_SCALE=" << c.scale;
    x.Keys({"ctrl+q"});
    EXPECT_EQ(run.WaitForExit(), 2);
  }
}

}  // namespace
}  // namespace pelmora::test
