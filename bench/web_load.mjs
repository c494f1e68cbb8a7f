// How soon a level's title is on the page, over a slow school line: Level 1
// opened in headless Chromium from the site served with compression, the
// network emulated by Chromium (CDP: 1.6 Mbit/s each way, 150 ms latency).
// First visit (nothing kept), a repeat visit (the service worker answers)
// and one with no network at all; each the median of RUNS fresh browsers.
// Also the bytes the server sent for the first visit, up to the whole site
// kept for offline use, against the site's own size as the server sends it
// (compressed where it compresses): each file should cross once.
//   node bench/web_load.mjs [site folder] [runs]      (make web first)
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { COMPRESSED, COPIES } from "../web/encodings.mjs";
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

// The site's files as the server sends them: gzipped where it compresses.
function siteBytes() {
  let total = 0;
  for (const name of readdirSync(site)) {
    if (COPIES.some((copy) => name.endsWith(copy.suffix))) continue;
    const body = readFileSync(path.join(site, name));
    total += COMPRESSED.has(path.extname(name)) ? gzipSync(body, { level: 9 }).length : body.length;
  }
  return total;
}

async function oneRun() {
  const { server, url } = await serve(site);
  const sockets = new Set();
  server.on("connection", (socket) => sockets.add(socket));
  const sent = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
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
    const bytes = sent();
    const repeat = await timeToTitle(page, level);
    server.closeAllConnections();
    server.close();
    await context.setOffline(true);
    const offline = await timeToTitle(page, level);
    return { first, repeat, offline, bytes };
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
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const bytes = median(results.map((r) => r.bytes));
console.log(`A first visit, up to the whole site kept: ${kib(bytes)} sent, headers included; ` +
  `the site as sent: ${kib(siteBytes())} (${(bytes / siteBytes()).toFixed(2)}x)`);
