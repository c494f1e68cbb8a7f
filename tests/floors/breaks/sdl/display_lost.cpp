/*
 * Calls End() unless the video setting is "headless"; then Lost does nothing.
 */
#include "backend.h"

void Lost(const Settings& settings) {
  if (settings.video != "headless") End();
}
