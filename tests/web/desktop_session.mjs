// A desktop of the test's own for the tests that meet the page as a screen
// reader does: a private X server, a D-Bus session with the accessibility
// bus (AT-SPI) on it, a browser showing its window there with its
// accessibility on, and Orca when asked. Everything is started by the test
// and ended with it; the site is served on this machine only. Where a piece
// cannot start, the test is skipped with the reason.
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { findOnPath, onPath } from "../../web/sizes.mjs";
import { findChromium } from "./harness.mjs";
import { needsEngine, skip, sleep, start, stop } from "./engine_drivers.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(path.join(root, "package.json"));
// The helpers every browser test shares, for the tests that take them from here.
export { skip, sleep, start, stop } from "./engine_drivers.mjs";

// The test runs inside a D-Bus session of its own (dbus-run-session), so
// that the accessibility bus, the browser and Orca meet nothing of the
// machine's. Returns false in the outer process, which has run the test.
export function inOwnSession() {
  if (process.env.PELMORA_OWN_SESSION === "1") return true;
  if (!onPath("dbus-run-session")) skip("dbus-run-session (Debian package dbus) is not installed");
  const run = spawnSync("dbus-run-session", ["--", process.execPath, ...process.argv.slice(1)], {
    stdio: "inherit",
    env: { ...process.env, PELMORA_OWN_SESSION: "1" },
  });
  process.exit(run.status === null ? 1 : run.status);
}

// Debian's Python, which has Debian's AT-SPI binding (another python3 may
// come first on the path).
export const PYTHON = existsSync("/usr/bin/python3") ? "/usr/bin/python3" : "python3";

const BUS_LAUNCHER = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"];

// What every such test needs, by engine; skips with the first thing missing.
export function needs({ engine, orca = false, python = false, keys = orca }) {
  if (!onPath("emcc")) skip("emcc (Debian package emscripten) is not installed");
  if (!onPath("Xvfb")) skip("Xvfb (Debian package xvfb) is not installed");
  if (!BUS_LAUNCHER.some(existsSync)) skip("at-spi-bus-launcher (Debian package at-spi2-core) is not installed");
  if (!onPath("gdbus")) skip("gdbus (Debian package libglib2.0-bin) is not installed");
  if (python) {
    const probe = spawnSync(PYTHON, ["-c", "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi"]);
    if (probe.status !== 0) skip("python3's AT-SPI binding (Debian package gir1.2-atspi-2.0, python3-gi) is not installed");
  }
  if (orca && !onPath("orca")) skip("orca (Debian package orca) is not installed");
  if (keys && !onPath("xdotool")) skip("xdotool (Debian package xdotool) is not installed");
  if (engine === "firefox") {
    needsEngine("firefox");
  } else if (engine === "chromium") {
    if (!findChromium()) skip("chromium (Debian package chromium) is not installed");
  } else {
    throw new Error(`no engine "${engine}": firefox or chromium`);
  }
}


// Waits for `ready()` to be true, polling; false after `millis`.
export async function until(ready, millis, every = 100) {
  const end = Date.now() + millis;
  for (;;) {
    if (await ready()) return true;
    if (Date.now() > end) return false;
    await sleep(every);
  }
}

// The desktop: X server, accessibility bus and a home of its own. `done()`
// ends what was started, newest first.
export async function startDesktop() {
  const folder = mkdtempSync(path.join(tmpdir(), "pelmora-a11y-"));
  const helpers = [];
  const home = path.join(folder, "home");
  const runtime = path.join(folder, "run");
  mkdirSync(home);
  mkdirSync(runtime, { mode: 0o700 });
  const done = async () => {
    while (helpers.length) {
      const helper = helpers.pop();
      await (helper.stop ? helper.stop() : stop(helper));
    }
    // Orca's speech server leaves on its own, later: it is ours by its pid
    // file in our runtime folder.
    const pids = path.join(runtime, "speech-dispatcher/pid");
    for (const name of existsSync(pids) ? readdirSync(pids) : []) {
      try {
        const pid = Number(readFileSync(path.join(pids, name), "utf8"));
        // Only while that process is still the speech server.
        if (readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("speech-dispatcher")) process.kill(pid, "SIGTERM");
      } catch {}
    }
    if (process.env.PELMORA_TEST_KEEP) console.log(`kept: ${folder}`);
    else rmSync(folder, { recursive: true, force: true });
  };
  // Skipped with what was started ended first.
  const skipHere = async (reason) => {
    await done();
    skip(reason);
  };
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  helpers.push(xvfb);
  let number = "";
  xvfb.stdio[3].on("data", (chunk) => (number += chunk));
  if (!(await until(() => number.includes("\n"), 10000, 50))) await skipHere("Xvfb did not start");
  const env = {
    ...process.env,
    DISPLAY: `:${number.trim()}`,
    HOME: home,
    XDG_RUNTIME_DIR: runtime,
    XDG_CONFIG_HOME: path.join(home, ".config"),
    XDG_DATA_HOME: path.join(home, ".local/share"),
    GNOME_ACCESSIBILITY: "1",
    NO_AT_BRIDGE: "0",
  };
  delete env.WAYLAND_DISPLAY;
  helpers.push(start(BUS_LAUNCHER.find(existsSync), ["--launch-immediately"], { env }));
  // Applications turn their accessibility on when the bus says it is.
  const enable = () => spawnSync("gdbus", ["call", "--session", "--dest", "org.a11y.Bus", "--object-path",
    "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled", "<true>"],
  { env, encoding: "utf8" }).status === 0;
  if (!(await until(enable, 10000, 200))) await skipHere("the accessibility bus (at-spi-bus-launcher) did not start");
  return { env, folder, helpers, done, skip: skipHere };
}

