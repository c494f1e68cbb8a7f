/*
 * Counts the pixels where a grabbed X screen disagrees with the running program's latest snapshot.
 * The two waiting functions take a new grab and snapshot about every 50 ms for up to 10 seconds,
 * hand both to Mismatches and want 0 back. A difference that outlasts the deadline becomes a
 * non-fatal gtest failure, so the calling test carries on.
 */
#include "screen_match.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "sdl/key_hint.h"
#include "sdl/screen_layout.h"

namespace pelmora::test {
using namespace std::chrono_literals;

long Mismatches(const Image& screen, const Image& frame, const Rect& place, bool whole) {
  long bad = 0;
  // In full screen the keys' hint may still stand in the border.
  std::optional<Rect> hint;
  if (place == LetterboxRect({screen.width, screen.height}))
    if (const auto h = KeyHintPlace({screen.width, screen.height}, place)) hint = h->place;
  const auto within = [](const Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
  };
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      if (!within(place, x, y)) {
        bad += screen.At(x, y) != 0 && !(hint && within(*hint, x, y));
        continue;
      }
      if (!whole) continue;
      // Integer division maps a whole enlarged block to one frame pixel: with a frame 640 wide
      // shown 1280 wide, offsets 2 and 3 both give 1.
      const int fx = (x - place.x) * frame.width / place.width;
      const int fy = (y - place.y) * frame.height / place.height;
      bad += screen.At(x, y) != frame.At(fx, fy);
    }
  if (whole) return bad;
  // The outermost rows and columns are left out so that the 3 by 3 neighbourhood stays inside the
  // frame.
  for (int fy = 1; fy + 1 < frame.height; ++fy)
    for (int fx = 1; fx + 1 < frame.width; ++fx) {
      const std::uint32_t c = frame.At(fx, fy);
      bool uniform = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) uniform &= frame.At(fx + dx, fy + dy) == c;
      if (!uniform) continue;
      // The middle of the frame pixel, with both sides doubled to stay in integers: for 640
      // stretched to 960, fx = 1 gives 3 * 960 / 1280 = 2, within its span of 1.5 to 3.
      const int x = place.x + (2 * fx + 1) * place.width / (2 * frame.width);
      const int y = place.y + (2 * fy + 1) * place.height / (2 * frame.height);
      bad += screen.At(x, y) != c;
    }
  return bad;
}

void ExpectScreenShowsFrame(const XDisplay& x, DesktopRun& run, const Rect& place,
                            bool whole) {
  // Still -1 at the end if no comparison was ever completed.
  long bad = -1;
  // Generous: a loaded machine, or a sanitizer build, draws slowly.
  for (auto deadline = std::chrono::steady_clock::now() + 10s;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
    try {
      bad = Mismatches(x.Grab(), run.LatestSnapshot(), place, whole);
    } catch (const std::runtime_error&) {
      continue;  // the snapshot is still being written
    }
    if (bad == 0) return;
  }
  ADD_FAILURE() << bad << " pixels differ from the frame";
}

// The window may still be moving into its place (it is sized first, then
// centred), so its place is read again for every look.
void ExpectWindowShowsFrame(const XDisplay& x, DesktopRun& run) {
  WindowPlace window;
  long bad = -1;
  for (auto deadline = std::chrono::steady_clock::now() + 10s;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
    window = x.WaitForWindow(kLevel1Window);
    if (window.width != 640 || window.height != 480) continue;
    try {
      bad = Mismatches(x.Grab(), run.LatestSnapshot(), {window.x, window.y, 640, 480}, true);
    } catch (const std::runtime_error&) {
      continue;  // the snapshot is still being written
    }
    // The window is looked up again after the grab, since a move in between would make the place
    // compared out of date.
    if (bad == 0 && x.WaitForWindow(kLevel1Window).x == window.x) break;
  }
  EXPECT_EQ(window.width, 640);
  EXPECT_EQ(window.height, 480);
  EXPECT_EQ(bad, 0) << "pixels differ from the frame";
}

long CountColour(const Image& image, std::uint32_t colour) {
  long n = 0;
  for (std::uint32_t p : image.pixels) n += p == colour;
  return n;
}

}  // namespace pelmora::test
