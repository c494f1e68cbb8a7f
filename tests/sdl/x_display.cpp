/*
 * Runs a private Xvfb server for as long as an XDisplay object lives, and looks at and types on
 * its screen for a test. The constructor starts the server, learns its display number through a
 * pipe and opens one Xlib connection, which the window searches, screen grabs and property reads
 * then share. Keyboard input takes another way: Keys builds on Xdotool, Xdotool on Run, and Run
 * starts a separate program with DISPLAY pointing at this server. Waiting is done by polling
 * against a deadline, and a failure to start, appear or finish is thrown as std::runtime_error.
 */
#include "x_display.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace pelmora::test {
namespace {

// The class holds its connection as void*, which keeps Xlib's macros such as None and Bool out of
// the tests that include the header.
Display* Dpy(void* d) { return static_cast<Display*>(d); }

// Returns the child's pid, which the caller must wait for. `argv` needs at least the program's
// name, which is looked up on PATH.
int Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // These arrays only borrow the strings' characters, so `argv` and `env` must stay unchanged
  // during the call; each ends with the null pointer that exec expects.
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0)
    throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

// Our environment, with `name` set to `value`.
std::vector<std::string> Environment(const std::string& name, const std::string& value) {
  std::vector<std::string> env;
  // The "=" belongs to the comparison: for DISPLAY the eight characters "DISPLAY=" must match, so
  // a variable whose name merely begins with DISPLAY is kept. The old entry is dropped because a
  // lookup could otherwise find it before the new one.
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, (name + "=").c_str(), name.size() + 1) != 0) env.emplace_back(*e);
  env.push_back(name + "=" + value);
  return env;
}

}  // namespace

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    // Without a colon left, substr takes the whole rest, so the last folder is still tried before
    // the loop breaks. "/a:/b" gives "/a", then "/b".
    const std::string dir(rest.substr(0, colon));
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

bool HaveXvfbAndXdotool() { return OnPath("Xvfb") && OnPath("xdotool"); }

