// The public operations on a headless machine. The settings are read once
// per process, so they are set in main before the first call.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "machine.h"
#include "pelmora/clock.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"

namespace pelmora {
namespace {

// The static is initialised once, so the file is written on the first call and later calls return
// the same path. main relies on this to remove the file it named in PELMORA_KEYS.
std::string KeyFile() {
  static std::string path = [] {
    char name[] = "/tmp/pelmora-keys-XXXXXX";
    // mkstemp replaces the X's in place, which is why name is a writable array.
    const int fd = mkstemp(name);
    // a, Up (0 72), newline as Enter, x y Enter
    const char bytes[] = {'a', 0, 72, '\n', 'x', 'y', '\r'};
    if (write(fd, bytes, sizeof bytes) != sizeof bytes) std::abort();
    close(fd);
    return std::string(name);
  }();
  return path;
}

// Graphics stay on for the whole process, so later calls return at once and the screen, colours
// and text style carry over from test to test. A failed ASSERT here leaves this helper but not the
// test that called it.
void StartVga() {
  if (TheMachine().graphics_active) return;
  RegisterBGIdriver(EgaVgaDriverImage);
  RegisterBGIfont(TriplexFontImage);
  RegisterBGIfont(SmallFontImage);
  int driver = Detect, mode = 0;
  InitGraph(&driver, &mode, "");
  ASSERT_EQ(GraphResult(), grOk);
  ASSERT_EQ(driver, VGA);
  ASSERT_EQ(mode, 2);
}

TEST(Headless, VgaModeIs640By480In16Colours) {
  StartVga();
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_EQ(GetMaxColor(), 15);
}

TEST(Headless, BarAndLineDrawInTheirColours) {
  StartVga();
  const Frame& f = TheMachine().frame;
  SetFillStyle(SolidFill, 4);
  // The corners come in reverse order and both belong to the bar: x runs from 10 to 30, so 31 is
  // the first column left untouched.
  Bar(30, 20, 10, 10);
  EXPECT_EQ(f.At(10, 10), 4);
  EXPECT_EQ(f.At(30, 20), 4);
  EXPECT_EQ(f.At(31, 20), 0);
  SetColor(13);
  MoveTo(100, 100);
  LineTo(120, 100);
  EXPECT_EQ(f.At(100, 100), 13);
  EXPECT_EQ(f.At(120, 100), 13);
  SetFillStyle(SolidFill, 0);
  // Both corners lie off the screen, so the bar has to be clipped and still reach the last pixel.
  Bar(-10, -10, 1000, 1000);
  EXPECT_EQ(f.At(639, 479), 0);
}

TEST(Headless, DrawingTakesVirtualTime) {
  StartVga();
  const auto before = TheMachine().backend->Now();
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 639, 479);  // 307200 pixels at 4 million a second
  // Now counts microseconds: 307200 pixels at 4 million a second make 76800.
  EXPECT_EQ(TheMachine().backend->Now() - before, 307200LL * 1000000 / kPixelsPerSecond);
}

TEST(Headless, ClockReadsStepOneTickAtATime) {
  StartVga();
  TimeOfDay t = GetTimeOfDay();
  EXPECT_EQ(t.hours, 9);
  // The virtual clock starts at nine, so this holds while the tests before it use less than a
  // minute of virtual time.
  EXPECT_EQ(t.minutes, 0);
  // Each tick is returned at most twice in a row, then the read waits for
  // the next one.
  int previous = t.seconds * 100 + t.hundredths;
  // Counts the reads that gave the current value, the first included: a second equal read makes it
  // 2 and passes, a third makes it 3 and fails.
  int same = 1;
  for (int i = 0; i < 40; ++i) {
    t = GetTimeOfDay();
    const int now = t.seconds * 100 + t.hundredths;
    if (now == previous) {
      EXPECT_LT(++same, 3) << now;
    } else {
      // At 18.2 ticks a second a tick lasts about 5.49 hundredths, which whole hundredths show as
      // 5 or 6.
      EXPECT_TRUE(now - previous == 5 || now - previous == 6) << now << " " << previous;
      same = 1;
    }
    previous = now;
  }
}

TEST(Headless, TextHeightIsTheSameForAnyText) {
  StartVga();
  SetTextStyle(TriplexFont, HorizDir, 4);
  const int h = TextHeight("L");
  for (const char* text : {"", "g", "Background", "What fraction of the", "|_(^"})
    EXPECT_EQ(TextHeight(text), h) << text;
  EXPECT_GT(h, 15);
  EXPECT_LT(h, 35);
}

TEST(Headless, JustifiedTextStaysInsideItsBox) {
  StartVga();
  const Frame& f = TheMachine().frame;
  SetTextStyle(TriplexFont, HorizDir, 4);
  const char* text = "Pelmora (Level 1)";
  const int w = TextWidth(text), h = TextHeight(text);
  struct Case { int h, v, left, top; };
  const int x = 320, y = 240;
  // The third and fourth numbers are the left and top edge the text should have for the anchor (x,
  // y). With BottomText the anchor is the last row itself, hence the + 1: a height of 25 at y =
  // 240 fills rows 216 to 240.
  for (Case c : {Case{LeftText, TopText, x, y}, Case{CenterText, CenterText, x - w / 2, y - h / 2},
                 Case{RightText, TopText, x - w, y}, Case{LeftText, BottomText, x, y - h + 1}}) {
    // Clears the screen to 0, so that any other value found below belongs to this text.
    SetFillStyle(SolidFill, 0);
    Bar(0, 0, 639, 479);
    SetColor(15);
    SetTextJustify(c.h, c.v);
    OutTextXY(x, y, text);
    int drawn = 0;
    for (int py = 0; py < 480; ++py)
      for (int px = 0; px < 640; ++px) {
        if (!f.At(px, py)) continue;
        ++drawn;
        EXPECT_GE(px, c.left);
        EXPECT_LT(px, c.left + w);
        EXPECT_GE(py, c.top);
        EXPECT_LT(py, c.top + h);
      }
    // Without a minimum, a text that drew nothing would pass the four checks above.
    EXPECT_GT(drawn, 100);
  }
}

// The reads follow the byte order of KeyFile and use it up. Up takes two reads, 0 and then 72, the
// newline arrives as 13, and ReadLine returns its text without the Enter.
TEST(Headless, KeysComeFromTheStreamAsPcCodes) {
  StartVga();
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_EQ(ReadKey(), 13);
  EXPECT_EQ(ReadLine(), "xy");
}

TEST(Headless, ADamagedDriverImageIsRefused) {
  unsigned char bad[64] = {};
  std::copy(CgaDriverImage, CgaDriverImage + 28, bad);
  bad[20] ^= 1;
  EXPECT_EQ(RegisterBGIdriver(bad), grInvalidDriver);
  // Reading the result also resets it, so the same call gives the error first and grOk next.
  EXPECT_EQ(GraphResult(), grInvalidDriver);
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(RegisterBGIdriver(CgaDriverImage), CGA);
}

TEST(Headless, ADamagedFontImageIsRefused) {
  // The image holds its own size in bytes 4 to 7; memcpy reads it without needing an aligned
  // address.
  std::uint32_t size;
  std::memcpy(&size, SmallFontImage + 4, 4);
  std::string copy(reinterpret_cast<const char*>(SmallFontImage), size);
  // One flipped bit in the middle of the image is enough for it to be refused.
  copy[size / 2] ^= 0x40;
  EXPECT_EQ(RegisterBGIfont(copy.data()), grInvalidFont);
  EXPECT_EQ(GraphResult(), grInvalidFont);
  EXPECT_EQ(RegisterBGIfont(SmallFontImage), SmallFont);
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
  setenv("PELMORA_VIDEO", "headless", 1);
  setenv("PELMORA_KEYS", pelmora::KeyFile().c_str(), 1);
  // A trace or snapshot setting inherited from the shell would otherwise apply to this run.
  unsetenv("PELMORA_TRACE");
  unsetenv("PELMORA_SNAPSHOTS");
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  unlink(pelmora::KeyFile().c_str());
  return result;
}