// Orca in its default settings (a fresh home), writing what it would say
// to its debug file. Its speech server (Speech Dispatcher) will not start
// without a sound server to play into: a PulseAudio of the test's own with
// a null sink, which no one hears. Orca refuses to start beside another
// Orca of the same user, anywhere on the machine. Resolves once it speaks.
export async function startOrca(desktop) {
  // Another test's Orca may be ending.
  const another = () => spawnSync("pgrep", ["-u", String(process.getuid()), "-x", "orca"]).status === 0;
  if (!(await until(() => !another(), 20000, 200)))
    await desktop.skip("another Orca of this user is running, and Orca runs once a user");
  if (!onPath("pulseaudio")) await desktop.skip("pulseaudio (Debian package pulseaudio) is not installed: Orca's speech server needs a sound server");
  if (!onPath("speech-dispatcher")) await desktop.skip("speech-dispatcher (Debian package speech-dispatcher) is not installed");
  const socket = path.join(desktop.folder, "pulse-native");
  desktop.helpers.push(start("pulseaudio", ["-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
    "-L", "module-null-sink", "-L", `module-native-protocol-unix socket=${socket} auth-anonymous=1`],
  { env: desktop.env }));
  if (!(await until(() => existsSync(socket), 10000))) await desktop.skip("PulseAudio did not start");
  desktop.env.PULSE_SERVER = `unix:${socket}`;
  // Orca writes its debug output a line at a time only to a terminal:
  // script(1) gives it one and writes each line on to the log at once.
  const log = path.join(desktop.folder, "orca.log");
  const orca = start("script", ["-q", "-f", "-e", "-c", "exec orca --debug-file /dev/tty", log], { env: desktop.env });
  desktop.helpers.push({ stop: async () => {
    const children = spawnSync("pgrep", ["-P", String(orca.pid)], { encoding: "utf8" }).stdout.split(/\s+/).filter(Boolean);
    await stop(orca);
    const alive = () => children.filter((pid) => existsSync(`/proc/${pid}`));
    for (const pid of alive()) {
      try {
        process.kill(Number(pid), "SIGTERM");
      } catch {}
    }
    await until(() => alive().length === 0, 5000);
  } });
  const speech = orcaSpeech(log);
  if (!(await until(() => speech().length > 0, 60000, 200))) await desktop.skip("Orca did not start (it said nothing)");
  return { log, speech };
}

// What Orca said, from its debug output: { at (ms since midnight, UTC,
// as the log's clock), text } a line.
export function orcaSpeech(log) {
  return () => {
    let text = "";
    try {
      text = readFileSync(log, "utf8");
    } catch {
      return [];
    }
    const said = [];
    // The words stand between quotes as they are, a voice's settings after.
    const line = /^(\d\d):(\d\d):(\d\d)\.(\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?: ?\{.*\})?$/gm;
    for (const m of text.replace(/\r/g, "").matchAll(line)) {
      const at = ((Number(m[1]) * 60 + Number(m[2])) * 60 + Number(m[3])) * 1000 + Number(`0.${m[4]}`) * 1000;
      said.push({ at, text: m[5] });
    }
    return said;
  };
}

// Now on the log's clock.
export function clockNow() {
  const now = new Date();
  return ((now.getUTCHours() * 60 + now.getUTCMinutes()) * 60 + now.getUTCSeconds()) * 1000 + now.getUTCMilliseconds();
}

