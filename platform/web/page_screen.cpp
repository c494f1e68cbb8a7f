#include "page_screen.h"

#include <emscripten.h>

namespace {

// The canvas holds the frame at a whole multiple of its size in each
// direction, the largest that does not pass the canvas's size on the screen
// in device pixels; the browser smooths that to the shown size. A frame of
// 640x350 is shown as tall as 640x480, as a monitor stretched it.
EM_JS(int, pelmora_screen_open, (int width, int height), {
  var canvas = Module.canvas;
  if (!canvas || !canvas.getContext) return 0;
  var frame = document.createElement("canvas");
  frame.width = width;
  frame.height = height;
  var screen = {
    canvas: canvas,
    frame: frame,
    image: new ImageData(width, height),
    width: width,
    height: height
  };
  screen.draw = function() {
    var context = canvas.getContext("2d");
    context.imageSmoothingEnabled = false;
    context.drawImage(frame, 0, 0, canvas.width, canvas.height);
  };
  screen.layout = function() {
    var box = canvas.parentElement || document.body;
    var w = box.clientWidth, h = box.clientHeight;
    if (w * 3 >= h * 4) w = Math.floor(h * 4 / 3); else h = Math.floor(w * 3 / 4);
    w = Math.max(w, 1);
    h = Math.max(h, 1);
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
    var ratio = window.devicePixelRatio || 1;
    var across = Math.max(1, Math.floor(w * ratio / width));
    var down = Math.max(1, Math.floor(h * ratio / height));
    if (canvas.width !== width * across) canvas.width = width * across;
    if (canvas.height !== height * down) canvas.height = height * down;
    screen.draw();
  };
  canvas.dataset.frameWidth = width;
  canvas.dataset.frameHeight = height;
  window.addEventListener("resize", screen.layout);
  if (window.ResizeObserver && canvas.parentElement) {
    screen.observer = new ResizeObserver(screen.layout);
    screen.observer.observe(canvas.parentElement);
  }
  Module.pelmoraScreen = screen;
  screen.layout();
  if (Module.pelmoraScreenOpened) Module.pelmoraScreenOpened();
  return 1;
});

EM_JS(void, pelmora_screen_show, (const void* pixels), {
  var screen = Module.pelmoraScreen;
  if (!screen) return;
  var bytes = screen.width * screen.height * 4;
  screen.image.data.set(HEAPU8.subarray(pixels, pixels + bytes));
  screen.frame.getContext("2d").putImageData(screen.image, 0, 0);
  screen.draw();
});

EM_JS(void, pelmora_screen_close, (), {
  var screen = Module.pelmoraScreen;
  if (!screen) return;
  window.removeEventListener("resize", screen.layout);
  if (screen.observer) screen.observer.disconnect();
  var context = screen.canvas.getContext("2d");
  context.fillStyle = "#000";
  context.fillRect(0, 0, screen.canvas.width, screen.canvas.height);
  delete screen.canvas.dataset.waiting;
  if (Module.pelmoraWaiting) Module.pelmoraWaiting("");
  Module.pelmoraScreen = null;
});

// The canvas's data-waiting is "line" at a prompt and "key" in an answer
// slot; the page hears of each change through Module.pelmoraWaiting.
EM_JS(void, pelmora_screen_waiting, (int waiting), {
  var canvas = Module.canvas;
  if (!canvas) return;
  var what = ["", "line", "key"][waiting] || "";
  if (what) canvas.dataset.waiting = what; else delete canvas.dataset.waiting;
  if (Module.pelmoraWaiting) Module.pelmoraWaiting(what);
});

EM_JS(void, pelmora_screen_words, (const char* news, const char* screen), {
  if (Module.pelmoraWords) Module.pelmoraWords(UTF8ToString(news), UTF8ToString(screen));
});

}  // namespace

namespace pelmora {

bool PageScreen::Open(int width, int height) {
  open_ = pelmora_screen_open(width, height) != 0;
  return open_;
}

void PageScreen::Close() {
  if (open_) pelmora_screen_close();
  open_ = false;
}

void PageScreen::Show(const Frame& frame) {
  if (!open_) return;
  pixels_.resize(frame.pixels.size());
  ExpandFrame(frame, pixels_.data());
  // 0xFFRRGGBB words lie in memory as B, G, R, A; the canvas wants R, G, B, A.
  for (std::uint32_t& p : pixels_)
    p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
  pelmora_screen_show(pixels_.data());
}

void PageScreen::ShowWords(const std::string& news, const std::string& screen) {
  if (open_) pelmora_screen_words(news.c_str(), screen.c_str());
}

void PageScreen::SetWaiting(Waiting waiting) {
  if (open_) pelmora_screen_waiting(static_cast<int>(waiting));
}

}  // namespace pelmora
