// A pupil who plays a level from what the page says for assistive
// technology, in any browser: the screen's words beside the canvas tell
// when a page waits for Enter, and the problem's picture in words gives the
// answer. A browser is reached through a driver of two calls:
//   evaluate(fn, arg)  runs fn(arg) in the page and gives its result
//   press(key)         a key: "Enter" or a digit "0".."9"
// so that Playwright, Puppeteer and WebDriver all serve.
import { TRACE } from "./harness.mjs";

const COUNTS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"];
const PARTS = ["", "whole", "half", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"];

// "three-fifths" as [3, 5].
function fractionOf(words) {
  const m = /^([a-z]+)-([a-z]+?)(s)?$/.exec(words);
  if (!m) return null;
  const n = COUNTS.indexOf(m[1]);
  const d = m[2] === "halve" ? 2 : PARTS.indexOf(m[2]);
  return n > 0 && d > 1 ? [n, d] : null;
}

// The answer (numerator, denominator) to the problem that a picture's
// description poses, or null when the line is no such description.
export function answerFor(line) {
  let m = /^a row of (\d) blocks, (\d) of them red$/.exec(line);
  if (m) return [Number(m[2]), Number(m[1])];
  m = /^a (?:pentagon|square|hexagon) in (\d) sections, (\d) of them red$/.exec(line);
  if (m) return [Number(m[2]), Number(m[1])];
  m = /^the fraction ([a-z-]+)$/.exec(line);
  if (m) return fractionOf(m[1]);
  m = /^([a-z-]+) (plus|minus) ([a-z-]+)$/.exec(line);
  if (m) {
    const a = fractionOf(m[1]);
    const b = fractionOf(m[3]);
    if (!a || !b || a[1] !== b[1]) return null;
    return [m[2] === "plus" ? a[0] + b[0] : a[0] - b[0], a[1]];
  }
  return null;
}

// What the page shows now, in one look: what the level waits for, how many
// lines and keys it has read (from its trace), the screen's words and the
// words said last.
export function look(tracePath) {
  const canvas = document.getElementById("canvas");
  let trace = "";
  try {
    trace = Module.FS.readFile(tracePath, { encoding: "utf8" });
  } catch {}
  const count = (name) => trace.split("\n").filter((l) => l.split(" ")[1] === name).length;
  // A paragraph takes its words a moment after it comes in.
  const lines = (selector) => [...document.querySelectorAll(selector)].map((p) => p.dataset.text);
  return {
    address: location.href,
    waiting: (canvas && canvas.dataset.waiting) || "",
    lines: count("ReadLine"),
    keys: count("ReadKey"),
    words: lines("#screen-words p"),
    news: (document.getElementById("screen-words").dataset.news || "").split("\n").filter(Boolean),
    // Every line has taken its words.
    settled: [...document.querySelectorAll("#screen-words p")].every((p) => p.textContent === p.dataset.text),
    sound: window.Module && Module.pelmoraSpeaker && Module.pelmoraSpeaker.context
      ? Module.pelmoraSpeaker.context.state : "none",
  };
}

// Waits until the level waits and has read `lines` lines and `keys` keys,
// and its words have come.
// With `settled` false it does not wait for the words to have come.
export async function waitForRead(driver, { lines, keys, settled = true }, timeout = 90000) {
  const started = Date.now();
  for (;;) {
    // A page still coming in has no place to look yet.
    const seen = await driver.evaluate(look, TRACE).catch(() => ({}));
    if (seen.waiting && (seen.settled || !settled) && seen.lines === lines && seen.keys === keys) return seen;
    if (Date.now() - started > timeout)
      throw new Error(`waited in vain for ${lines} lines and ${keys} keys read: ${JSON.stringify(seen)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Waits until the words said last hold `text`.
export async function waitForNews(driver, text, timeout = 10000) {
  const started = Date.now();
  for (;;) {
    const seen = await driver.evaluate(look, TRACE);
    if (seen.settled && seen.news.some((line) => line.includes(text))) return seen;
    if (Date.now() - started > timeout) throw new Error(`"${text}" was not said: ${JSON.stringify(seen.news)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Plays the level open in the page from its title to its score screen, and
// leaves it waiting there. With `wrongFirst` the first problem is answered
// with a wrong digit first, which must be said to be wrong. `atScreen(kind,
// seen)` is called at the title, the first lesson page, the first problem,
// the feedback, the praise of its right answer (with `praised`) and the
// score ("title", "lesson", "problem", "feedback", "praise", "score"). `lines` Enters may have been pressed already. Returns the score
// screen's look and the answers typed.
// With `praised`, each right answer must be said to be right.
export async function playToScore(driver, { wrongFirst = false, atScreen = async () => {}, lines = 0, praised = false } = {}) {
  let keys = 0;
  let problems = 0;
  const typed = [];
  for (;;) {
    const seen = await waitForRead(driver, { lines, keys });
    if (seen.words.includes("Press <Enter> to exit:")) {
      await atScreen("score", seen);
      return { seen, typed, problems };
    }
    if (seen.waiting === "line") {
      if (lines === 0) await atScreen("title", seen);
      if (lines === 1) await atScreen("lesson", seen);
      await driver.press("Enter");
      ++lines;
      continue;
    }
    const answers = seen.words.map(answerFor).filter(Boolean);
    if (answers.length !== 1) throw new Error(`the problem's words describe no one picture: ${JSON.stringify(seen.words)}`);
    const [n, d] = answers[0];
    if (problems === 0) await atScreen("problem", seen);
    if (problems === 0 && wrongFirst) {
      await driver.press(String((n + 1) % 10));
      ++keys;
      await waitForRead(driver, { lines, keys });
      await atScreen("feedback", await waitForNews(driver, "Sorry...try again"));
    }
    await driver.press(String(n));
    await driver.press(String(d));
    if (praised) {
      const praise = await waitForNews(driver, "Great Job!!!");
      if (problems === 0) await atScreen("praise", praise);
    }
    keys += 2;
    typed.push(n, d);
    ++problems;
  }
}
