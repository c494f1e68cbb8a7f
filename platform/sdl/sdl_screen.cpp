#include "sdl_screen.h"

#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <string_view>

#include "key_hint.h"
#include "window_icon.h"
#include "window_manager_wake.h"
#include "x11_window.h"

namespace pelmora {
namespace {

// Room kept free under the desktop's usable area for the window's title bar.
constexpr int kTitleBarRoom = 48;
// Below this a page cannot be read.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;
// A window manager carries out a switch to or from full screen within this.
constexpr std::int64_t kSettleMicros = 300000;
// How often a window placed by hand is looked at again before it is let be.
constexpr int kSettleTries = 10;

std::int64_t SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Without a graphics card's device node OpenGL can only run in software, and
// starting it up then costs a third of a second more than SDL's own software
// renderer, which shows the frame as fast. A renderer named in
// SDL_RENDER_DRIVER is always used.
SDL_Renderer* MakeRenderer(SDL_Window* window) {
  const char* chosen = std::getenv("SDL_RENDER_DRIVER");
  const bool gpu = access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0;
  if (!gpu && !(chosen && *chosen)) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, 0)) return software;
    // Some video drivers show software pictures only through OpenGL.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
  if (SDL_Renderer* renderer = SDL_CreateRenderer(
          window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
    return renderer;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<SdlScreen> SdlScreen::Open(const std::string& title,
                                           Size emulated, bool fullscreen,
                                           int language, std::string& why) {
  std::unique_ptr<SdlScreen> screen(new SdlScreen(emulated, language));
  if (!screen->Create(title, fullscreen, why)) return nullptr;
  return screen;
}

bool SdlScreen::Create(const std::string& title, bool fullscreen,
                       std::string& why) {
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
  windowed_ = WindowedSize();
  place.w = windowed_.width;
  place.h = windowed_.height;
  // A full-screen window also starts out covering the whole display, so it
  // is full screen even where no window manager carries out the request.
  if (fullscreen) SDL_GetDisplayBounds(0, &place);
  const Uint32 flags =
      SDL_WINDOW_ALLOW_HIGHDPI |
      (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
  {
    const WindowManagerWake wake(std::string_view(SDL_GetCurrentVideoDriver()) == "x11");
    window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
  }
  if (!window_) {
    why = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  if (fullscreen) SDL_ShowCursor(SDL_DISABLE);
  SetWindowIcon(window_);
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
  WatchForDestroyedWindow(window_);
  renderer_ = MakeRenderer(window_);
  if (!renderer_) {
    why = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (!MakeFrameTexture()) {
    why = std::string("cannot make the screen's texture: ") + SDL_GetError();
    return false;
  }
  hint_until_ = SteadyMicros() + kKeyHintMicros;
  return true;
}

SdlScreen::~SdlScreen() {
  DestroyHintTextures();
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  if (frame_texture_) SDL_DestroyTexture(frame_texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_ShowCursor(SDL_ENABLE);
}

bool SdlScreen::MakeFrameTexture() {
  frame_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING,
                                     emulated_.width, emulated_.height);
  if (!frame_texture_) return false;
  // Whole-number enlargement copies pixels; no smoothing at this stage.
  SDL_SetTextureScaleMode(frame_texture_, SDL_ScaleModeNearest);
  return true;
}

void SdlScreen::DestroyHintTextures() {
  if (hint_texture_) SDL_DestroyTexture(hint_texture_);
  hint_texture_ = nullptr;
}

void SdlScreen::RemakeTextures() {
  DestroyHintTextures();
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  enlarged_ = nullptr;
  enlarged_size_ = {};
  if (frame_texture_) SDL_DestroyTexture(frame_texture_);
  frame_texture_ = nullptr;
  MakeFrameTexture();
}

SDL_Texture* SdlScreen::EnlargedTexture(Size size) {
  if (enlarged_ && enlarged_size_ == size) return enlarged_;
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  enlarged_size_ = enlarged_ ? size : Size{};
  if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  return enlarged_;
}

void SdlScreen::Upload(const Frame& frame) {
  const int row_bytes = emulated_.width * static_cast<int>(sizeof(std::uint32_t));
  void* texels = nullptr;
  int pitch = 0;
  // Expanded straight into the texture where its rows lie back to back.
  if (SDL_LockTexture(frame_texture_, nullptr, &texels, &pitch) == 0) {
    if (pitch == row_bytes) {
      ExpandFrame(frame, static_cast<std::uint32_t*>(texels));
      SDL_UnlockTexture(frame_texture_);
      return;
    }
    SDL_UnlockTexture(frame_texture_);
  }
  pixels_.resize(static_cast<std::size_t>(emulated_.width) * emulated_.height);
  ExpandFrame(frame, pixels_.data());
  SDL_UpdateTexture(frame_texture_, nullptr, pixels_.data(), row_bytes);
}

void SdlScreen::Show(const Frame& frame) {
  if (!frame_texture_ || frame.width != emulated_.width ||
      frame.height != emulated_.height)
    return;
  Upload(frame);
  Draw();
}

void SdlScreen::Draw() {
  const Rect place = LetterboxRect(OutputSize());
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  const Size scale = WholeScale(emulated_, place);
  const Size enlarged_size{emulated_.width * scale.width,
                           emulated_.height * scale.height};
  // Where a whole number fits exactly, the pixels are simply repeated;
  // otherwise smoothing spreads only the last fraction of a pixel.
  const bool exact = enlarged_size.width == place.width &&
                     enlarged_size.height == place.height;

  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // SDL's software renderer would smooth through a copy of the whole
  // picture, and the enlarged texture is as large again: there each frame
  // pixel is repeated straight to the final size, crisp, a screen pixel
  // wider here and there.
  SDL_Texture* enlarged = nullptr;
  if (!exact && !software_ && SDL_RenderTargetSupported(renderer_))
    enlarged = EnlargedTexture(enlarged_size);
  if (enlarged) {
    SDL_SetRenderTarget(renderer_, enlarged);
    SDL_RenderCopy(renderer_, frame_texture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, enlarged, nullptr, &target);
  } else {
    SDL_RenderCopy(renderer_, frame_texture_, nullptr, &target);
  }
  if (hint_until_ != 0 && IsFullscreen()) DrawKeyHint(place);
  SDL_RenderPresent(renderer_);
}

void SdlScreen::DrawKeyHint(const Rect& picture) {
  const auto hint = KeyHintPlace(OutputSize(), picture, language_, text_scale_);
  if (!hint) return;
  // Made again only when the output's size changes the hint's lines.
  if (hint_texture_ && (hint->lines != hint_lines_ || hint->font_size != hint_size_))
    DestroyHintTextures();
  SDL_Texture*& texture = hint_texture_;
  if (!texture) {
    hint_lines_ = hint->lines;
    hint_size_ = hint->font_size;
    const Frame image = KeyHintImage(*hint);
    std::vector<std::uint32_t> pixels(image.pixels.size());
    ExpandFrame(image, pixels.data());
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                image.width, image.height);
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, pixels.data(),
                      image.width * static_cast<int>(sizeof(std::uint32_t)));
  }
  const SDL_Rect target{hint->place.x, hint->place.y, hint->place.width, hint->place.height};
  SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

Size SdlScreen::WindowedSize() const {
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0)
    return ShownSize(emulated_);
  return WindowSize(emulated_, {usable.w, usable.h - kTitleBarRoom});
}

Size SdlScreen::OutputSize() const {
  Size output;
  SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
  // Renderer and window differ only without high-DPI scaling in between.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (const auto real = X11Geometry(window_); real && w == output.width && h == output.height) {
    output.width = std::min(output.width, real->width);
    output.height = std::min(output.height, real->height);
  }
  return output;
}

bool SdlScreen::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlScreen::ToggleFullscreen() {
  if (IsFullscreen()) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowResizable(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowCursor(SDL_ENABLE);
  } else {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
  }
  settle_at_ = SteadyMicros() + kSettleMicros;
  settle_tries_ = 0;
}

void SdlScreen::NoteResize() {
  // While a switch settles, the sizes reported are the window system's
  // steps, not the user's choice.
  if (settle_at_ != 0 || IsFullscreen()) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > 0 && h > 0) windowed_ = {w, h};
}

std::int64_t SdlScreen::SettleWindow(std::int64_t now_micros) {
  std::int64_t next = 0;
  if (hint_until_ != 0) {
    if (now_micros < hint_until_) {
      next = hint_until_ - now_micros;
    } else {
      hint_until_ = 0;
      Draw();
    }
  }
  if (settle_at_ == 0) return next;
  if (now_micros < settle_at_)
    return next > 0 ? std::min(next, settle_at_ - now_micros) : settle_at_ - now_micros;
  settle_at_ = 0;
  const auto real = X11Geometry(window_);
  if (!real) return next;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(display, &bounds) != 0) return next;
  bool moved = false;
  if (IsFullscreen()) {
    const Rect whole{bounds.x, bounds.y, bounds.w, bounds.h};
    if (*real != whole) {
      X11MoveResize(window_, whole);
      moved = true;
    }
  } else if (real->width != windowed_.width || real->height != windowed_.height) {
    X11MoveResize(window_, {bounds.x + (bounds.w - windowed_.width) / 2,
                            bounds.y + (bounds.h - windowed_.height) / 2, windowed_.width,
                            windowed_.height});
    moved = true;
  }
  // A window moved by hand may tell SDL nothing (SDL already took it for
  // that size), and on a busy machine the server takes its time: look again
  // until it has the place, then lay the picture out for it.
  if (moved && ++settle_tries_ < kSettleTries) {
    settle_at_ = now_micros + kSettleMicros;
    return next > 0 ? std::min(next, kSettleMicros) : kSettleMicros;
  }
  settle_tries_ = 0;
  Draw();
  return next;
}

std::int64_t SdlScreen::RefreshInterval() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  int hertz = 60;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
      mode.refresh_rate > 0)
    hertz = mode.refresh_rate;
  return 1000000 / hertz;
}

}  // namespace pelmora
