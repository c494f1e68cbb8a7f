// What the browser tests share: skipping when the tools are missing, the
// site served on this machine, Debian's Chromium driven by Playwright, and
// reading the level's screen and trace out of the page.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { compressSite } from "../../web/compress.mjs";
import { COPIES } from "../../web/encodings.mjs";
import { serve } from "../../web/serve.mjs";
import { findOnPath, onPath } from "../../web/sizes.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const SKIP = 77;

// The browsers tests run in; Debian calls it chromium.
export function findChromium() {
  for (const name of ["chromium", "chromium-browser"]) {
    const found = findOnPath(name);
    if (found) return found;
  }
  return null;
}

// Ends the test as skipped when Emscripten or Chromium is not installed, or
// Node.js is older than Playwright takes.
export function skipWithoutTools() {
  const missing = [];
  if (!onPath("emcc")) missing.push("emcc (Debian package emscripten)");
  if (!findChromium()) missing.push("chromium (Debian package chromium)");
  if (Number(process.versions.node.split(".")[0]) < 20)
    missing.push(`Node.js 20 or later for playwright-core (this is ${process.version})`);
  if (missing.length) {
    console.log(`skipped: not installed: ${missing.join(", ")}`);
    process.exit(SKIP);
  }
}

function playwright() {
  const require = createRequire(path.join(root, "package.json"));
  try {
    return require("playwright-core");
  } catch {
    throw new Error("playwright-core is missing: run `npm ci` in the source folder");
  }
}

// A copy of the site in a temporary folder, for a test that changes it;
// `done()` removes it.
export function copyOfSite(site) {
  const folder = mkdtempSync(path.join(tmpdir(), "pelmora-site-"));
  cpSync(site, folder, { recursive: true });
  return { folder, done: () => rmSync(folder, { recursive: true, force: true }) };
}

// Writes a file of a copy of the site anew, as a build would, its
// compressed copies made again: the copied ones may be dated the very
// moment it is written, and pass for its own.
export function rewriteInSite(folder, name, text) {
  const file = path.join(folder, name);
  writeFileSync(file, text);
  for (const { suffix } of COPIES) rmSync(file + suffix, { force: true });
  compressSite(folder);
}

// Runs `body(page, url, { context, server })` with a page of a fresh
// headless Chromium on the site served from `site` (or opened from its
// folder, with `options.file`); the browser, its profile and the server end
// afterwards. The test fails on any error the page reports, and with
// `options.noWarnings` on any warning, unless `options.expectErrors`.
export async function withBrowser(site, options, body) {
  const { chromium } = playwright();
  const { server, url } = options.file
    ? { server: null, url: pathToFileURL(path.resolve(site)).href + "/" }
    : await serve(site);
  const profile = mkdtempSync(path.join(tmpdir(), "pelmora-chromium-"));
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: findChromium(),
      headless: true,
      // Chromium's sandbox needs user namespaces that root does not get.
      chromiumSandbox: !(process.getuid && process.getuid() === 0),
      args: [
        "--headless",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        ...(options.args || []),
      ],
      viewport: options.viewport || { width: 1024, height: 768 },
      hasTouch: options.hasTouch || false,
      isMobile: options.isMobile || false,
      // The browser's languages (navigator.languages), for the language list.
      ...(options.locale ? { locale: options.locale } : {}),
    });
    const page = context.pages()[0] || (await context.newPage());
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    page.on("console", (message) => {
      const type = message.type();
      if (type === "error" || (options.noWarnings && type === "warning")) problems.push(message.text());
    });
    await body(page, url, { context, server });
    if (problems.length && !options.expectErrors) throw new Error(`the page reported: ${problems.join("; ")}`);
  } finally {
    if (context) await context.close();
    if (server) {
      server.closeAllConnections();
      server.close();
    }
    rmSync(profile, { recursive: true, force: true });
  }
}

// The file in the page's memory where the level writes its trace.
export const TRACE = "/pelmora.trace";

// What the level shows and has done so far, read in one go while it waits:
// the frame as the emulated screen holds it (palette colours 0xRRGGBB, read
// back from the whole-number enlargement on the canvas) and its trace.
export async function snapshot(page) {
  return page.evaluate((tracePath) => {
    const canvas = document.getElementById("canvas");
    const width = Number(canvas.dataset.frameWidth);
    const height = Number(canvas.dataset.frameHeight);
    const across = canvas.width / width;
    const down = canvas.height / height;
    // Read through a copy, so that the page's canvas is not made slower
    // (and Chromium does not warn about it) by the test's reading.
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const reader = copy.getContext("2d", { willReadFrequently: true });
    reader.drawImage(canvas, 0, 0);
    const data = reader.getImageData(0, 0, canvas.width, canvas.height).data;
    const pixels = new Array(width * height);
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) {
        const i = ((y * down + (down >> 1)) * canvas.width + x * across + (across >> 1)) * 4;
        pixels[y * width + x] = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      }
    let trace = "";
    try {
      trace = Module.FS.readFile(tracePath, { encoding: "utf8" });
    } catch {}
    return { width, height, pixels, trace, across, down };
  }, TRACE);
}

export function pixel(frame, x, y) {
  return frame.pixels[y * frame.width + x];
}

// The trace's lines as { name, text, rest }; `text` is the first quoted text.
export function traceLines(trace) {
  return trace
    .split("\n")
    .filter((line) => line)
    .map((line) => {
      const m = /^\d+ (\S+)(.*)$/.exec(line);
      const quoted = /"((?:[^"\\]|\\.)*)"/.exec(line);
      return { name: m ? m[1] : "", rest: m ? m[2] : "", text: quoted ? unquote(quoted[1]) : null };
    });
}

// The trace's quoting undone: \" \\ and \xNN. Gives the codes as numbers.
export function unquote(text) {
  const codes = [];
  for (let i = 0; i < text.length; ++i) {
    if (text[i] !== "\\") codes.push(text.charCodeAt(i));
    else if (text[i + 1] === "x") {
      codes.push(parseInt(text.slice(i + 2, i + 4), 16));
      i += 3;
    } else codes.push(text.charCodeAt(++i));
  }
  return codes;
}

export function textOf(codes) {
  return String.fromCharCode(...codes);
}

// Waits until the level waits for a key and has taken `lines` lines and
// `keys` single keys in all.
export async function waitForRead(page, { lines, keys }, timeout = 60000) {
  await page.waitForFunction(
    ({ tracePath, lines, keys }) => {
      const canvas = document.getElementById("canvas");
      if (!canvas || !canvas.dataset.waiting || !window.Module || !Module.FS) return false;
      let trace;
      try {
        trace = Module.FS.readFile(tracePath, { encoding: "utf8" });
      } catch {
        return false;
      }
      const count = (name) => trace.split("\n").filter((l) => l.split(" ")[1] === name).length;
      return count("ReadLine") === lines && count("ReadKey") === keys;
    },
    { tracePath: TRACE, lines, keys },
    { timeout, polling: 50 },
  );
}

export function check(condition, what) {
  if (!condition) throw new Error(what);
}

// Runs a test's main function: status 0 when it passes, 1 with the reason
// when it fails.
export function runTest(name, main) {
  main()
    .then(() => {
      console.log(`${name}: passed`);
      process.exit(0);
    })
    .catch((error) => {
      console.error(`${name}: FAILED: ${error.stack || error}`);
      process.exit(1);
    });
}
