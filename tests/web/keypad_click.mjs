// The keypad by click alone, as switch access and screen readers work it:
// Level 2 played to its score in Chromium with nothing but clicks on the
// keypad's keys, by turns a mouse's click (a press, then the click) and a
// bare click() of the element, its answers read from the page's words;
// each click is one key to the level, never two.
import { check, runTest, skipWithoutTools, snapshot, TRACE, traceLines, withBrowser } from "./harness.mjs";
import { playToScore } from "./pupil.mjs";

skipWithoutTools();
const site = process.argv[2];

runTest("the keypad by click alone", async () => {
  await withBrowser(site, {}, async (page, url) => {
    await page.goto(`${url}play.html?level=2&PELMORA_TRACE=${TRACE}&PELMORA_SOUND=off`);
    let clicks = 0;
    const driver = {
      evaluate: (fn, arg) => page.evaluate(fn, arg),
      press: async (key) => {
        const button = page.locator(`#keypad button[data-key="${key}"]`);
        if (++clicks % 2) await button.click();
        else await button.evaluate((element) => element.click());
      },
    };
    const { typed, seen } = await playToScore(driver, { wrongFirst: true });
    check(seen.words.includes("4 out of 5"), `the score screen says ${seen.words}`);
    const trace = traceLines((await snapshot(page)).trace);
    const lines = trace.filter((l) => l.name === "ReadLine").length;
    const keys = trace.filter((l) => l.name === "ReadKey").map((l) => Number(l.rest.split("->")[1]) - 48);
    check(lines === 4, `the level read ${lines} lines for the title and three lessons`);
    check(JSON.stringify(keys.slice(1)) === JSON.stringify(typed), `the level read the keys ${keys}, clicked ${typed}`);
  });
});