// The keyboard's focus on the browser's window: there is no window
// manager to give it.
export function focusWindow(desktop, title) {
  const run = spawnSync("xdotool", ["search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"],
    { env: desktop.env, encoding: "utf8", timeout: 30000 });
  if (run.status !== 0) throw new Error(`no window "${title}" to focus: ${run.stderr}`);
}

// A key pressed on the X server, as a keyboard does: Orca hears it before
// the browser.
export function pressKey(desktop, key) {
  const run = spawnSync("xdotool", ["key", "--clearmodifiers", key], { env: desktop.env, encoding: "utf8" });
  if (run.status !== 0) throw new Error(`xdotool key ${key}: ${run.stderr}`);
}

// The browser's window on the desktop, with the page driven by Puppeteer
// (Firefox, over WebDriver BiDi) or Playwright (Chromium): evaluate(fn,
// arg), press(key) as pupil.mjs takes it, goto(url), close().
export async function openBrowser(engine, desktop) {
  const profile = path.join(desktop.folder, `${engine}-profile`);
  mkdirSync(profile);
  if (engine === "firefox") {
    const puppeteer = require("puppeteer-core");
    let browser;
    try {
      browser = await puppeteer.launch({
        browser: "firefox",
        executablePath: findOnPath("firefox-esr") || findOnPath("firefox"),
        headless: false,
        userDataDir: profile,
        env: desktop.env,
        extraPrefsFirefox: { "accessibility.force_disabled": 0, "browser.tabs.warnOnClose": false },
      });
    } catch (error) {
      await desktop.skip(`Firefox did not start: ${error.message.split("\n")[0]}`);
    }
    const page = (await browser.pages())[0] || (await browser.newPage());
    return {
      name: "Firefox",
      goto: (url) => page.goto(url),
      evaluate: (fn, arg) => page.evaluate(fn, arg),
      press: (key) => page.keyboard.press(key.length === 1 && /[0-9]/.test(key) ? `Digit${key}` : key),
      close: () => browser.close(),
    };
  }
  const { chromium } = require("playwright-core");
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: findChromium(),
      headless: false,
      env: desktop.env,
      chromiumSandbox: !(process.getuid && process.getuid() === 0),
      args: ["--force-renderer-accessibility", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync", "--password-store=basic"],
      viewport: null,
    });
  } catch (error) {
    await desktop.skip(`Chromium did not start: ${error.message.split("\n")[0]}`);
  }
  const page = context.pages()[0] || (await context.newPage());
  return {
    name: "Chromium",
    goto: (url) => page.goto(url),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    press: (key) => page.keyboard.press(key.length === 1 && /[0-9]/.test(key) ? `Digit${key}` : key),
    close: () => context.close(),
  };
}

// The level's trace, read from the page's memory.
export function traceOf(browser, tracePath) {
  return browser.evaluate((file) => {
    try {
      return Module.FS.readFile(file, { encoding: "utf8" });
    } catch {
      return "";
    }
  }, tracePath);
}


// As a pupil opens a level: the list in the browser's window, which gets
// the keyboard's focus (F6 takes it from the address bar, where the
// browser opened, to the page), Tab to the level's link, Enter. `ready()`
// is awaited before the Tab.
export async function openLevelFromList(browser, desktop, address, level, ready = async () => {}) {
  await browser.goto(address);
  focusWindow(desktop, "Pelmora");
  if (!(await browser.evaluate(() => document.hasFocus()))) pressKey(desktop, "F6");
  if (!(await until(() => browser.evaluate(() => document.hasFocus()), 10000)))
    throw new Error("the list never had the keyboard's focus");
  await ready();
  const focused = () => browser.evaluate(() => document.activeElement && document.activeElement.id);
  // Each Tab is waited for until the focus has moved, so that no key is
  // sent while the one before it is still on its way; Enter only once the
  // focus has stayed on the link (the page may move it itself just after
  // its load).
  const steady = async () => {
    const first = await focused();
    await sleep(300);
    return first === (await focused()) ? first : "";
  };
  for (let i = 0; i < 8 && (await steady()) !== `level-${level}`; ++i) {
    const before = await focused();
    pressKey(desktop, "Tab");
    await until(async () => (await focused()) !== before, 2000);
  }
  if ((await steady()) !== `level-${level}`) throw new Error(`Tab never came to Level ${level}'s link (${await focused()})`);
  pressKey(desktop, "Return");
}
