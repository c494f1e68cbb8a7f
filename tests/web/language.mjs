// The language list: it starts at the browser's language, a choice goes
// into the address and every link like the other settings, the level plays
// in it, and the way back to the list keeps it; the page's own words follow.
import { check, runTest, skipWithoutTools, TRACE, traceLines, textOf, waitForRead, withBrowser } from "./harness.mjs";
import { levelsOf } from "../../web/sizes.mjs";

skipWithoutTools();
const site = process.argv[2];
// The course's languages, as cmake/levels.cmake lists them.
const languages = process.argv.slice(3);

function languageIn(address) {
  return new URL(address).searchParams.get("PELMORA_LANGUAGE");
}

// The trace is UTF-8, its letters beyond ASCII written as they are.
async function traceTexts(page) {
  const trace = await page.evaluate((file) => Module.FS.readFile(file, { encoding: "utf8" }), TRACE);
  return traceLines(trace)
    .filter((l) => l.name === "OutTextXY" && l.text)
    .map((l) => textOf(l.text));
}

runTest("the language chosen on the list", async () => {
  await withBrowser(site, { locale: "fr-CA" }, async (page, url) => {
    await page.goto(`${url}index.html?PELMORA_TRACE=${encodeURIComponent(TRACE)}`);
    // Every language has every word the page shows.
    const missing = await page.evaluate(() => {
      const { words } = PelmoraTexts;
      const wanted = Object.keys(words.en);
      return Object.keys(words).flatMap((code) => wanted.filter((w) => !words[code][w]).map((w) => `${code}.${w}`));
    });
    check(missing.length === 0, `words missing: ${missing}`);
    const offered = await page.$$eval("#language option", (options) => options.map((o) => o.value));
    check(JSON.stringify(offered) === JSON.stringify(languages), `the list offers ${offered}, the course ${languages}`);
    check((await page.inputValue("#language")) === "fr", "the list does not start at the browser's French");
    check((await page.getAttribute("html", "lang")) === "fr", "the list page is not in French");
    // French typography: a no-break space before the colon.
    check((await page.title()) === "Pelmora\u00a0: un cours sur les fractions", `the list's title is ${await page.title()}`);
    for (const href of await page.$$eval(".levels a", (links) => links.map((a) => a.href)))
      check(languageIn(href) === null, `before a choice the link ${href} names a language`);

    // The browser's language reaches the level without a choice.
    await page.click(".levels li:nth-child(1) a");
    await waitForRead(page, { lines: 0, keys: 0 });
    const french = await traceTexts(page);
    check(french.includes("Appuie sur <Entrée> pour continuer :"), `Level 1 drew ${french.slice(-3)}`);
    check((await page.textContent("#leave")) === "Tous les niveaux", "the way back is not in French");
    await page.goBack();

    await page.selectOption("#language", "de");
    check(languageIn(page.url()) === "de", `after the choice the list is at ${page.url()}`);
    check((await page.textContent(".levels li:nth-child(3) .name")) === "Stufe 3", "the list's words are not German");
    for (const href of await page.$$eval(".levels a", (links) => links.map((a) => a.href)))
      check(languageIn(href) === "de", `the list links to ${href}`);

    await page.click(".levels li:nth-child(3) a");
    await waitForRead(page, { lines: 0, keys: 0 });
    check(languageIn(page.url()) === "de", `Level 3 opened as ${page.url()}`);
    const german = await traceTexts(page);
    check(german.includes("Weiter mit <Enter>:"), `Level 3 drew ${german.slice(-3)}`);
    check((await page.textContent("#sound")) === "Ton an", "the Sound button is not German");
    check((await page.textContent("#keypad .enter")) === "Enter", "the keypad's Enter is not named");

    // Back to the list: the choice stays.
    await page.click("#leave");
    await page.click("#leave-now");
    await page.waitForURL(/index\.html/);
    check(languageIn(page.url()) === "de", `All levels went to ${page.url()}`);
    check((await page.inputValue("#language")) === "de", "the list forgot the German");

    // The page's messages too: a level that is not there, said in Spanish.
    const levels = levelsOf(site);
    const absent = levels.at(-1) + 3;
    await page.goto(`${url}play.html?level=${absent}&PELMORA_LANGUAGE=es`);
    const said = await page.textContent("#message-text");
    check(said === `Aquí no hay ningún nivel «${absent}»: los niveles van del ${levels[0]} al ${levels.at(-1)}.`,
      `the page said ${said}`);
    check((await page.textContent("#message-back")) === "Volver a la lista", "the way back is not Spanish");
  });
});
