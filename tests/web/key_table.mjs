// The same keys give the same PC codes in the browser and on the desktop:
// one line of keys typed at Level 1's title prompt, in Chromium through
// Playwright and in the desktop program on a private X server through
// xdotool; both levels' traces must show the same codes. The expected codes
// of a few keys are checked too, so that both cannot be wrong alike.
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { check, runTest, skipWithoutTools, snapshot, traceLines, TRACE, waitForRead, withBrowser } from "./harness.mjs";
import { onPath } from "../../web/sizes.mjs";

skipWithoutTools();
const [site, desktopProgram] = process.argv.slice(2);

// Each key as Playwright names it (KeyboardEvent.code) and as xdotool does
// (an X keysym), with the codes of a PC's BIOS where the test knows them.
// Tab is not among them: in the page it moves the focus (page_keys.mjs).
const KEYS = [
  { browser: "Escape", x: "Escape", codes: [27] },
  { browser: "Backspace", x: "BackSpace", codes: [8] },
  { browser: "F1", x: "F1", codes: [0, 59] },
  { browser: "F10", x: "F10", codes: [0, 68] },
  { browser: "F9", x: "F9", codes: [0, 67] },
  { browser: "ArrowUp", x: "Up", codes: [0, 72] },
  { browser: "ArrowDown", x: "Down" },
  { browser: "ArrowLeft", x: "Left" },
  { browser: "ArrowRight", x: "Right" },
  { browser: "Home", x: "Home" },
  { browser: "End", x: "End" },
  { browser: "PageUp", x: "Prior", codes: [0, 73] },
  { browser: "PageDown", x: "Next" },
  { browser: "Insert", x: "Insert" },
  { browser: "Delete", x: "Delete", codes: [0, 83] },
  { browser: "Numpad7", x: "KP_Home", codes: [0, 71] },
  { browser: "KeyA", x: "a", codes: [97] },
  { browser: "Shift+KeyB", x: "shift+b", codes: [66] },
  { browser: "Digit7", x: "7", codes: [55] },
  { browser: "Space", x: "space", codes: [32] },
  { browser: "Minus", x: "minus", codes: [45] },
  { browser: "Control+KeyC", x: "ctrl+c", codes: [3] },
  { browser: "Control+KeyZ", x: "ctrl+z", codes: [26] },
  { browser: "Alt+KeyX", x: "alt+x", codes: [0, 45] },
  { browser: "Alt+KeyA", x: "alt+a", codes: [0, 30] },
  { browser: "Shift+Alt+KeyB", x: "shift+alt+b", codes: [0, 48] },
  { browser: "Alt+Digit1", x: "alt+1", codes: [0, 120] },
  { browser: "Alt+Minus", x: "alt+minus", codes: [0, 130] },
  { browser: "Alt+Equal", x: "alt+equal", codes: [0, 131] },
  { browser: "Shift+F1", x: "shift+F1", codes: [0, 84] },
  { browser: "Control+F2", x: "ctrl+F2", codes: [0, 95] },
  { browser: "Alt+F12", x: "alt+F12", codes: [] },
  { browser: "Control+Enter", x: "ctrl+Return", codes: [10] },
  { browser: "Control+Backspace", x: "ctrl+BackSpace", codes: [127] },
  { browser: "Control+ArrowLeft", x: "ctrl+Left", codes: [0, 115] },
  { browser: "Control+PageDown", x: "ctrl+Next", codes: [0, 118] },
  { browser: "Control+Digit2", x: "ctrl+2", codes: [0, 3] },
  { browser: "Control+Digit6", x: "ctrl+6", codes: [30] },
  { browser: "Control+BracketRight", x: "ctrl+bracketright", codes: [29] },
  { browser: "Control+Backslash", x: "ctrl+backslash", codes: [28] },
  { browser: "Control+Space", x: "ctrl+space", codes: [32] },
  { browser: "Control+Digit1", x: "ctrl+1", codes: [] },
  { browser: "Alt+Semicolon", x: "alt+semicolon", codes: [] },
  { browser: "Alt+Escape", x: "alt+Escape", codes: [] },
  { browser: "Quote", x: "apostrophe", codes: [39] },
  { browser: "Shift+Digit1", x: "shift+1", codes: [33] },
];

function lineOf(trace) {
  const line = traceLines(trace).find((l) => l.name === "ReadLine");
  return line ? line.text : null;
}

