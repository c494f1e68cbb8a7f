/*
 * Fits the 4:3 picture into a display or window in whole pixels; divisions round down, so a
 * fraction never pushes it past its room.
 */
#include "screen_layout.h"

#include <algorithm>

namespace pelmora {

Size ShownSize(Size emulated) {
  return {emulated.width, emulated.width * 3 / 4};
}

Rect LetterboxRect(Size output) {
  Rect r;
  // Multiplied crosswise to avoid fractions: 1920x1080 compares 5760 with 4320, so the height
  // limits and the picture is 1440x1080 at x 240.
  if (output.width * 3 >= output.height * 4) {
    r.height = output.height;
    r.width = output.height * 4 / 3;
  } else {
    r.width = output.width;
    r.height = output.width * 3 / 4;
  }
  r.x = (output.width - r.width) / 2;
  r.y = (output.height - r.height) / 2;
  return r;
}

Size WholeScale(Size emulated, Rect final_rect) {
  // For 640x350 in 1440x1080 this gives 2 across and 3 down.
  return {std::max(1, final_rect.width / std::max(1, emulated.width)),
          std::max(1, final_rect.height / std::max(1, emulated.height))};
}

Size WindowSize(Size emulated, Size room) {
  const Size shown = ShownSize(emulated);
  const int fit = std::min(room.width / std::max(1, shown.width),
                           room.height / std::max(1, shown.height));
  const int times = std::max(1, fit);
  return {shown.width * times, shown.height * times};
}

}  // namespace pelmora
