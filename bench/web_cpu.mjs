// What a level page costs a tablet's battery while the pupil thinks: the
// processor time of headless Chromium with Level 1 open, beside a second
// Chromium with a still page (the list, opened from its folder) over the
// same seconds, in three
// places: at the title; in an answer slot after a buzz and a chime, once
// the sound has rested; and the same with the sound muted by the Sound
// button. Each is the time of the browser's renderers (where the page and
// its audio run), over WINDOW seconds, both browsers measured together.
//   node bench/web_cpu.mjs [site folder] [window seconds]     (make web first)
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { serve } from "../web/serve.mjs";
import { findChromium, snapshot, TRACE } from "../tests/web/harness.mjs";
import { answerFor, look, waitForRead } from "../tests/web/pupil.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const site = path.resolve(process.argv[2] || path.join(root, "build-web/site"));
const seconds = Number(process.argv[3] || 60);
const { chromium } = createRequire(path.join(root, "package.json"))("playwright-core");

// The processor time, in seconds, of the page renderers under `pid` (the
// processes that run the page, its scripts and its audio): the nanoseconds
// each of their threads ran (schedstat), so that even a small share is
// measured to more than a clock tick.
function treeSeconds(pid, renderers = true) {
  const parents = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    } catch {}
  }
  let total = 0;
  for (const [p] of parents) {
    let up = p;
    while (up && up !== pid) up = parents.get(up);
    if (up !== pid) continue;
    try {
      if (renderers && !readFileSync(`/proc/${p}/cmdline`, "utf8").includes("--type=renderer")) continue;
      for (const task of readdirSync(`/proc/${p}/task`))
        total += Number(readFileSync(`/proc/${p}/task/${task}/schedstat`, "utf8").split(" ")[0]) / 1e9;
    } catch {}
  }
  return total;
}

// The browser's own process: the one started with its profile folder.
function browserPid(profile) {
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const command = readFileSync(`/proc/${name}/cmdline`, "utf8").split("\0");
      if (command.includes(`--user-data-dir=${profile}`) && !command.some((a) => a.startsWith("--type=")))
        return Number(name);
    } catch {}
  }
  throw new Error("the browser's process was not found");
}

async function launch() {
  const profile = mkdtempSync(path.join(tmpdir(), "pelmora-cpu-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !(process.getuid && process.getuid() === 0),
    viewport: { width: 1024, height: 768 },
    args: ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
      "--autoplay-policy=document-user-activation-required"],
  });
  const page = context.pages()[0] || (await context.newPage());
  return {
    page, pid: browserPid(profile),
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Both browsers' processor time over the next `seconds`: their renderers,
// and all of each browser.
async function measure(still, level) {
  const read = () => [still, level].flatMap((b) => [treeSeconds(b.pid), treeSeconds(b.pid, false)]);
  const before = read();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = read();
  const share = (i) => (100 * (after[i] - before[i])) / seconds;
  return { still: share(0), level: share(2), stillAll: share(1), levelAll: share(3) };
}

// The answer to Level 1's problem from its trace, for an older build that
// does not describe its pictures: the red blocks (26-pixel bars in colour
// 4) and all blocks drawn since the last read.
function blocksDrawn(trace) {
  const lines = trace.trim().split("\n");
  let since = lines.length - 1;
  while (since > 0 && !/ Read(Key|Line) /.test(lines[since])) --since;
  let colour = 0;
  let red = 0;
  let all = 0;
  for (const line of lines.slice(since)) {
    const [, name, ...args] = line.split(" ");
    if (name === "SetFillStyle") colour = Number(args[1]);
    if (name === "Bar" && Number(args[2]) - Number(args[0]) === 25 && Number(args[3]) - Number(args[1]) === 25) {
      ++all;
      if (colour === 4) ++red;
    }
  }
  return [red, all];
}

const { server, url } = await serve(site);
const still = await launch();
const level = await launch();
try {
  // The same list, from the site's folder: no service worker keeps it.
  await still.page.goto(pathToFileURL(path.join(site, "index.html")).href);
  await level.page.goto(`${url}play.html?level=1&PELMORA_TRACE=${TRACE}`);
  const driver = { evaluate: (fn, arg) => level.page.evaluate(fn, arg) };
  await waitForRead(driver, { lines: 0, keys: 0 });
  // Once the site is kept for offline use, and things have settled.
  await level.page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 10;
  }, null, { timeout: 60000, polling: 200 });
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const results = [["at the title", await measure(still, level)]];

  for (let lines = 1; lines <= 4; ++lines) {
    await level.page.keyboard.press("Enter");
    await waitForRead(driver, { lines, keys: 0 });
  }
  const [n, d] = (await level.page.evaluate(look, TRACE)).words.map(answerFor).find(Boolean) ||
    blocksDrawn((await snapshot(level.page)).trace);
  await level.page.keyboard.press(`Digit${(n + 1) % 10}`);
  await waitForRead(driver, { lines: 4, keys: 1 });
  await level.page.keyboard.press(`Digit${n}`);
  await level.page.keyboard.press(`Digit${d}`);
  await waitForRead(driver, { lines: 4, keys: 3 });
  // Once the sound has rested (a build whose sound never rests is measured
  // as it is, after the same time).
  await level.page.waitForFunction(() => Module.pelmoraSpeaker.context.state === "suspended", null, { timeout: 8000 })
    .catch(() => console.log("the sound did not rest"));
  results.push(["in an answer slot after a buzz and a chime", await measure(still, level)]);

  await level.page.click("#sound");
  await level.page.mouse.move(0, 0);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  results.push(["the same, muted", await measure(still, level)]);

  console.log(`Processor time over ${seconds} s, % of one core (headless Chromium: the page's renderer, and the whole browser):`);
  for (const [where, r] of results) {
    console.log(`  ${where.padEnd(44)} level ${r.level.toFixed(3)}%  still page ${r.still.toFixed(3)}%  ` +
      `${(r.level / r.still).toFixed(2)}x`);
    console.log(`  ${"  (the whole browsers)".padEnd(44)} level ${r.levelAll.toFixed(3)}%  still page ` +
      `${r.stillAll.toFixed(3)}%  ${(r.levelAll / r.stillAll).toFixed(2)}x`);
  }
} finally {
  await still.close();
  await level.close();
  server.closeAllConnections();
  server.close();
}
