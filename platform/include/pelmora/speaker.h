// The PC speaker: one square-wave tone at a time.
#pragma once

void ToneOn(int hertz);
void ToneOff();
