// The page's backend against its contract (platform/src/backend.h): the
// cases of contract_cases.h that apply to a page, one after the other, on
// this program's page (contract.html), with what only a page has around
// them: a canvas to take away, keys and Ctrl+Break typed at the page by the
// browser's driver (tests/web/backend_contract.mjs), the speaker heard in
// its WebAudio graph. A case asks the driver on the page for what it needs
// typed; it never knows when that is done, so it waits for what comes of
// it. Each fault is one line, each case's end another (and what was
// measured a "note:" line); the last line says how many, and the status is
// 0 only when there were none.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "backend.h"
#include "contract_cases.h"
#include "speaker_sound.h"

namespace {

using namespace pelmora;
using namespace pelmora::contract;

// The page's side (contract.html): what the driver is asked to type, and
// the key presses the page itself saw, each before the backend's listener
// (whether that kept it from the browser is known once it has run).
EM_JS(void, contract_ask, (const char* keys), { Module.contractAsk(UTF8ToString(keys)); });
EM_JS(int, contract_keys_seen, (), { return Module.contractKeys.length; });
// The place of the first press of `code` from `from` on, or -1.
EM_JS(int, contract_find_key, (int from, const char* code), {
  var keys = Module.contractKeys;
  var name = UTF8ToString(code);
  for (var i = from; i < keys.length; ++i)
    if (keys[i].code === name) return i;
  return -1;
});
EM_JS(int, contract_key_kept, (int at), { return Module.contractKeys[at].prevented ? 1 : 0; });
EM_JS(double, contract_millis_since_key, (int at), {
  return performance.now() - Module.contractKeys[at].at;
});

// The page without its canvas, and with it again.
EM_JS(void, contract_hide_canvas, (int hidden), {
  if (hidden) {
    Module.contractCanvas = Module.canvas;
    Module.canvas = null;
  } else {
    Module.canvas = Module.contractCanvas;
  }
});

// What of the backend is still there on the page: its screen, its key
// listener, its speaker.
EM_JS(int, contract_left_open, (), {
  return (Module.pelmoraScreen ? 1 : 0) | (Module.pelmoraKeyListener ? 2 : 0) |
         (Module.pelmoraSpeaker ? 4 : 0);
});

EM_JS(int, contract_sound_made, (), {
  var speaker = Module.pelmoraSpeaker;
  return speaker && speaker.context ? 1 : 0;
});
EM_JS(int, contract_sound_running, (), {
  var speaker = Module.pelmoraSpeaker;
  return speaker && speaker.context && speaker.context.state === "running" ? 1 : 0;
});

// An analyser on what the speaker gives the page's output, read every
// 10 ms: each read takes the last 2048 samples (over 40 ms), so that no
// stretch of the tone goes unheard.
EM_JS(void, contract_listen, (), {
  var speaker = Module.pelmoraSpeaker;
  var analyser = speaker.context.createAnalyser();
  analyser.fftSize = 2048;
  speaker.volume.connect(analyser);
  var samples = new Float32Array(analyser.fftSize);
  var ear = { loudest: 0 };
  ear.now = function() {
    analyser.getFloatTimeDomainData(samples);
    var most = 0;
    for (var i = 0; i < samples.length; ++i) most = Math.max(most, Math.abs(samples[i]));
    ear.loudest = Math.max(ear.loudest, most);
    return most;
  };
  ear.timer = setInterval(ear.now, 10);
  ear.stop = function() {
    clearInterval(ear.timer);
    speaker.volume.disconnect(analyser);
  };
  Module.contractEar = ear;
});
EM_JS(double, contract_loudest, (), { return Module.contractEar.loudest; });
EM_JS(double, contract_loudness, (), { return Module.contractEar.now(); });
EM_JS(void, contract_stop_listening, (), {
  if (Module.contractEar) Module.contractEar.stop();
  Module.contractEar = null;
});

// For what comes of the driver's keys: long, as a busy machine's browser
// and driver may be slow, and returning as soon as it comes.
constexpr std::int64_t kDriverMillis = 60000;
// A wait that the user's leaving ends returns this soon after the key.
constexpr double kLeftAtOnceMillis = 5000;

// Waits, without the backend, until `done` or `millis` have passed;
// whether it came.
bool WaitFor(const std::function<bool()>& done, std::int64_t millis = kDriverMillis) {
  const std::int64_t end = SteadyMillis() + millis;
  while (!done()) {
    if (SteadyMillis() > end) return false;
    emscripten_sleep(20);
  }
  return true;
}

// Asks the driver for one key (its KeyboardEvent.code) and waits until the
// page has had it; the place of its press among those the page saw, or -1.
int TypedAtThePage(const char* key, const char* code, Faults& faults) {
  const int from = contract_keys_seen();
  contract_ask(key);
  int at = -1;
  if (!WaitFor([&] { return (at = contract_find_key(from, code)) >= 0; }))
    faults << "the page never had the " << key << " asked for\n";
  return at;
}

std::string NamesOfOpen(int open) {
  std::string names;
  for (const auto& [bit, name] : {std::pair{1, "its screen"}, {2, "its key listener"}, {4, "its speaker"}})
    if (open & bit) names += names.empty() ? name : std::string(", ") + name;
  return names;
}

// After the backend is closed, or never opened: nothing of it is left on
// the page, and a key typed at the page reaches neither it nor its buffer.
void NothingLeftListening(KeyBuffer& keys, const char* after, Faults& faults) {
  if (const int open = contract_left_open()) faults << after << " left " << NamesOfOpen(open) << "\n";
  const int at = TypedAtThePage("x", "KeyX", faults);
  if (at < 0) return;
  if (!keys.Empty()) faults << "a key typed after " << after << " reached the key buffer\n";
  if (contract_key_kept(at)) faults << "a key typed after " << after << " was kept from the browser\n";
}

struct Made {
  Settings settings;
  Frame frame;
  KeyBuffer keys;
  std::unique_ptr<Backend> backend;
  Subject AsSubject() { return {*backend, keys, settings, false}; }
};

// The page's backend as the core makes it (machine.cpp), for a 640x480
// screen, opened unless told otherwise.
std::unique_ptr<Made> Make(Faults& faults, bool sound = true, bool open = true) {
  auto m = std::make_unique<Made>();
  m->settings.fullscreen = false;
  m->settings.sound = sound;
  m->frame.width = 640;
  m->frame.height = 480;
  m->frame.pixels.assign(640 * 480, 0);
  m->backend = MakeDisplayBackend(m->settings, m->frame, m->keys);
  std::string why;
  if (open && !m->backend->OpenScreen(why)) faults << "OpenScreen: " << why << "\n";
  return m;
}

void OpensItsScreenAndClosesItLeavingNothingListening(Faults& faults) {
  auto m = Make(faults);
  OpensItsScreenAndClosesIt(m->AsSubject(), faults);
  NothingLeftListening(m->keys, "CloseScreen", faults);
  WithoutAScreenNoKeystrokeIsWaitedFor(*m->backend, faults);
}

void WithoutACanvasOpenScreenSaysWhyLeavingNothingOpen(Faults& faults) {
  contract_hide_canvas(1);
  auto m = Make(faults, true, false);
  WithoutADisplayOpenScreenSaysWhy(*m->backend, faults);
  NothingLeftListening(m->keys, "an OpenScreen that failed", faults);
  WithoutAScreenNoKeystrokeIsWaitedFor(*m->backend, faults);
  contract_hide_canvas(0);
}

void TheClockNeverRunsBackAndSleepsLast(Faults& faults) {
  auto m = Make(faults);
  TheClockNeverRunsBackAndSleepsLastUntilTheirTime(m->AsSubject(), faults);
  m->backend->CloseScreen();
}

void ChargedDrawingTakesItsTime(Faults& faults) {
  auto m = Make(faults);
  ChargedDrawingTakesItsTimeOnTheClock(m->AsSubject(), faults);
  m->backend->CloseScreen();
}

void KeysTypedAtThePageComeThrough(Faults& faults) {
  auto m = Make(faults);
  contract_ask("a Enter");
  KeystrokesComeThroughTheKeyBuffer(m->AsSubject(), faults);
  m->backend->CloseScreen();
}

// The page may make sound only after the user did something: a key is
// typed first, as a pupil's first key at the title. With the sound on,
// the speaker then sounds the tone and is quiet once it stops; with it
// off, nothing sounds.
void ToneSoundsOnlyWhenTheSettingAllows(bool sound, Faults& faults) {
  auto m = Make(faults, sound);
  if (TypedAtThePage("x", "KeyX", faults) < 0) return;
  int code;
  while (m->keys.TakeCode(code)) {
  }
  // Where the page made its sound, it is given the time to start either
  // way, so that silence with the sound off is not the sound still coming.
  const bool made = contract_sound_made();
  if ((sound || made) && !WaitFor([] { return contract_sound_running() != 0; }) && sound)
    faults << "the page's sound did not start after a key\n";
  if (made) contract_listen();
  ToneReturnsAtOnce(m->AsSubject(), faults);
  if (made) std::printf("note: the loudest sample with the sound %s: %.3f\n", sound ? "on" : "off", contract_loudest());
  if (sound && made) {
    // The square wave's peaks at the speaker's level, less a little for
    // its band limit.
    if (contract_loudest() < kSpeakerLevel * 0.8)
      faults << "a tone sounded no louder than " << contract_loudest() << "\n";
    if (!WaitFor([] { return contract_loudness() < 0.001; }, 10000))
      faults << "still sounding after Tone(0): " << contract_loudness() << "\n";
  } else if (made && contract_loudest() > 0.001) {
    faults << "PELMORA_SOUND off still sounded: " << contract_loudest() << "\n";
  }
  contract_stop_listening();
  m->backend->CloseScreen();
}

// Ctrl+Break typed during each long wait ends it at once, and every wait
// after it.
void CtrlBreakEndsTheWait(Wait wait, Faults& faults) {
  auto m = Make(faults);
  const Subject s = m->AsSubject();
  const int from = contract_keys_seen();
  contract_ask("Ctrl+Pause");
  LeavingEndsTheWait(s, wait, faults);
  if (const int at = contract_find_key(from, "Pause"); at < 0) {
    faults << NameOf(wait) << " returned before Ctrl+Break was typed\n";
  } else {
    const double late = contract_millis_since_key(at);
    std::printf("note: %s returned %.1f ms after Ctrl+Break\n", NameOf(wait), late);
    if (late > kLeftAtOnceMillis) faults << NameOf(wait) << " returned " << late << " ms after Ctrl+Break\n";
  }
  EveryWaitReturnsAtOnceWhenEnded(s, faults);
  m->backend->CloseScreen();
}

int cases = 0;
int failed = 0;
int faults_seen = 0;

void Case(const std::string& name, const std::function<void(Faults&)>& body) {
  std::ostringstream faults;
  body(faults);
  std::istringstream said(faults.str());
  bool fine = true;
  for (std::string line; std::getline(said, line);) {
    std::printf("fault: %s: %s\n", name.c_str(), line.c_str());
    fine = false;
    ++faults_seen;
  }
  ++cases;
  if (!fine) ++failed;
  std::printf("case %s: %s\n", name.c_str(), fine ? "passed" : "FAILED");
}

}  // namespace

