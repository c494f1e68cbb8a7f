// The page's sound rests, in Chromium: after the chime and five seconds of
// silence the audio context is suspended, the next tone (a buzz) runs it
// again, at once, and muting with the Sound button suspends it whatever
// plays. The level's timing does not change: the buzz after a rest lasts
// as long on the level's clock as the one before it, to the tick. Prints how long the
// context took to run again for that tone.
import { check, runTest, skipWithoutTools, snapshot, TRACE, traceLines, withBrowser } from "./harness.mjs";
import { answerFor, look, waitForRead } from "./pupil.mjs";

skipWithoutTools();
const site = process.argv[2];

// Notes each tone the page asks for and each change of the context's
// state, with the page's time.
function listen() {
  const speaker = Module.pelmoraSpeaker;
  window.heard = [];
  const note = (what) => window.heard.push({ what, at: performance.now(), state: speaker.context.state });
  const tone = speaker.tone;
  speaker.tone = (hertz) => {
    tone(hertz);
    note(hertz > 0 ? "tone" : "silence");
  };
  speaker.context.addEventListener("statechange", () => note(speaker.context.state));
}

const heard = (page) => page.evaluate(() => window.heard);

// The lengths of the buzzes (ToneOn 120 to the next ToneOff) on the level's
// clock, in hundredths.
function buzzes(trace) {
  const lengths = [];
  let on = null;
  for (const line of trace.split("\n")) {
    const [clock, name, hertz] = line.split(" ");
    if (name === "ToneOn") on = hertz === "120" ? Number(clock) : null;
    if (name === "ToneOff" && on !== null) {
      lengths.push(Number(clock) - on);
      on = null;
    }
  }
  return lengths;
}

runTest("the sound rests", async () => {
  const options = { args: ["--autoplay-policy=document-user-activation-required"] };
  await withBrowser(site, options, async (page, url) => {
    const driver = { evaluate: (fn, arg) => page.evaluate(fn, arg) };
    await page.goto(`${url}play.html?level=1&PELMORA_TRACE=${TRACE}`);
    await waitForRead(driver, { lines: 0, keys: 0 });
    for (let lines = 1; lines <= 4; ++lines) {
      await page.keyboard.press("Enter");
      await waitForRead(driver, { lines, keys: 0 });
    }
    await page.evaluate(listen);
    const problem = async () => (await page.evaluate(look, TRACE)).words.map(answerFor).find(Boolean);

    // A buzz, then the chime, then silence.
    let [n, d] = await problem();
    await page.keyboard.press(`Digit${(n + 1) % 10}`);
    await waitForRead(driver, { lines: 4, keys: 1 });
    await page.keyboard.press(`Digit${n}`);
    await page.keyboard.press(`Digit${d}`);
    await waitForRead(driver, { lines: 4, keys: 3 });
    let events = await heard(page);
    const silent = events.filter((e) => e.what === "silence").pop();
    check(events.every((e) => e.what !== "suspended"), `the sound rested while it played: ${JSON.stringify(events)}`);
    await page.waitForTimeout(Math.max(0, silent.at + 4000 - (await page.evaluate(() => performance.now()))));
    check((await page.evaluate(look, TRACE)).sound === "running", "the sound rested before 5 s of silence");
    await page.waitForFunction(() => Module.pelmoraSpeaker.context.state === "suspended", null, { timeout: 4000 });
    events = await heard(page);
    const rest = events.find((e) => e.what === "suspended");
    check(rest.at - silent.at >= 4900 && rest.at - silent.at < 7000,
      `the sound rested ${Math.round(rest.at - silent.at)} ms after the chime`);

    // The next tone wakes it.
    [n, d] = await problem();
    await page.keyboard.press(`Digit${(n + 1) % 10}`);
    await page.waitForFunction(() => Module.pelmoraSpeaker.context.state === "running", null, { timeout: 2000 });
    events = await heard(page);
    const tone = events.filter((e) => e.what === "tone").pop();
    const woke = events.filter((e) => e.what === "running").pop();
    check(tone.state === "suspended" && woke.at >= tone.at, `the buzz after the rest: ${JSON.stringify(events.slice(-3))}`);
    console.log(`the context ran again ${(woke.at - tone.at).toFixed(1)} ms after the tone was asked for`);
    await waitForRead(driver, { lines: 4, keys: 4 });
    const lengths = buzzes((await snapshot(page)).trace);
    // A tone turned on after a key starts anywhere in a clock tick, so a
    // buzz lasts 9 or 10 ticks: the two agree to the tick.
    check(lengths.length === 2 && Math.abs(lengths[0] - lengths[1]) <= 6, `the buzzes lasted ${lengths} hundredths`);

    // Muted, it rests at once, and a tone does not wake it.
    await page.click("#sound");
    await page.waitForFunction(() => Module.pelmoraSpeaker.context.state === "suspended", null, { timeout: 1000 });
    await page.keyboard.press(`Digit${(n + 1) % 10}`);
    await waitForRead(driver, { lines: 4, keys: 5 });
    const last = (await heard(page)).slice(-3);
    check(last.every((e) => e.what !== "running") && (await page.evaluate(look, TRACE)).sound === "suspended",
      `a muted buzz woke the sound: ${JSON.stringify(last)}`);
  });
});
