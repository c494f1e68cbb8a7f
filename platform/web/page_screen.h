// The emulated screen on the page's canvas (Module.canvas): always in the 4:3
// shape of a PC monitor, as large as its box allows, and crisp as on the
// desktop: the frame is first enlarged by whole numbers, pixel for pixel, into
// the canvas, and only the last step to its size on the page is smoothed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame.h"

namespace pelmora {

class PageScreen {
 public:
  // Takes the canvas for a frame of this size; false when the page has none.
  bool Open(int width, int height);
  void Close();
  // Expands the frame and puts it on the canvas.
  void Show(const Frame& frame);
  // Tells the page what the program waits for, if anything: the keypad
  // shows which of its keys the level wants.
  enum class Waiting { kNothing, kLine, kKey };
  void SetWaiting(Waiting waiting);
  // The screen's words and those to say now, for the page's text beside the
  // canvas (Module.pelmoraWords).
  void ShowWords(const std::string& news, const std::string& screen);

 private:
  bool open_ = false;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace pelmora