int main() {
  Case("OpensItsScreenAndClosesItLeavingNothingListening", OpensItsScreenAndClosesItLeavingNothingListening);
  Case("WithoutACanvasOpenScreenSaysWhyLeavingNothingOpen", WithoutACanvasOpenScreenSaysWhyLeavingNothingOpen);
  Case("TheClockNeverRunsBackAndSleepsLastUntilTheirTime", TheClockNeverRunsBackAndSleepsLast);
  Case("ChargedDrawingTakesItsTimeOnTheClock", ChargedDrawingTakesItsTime);
  Case("KeystrokesTypedAtThePageComeThroughTheKeyBuffer", KeysTypedAtThePageComeThrough);
  Case("ToneReturnsAtOnceAndSoundsWithTheSoundOn", [](Faults& f) { ToneSoundsOnlyWhenTheSettingAllows(true, f); });
  Case("ToneReturnsAtOnceAndIsSilentWithTheSoundOff", [](Faults& f) { ToneSoundsOnlyWhenTheSettingAllows(false, f); });
  for (const Wait wait : kEveryWait)
    Case(std::string("CtrlBreakEnds") + NameOf(wait) + "AndEveryWaitAfter",
         [wait](Faults& f) { CtrlBreakEndsTheWait(wait, f); });
  std::printf("backend contract: %d cases, %d failed, %d faults\n", cases, failed, faults_seen);
  std::fflush(stdout);
  std::exit(failed ? 1 : 0);
}
