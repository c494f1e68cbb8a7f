// The on-screen keypad on a touch screen: its keys are large, it shows the
// keys the level waits for (Enter at a prompt, the digits in an answer
// slot), tapping them turns the pages and answers a problem just as the
// keyboard does (a wrong digit included), and the first tap starts the
// sound, whose tones are a square wave ramped over 1.5 ms. Chromium runs
// with the autoplay rule of a browser that wants a gesture first (as a
// tablet's does); headless it would otherwise play without one. Neither
// the page nor the browser may warn.
import {
  check, runTest, skipWithoutTools, snapshot, textOf, TRACE, traceLines, waitForRead, withBrowser,
} from "./harness.mjs";
import { countBlocks } from "./level1_screen.mjs";

skipWithoutTools();
const site = process.argv[2];

// Notes what the page asks of WebAudio: the contexts made, the oscillators'
// types and every value set or ramped to on their frequencies and gains,
// with the time it is for.
function listenToAudio() {
  const heard = { contexts: 0, oscillators: [], events: [] };
  window.heardAudio = heard;
  const Context = window.AudioContext;
  if (!Context) return;
  window.AudioContext = class extends Context {
    constructor(...args) {
      super(...args);
      ++heard.contexts;
    }
  };
  const tag = (param, kind) => {
    param.heardKind = kind;
    return param;
  };
  const createOscillator = BaseAudioContext.prototype.createOscillator;
  BaseAudioContext.prototype.createOscillator = function () {
    const oscillator = createOscillator.call(this);
    tag(oscillator.frequency, "frequency");
    heard.oscillators.push(oscillator);
    return oscillator;
  };
  const createGain = BaseAudioContext.prototype.createGain;
  BaseAudioContext.prototype.createGain = function () {
    const gain = createGain.call(this);
    tag(gain.gain, "gain");
    return gain;
  };
  for (const method of ["setValueAtTime", "linearRampToValueAtTime"]) {
    const original = AudioParam.prototype[method];
    AudioParam.prototype[method] = function (value, time) {
      if (this.heardKind) heard.events.push({ method, kind: this.heardKind, value, time });
      return original.call(this, value, time);
    };
  }
}

// Which keys of the keypad stand out, by the ring drawn around them.
async function emphasised(page) {
  return page.$$eval("#keypad button", (buttons) =>
    buttons.filter((b) => getComputedStyle(b).boxShadow !== "none").map((b) => b.textContent.trim()).join(" "));
}

async function heard(page) {
  return page.evaluate(() => ({
    state: window.Module && Module.pelmoraSpeaker && Module.pelmoraSpeaker.context
      ? Module.pelmoraSpeaker.context.state : "none",
    contexts: window.heardAudio.contexts,
    types: window.heardAudio.oscillators.map((o) => o.type),
    events: window.heardAudio.events,
  }));
}

runTest("the keypad on a touch screen", async () => {
  const options = {
    viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true, noWarnings: true,
    args: ["--autoplay-policy=document-user-activation-required"],
  };
  await withBrowser(site, options, async (page, url) => {
    await page.addInitScript(listenToAudio);
    await page.goto(`${url}play.html?level=1&PELMORA_TRACE=${TRACE}`);
    await waitForRead(page, { lines: 0, keys: 0 });

    const canvas = await page.locator("#canvas").boundingBox();
    const keys = await page.$$eval("#keypad button", (buttons) =>
      buttons.map((b) => {
        const r = b.getBoundingClientRect();
        return { label: b.textContent.trim(), x: r.x, y: r.y, width: r.width, height: r.height };
      }),
    );
    check(JSON.stringify(keys.map((k) => k.label)) ===
      JSON.stringify(["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Enter"]),
      `the keypad has the keys ${keys.map((k) => k.label)}`);
    for (const k of keys) {
      // 56 CSS pixels: about 1.5 cm, room for a child's fingertip.
      check(k.width >= 56 && k.height >= 56, `the key ${k.label} is ${k.width} x ${k.height}`);
      check(k.y >= canvas.y + canvas.height && k.y + k.height <= 768,
        `the key ${k.label} is under the screen, in the window`);
    }
    check((await heard(page)).contexts === 0, "sound was started before the pupil did anything");
    check((await emphasised(page)) === "Enter", `at the title the keypad shows ${await emphasised(page)}`);

    const tap = (key) => page.tap(`#keypad button[data-key="${key}"]`);
    await tap("Enter");
    await waitForRead(page, { lines: 1, keys: 0 });
    const first = await heard(page);
    check(first.contexts === 1 && first.state === "running", `after the first tap the sound is ${first.state}`);
    for (let lines = 2; lines <= 4; ++lines) {
      await tap("Enter");
      await waitForRead(page, { lines, keys: 0 });
    }
    const audio = await heard(page);
    check(audio.contexts === 1 && audio.types.every((t) => t === "square"),
      `after four taps: ${audio.contexts} sound contexts, oscillators ${audio.types}`);
    check((await emphasised(page)) === "1 2 3 4 5 6 7 8 9 0",
      `in the answer slot the keypad shows ${await emphasised(page)}`);

    const { red, yellow } = countBlocks(await snapshot(page));
    check(red >= 1 && yellow >= 1, `the first problem shows ${red} red and ${yellow} yellow blocks`);
    const wrong = (red % 8) + 1;
    await tap(String(wrong));
    await waitForRead(page, { lines: 4, keys: 1 });
    await tap(String(red));
    await tap(String(red + yellow));
    await waitForRead(page, { lines: 4, keys: 3 });

    const trace = traceLines((await snapshot(page)).trace);
    const taken = trace.filter((l) => l.name === "ReadKey").map((l) => Number(l.rest.split("->")[1]));
    check(JSON.stringify(taken) === JSON.stringify([48 + wrong, 48 + red, 48 + red + yellow]),
      `the level took the keys ${taken}`);
    const texts = trace.filter((l) => l.name === "OutTextXY").map((l) => textOf(l.text));
    const sorry = texts.indexOf("Sorry...try again");
    const great = texts.indexOf("Great Job!!!");
    check(sorry >= 0 && great > sorry, "the wrong tap was answered with Sorry, the right ones with Great Job");

    // The buzz at 120 Hz, then the chime's two beeps at 820 Hz; the gain
    // opens and closes over 1.5 ms each time.
    const events = (await heard(page)).events;
    const pitches = events.filter((e) => e.kind === "frequency").map((e) => e.value);
    check(JSON.stringify(pitches) === JSON.stringify([120, 820, 820]), `the speaker played ${pitches}`);
    // Each ramp's length from the gain's value held just before it.
    const gains = events.filter((e) => e.kind === "gain");
    const ramps = gains
      .map((e, i) => ({ ...e, after: i > 0 ? e.time - gains[i - 1].time : NaN }))
      .filter((e) => e.method === "linearRampToValueAtTime");
    check(ramps.length === 6, `${ramps.length} ramps for three tones`);
    check(ramps.every((r, i) => r.value === (i % 2 ? 0 : 1)), "the ramps open and close in turn");
    check(ramps.every((r) => Math.abs(r.after - 0.0015) < 1e-6), `ramps of ${ramps.map((r) => r.after)} s`);
  });
});
