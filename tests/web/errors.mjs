// Whatever keeps a level from loading or starting is said on the page in
// words, with the program's own lines, and a link back to the list that
// keeps the address's settings: a refused setting, a display that cannot
// be used, a level's script missing from the server or from the folder,
// damaged, or sent as another type than JavaScript, its language's texts
// missing, and a level that is not there at all.
import { readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { check, copyOfSite, rewriteInSite, runTest, skipWithoutTools, withBrowser } from "./harness.mjs";
import { levelsOf } from "../../web/sizes.mjs";

skipWithoutTools();
const site = process.argv[2];
const levels = levelsOf(site);
const absent = String(Math.max(...levels.map(Number)) + 3);

function damage(folder, level, change) {
  const name = `pelmora${level}.js`;
  rewriteInSite(folder, name, change(readFileSync(path.join(folder, name), "utf8")));
}

const CASES = [
  { what: "a refused setting", address: "play.html?level=1&PELMORA_SOUND=maybe",
    says: "Level 1 did not start: the setting PELMORA_SOUND in the address was refused.",
    lines: /PELMORA_SOUND: unknown value "maybe" \(accepted: on off\)/ },
  { what: "no display adapter", address: "play.html?level=2&PELMORA_ADAPTER=none",
    says: "Level 2 did not start: its screen could not be shown.", lines: /^Graphics error: / },
  { what: "a script missing on the server", address: "play.html?level=3&PELMORA_SOUND=off",
    change: (folder) => rmSync(path.join(folder, "pelmora3.js")),
    says: 'Level 3 could not be loaded: the web server answered "404 Not Found" for pelmora3.js.' },
  { what: "a script missing from the folder", address: "play.html?level=3&PELMORA_SOUND=off", file: true,
    change: (folder) => rmSync(path.join(folder, "pelmora3.js")),
    says: "Level 3 could not be loaded: the file pelmora3.js is not in the site's folder, or the browser may not read it." },
  { what: "a script cut short", address: "play.html?level=4",
    change: (folder) => damage(folder, 4, (text) => text.slice(0, text.length >> 1)),
    says: /^Level 4 could not be loaded: the file pelmora4\.js is damaged \(.+\)\. Copy or build the site again\.$/ },
  { what: "damaged WebAssembly", address: "play.html?level=4",
    change: (folder) => damage(folder, 4, (text) => text.replace("AGFzbQEAAAA", "AGFzbQIAAAA")),
    says: /^Level 4 could not be started: the file pelmora4\.js is damaged or incomplete \(.*\)\. Copy or build the site again\.$/ },
  { what: "a script sent as text", address: "play.html?level=2",
    route: (route) => route.fulfill({
      status: 200, contentType: "text/plain", headers: { "X-Content-Type-Options": "nosniff" }, body: "text" }),
    says: 'Level 2 could not be loaded: the web server sends pelmora2.js as "text/plain", and the browser runs it only when it is sent as JavaScript (text/javascript).' },
  { what: "a language's texts missing on the server", address: "play.html?level=1&PELMORA_LANGUAGE=de",
    change: (folder) => rmSync(path.join(folder, "course-de.js")),
    says: /404 Not Found.* course-de\.js\.$/ },
  { what: "a language's texts missing from the folder", address: "play.html?level=1&PELMORA_LANGUAGE=pl", file: true,
    change: (folder) => rmSync(path.join(folder, "course-pl.js")),
    says: /^Nie udało się wczytać poziomu 1: .*course-pl\.js/ },
  { what: "no such level", address: `play.html?level=${absent}&PELMORA_SOUND=off`,
    says: `There is no level "${absent}" here: the levels are ${levels[0]} to ${levels.at(-1)}.` },
];

runTest("failures said on the page", async () => {
  for (const c of CASES) {
    const copy = copyOfSite(site);
    try {
      if (c.change) c.change(copy.folder);
      await withBrowser(copy.folder, { file: c.file, expectErrors: true }, async (page, url) => {
        if (c.route) await page.route(/pelmora\d\.js$/, c.route);
        await page.goto(url + c.address);
        await page.waitForSelector("#message:not([hidden])", { timeout: 30000 });
        const text = await page.textContent("#message-text");
        const ok = c.says instanceof RegExp ? c.says.test(text) : text === c.says;
        check(ok, `${c.what}: the page says "${text}"`);
        const lines = await page.textContent("#message-output");
        if (c.lines) check(lines.split("\n").some((l) => c.lines.test(l)), `${c.what}: the program's lines are "${lines}"`);
        check(await page.isHidden("#loading"), `${c.what}: the page still says it is loading`);

        const settings = [...new URLSearchParams(c.address.split("?")[1])].filter(([name]) => name.startsWith("PELMORA_"));
        const back = new URL(await page.getAttribute("#message-back", "href"), page.url());
        check(back.pathname.endsWith("/index.html"), `${c.what}: the link goes to ${back}`);
        for (const [name, value] of settings)
          check(back.searchParams.get(name) === value, `${c.what}: the link back drops ${name}=${value}: ${back}`);
      });
    } finally {
      copy.done();
    }
  }
});
