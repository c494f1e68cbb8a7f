/*
 * Swaps in a handler for SIGINT and SIGTERM that stores the signal's number for polling, and puts
 * the earlier handlers back on release.
 */
#include "end_signals.h"

#include <signal.h>

namespace pelmora {
namespace {

volatile sig_atomic_t pending = 0;
bool caught = false;
struct sigaction previous_int, previous_term;

void Note(int signal_number) { pending = signal_number; }

}  // namespace

void CatchEndSignals() {
  // A second call would save Note itself as the previous handler.
  if (caught) return;
  struct sigaction action {};
  action.sa_handler = &Note;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previous_int);
  sigaction(SIGTERM, &action, &previous_term);
  caught = true;
}

void ReleaseEndSignals() {
  if (!caught) return;
  sigaction(SIGINT, &previous_int, nullptr);
  sigaction(SIGTERM, &previous_term, nullptr);
  caught = false;
}

int PendingEndSignal() { return pending; }

}  // namespace pelmora
