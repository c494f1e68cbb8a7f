// The keys that end the program and leave full screen, told in the black
// border beside the picture for the first seconds of a level: full screen
// shows no title bar or close button to find the way out by. Never over the
// picture, and only where a border has room for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame.h"
#include "screen_layout.h"

namespace pelmora {

constexpr std::int64_t kKeyHintMicros = 10000000;

struct KeyHint {
  bool stacked = false;            // in the column beside the picture
  int font_size = 1;               // of the default font: 8 px a line each
  std::vector<std::string> lines;  // as drawn, top to bottom
  Rect place;  // the image's place on the output, at its own size
};

// The hint in palette colours, 0 (black) around the letters.
Frame KeyHintImage(const KeyHint& hint);

// The size of the desktop's text, as a whole factor of the plain one: the
// scale its toolkit draws at (`gdk_scale`, GDK_SCALE's value; 1 when unset
// or not a whole number from 1 to 4).
int DesktopTextScale(const char* gdk_scale);

// Where the hint goes when the picture fills `picture` of `output`, in the
// language of the course at that place in its list (English's 0; English
// for a place the list has not): centred
// on one line in the bar under it, else at the foot of the column to its
// left, its lines broken between words as that column needs. As large as
// the desktop's text (16 px a line times `scale`), smaller only where a
// border has no room for that; nowhere when neither border has room.
std::optional<KeyHint> KeyHintPlace(Size output, Rect picture,
                                    int language = 0, int scale = 1);

}  // namespace pelmora
