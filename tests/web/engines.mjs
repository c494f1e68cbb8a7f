// The levels in the other engines a school has: Firefox (Debian's
// firefox-esr, driven by Puppeteer over WebDriver BiDi) and WebKit (Debian's
// WebKitGTK MiniBrowser, driven over WebDriver by selenium-webdriver, on a
// private X server). One level is played to its score over http (or Level
// 1 opened from the site's folder, with "file"), its first problem answered
// wrong and then right, its answers read from the page's words; the first
// key must start the sound (no page script runs before it: the title is
// known to be up by the page's asking for the service worker, or by time
// from a folder), and the page must report no error. Enter on the score
// goes back to the list. Sound plays through a PulseAudio server of the
// test's own with a null sink. Skipped, with the reason, where the browser
// or its driver cannot start.
//   node engines.mjs <site> firefox|webkit <level 1..4 | file>
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { serve } from "../../web/serve.mjs";
import { findOnPath, onPath } from "../../web/sizes.mjs";
import { check, copyOfSite, rewriteInSite, runTest, SKIP, TRACE } from "./harness.mjs";
import { look, playToScore, waitForRead } from "./pupil.mjs";

const [site, engine, which] = process.argv.slice(2);
const fromFolder = which === "file";
const level = fromFolder ? 1 : Number(which);
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(path.join(root, "package.json"));
const MINIBROWSER = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
  "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser", "/usr/libexec/webkit2gtk-4.1/MiniBrowser"];

function skip(reason) {
  console.log(`skipped: ${reason}`);
  process.exit(SKIP);
}

function needs() {
  if (!onPath("emcc")) skip("emcc (Debian package emscripten) is not installed");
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

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A helper process of the test's own, ended with it.
function start(command, args, options = {}) {
  const child = spawn(command, args, { stdio: "ignore", ...options });
  child.on("error", () => {});
  return child;
}

async function stop(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGTERM");
  const timer = setTimeout(() => child.kill("SIGKILL"), 3000);
  await ended;
  clearTimeout(timer);
}

// A PulseAudio server with a null sink, in a folder of its own; the
// browsers play into it. Without one, Firefox makes no sound at all.
async function startSound(folder) {
  const needed = engine === "firefox";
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

async function startXvfb() {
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
async function openFirefox(env, profile) {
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
    press: (key) => page.keyboard.press(key === "Enter" ? "Enter" : `Digit${key}`),
    close: () => browser.close(),
  };
}

// WebKit through WebKitWebDriver on a private X server. The page loads
// are waited for in full (the eager strategy would run scripts before the
// page's own). Its touch is sent as a mouse; only keys are used here.
async function openWebKit(env, helpers) {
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
    close: () => driver.quit(),
  };
}

// Every error the page meets, kept from its first script on.
const RECORDER = `<script>(function () {
  var seen = window.pelmoraErrors = [];
  addEventListener("error", function (e) { seen.push("error: " + e.message); });
  addEventListener("unhandledrejection", function (e) { seen.push("rejection: " + e.reason); });
  var error = console.error;
  console.error = function () { seen.push("console.error: " + [].join.call(arguments, " ")); return error.apply(console, arguments); };
})();</script>`;

function recordErrors(folder) {
  for (const name of ["index.html", "play.html"]) {
    const text = readFileSync(path.join(folder, name), "utf8");
    rewriteInSite(folder, name, text.replace("<head>", "<head>\n" + RECORDER));
  }
}

runTest(`${fromFolder ? "Level 1 from a folder" : `Level ${level}`} in ${engine}`, async () => {
  needs();
  const copy = copyOfSite(site);
  const scratch = mkdtempSync(path.join(tmpdir(), `pelmora-${engine}-`));
  const helpers = [];
  let browser;
  let server = null;
  try {
    recordErrors(copy.folder);
    const sound = await startSound(scratch);
    helpers.push(sound.child);
    const profile = path.join(scratch, "profile");
    mkdirSync(profile);
    browser = engine === "firefox" ? await openFirefox(sound.env, profile) : await openWebKit(sound.env, helpers);

    // The title is up when the page asks for its service worker.
    let base;
    let asked = false;
    if (fromFolder) {
      base = pathToFileURL(copy.folder).href + "/";
    } else {
      const served = await serve(copy.folder);
      server = served.server;
      base = served.url;
      server.on("request", (request) => {
        if (request.url.startsWith("/sw.js")) asked = true;
      });
    }
    await browser.goto(`${base}play.html?level=${level}&PELMORA_TRACE=${TRACE}`);
    for (let i = 0; i < 300 && !(fromFolder ? i >= 40 : asked); ++i) await sleep(100);
    check(fromFolder || asked, "the level's title did not come");
    await browser.press("Enter");
    // The context may take a moment to open the sound server's stream.
    let first = await waitForRead(browser, { lines: 1, keys: 0 });
    for (let i = 0; i < 50 && first.sound !== "running"; ++i) {
      await sleep(100);
      first = await browser.evaluate(look, TRACE);
    }
    check(first.sound === "running", `after the first key the sound is ${first.sound}`);

    const { seen, typed } = await playToScore(browser, { wrongFirst: true, lines: 1 });
    check(typed.length === 10, `${typed.length / 2} problems answered`);
    check(seen.words.includes("4 out of 5"), `the score screen says ${JSON.stringify(seen.words)}`);
    const trace = await browser.evaluate((tracePath) => Module.FS.readFile(tracePath, { encoding: "utf8" }), TRACE);
    const sorry = trace.indexOf('"Sorry...try again"');
    check(sorry > 0 && trace.indexOf('"Great Job!!!"', sorry) > sorry, "the wrong key and the right answer were not told");
    const errors = await browser.evaluate(() => window.pelmoraErrors);
    check(errors.length === 0, `the level page reported: ${errors.join("; ")}`);

    await browser.press("Enter");
    for (let i = 0; i < 100 && !/index\.html/.test(await browser.address()); ++i) await sleep(100);
    check(/index\.html/.test(await browser.address()), `Enter on the score went to ${await browser.address()}`);
    const listErrors = await browser.evaluate(() => window.pelmoraErrors || ["the list did not load"]);
    check(listErrors.length === 0, `the list reported: ${listErrors.join("; ")}`);
  } finally {
    if (browser) await browser.close().catch(() => {});
    if (server) {
      server.closeAllConnections();
      server.close();
    }
    for (const helper of helpers.reverse()) await stop(helper);
    copy.done();
    rmSync(scratch, { recursive: true, force: true });
  }
});
