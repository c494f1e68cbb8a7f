// The page's backend against its contract (platform/src/backend.h) in one
// engine: the contract's page (tests/backends/page, built by the browser's
// build beside the site, never in it) served on this machine, its
// program running the contract's cases one after the other, and what each
// case asks for typed at the page as a user types it: "a" and Enter, a key
// after the screen is closed, a first key that lets the page make sound,
// and Ctrl+Break (Ctrl+Pause) during each kind of wait. Passes when the
// program ends with status 0 and no fault, every case passed, and the page
// met no error. The engines play into a PulseAudio server of the test's
// own with a null sink, where there is one.
//   node backend_contract.mjs <contract folder> chromium|firefox|webkit
import { existsSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { serve } from "../../web/serve.mjs";
import { onPath } from "../../web/sizes.mjs";
import { check, runTest, skipWithoutTools, withBrowser } from "./harness.mjs";
import { endRun, needsEngine, openFirefox, openWebKit, skip, sleep, startSound } from "./engine_drivers.mjs";

const [folder, engine] = process.argv.slice(2);
// The whole run takes seconds; a busy machine's browser may take far
// longer to start and to pass on each key.
const DEADLINE_MILLIS = 240000;

// Types what the program asked for: keys a space apart, "Ctrl+" before one
// held with Ctrl.
async function type(browser, asked) {
  for (const key of asked.split(" ")) {
    const held = /^Ctrl\+(.+)$/.exec(key);
    if (held) await browser.ctrl(held[1]);
    else await browser.press(key);
  }
}

async function runContract(browser, url) {
  await browser.goto(`${url}contract.html`);
  const started = Date.now();
  let answered = 0;
  let shown = 0;
  for (;;) {
    // A page still coming in has nothing to read yet.
    const seen = await browser
      .evaluate(() => window.contract && { ...window.contract, keys: window.contract.keys.length })
      .catch(() => null);
    if (seen) {
      for (; shown < seen.lines.length; ++shown) console.log(seen.lines[shown]);
      check(seen.errors.length === 0, `the page reported: ${seen.errors.join("; ")}`);
      for (; answered < seen.asks.length; ++answered) await type(browser, seen.asks[answered]);
      if (seen.status !== null) return seen;
    }
    check(Date.now() - started < DEADLINE_MILLIS,
      `the contract's program did not end in ${DEADLINE_MILLIS / 1000} s; ` +
      `it asked for ${JSON.stringify(seen && seen.asks)} and said ${JSON.stringify(seen && seen.lines)}`);
    await sleep(100);
  }
}

function judge(seen) {
  const summary = /^backend contract: (\d+) cases, (\d+) failed, (\d+) faults$/.exec(seen.lines[seen.lines.length - 1] || "");
  check(summary, `the program ended (status ${seen.status}) without its summary`);
  const passed = seen.lines.filter((line) => /^case \S+: passed$/.test(line)).length;
  check(Number(summary[1]) > 0 && passed === Number(summary[1]),
    `${passed} of ${summary[1]} cases passed: ${seen.lines.filter((l) => /^fault: /.test(l)).join("; ")}`);
  check(seen.status === 0, `the program ended with status ${seen.status}`);
  check(seen.errors.length === 0, `the page reported: ${seen.errors.join("; ")}`);
  console.log(`${engine}: ${passed} cases passed`);
}

runTest(`the page's backend against its contract in ${engine}`, async () => {
  if (engine === "chromium") skipWithoutTools();
  else {
    if (!onPath("emcc")) skip("emcc (Debian package emscripten) is not installed");
    needsEngine(engine);
  }
  check(existsSync(path.join(folder, "backend_contract.js")), `no contract program in ${folder}: the browser's build did not make it`);
  if (engine === "chromium") {
    await withBrowser(folder, {}, async (page, url) => {
      judge(await runContract({
        goto: (address) => page.goto(address),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        press: (key) => page.keyboard.press(key),
        ctrl: (code) => page.keyboard.press(`Control+${code}`),
      }, url));
    });
    return;
  }
  const scratch = mkdtempSync(path.join(tmpdir(), `pelmora-${engine}-`));
  const helpers = [];
  let browser;
  let server;
  try {
    const sound = await startSound(scratch, engine === "firefox");
    helpers.push(sound.child);
    const profile = path.join(scratch, "profile");
    mkdirSync(profile);
    browser = engine === "firefox" ? await openFirefox(sound.env, profile) : await openWebKit(sound.env, helpers);
    const served = await serve(folder);
    server = served.server;
    judge(await runContract(browser, served.url));
  } finally {
    await endRun(browser, server, helpers);
    rmSync(scratch, { recursive: true, force: true });
  }
});
