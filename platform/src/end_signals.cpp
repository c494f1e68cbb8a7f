#include "end_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace pelmora {
namespace {

volatile sig_atomic_t pending = 0;
// Written by the handler, so that a wait in poll() wakes at once even when
// the signal came just before it began.
int wake_pipe[2] = {-1, -1};

void Note(int signal_number) {
  const int saved = errno;
  if (!pending) pending = signal_number;
  if (wake_pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(wake_pipe[1], &byte, 1);
  }
  errno = saved;
}

}  // namespace

void CatchEndSignals() {
#ifndef __EMSCRIPTEN__
  if (wake_pipe[0] >= 0) return;
  if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = &Note;
  sigemptyset(&action.sa_mask);
  // Writes in progress finish (a file is not cut by the signal); the handler
  // goes back to the default after the first signal.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
#endif
}

int PendingEndSignal() { return pending; }

int ReadByteUnlessSignalled(int fd) {
#ifdef __EMSCRIPTEN__
  // No signals in the browser.
  unsigned char byte;
  return read(fd, &byte, 1) == 1 ? byte : kStreamEnded;
#else
  for (;;) {
    if (pending) return kEndSignalled;
    pollfd waits[2] = {{fd, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
    const int ready = poll(waits, wake_pipe[0] >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno != EINTR) return kStreamEnded;
    if (pending) return kEndSignalled;
    if (ready <= 0 || waits[0].revents == 0) continue;
    unsigned char byte;
    const ssize_t n = read(fd, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return kStreamEnded;
  }
#endif
}

}  // namespace pelmora
