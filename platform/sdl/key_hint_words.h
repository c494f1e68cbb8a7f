// The full screen's hint in English: the keys that leave and the one that
// gives the window back, on one line or stacked in three. The other
// languages' are their catalogues' (keyHint.*), made into the build's
// key_hints.inc.
#pragma once

#include <array>
#include <string_view>

namespace pelmora {

struct KeyHintWords {
  std::array<std::string_view, 1> one_line;
  std::array<std::string_view, 3> stacked;
};

inline constexpr KeyHintWords kEnglishKeyHint = {
    {"Leave: Ctrl+Q or Ctrl+Break     Window: Alt+Enter"},
    {"Leave: Ctrl+Q", "or Ctrl+Break", "Window: Alt+Enter"}};

}  // namespace pelmora
