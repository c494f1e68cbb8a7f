// The keys that end the program and leave full screen, told in the black
// border beside the picture for the first seconds of a level: full screen
// shows no title bar or close button to find the way out by. Never over the
// picture, and only where a border has room for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "frame.h"
#include "screen_layout.h"

namespace pelmora {

constexpr std::int64_t kKeyHintMicros = 10000000;

// The hint in palette colours, 0 (black) around the letters: on one line for
// the bar under the picture, or stacked on three for the column beside it,
// in the default font at `font_size` (1 or 2), in the language of the
// course ("en", "de", ...; English for another).
Frame KeyHintImage(bool stacked, int font_size, std::string_view language = "en");

struct KeyHint {
  bool stacked = false;
  int font_size = 1;
  Rect place;  // the image's place on the output, at its own size
};

// Where the hint goes when the picture fills `picture` of `output`: centred
// in the bar under it, else at the foot of the column to its left; nowhere
// when neither border has room.
std::optional<KeyHint> KeyHintPlace(Size output, Rect picture,
                                    std::string_view language = "en");

}  // namespace pelmora
