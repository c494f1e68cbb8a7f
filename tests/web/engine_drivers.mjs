// The browsers the tests drive besides Playwright's Chromium: Firefox
// (Debian's firefox-esr, through Puppeteer over WebDriver BiDi) and WebKit
// (Debian's WebKitGTK MiniBrowser, through WebKitWebDriver and
// selenium-webdriver, on a private X server), with the helper processes
// they need. Each is reached through a driver of the calls pupil.mjs takes
// (evaluate, press: Enter, a digit or a small letter) and goto, address,
// ctrl (Ctrl with a key named as KeyboardEvent.code names it), close.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { findOnPath, onPath } from "../../web/sizes.mjs";
import { SKIP } from "./harness.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(path.join(root, "package.json"));
const MINIBROWSER = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
  "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser", "/usr/libexec/webkit2gtk-4.1/MiniBrowser"];

// The characters WebDriver types for the keys the tests press with Ctrl
// (Pause, with Ctrl the PC's Break, is WebDriver's key U+E00B).
const CHARACTERS = { KeyL: "l", KeyF: "f", Equal: "=", Minus: "-", Digit0: "0", Pause: "\uE00B" };

export function skip(reason) {
  console.log(`skipped: ${reason}`);
  process.exit(SKIP);
}

// Skips the test when `engine` ("firefox" or "webkit") or its driver is
// not installed.
export function needsEngine(engine) {
  if (engine === "firefox") {
    if (!findOnPath("firefox-esr") && !findOnPath("firefox")) skip("firefox-esr (Debian package firefox-esr) is not installed");
    try {
      require.resolve("puppeteer-core");
    } catch {
      skip("puppeteer-core is missing: run `npm ci` in the source folder");
    }
  } else if (engine === "webkit") {
    if (!findOnPath("WebKitWebDriver") || !MINIBROWSER.some(existsSync))
      skip("WebKitWebDriver and MiniBrowser (Debian package webkit2gtk-driver) are not installed");
    if (!onPath("Xvfb")) skip("Xvfb (Debian package xvfb) is not installed");
    try {
      require.resolve("selenium-webdriver");
    } catch {
      skip("selenium-webdriver is missing: run `npm ci` in the source folder");
    }
  } else {
    throw new Error(`no engine "${engine}": firefox or webkit`);
  }
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A helper process of the test's own, ended with it.
export function start(command, args, options = {}) {
  const child = spawn(command, args, { stdio: "ignore", ...options });
  child.on("error", () => {});
  return child;
}

export async function stop(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGTERM");
  const timer = setTimeout(() => child.kill("SIGKILL"), 3000);
  await ended;
  clearTimeout(timer);
}

// The end of a test's run in an engine, however far it got: its browser,
// its server (each of them maybe never made) and its helper processes,
// the last started ended first.
export async function endRun(browser, server, helpers) {
  if (browser) await browser.close().catch(() => {});
  if (server) {
    server.closeAllConnections();
    server.close();
  }
  for (const helper of [...helpers].reverse()) await stop(helper);
}

// A PulseAudio server with a null sink, in `folder`, for the browsers to
// play into; `env` leads a browser to it. Without one Firefox makes no
// sound at all, so `needed` skips the test then; other engines go on
// without.
export async function startSound(folder, needed) {
  if (!onPath("pulseaudio")) {
    if (needed) skip("pulseaudio (Debian package pulseaudio) is not installed: Firefox plays no sound without it");
    return { env: {}, child: null };
  }
  const socket = path.join(folder, "native");
  const child = start("pulseaudio", ["-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
    "-L", "module-null-sink", "-L", `module-native-protocol-unix socket=${socket} auth-anonymous=1`],
  { env: { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder } });
  for (let i = 0; i < 50 && !existsSync(socket); ++i) await sleep(100);
  if (needed && !existsSync(socket)) {
    await stop(child);
    skip("PulseAudio did not start: Firefox plays no sound without it");
  }
  return { env: existsSync(socket) ? { PULSE_SERVER: `unix:${socket}` } : {}, child };
}

export async function startXvfb() {
  const child = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  let number = "";
  child.stdio[3].on("data", (chunk) => (number += chunk));
  for (let i = 0; i < 100 && !number.includes("\n"); ++i) await sleep(50);
  if (!number.includes("\n")) skip("Xvfb did not start");
  return { child, display: `:${number.trim()}` };
}

// Firefox through Puppeteer: evaluate and press as pupil.mjs wants them.
export async function openFirefox(env, profile) {
  const puppeteer = require("puppeteer-core");
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: findOnPath("firefox-esr") || findOnPath("firefox"),
      headless: true,
      userDataDir: profile,
      env: { ...process.env, ...env },
      // Audible sound only after a gesture, as on a tablet.
      extraPrefsFirefox: { "media.autoplay.default": 1 },
    });
  } catch (error) {
    skip(`Firefox did not start: ${error.message.split("\n")[0]}`);
  }
  const page = await browser.newPage();
  return {
    goto: (url) => page.goto(url),
    address: () => page.url(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    press: (key) => page.keyboard.press(/^\d$/.test(key) ? `Digit${key}` : key),
    // Ctrl with a key, named as KeyboardEvent.code names it ("KeyL").
    ctrl: async (code) => {
      await page.keyboard.down("Control");
      await page.keyboard.press(code);
      await page.keyboard.up("Control");
    },
    close: () => browser.close(),
  };
}

// WebKit through WebKitWebDriver on a private X server. The page loads
// are waited for in full (the eager strategy would run scripts before the
// page's own). Its touch is sent as a mouse; only keys are used here.
export async function openWebKit(env, helpers) {
  const { Builder, Capabilities, Key } = require("selenium-webdriver");
  const { child: xvfb, display } = await startXvfb();
  helpers.push(xvfb);
  const port = 20000 + (process.pid % 20000);
  const driverEnv = { ...process.env, ...env, DISPLAY: display };
  delete driverEnv.WAYLAND_DISPLAY;
  const driverProcess = start(findOnPath("WebKitWebDriver"), [`--port=${port}`], { env: driverEnv });
  helpers.push(driverProcess);
  const capabilities = new Capabilities({
    browserName: "MiniBrowser",
    pageLoadStrategy: "normal",
    "webkitgtk:browserOptions": { binary: MINIBROWSER.find(existsSync), args: ["--automation"] },
  });
  let driver;
  for (let attempt = 0; !driver; ++attempt) {
    try {
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(capabilities).build();
    } catch (error) {
      if (attempt >= 30) skip(`WebKit did not start: ${error.message.split("\n")[0]}`);
      await sleep(200);
    }
  }
  return {
    goto: (url) => driver.get(url),
    address: () => driver.getCurrentUrl(),
    evaluate: (fn, arg) => driver.executeScript(`return (${fn})(arguments[0]);`, arg),
    press: (key) => driver.actions().sendKeys(key === "Enter" ? Key.ENTER : key).perform(),
    ctrl: (code) => driver.actions().keyDown(Key.CONTROL).sendKeys(CHARACTERS[code]).keyUp(Key.CONTROL).perform(),
    close: () => driver.quit(),
  };
}
