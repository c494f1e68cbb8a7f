#include "page_keyboard.h"

#include <emscripten.h>

#include <vector>

#include "browser_keys.h"
#include "page_waits.h"

namespace {

// The page writes the key's code and its character here before it calls
// pelmora_key, so that no memory is taken while the program is paused.
constexpr int kFieldSize = 64;
char key_fields[2 * kFieldSize];

pelmora::KeyTarget* key_target = nullptr;
std::vector<pelmora::Keystroke> keystrokes;

enum KeyFlags { kCtrl = 1, kAlt = 2, kNumLock = 4, kMeta = 8, kShift = 16, kAltGraph = 32 };

// Alt+Enter switches full screen, as on the desktop; browsers allow that only
// in answer to a key or a tap, so it is done here and not by the program.
EM_JS(void, pelmora_keys_listen, (char* fields, int field_size), {
  function press(code, key, flags) {
    stringToUTF8(code || "", fields, field_size);
    stringToUTF8(key || "", fields + field_size, field_size);
    return _pelmora_key(flags) !== 0;
  }
  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function() {});
    }
  }
  // Enter and Space on a focused control of the page (a keypad key, Sound,
  // a link) are the control's, as Tab is the browser's: the way a keyboard
  // reaches every control. On the level's canvas, or with nothing focused,
  // they are the level's.
  function activatesControl(event) {
    if (event.code !== "Enter" && event.code !== "NumpadEnter" && event.code !== "Space") return false;
    if (event.ctrlKey || event.altKey || event.metaKey) return false;
    var focused = document.activeElement;
    return !!focused && !!focused.matches && focused.matches("button, a[href], input, select, textarea");
  }
  function onKeyDown(event) {
    if (event.isComposing || activatesControl(event)) return;
    if (event.altKey && (event.code === "Enter" || event.code === "NumpadEnter")) {
      if (!event.repeat) toggleFullscreen();
      event.preventDefault();
      return;
    }
    var state = function(name) { return event.getModifierState && event.getModifierState(name); };
    var flags = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (state("NumLock") ? 4 : 0) |
                (event.metaKey ? 8 : 0) | (event.shiftKey ? 16 : 0) | (state("AltGraph") ? 32 : 0);
    if (press(event.code, event.key, flags)) event.preventDefault();
  }
  window.addEventListener("keydown", onKeyDown, true);
  Module.pelmoraKeyListener = onKeyDown;
  Module.pelmoraPress = function(code, key) { return press(code, key, 0); };
});

EM_JS(void, pelmora_keys_stop, (), {
  if (Module.pelmoraKeyListener)
    window.removeEventListener("keydown", Module.pelmoraKeyListener, true);
  Module.pelmoraKeyListener = null;
  Module.pelmoraPress = null;
});

}  // namespace

// Called by the page for each key press; true when the key meant something
// to the PC (the page then keeps it from the browser).
extern "C" EMSCRIPTEN_KEEPALIVE int pelmora_key(int flags) {
  using namespace pelmora;
  if (!key_target) return 0;
  key_fields[kFieldSize - 1] = key_fields[2 * kFieldSize - 1] = 0;
  const BrowserKey press{
      .code = key_fields,
      .key = key_fields + kFieldSize,
      .modifiers = {.shift = (flags & kShift) != 0,
                    .ctrl = (flags & kCtrl) != 0,
                    .alt = (flags & kAlt) != 0,
                    .alt_graph = (flags & kAltGraph) != 0,
                    .num_lock = (flags & kNumLock) != 0},
      .meta = (flags & kMeta) != 0};
  keystrokes.clear();
  switch (KeystrokesForBrowserKey(press, keystrokes)) {
    case KeyMeaning::kNothing:
      return 0;
    case KeyMeaning::kBreak:
      key_target->Break();
      break;
    case KeyMeaning::kKeystrokes:
      for (const Keystroke& keystroke : keystrokes) key_target->Push(keystroke);
      break;
  }
  WakeKeyWait();
  return 1;
}

namespace pelmora {

void ListenForKeys(KeyTarget& target) {
  if (!key_target) pelmora_keys_listen(key_fields, kFieldSize);
  key_target = &target;
}

void StopListeningForKeys() {
  if (key_target) pelmora_keys_stop();
  key_target = nullptr;
}

}  // namespace pelmora
