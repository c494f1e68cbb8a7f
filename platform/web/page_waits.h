// The only two ways the program waits in a browser. Both hand control back
// to the page, which meanwhile draws, plays sound and takes keys; the
// program's own stack is kept (Asyncify) and resumed where it stopped.
#pragma once

namespace pelmora {

// Returns after `millis` milliseconds, or a little later.
void SleepMillis(int millis);

// Returns when a key arrives or `millis` milliseconds have passed.
void WaitForKeyMillis(int millis);

// Wakes a WaitForKeyMillis in progress; called when a key arrives.
void WakeKeyWait();

}  // namespace pelmora