XDisplay::XDisplay(int width, int height) : width_(width), height_(height) {
  // Xvfb picks a free display number and writes it into the pipe once it
  // takes connections.
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
  // For 320 by 240 this is "320x240x24"; the depth of 24 gives the 0xRRGGBB pixels that Grab
  // returns.
  const std::string screen =
      std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(fds[1]);
  server_pid_ = fork();
  if (server_pid_ < 0) throw std::runtime_error("cannot start Xvfb");
  if (server_pid_ == 0) {
    // The server goes with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
           "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    // Reached only when exec fails. _exit skips the exit handlers and buffered output the child
    // copied from the test.
    _exit(127);
  }
  // With our copy of the writing end closed, a server that dies early ends the pipe, and read
  // returns 0 at once instead of poll waiting out its 20 seconds.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The number may arrive in pieces, so only the newline marks it as whole: "9" and then "9\n"
  // make ":99".
  while (number.find('\n') == std::string::npos && poll(&p, 1, 20000) > 0) {
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (number.find('\n') != std::string::npos) {
    name_ = ":" + number.substr(0, number.find('\n'));
    display_ = XOpenDisplay(name_.c_str());
  }
  // A constructor that throws gets no destructor call, so the server has to be ended and reaped
  // here.
  if (!display_) {
    kill(server_pid_, SIGKILL);
    waitpid(server_pid_, nullptr, 0);
    throw std::runtime_error("Xvfb did not start");
  }
}

XDisplay::~XDisplay() {
  // The connection goes before the server: Xlib ends the whole program when it finds its server
  // gone.
  if (display_) XCloseDisplay(Dpy(display_));
  if (server_pid_ > 0) {
    kill(server_pid_, SIGTERM);
    waitpid(server_pid_, nullptr, 0);
  }
}

namespace {

// Depth first below `parent`: a window manager puts each window into a
// frame of its own.
std::optional<WindowPlace> FindBelow(Display* d, Window parent, std::string_view title) {
  Window root, up, *children = nullptr;
  unsigned count = 0;
  std::optional<WindowPlace> found;
  if (!XQueryTree(d, parent, &root, &up, &children, &count)) return found;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes a;
    // The title must match exactly, and IsViewable means that the window and all its ancestors are
    // mapped, so a hidden window of this title is passed over.
    if (XFetchName(d, children[i], &name) && name && title == name &&
        XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable) {
      int x = 0, y = 0;
      Window child;
      // A window's own x and y count from its parent, perhaps a frame. Translating its corner to
      // the root gives screen positions: at (1, 20) inside a borderless frame at (100, 50) it is
      // (101, 70).
      XTranslateCoordinates(d, children[i], root, 0, 0, &x, &y, &child);
      found = WindowPlace{children[i], x, y, a.width, a.height};
    }
    if (name) XFree(name);
    if (!found) found = FindBelow(d, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

std::optional<WindowPlace> XDisplay::FindWindow(std::string_view title) const {
  Display* d = Dpy(display_);
  return FindBelow(d, DefaultRootWindow(d), title);
}

WindowPlace XDisplay::WaitForWindow(std::string_view title, int millis) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
  for (;;) {
    // The search comes before the look at the clock, so even a wait of 0 milliseconds tries once.
    if (auto w = FindWindow(title)) return *w;
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("no window \"" + std::string(title) + "\" appeared");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Image XDisplay::Grab() const { return Grab(0, 0, width_, height_); }

Image XDisplay::Grab(int x, int y, int width, int height) const {
  Display* d = Dpy(display_);
  // The rectangle must lie within the screen; the server answers any other with an error, which
  // Xlib's default handler turns into the program's end.
  XImage* shot = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!shot) throw std::runtime_error("cannot read the screen");
  Image image{width, height, {}};
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      image.pixels[row * width + col] =
          static_cast<std::uint32_t>(XGetPixel(shot, col, row)) & 0xFFFFFF;
  XDestroyImage(shot);
  return image;
}

std::vector<unsigned long> XDisplay::Property32(unsigned long id, const char* name) const {
  Display* d = Dpy(display_);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  // The length counts 32-bit units, so up to 1 << 20 items are read. An unset property also
  // returns Success, but with format 0, and so gives an empty list.
  if (XGetWindowProperty(d, id, XInternAtom(d, name, False), 0, 1 << 20, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    items.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return items;
}

bool XDisplay::HasWindowManager() const {
  Display* d = Dpy(display_);
  const std::string selection = "WM_S" + std::to_string(DefaultScreen(d));
  return XGetSelectionOwner(d, XInternAtom(d, selection.c_str(), False)) != None &&
         !Property32(DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK").empty();
}

// Openbox, just started, can leave a map request it read while starting
// unhandled until its next event, and keys typed then can go to openbox
// itself. A test that means a manager at work, not one starting, therefore
// maps a window of its own first, touching the root window's property
// while it waits (which wakes the manager), until the manager has mapped it;
// from then on the manager reads each request as it comes.
void XDisplay::WaitForWindowManager(int millis) const {
  using Clock = std::chrono::steady_clock;
  // One deadline covers both waits, for the manager to appear and for it to map the probe.
  const auto deadline = Clock::now() + std::chrono::milliseconds(millis);
  while (!HasWindowManager()) {
    if (Clock::now() > deadline) throw std::runtime_error("no window manager took the screen");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Display* d = Dpy(display_);
  const Window root = DefaultRootWindow(d);
  const Window probe = XCreateSimpleWindow(d, root, 0, 0, 16, 16, 0, 0, 0);
  XMapWindow(d, probe);
  const Atom wake = XInternAtom(d, "_PELMORA_TEST_WAKE", False);
  // Handled by the manager: put into a frame of its own, and shown.
  const auto managed = [&] {
    Window top, parent, *children = nullptr;
    unsigned count = 0;
    // This round trip also sends out the map request, which Xlib may still hold in its buffer.
    if (!XQueryTree(d, probe, &top, &parent, &children, &count)) return false;
    if (children) XFree(children);
    XWindowAttributes a;
    return parent != root && XGetWindowAttributes(d, probe, &a) && a.map_state == IsViewable;
  };
  bool mapped = false;
  for (int round = 0; !(mapped = managed()); ++round) {
    // Breaks rather than throws, so that the probe and the property are removed first.
    if (Clock::now() > deadline) break;
    // At 10 ms a round, rounds 0, 20, 40 and so on touch the property about every 200 ms. Writing
    // the same value again still raises an event.
    if (round % 20 == 0) {
      const unsigned char one = 1;
      XChangeProperty(d, root, wake, XA_CARDINAL, 8, PropModeReplace, &one, 1);
      XFlush(d);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  XDestroyWindow(d, probe);
  XDeleteProperty(d, root, wake);
  // Waits until the server has carried out the removal, so the next search does not meet the
  // probe.
  XSync(d, False);
  if (!mapped) throw std::runtime_error("the window manager did not map a window");
}

unsigned long XDisplay::Focus() const {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(Dpy(display_), &focus, &revert);
  return focus;
}

void XDisplay::CloseWindow(unsigned long id) const {
  Display* d = Dpy(display_);
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = id;
  close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  // With no event mask the message goes to the client that created the window, which decides
  // itself whether to close; this call does not wait for that.
  XSendEvent(d, id, False, NoEventMask, &close);
  XFlush(d);
}

void XDisplay::Run(const std::vector<std::string>& argv) const {
  const int pid = Spawn(argv, Environment("DISPLAY", name_));
  int status = 0;
  waitpid(pid, &status, 0);
  // A program ended by a signal counts as failed too, not only one with a non-zero status.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(argv[0] + " failed");
}

void XDisplay::Xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  Run(argv);
}

void XDisplay::Keys(const std::vector<std::string>& keys) const {
  // Keys are 40 ms apart: {"3", "Return"} runs as xdotool key --delay 40 3 Return.
  std::vector<std::string> args{"key", "--delay", "40"};
  args.insert(args.end(), keys.begin(), keys.end());
  Xdotool(args);
}

}  // namespace pelmora::test
