// How soon a level's title is on the page, over a slow school line: Level 1
// opened in headless Chromium from the site served with compression, the
// network emulated by Chromium (CDP: 1.6 Mbit/s each way, 150 ms latency).
// First visit (nothing kept), a repeat visit (the service worker answers)
// and one with no network at all; each the median of RUNS fresh browsers.
//   node bench/web_load.mjs [site folder] [runs]      (make web first)
import { mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../web/serve.mjs";
import { findChromium } from "../tests/web/harness.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const site = path.resolve(process.argv[2] || path.join(root, "build-web/site"));
const runs = Number(process.argv[3] || 5);
const LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };
const { chromium } = createRequire(path.join(root, "package.json"))("playwright-core");

// Milliseconds from the start of the page's navigation to the level's first
// wait for Enter: its title drawn.
async function timeToTitle(page, url) {
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForSelector("canvas[data-waiting=line]", { timeout: 60000 });
  return page.evaluate(() => window.titleShownAt);
}

async function oneRun() {
  const { server, url } = await serve(site);
  const profile = mkdtempSync(path.join(tmpdir(), "pelmora-bench-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !(process.getuid && process.getuid() === 0),
    args: ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
  });
  try {
    await context.addInitScript(() => {
      new MutationObserver((changes, observer) => {
        const canvas = document.getElementById("canvas");
        if (canvas && canvas.dataset.waiting === "line") {
          window.titleShownAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-waiting"] });
    });
    const page = context.pages()[0] || (await context.newPage());
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", LINK);
    const level = `${url}play.html?level=1&PELMORA_SOUND=off`;
    const first = await timeToTitle(page, level);
    // The rest of the site is kept once the title is up.
    for (let kept = false; !kept; await page.waitForTimeout(100))
      kept = await page.evaluate(async () => {
        const names = await caches.keys();
        return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 10;
      });
    const repeat = await timeToTitle(page, level);
    server.closeAllConnections();
    server.close();
    await context.setOffline(true);
    const offline = await timeToTitle(page, level);
    return { first, repeat, offline };
  } finally {
    await context.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
const results = [];
for (let i = 0; i < runs; ++i) results.push(await oneRun());
console.log(`Level 1's title over 1.6 Mbit/s with 150 ms latency, median of ${runs}:`);
for (const visit of ["first", "repeat", "offline"])
  console.log(`  ${visit.padEnd(8)} ${(median(results.map((r) => r[visit])) / 1000).toFixed(2)} s`);
