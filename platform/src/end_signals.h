// SIGINT, SIGTERM and SIGHUP end a run as a closed window does, with the
// files whole: the handler only notes the signal, a backend's wait returns
// when it sees one pending, and the core then ends the program with
// 128 + n. A second such signal ends the process at once, for a run stuck
// in a write nobody reads. SIGPIPE is ignored, so that a named file whose
// reader went away is a failed write, reported as any other.
#pragma once

namespace pelmora {

void CatchEndSignals();
// The signal that came, or 0.
int PendingEndSignal();

// Reads one byte from `fd`, waiting as long as it takes unless an end
// signal comes. The byte, kStreamEnded at the end of the stream or on an
// error, kEndSignalled when an end signal is pending.
constexpr int kStreamEnded = -1;
constexpr int kEndSignalled = -2;
int ReadByteUnlessSignalled(int fd);

}  // namespace pelmora