async function browserCodes() {
  let codes;
  await withBrowser(site, {}, async (page, url) => {
    await page.goto(`${url}play.html?level=1&PELMORA_SOUND=off&PELMORA_TRACE=${TRACE}`);
    await waitForRead(page, { lines: 0, keys: 0 });
    for (const key of KEYS) await page.keyboard.press(key.browser);
    await page.keyboard.press("Enter");
    await page.waitForFunction(
      (file) => Module.FS.readFile(file, { encoding: "utf8" }).includes(" ReadLine -> "),
      TRACE, { timeout: 20000 });
    codes = lineOf((await snapshot(page)).trace);
  });
  return codes;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function waitFor(condition, what, ms = 20000) {
  const end = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > end) throw new Error(`no ${what} in ${ms / 1000} s`);
    await sleep(50);
  }
}

// Every process this test starts ends with it, however it ends: a failure
// elsewhere ends the test at once (runTest), before the finally that would
// stop them has run.
const started = new Set();
process.on("exit", () => {
  for (const child of started) if (child.exitCode === null && child.signalCode === null) child.kill("SIGKILL");
});
function startOwn(command, args, options) {
  const child = spawn(command, args, options);
  started.add(child);
  child.once("exit", () => started.delete(child));
  return child;
}

// Ends a process we started: SIGTERM, and SIGKILL if it is still there
// after five seconds.
async function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGTERM");
  const timer = setTimeout(() => child.kill("SIGKILL"), 5000);
  await ended;
  clearTimeout(timer);
}

// A private X server: Xvfb picks a free display and writes its number.
async function startXvfb() {
  const server = startOwn("Xvfb", ["-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  let number = "";
  server.stdio[3].on("data", (chunk) => (number += chunk));
  await waitFor(() => number.includes("\n"), "display from Xvfb");
  return { server, display: `:${number.trim()}` };
}

async function desktopCodes() {
  const dir = mkdtempSync(path.join(tmpdir(), "pelmora-keys-"));
  const trace = path.join(dir, "trace");
  const { server, display } = await startXvfb();
  const env = { ...process.env, DISPLAY: display, SDL_AUDIODRIVER: "dummy", PELMORA_TRACE: trace,
    PELMORA_WINDOW: "window", PELMORA_SOUND: "off" };
  for (const name of Object.keys(env)) if (name === "WAYLAND_DISPLAY") delete env[name];
  const program = startOwn(desktopProgram, [], { env, stdio: "ignore" });
  const read = () => {
    try {
      return readFileSync(trace, "utf8");
    } catch {
      return "";
    }
  };
  try {
    await waitFor(() => read().includes('"Press <Enter> to continue:"'), "title prompt on the desktop");
    const typed = spawnSync("xdotool", ["key", "--delay", "40", ...KEYS.map((k) => k.x), "Return"], {
      env, stdio: "inherit",
    });
    check(typed.status === 0, "xdotool could not type");
    await waitFor(() => read().includes(" ReadLine -> "), "line taken on the desktop");
    return lineOf(read());
  } finally {
    // The program first, while its display is still there to leave.
    await stop(program);
    await stop(server);
    rmSync(dir, { recursive: true, force: true });
  }
}

runTest("the key table in the browser and on the desktop", async () => {
  check(onPath("Xvfb") && onPath("xdotool"), "Xvfb and xdotool are needed (Debian packages xvfb, xdotool)");
  // Both to their end, so that each stops what it started, before either's
  // failure is told.
  const [browserRun, desktopRun] = await Promise.allSettled([browserCodes(), desktopCodes()]);
  for (const run of [browserRun, desktopRun]) if (run.status === "rejected") throw run.reason;
  const [browser, desktop] = [browserRun.value, desktopRun.value];
  check(browser !== null && desktop !== null, "a line was taken in both");
  console.log(`codes: ${browser.join(" ")}`);
  check(JSON.stringify(browser) === JSON.stringify(desktop),
    `the browser gave ${JSON.stringify(browser)}, the desktop ${JSON.stringify(desktop)}`);
  // Every key's codes in turn, where the test knows them.
  let at = 0;
  for (const key of KEYS) {
    const width = key.codes ? key.codes.length : browser[at] === 0 ? 2 : 1;
    const got = browser.slice(at, at + width);
    if (key.codes)
      check(JSON.stringify(got) === JSON.stringify(key.codes), `${key.browser} gave ${got}, not ${key.codes}`);
    at += width;
  }
  check(at === browser.length, `the line holds ${browser.length - at} codes more than the keys typed`);
});
