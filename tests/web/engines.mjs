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
//   node engines.mjs <site> firefox|webkit <level number | file>
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { serve } from "../../web/serve.mjs";
import { onPath } from "../../web/sizes.mjs";
import { check, copyOfSite, rewriteInSite, runTest, TRACE } from "./harness.mjs";
import { endRun, needsEngine, openFirefox, openWebKit, skip, sleep, startSound } from "./engine_drivers.mjs";
import { look, playToScore, waitForRead } from "./pupil.mjs";

const [site, engine, which] = process.argv.slice(2);
const fromFolder = which === "file";
const level = fromFolder ? 1 : Number(which);

function needs() {
  if (!onPath("emcc")) skip("emcc (Debian package emscripten) is not installed");
  needsEngine(engine);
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
    const sound = await startSound(scratch, engine === "firefox");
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
    // Looked at as soon as the page waits: five seconds without a tone and
    // the sound rests again.
    let first = await waitForRead(browser, { lines: 1, keys: 0, settled: false });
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
    await endRun(browser, server, helpers);
    copy.done();
    rmSync(scratch, { recursive: true, force: true });
  }
});
