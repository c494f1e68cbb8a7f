// The browser's shortcuts stay the browser's, in each engine, pressed as
// keys (not sent as events): Ctrl+L (the address bar), Ctrl with + and -
// and 0 (zoom), Ctrl+F (find) at Level 1's title prompt leave the level's
// screen, its trace and its key buffer as they were, and the page does not
// keep them from the browser. The title's line is then ended from the
// page's keypad: it must be empty, nothing having been buffered.
//   node shortcuts.mjs <site> chromium|firefox|webkit
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { serve } from "../../web/serve.mjs";
import { check, runTest, skipWithoutTools, TRACE, traceLines, withBrowser } from "./harness.mjs";
import { onPath } from "../../web/sizes.mjs";
import { endRun, needsEngine, openFirefox, openWebKit, skip, sleep } from "./engine_drivers.mjs";
import { look, waitForRead } from "./pupil.mjs";

const [site, engine] = process.argv.slice(2);
const SHORTCUTS = ["KeyL", "Equal", "Minus", "Digit0", "KeyF"];

// Every keydown that reaches the page, and whether anything kept it from
// the browser, seen after the page's own listeners.
function listen() {
  window.pelmoraKeysSeen = [];
  window.addEventListener("keydown", (event) => {
    window.pelmoraKeysSeen.push({ code: event.code, ctrl: event.ctrlKey, prevented: event.defaultPrevented });
  });
}

async function shortcutsLeaveTheLevel(browser) {
  await waitForRead(browser, { lines: 0, keys: 0 });
  await browser.evaluate(listen);
  const before = await browser.evaluate(look, TRACE);
  const traceBefore = await browser.evaluate((file) => Module.FS.readFile(file, { encoding: "utf8" }), TRACE);
  for (const code of SHORTCUTS) {
    await browser.ctrl(code);
    // The browser may keep a shortcut from the page altogether; what
    // reaches it comes at once.
    for (let i = 0; i < 20; ++i) {
      const seen = await browser.evaluate(() => window.pelmoraKeysSeen);
      if (seen.some((k) => k.code === code)) break;
      await sleep(50);
    }
  }
  const seen = await browser.evaluate(() => window.pelmoraKeysSeen);
  const kept = seen.filter((k) => k.prevented);
  check(kept.length === 0, `the page kept from the browser: ${JSON.stringify(kept)}`);
  const after = await browser.evaluate(look, TRACE);
  const traceAfter = await browser.evaluate((file) => Module.FS.readFile(file, { encoding: "utf8" }), TRACE);
  check(JSON.stringify(after.words) === JSON.stringify(before.words), `the screen changed: ${JSON.stringify(after.words)}`);
  check(traceAfter === traceBefore, "the level did something on the browser's shortcuts");
  // Enter from the keypad ends the title's line: nothing was buffered.
  await browser.evaluate(() => Module.pelmoraPress("Enter", "Enter"));
  await waitForRead(browser, { lines: 1, keys: 0 });
  const trace = await browser.evaluate((file) => Module.FS.readFile(file, { encoding: "utf8" }), TRACE);
  const line = traceLines(trace).find((l) => l.name === "ReadLine");
  check(line && line.text.length === 0, `the title's line holds ${line && line.text}: the shortcuts reached the key buffer`);
  console.log(`${engine}: keydowns reached the page for ${seen.map((k) => k.code).join(" ") || "none"}, none kept`);
}

runTest(`the browser's shortcuts in ${engine}`, async () => {
  if (engine === "chromium") {
    skipWithoutTools();
    await withBrowser(site, {}, async (page, url) => {
      await page.goto(`${url}play.html?level=1&PELMORA_TRACE=${TRACE}&PELMORA_SOUND=off`);
      await shortcutsLeaveTheLevel({
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        ctrl: (code) => page.keyboard.press(`Control+${code}`),
      });
    });
    return;
  }
  if (!onPath("emcc")) skip("emcc (Debian package emscripten) is not installed");
  needsEngine(engine);
  const scratch = mkdtempSync(path.join(tmpdir(), `pelmora-${engine}-`));
  const helpers = [];
  let browser;
  let server;
  try {
    const profile = path.join(scratch, "profile");
    mkdirSync(profile);
    browser = engine === "firefox" ? await openFirefox({}, profile) : await openWebKit({}, helpers);
    const served = await serve(site);
    server = served.server;
    await browser.goto(`${served.url}play.html?level=1&PELMORA_TRACE=${TRACE}&PELMORA_SOUND=off`);
    await shortcutsLeaveTheLevel(browser);
  } finally {
    await endRun(browser, server, helpers);
    rmSync(scratch, { recursive: true, force: true });
  }
});
