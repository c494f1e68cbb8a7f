// A level (or each, when none is given) runs from the list in the browser:
// its title screen, the first page after Enter (drawn after a wipe, so the
// program waited and resumed on the way), every lesson page up to the
// problems, and the way back to the list with the list's settings, by the
// link (which asks first) and by Ctrl+Break.
import { check, runTest, skipWithoutTools, snapshot, textOf, TRACE, traceLines, waitForRead, withBrowser } from "./harness.mjs";
import { lessonPagesOf, levelsOf } from "../../web/sizes.mjs";
import { coloursShown, promptColours } from "./level1_screen.mjs";

skipWithoutTools();
const site = process.argv[2];
// The lesson pages each level shows before its problems.
const LESSON_PAGES = lessonPagesOf(site);
const only = Number(process.argv[3]) || null;

runTest(only ? `Level ${only}'s lessons in the browser` : "every level's lessons in the browser", async () => {
  await withBrowser(site, {}, async (page, url) => {
    for (const level of only ? [only] : levelsOf(site)) {
      check(LESSON_PAGES.has(level), `level ${level} has no count of lesson pages in the build's bin/lesson-pages`);
      await page.goto(`${url}index.html?PELMORA_TRACE=${TRACE}&PELMORA_SOUND=off`);
      await page.click(`text=Level ${level}`);
      await page.waitForURL(new RegExp(`play\\.html\\?level=${level}&`));
      check((await page.title()) === `Pelmora (Level ${level})`, `the page's title is ${await page.title()}`);

      await waitForRead(page, { lines: 0, keys: 0 });
      let frame = await snapshot(page);
      const texts = () => traceLines(frame.trace).filter((l) => l.name === "OutTextXY").map((l) => textOf(l.text));
      check(texts()[0] === `Pelmora (Level ${level})`, `level ${level} begins with ${texts()[0]}`);
      check(coloursShown(frame).has(0x0000aa), `level ${level}'s title is not shown in blue`);

      await page.keyboard.press("Enter");
      await waitForRead(page, { lines: 1, keys: 0 });
      frame = await snapshot(page);
      check(texts().length > 4 && coloursShown(frame).size > 0, `level ${level} shows no first page`);
      // The wipe: at least 48 bars (WipeDown's count on 640 x 480, the
      // smallest of the five) between the Enter and the next page's text.
      const trace = traceLines(frame.trace);
      const after = trace.slice(trace.findIndex((l) => l.name === "ReadLine"));
      const bars = after.slice(0, after.findIndex((l) => l.name === "OutTextXY")).filter((l) => l.name === "Bar");
      check(bars.length >= 48, `level ${level} wiped the screen in ${bars.length} bars`);

      // The rest of the lessons, Enter at each prompt, up to the problem
      // page, which waits for a key with no prompt in its corner.
      let lines = 1;
      for (;;) {
        frame = await snapshot(page);
        if (promptColours(frame).size === 0) break;
        check(lines <= LESSON_PAGES.get(level), `level ${level} shows more than ${LESSON_PAGES.get(level)} lesson pages`);
        await page.keyboard.press("Enter");
        await waitForRead(page, { lines: ++lines, keys: 0 });
      }
      check(lines === 1 + LESSON_PAGES.get(level),
        `level ${level} reached its problems after ${lines - 1} lesson pages`);

      if (level === 1) {
        await page.keyboard.press("Control+Pause");
      } else {
        await page.click("text=All levels");
        await page.click("#leave-now");
      }
      await page.waitForURL(/index\.html\?PELMORA_TRACE=[^&]+&PELMORA_SOUND=off$/, { timeout: 10000 });
      await page.waitForSelector(".levels");
    }
  });
});
