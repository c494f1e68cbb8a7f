// After one visit the site works with no network: the list is opened over
// http and Level 1 played to its title; then the server is stopped and the
// browser set offline, and the list and Level 3, never opened before, still
// come, up to Level 3's title and its first page, and the site's own
// address shows the list. The first visit has the server send each file but
// the two pages in full once: what the page already loaded is kept by its
// validators.
// Served again with a new build, the site is brought up to date by one
// visit.
import { readFileSync, writeFileSync } from "node:fs";
import { spawnSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../web/serve.mjs";
import {
  check, copyOfSite, runTest, skipWithoutTools, snapshot, textOf, TRACE, traceLines, waitForRead, withBrowser,
} from "./harness.mjs";

skipWithoutTools();
const site = process.argv[2];
const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// Asks `question` of the page (an async function) until it answers true.
async function waitInPage(page, question, what) {
  for (const started = Date.now(); Date.now() - started < 30000; ) {
    if (await page.evaluate(question)) return;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  throw new Error(`waited in vain for ${what}`);
}

// The files the service worker has kept, by name, and the one worker's
// cache's copy of the list; null while none or two caches are there (an
// update under way).
async function kept() {
  const names = await caches.keys();
  if (names.length !== 1 || !navigator.serviceWorker.controller) return null;
  const cache = await caches.open(names[0]);
  const files = (await cache.keys()).map((r) => r.url.split("/").pop());
  const list = await cache.match("index.html");
  return { files, list: list ? await list.text() : "" };
}

async function title(page) {
  await waitForRead(page, { lines: 0, keys: 0 });
  return textOf(traceLines((await snapshot(page)).trace).find((l) => l.name === "OutTextXY").text);
}

runTest("the site offline after one visit", async () => {
  const copy = copyOfSite(site);
  try {
    await withBrowser(copy.folder, {}, async (page, url, { context, server }) => {
      // What the server sends in full; a copy checked and not changed
      // ("not modified") costs no body.
      const sent = [];
      server.on("request", (request, response) => response.on("finish", () => {
        if (response.statusCode === 200) sent.push(new URL(request.url, url).pathname);
      }));
      await page.goto(`${url}index.html?PELMORA_TRACE=${TRACE}`);
      await page.click("text=Level 1");
      check((await title(page)) === "Pelmora (Level 1)", "Level 1 did not show its title");
      await waitInPage(page, `(${kept})().then((k) => !!k && k.files.includes("pelmora3.js") && k.files.includes("play.html"))`,
        "the site to be kept");
      // The pages themselves were opened with settings in their address,
      // a copy of their own to the browser's cache: those two small files
      // may come twice.
      const twice = sent.filter((file, i) => sent.indexOf(file) !== i && !file.endsWith(".html"));
      check(twice.length === 0, `the first visit fetched ${twice} twice (${sent})`);
      check(sent.includes("/pelmora3.js"), `the first visit did not keep Level 3: ${sent}`);

      server.closeAllConnections();
      server.close();
      await context.setOffline(true);
      // The site's own address is its list, from the copy too.
      await page.goto(url);
      check((await page.textContent("h1")) === "Pelmora", "the site's address shows no list offline");
      await page.goto(`${url}index.html?PELMORA_TRACE=${TRACE}`);
      await page.click("text=Level 3");
      await page.waitForURL(/play\.html\?level=3&PELMORA_TRACE=/);
      check((await title(page)) === "Pelmora (Level 3)", "Level 3 did not show its title offline");
      await page.keyboard.press("Enter");
      await waitForRead(page, { lines: 1, keys: 0 });

      // A new build on the server: the next visit installs it, and the one
      // after shows it.
      await context.setOffline(false);
      const list = path.join(copy.folder, "index.html");
      writeFileSync(list, readFileSync(list, "utf8").replace("<h1>Pelmora</h1>", "<h1>Pelmora, new</h1>"));
      const rebuilt = spawnSync(process.execPath, [path.join(source, "web/offline.mjs"), path.join(source, "web/sw.js"), copy.folder]);
      check(rebuilt.status === 0, `the service worker was not written: ${rebuilt.stderr}`);
      const again = await serve(copy.folder, Number(new URL(url).port));
      try {
        await page.goto(`${url}index.html`);
        await waitInPage(page, `(${kept})().then((k) => !!k && k.list.includes("Pelmora, new"))`, "the new build to be kept");
        await page.goto(`${url}index.html`);
        const h1 = await page.textContent("h1");
        check(h1 === "Pelmora, new", `the new build was not taken up: ${h1}`);
      } finally {
        again.server.closeAllConnections();
        again.server.close();
      }
    });
  } finally {
    copy.done();
  }
});
