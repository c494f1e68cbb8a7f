// SIGINT and SIGTERM while the window is open end the program as closing the
// window does. The handler only notes the signal; the backend's event loop,
// which wakes at least ten times a second, ends the program properly.
#pragma once

namespace pelmora {

void CatchEndSignals();
void ReleaseEndSignals();
// The signal that came, or 0.
int PendingEndSignal();

}  // namespace pelmora
