// Small programs over the framework, one per scenario named on the command
// line, for the framework's tests to run headless and follow by their trace.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework.h"
#include "pelmora/console.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"

namespace {

// A copy of a linked image with the last byte of its body changed, so that
// its checksum no longer matches. The header's bytes 4..7 hold the size.
const unsigned char* DamagedCopy(const unsigned char* image) {
  const std::uint32_t size = image[4] | image[5] << 8 | image[6] << 16 |
                             static_cast<std::uint32_t>(image[7]) << 24;
  auto* copy = new unsigned char[size];
  std::memcpy(copy, image, size);
  copy[size - 1] ^= 0x5A;
  return copy;
}

const unsigned char kNotAnImage[16] = {};

int Usage() {
  WriteLine("scenarios: wait N | buzz | chime | wipe KIND | damage driver|font I "
            "copy|zero | errormsg CODE | score SCORE COUNT | pentagon");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.empty()) return Usage();
  const std::string& what = a[0];

  if (what == "errormsg" && a.size() == 2) {
    WriteLine(GraphErrorMsg(std::atoi(a[1].c_str())));
    Exit(0);
  }
  if (what == "damage" && a.size() == 4) {
    RegisteredImage& entry = a[1] == "driver" ? DriverTable[std::atoi(a[2].c_str())]
                                              : FontTable[std::atoi(a[2].c_str())];
    entry.image = a[3] == "zero" ? kNotAnImage : DamagedCopy(entry.image);
    StartGraphics();
    WriteLine("started");
    Exit(0);
  }

  StartGraphics();
  if (what == "wait" && a.size() == 2) {
    // The trace's clock on the two lines tells how long the wait lasted.
    WriteLine("before");
    WaitHundredths(static_cast<std::uint16_t>(std::atoi(a[1].c_str())));
    WriteLine("after");
  } else if (what == "buzz") {
    ErrorBuzz();
  } else if (what == "chime") {
    SuccessChime();
  } else if (what == "wipe" && a.size() == 2) {
    WipeScreen(static_cast<std::int16_t>(std::atoi(a[1].c_str())));
  } else if (what == "score" && a.size() == 3) {
    BeginPage(4);
    Score = static_cast<std::int16_t>(std::atoi(a[1].c_str()));
    ProblemCount = static_cast<std::int16_t>(std::atoi(a[2].c_str()));
    ShowScoreSummary();
  } else if (what == "pentagon") {
    BeginPage(4);
    DrawPentagonOutline();
    PaintSection(210, 190, Red);
    PaintSection(210, 210, Yellow);
    PaintSection(200, 210, Red);
    PaintSection(190, 210, Yellow);
    SetColor(PageColor);
    ReadLine();  // a snapshot of the figure is taken here
  } else {
    return Usage();
  }
  Exit(0);
}
