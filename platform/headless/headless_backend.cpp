// No window: a virtual clock that advances only through waits and drawing
// time, and keys from a byte stream taken only as the program reads them, so
// the same keys always give the same run, at full speed.
#include <fcntl.h>
#include <unistd.h>

#include "backend.h"
#include "clock_ticks.h"
#include "end_signals.h"

namespace pelmora {

#ifdef PELMORA_FUZZ
std::string_view& InMemoryKeys() {
  static std::string_view keys;
  return keys;
}
#endif

namespace {

// The start of the first tick that shows the given time or later: the clock
// only ever shows tick values, so 09:00:00.00 reads 09:00:00.05.
std::int64_t FirstTickShowing(std::int64_t micros) {
  const std::int64_t wanted = micros / 10000;
  std::int64_t tick = TickAt(micros);
  // One tick is 5.5 hundredths; the last instants of a day have no tick.
  for (int step = 0; step < 2 && HundredthsOfTick(tick) < wanted; ++step) ++tick;
  return TickStart(tick);
}

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(const Settings& settings, KeyBuffer& keys)
      : keys_path_(settings.keys_path), now_(FirstTickShowing(settings.clock_start)), keys_(keys) {}
  ~HeadlessBackend() override {
    if (fd_ > 0) close(fd_);
  }

  bool OpenScreen(std::string&) override { return true; }
  void CloseScreen() override {}
  std::int64_t Now() override { return now_; }
  void SleepUntil(std::int64_t when) override {
    if (when > now_) now_ = when;
  }
  void ChargeDrawing(std::int64_t micros) override { now_ += micros; }
  void Present() override {}
  bool KeysBeforeGraphics() const override { return true; }
  bool ReadsKeysFromStandardInput() const override { return keys_path_.empty(); }
  void Tone(int) override {}

  bool WaitForKeystroke() override {
    int byte = NextByte();
    if (byte < 0) return false;
    Keystroke key;
    if (byte == 0) {
      // 0 and a scan code make one keystroke without a character.
      const int scan = NextByte();
      if (scan < 0) return false;
      key = {0, static_cast<std::uint8_t>(scan)};
    } else if (byte == '\n' || byte == '\r') {
      key = {13, 28};
    } else {
      key = {static_cast<std::uint8_t>(byte), 0};
    }
    keys_.Push(key);
    return true;
  }

 private:
  int NextByte() {
#ifdef PELMORA_FUZZ
    // Fuzz runs take their keys from memory: one run per input, no files.
    std::string_view& keys = InMemoryKeys();
    if (keys.empty()) return -1;
    const unsigned char next = static_cast<unsigned char>(keys.front());
    keys.remove_prefix(1);
    return next;
#endif
    if (fd_ < 0) {
      // Opened on the first read, so a FIFO's writer may start after us;
      // without waiting for it, so that a signal can end the wait.
      fd_ = keys_path_.empty() ? 0 : open(keys_path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd_ < 0) return -1;
    }
    // An end signal ends the wait; the core then ends the run.
    return ReadByteUnlessSignalled(fd_);
  }

  std::string keys_path_;
  std::int64_t now_;
  KeyBuffer& keys_;
  int fd_ = -1;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const Settings& settings, Frame&,
                                             KeyBuffer& keys) {
  return std::make_unique<HeadlessBackend>(settings, keys);
}

}  // namespace pelmora
