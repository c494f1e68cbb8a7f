// The window that shows the emulated screen: full screen on the desktop or a
// resizable window, the frame letterboxed to 4:3 and scaled crisply.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame.h"
#include "key_hint.h"
#include "screen_layout.h"

namespace pelmora {

class SdlScreen {
 public:
  // Opens the window for a frame of `emulated` size, or says why not. The
  // keys' hint is told in `language` (its place in the course's list).
  static std::unique_ptr<SdlScreen> Open(const std::string& title,
                                         Size emulated, bool fullscreen,
                                         int language, std::string& why);
  ~SdlScreen();
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  // Expands the frame, uploads it and puts it on the display.
  void Show(const Frame& frame);
  void ToggleFullscreen();
  // The window's size changed; in a window it is the size the user chose.
  void NoteResize();
  // Where the window system did not carry out the last switch between full
  // screen and window (no window manager), the window is placed itself;
  // the keys' hint in the border is taken away when its time is up.
  // Returns the microseconds until the next of those, 0 if nothing waits.
  std::int64_t SettleWindow(std::int64_t now_micros);
  bool Settling() const { return settle_at_ != 0; }
  // The renderer lost its textures (a driver reset): they are made again.
  void RemakeTextures();
  // Microseconds between two refreshes of the display the window is on.
  std::int64_t RefreshInterval() const;

 private:
  SdlScreen(Size emulated, int language)
      : emulated_(emulated),
        language_(language),
        text_scale_(DesktopTextScale(std::getenv("GDK_SCALE"))) {}
  bool Create(const std::string& title, bool fullscreen, std::string& why);
  bool MakeFrameTexture();
  // Expands the frame to 32-bit pixels in the frame's texture.
  void Upload(const Frame& frame);
  // Puts the uploaded frame on the display, with the keys' hint while it
  // lasts.
  void Draw();
  void DrawKeyHint(const Rect& picture);
  void DestroyHintTextures();
  SDL_Texture* EnlargedTexture(Size size);
  Size WindowedSize() const;
  bool IsFullscreen() const;
  // The size the picture is laid out for: the renderer's, or the window's
  // real one where that is smaller.
  Size OutputSize() const;

  Size emulated_;
  int language_;
  int text_scale_;  // the desktop's, for the keys' hint
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;            // SDL's own renderer, on the processor
  SDL_Texture* frame_texture_ = nullptr;
  SDL_Texture* enlarged_ = nullptr;
  Size enlarged_size_;
  Size windowed_;                   // the window's size out of full screen
  std::int64_t settle_at_ = 0;      // steady clock of the next look, 0: none
  int settle_tries_ = 0;  // looks at a window placed by hand
  std::int64_t hint_until_ = 0;     // steady clock when the keys' hint goes, 0: gone
  SDL_Texture* hint_texture_ = nullptr;  // of hint_lines_ at hint_size_
  std::vector<std::string> hint_lines_;
  int hint_size_ = 0;
  std::vector<std::uint32_t> pixels_;  // only where the texture cannot be written in place
};

}  // namespace pelmora
