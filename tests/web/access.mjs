// The pages for a pupil who cannot see the canvas or use a pointer, in
// Chromium: axe-core finds nothing against the web's rules on the list and
// on Level 1 at its title, a lesson page, a problem, the feedback to a
// wrong key and the score; at each of those the accessibility tree holds
// the screen's words and, at the problem, its picture in words. Tab and
// Shift+Tab reach every control of the level's page with a visible focus
// ring, Enter and Space work the focused one, and the level is played to
// its score with the keyboard alone, its answers read from the page's words;
// a wrong digit is said with "Sorry...try again", each right answer with
// "Great Job!!!".
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { check, runTest, skipWithoutTools, TRACE, withBrowser } from "./harness.mjs";
import { answerFor, look, playToScore, waitForNews, waitForRead } from "./pupil.mjs";

skipWithoutTools();
const site = process.argv[2];
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const { AxeBuilder } = createRequire(path.join(root, "package.json"))("@axe-core/playwright");

// axe-core may move the focus as it looks at the page: put back after.
async function expectNoViolations(page, where) {
  const keep = await page.evaluateHandle(() => document.activeElement);
  const { violations } = await new AxeBuilder({ page }).analyze();
  await page.evaluate((element) => element.focus({ preventScroll: true }), keep);
  const found = violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
  check(found.length === 0, `axe-core at ${where}: ${found.join("; ")}`);
}

// What the focus is on, and whether it shows.
async function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    return {
      id: element.id || element.dataset.key || element.tagName.toLowerCase(),
      ring: style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2,
    };
  });
}

runTest("the pages by the keyboard and for assistive technology", async () => {
  await withBrowser(site, {}, async (page, url) => {
    await page.goto(`${url}index.html`);
    await expectNoViolations(page, "the list");

    await page.goto(`${url}play.html?level=1&PELMORA_TRACE=${TRACE}`);
    await waitForRead({ evaluate: (fn, arg) => page.evaluate(fn, arg) }, { lines: 0, keys: 0 });
    check((await page.locator("h1").textContent()) === "Pelmora, Level 1", "the level page has no heading");

    // The level's screen has the focus from the start. Tab goes round the
    // page's controls and back, Shift+Tab the other way; the level hears
    // none of it.
    check((await focused(page)).id === "screen", `the page starts with the focus on ${(await focused(page)).id}`);
    const order = [];
    for (let i = 0; i < 16; ++i) {
      await page.keyboard.press("Tab");
      const now = await focused(page);
      check(now.ring || now.id === "body", `the focus on ${now.id} shows no ring`);
      if (now.id !== "body") order.push(now.id);
    }
    const round = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Enter", "leave", "sound", "fullscreen", "screen"];
    check(JSON.stringify(order.slice(0, round.length)) === JSON.stringify(round), `Tab went ${order}`);
    for (let i = 0; i < 20 && (await focused(page)).id !== "fullscreen"; ++i) await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Shift+Tab");
    // Back to Sound: Enter and Space work it, and do not reach the level.
    check((await focused(page)).id === "sound", `Shift+Tab came back to ${(await focused(page)).id}`);
    await page.keyboard.press("Enter");
    check((await page.textContent("#sound")) === "Sound off", "Enter on Sound did not turn the sound off");
    await page.keyboard.press("Space");
    check((await page.textContent("#sound")) === "Sound on", "Space on Sound did not turn the sound on");
    await page.keyboard.press("Tab");
    check((await focused(page)).id === "fullscreen", "Tab did not go on to Full screen");
    await page.keyboard.press("Tab");
    check((await focused(page)).id === "screen", "Tab did not go on to the level's screen");
    const still = await page.evaluate(look, TRACE);
    check(still.lines === 0 && still.keys === 0, "keys for the page's controls reached the level");

    // On the level's screen every key is the level's: played to the score.
    const driver = {
      evaluate: (fn, arg) => page.evaluate(fn, arg),
      press: (key) => page.keyboard.press(key === "Enter" ? "Enter" : `Digit${key}`),
    };
    const said = {};
    const { typed } = await playToScore(driver, {
      wrongFirst: true,
      praised: true,
      atScreen: async (kind, seen) => {
        if (kind === "score") seen = await waitForNews(driver, "Your score was");
        await expectNoViolations(page, `Level 1's ${kind}`);
        const tree = await page.locator("main").ariaSnapshot();
        for (const line of seen.words)
          check(tree.includes(line), `at the ${kind} the accessibility tree lacks "${line}":\n${tree}`);
        said[kind] = seen;
      },
    });
    check(typed.length === 10, `${typed.length / 2} problems answered`);
    check(said.title.words.includes("Pelmora (Level 1)"), `the title says ${said.title.words}`);
    check(said.lesson.words.includes("Background:"), `the lesson says ${said.lesson.words}`);
    check(said.problem.words.filter(answerFor).length === 1, `the problem says ${said.problem.words}`);
    // The wrong digit as it was typed, on its line after the picture and
    // its "=", then the answer to it.
    const wrong = String((typed[0] + 1) % 10);
    check(JSON.stringify(said.feedback.news) === JSON.stringify([`= ${wrong}`, "Sorry...try again"]),
      `the feedback said ${JSON.stringify(said.feedback.news)}`);
    const score = said.score.words;
    check(JSON.stringify(score) === JSON.stringify(["Your score was", "4 out of 5", "Pretty Good!", "Press <Enter> to exit:"]),
      `the score screen says ${JSON.stringify(score)}`);
    // The prompt and the score were said as the screen came.
    check(said.score.news.includes("Your score was"), `at the score the page said ${said.score.news}`);
  });
});
