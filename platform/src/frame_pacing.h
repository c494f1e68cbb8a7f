// When a display backend shows the frame and sleeps off drawing: a changed
// frame is shown at most once a refresh, as a monitor would, and the drawing
// time charged (machine.h: kPixelsPerSecond) is slept off only once enough
// has gathered, so that a wipe sweeps as it did without a sleep per bar.
#pragma once

#include <cstdint>

namespace pelmora {

class FramePacing {
 public:
  // Drawing time is slept off once this much has gathered.
  static constexpr std::int64_t kDrawingSlackMicros = 10000;

  explicit FramePacing(std::int64_t refresh_micros = 16667) : refresh_micros_(refresh_micros) {}

  void SetRefresh(std::int64_t micros) { refresh_micros_ = micros; }
  // The frame is shown at `now` (or the screen just opened, which shows it).
  void Shown(std::int64_t now) {
    shown_at_ = now;
    changed_ = false;
  }
  // Something was drawn into the frame.
  void Changed() { changed_ = true; }
  bool HasChanged() const { return changed_; }

  // Microseconds until the changed frame may be shown: 0 when it may be now
  // or nothing waits to be shown (HasChanged tells which).
  std::int64_t UntilDue(std::int64_t now) const {
    if (!changed_) return 0;
    const std::int64_t due = shown_at_ + refresh_micros_;
    return now < due ? due - now : 0;
  }

  // Charges `micros` of drawing at `now`. Returns the moment to sleep until
  // once enough has gathered, or 0 while the slack takes it.
  std::int64_t Charge(std::int64_t now, std::int64_t micros) {
    changed_ = true;
    drawing_done_at_ = (drawing_done_at_ > now ? drawing_done_at_ : now) + micros;
    return drawing_done_at_ - now < kDrawingSlackMicros ? 0 : drawing_done_at_;
  }

 private:
  std::int64_t refresh_micros_;
  std::int64_t shown_at_ = 0;
  std::int64_t drawing_done_at_ = 0;
  bool changed_ = false;
};

}  // namespace pelmora
