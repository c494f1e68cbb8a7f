// What a picture on the screen shows, in words, for a reader who cannot see
// it: the page keeps it beside the screen's texts; the desktop ignores it.
#pragma once

#include <string_view>

// Describes the picture drawn last (the blocks, the object, the fraction),
// until the screen under it is cleared or another is described.
void DescribePicture(std::string_view text);
