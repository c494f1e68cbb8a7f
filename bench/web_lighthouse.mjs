// Lighthouse's scores for the list and for a level page (Level 1), with its
// mobile and its desktop preset, run on Debian's Chromium against the site
// served on this machine (compressed, as a web server sends it). Prints
// performance, accessibility, best practices and SEO, and the failed
// audits of any score under 100.
//   node bench/web_lighthouse.mjs [site folder]      (make web first)
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { serve } from "../web/serve.mjs";
import { findChromium } from "../tests/web/harness.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const site = path.resolve(process.argv[2] || path.join(root, "build-web/site"));
const require = createRequire(path.join(root, "package.json"));
const lighthouse = (await import(pathToFileURL(require.resolve("lighthouse")).href)).default;
const chromeLauncher = await import(pathToFileURL(require.resolve("chrome-launcher")).href);
const desktop = (await import(pathToFileURL(path.join(path.dirname(require.resolve("lighthouse/package.json")),
  "core/config/desktop-config.js")).href)).default;

const CATEGORIES = ["performance", "accessibility", "best-practices", "seo"];
const { server, url } = await serve(site);
const chrome = await chromeLauncher.launch({
  chromePath: findChromium(),
  chromeFlags: ["--headless", "--disable-gpu", "--no-first-run",
    ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [])],
});
try {
  console.log("Lighthouse          preset   perf  a11y  b.p.  seo");
  for (const [name, page] of [["the list", "index.html"], ["Level 1's page", "play.html?level=1"]]) {
    for (const [preset, config] of [["mobile", undefined], ["desktop", desktop]]) {
      const result = await lighthouse(url + page, { port: chrome.port, output: "json", logLevel: "error",
        onlyCategories: CATEGORIES }, config);
      const { categories, audits } = result.lhr;
      const scores = CATEGORIES.map((c) => Math.round(categories[c].score * 100));
      console.log(`  ${name.padEnd(18)}${preset.padEnd(8)}${scores.map((s) => String(s).padStart(6)).join("")}`);
      for (const c of CATEGORIES) {
        if (categories[c].score === 1) continue;
        const failed = categories[c].auditRefs
          .map((ref) => audits[ref.id])
          .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative")
          .map((a) => `${a.id}${a.displayValue ? ` (${a.displayValue})` : ""}`);
        if (failed.length) console.log(`      ${c}: ${failed.join(", ")}`);
      }
    }
  }
} finally {
  await chrome.kill();
  server.closeAllConnections();
  server.close();
}
