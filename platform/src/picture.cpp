/*
 * Traces each description, but adds it to the screen's words only in graphics mode.
 */
#include "pelmora/picture.h"

#include <string>

#include "machine.h"

void DescribePicture(std::string_view text) {
  pelmora::Machine& m = pelmora::TheMachine();
  m.trace.Line("DescribePicture " + pelmora::Quoted(text));
  if (m.graphics_active) m.words.Picture(std::string(text));
}
