// Level 1 from the list to the score and back, in a real browser: the list
// of levels is opened on localhost (or, given "file", from the site's folder
// as from a USB stick), Level 1 chosen, each problem read from the canvas
// (the red and yellow blocks counted), the answers and the Enters typed on
// the keyboard, the sound checked to play, the score screen checked, and the
// return to the list: by Enter from the folder, by "All levels" (which asks
// nothing once the score is shown) on localhost. The level's trace (in the
// page's memory) tells what it took and drew.
import {
  check, runTest, skipWithoutTools, snapshot, textOf, TRACE, traceLines, waitForRead, withBrowser,
} from "./harness.mjs";
import { countBlocks, coloursShown, LIGHT_RED, promptColours } from "./level1_screen.mjs";
import { levelsOf } from "../../web/sizes.mjs";

skipWithoutTools();
const site = process.argv[2];
const fromFolder = process.argv[3] === "file";

// The blocks the level drew for the problem on the screen now: the solid
// 26-pixel squares filled since the last key it took.
function blocksInTrace(lines) {
  let since = lines.length - 1;
  while (since > 0 && lines[since].name !== "ReadKey" && lines[since].name !== "ReadLine") --since;
  let colour = 0;
  const drawn = { red: 0, yellow: 0 };
  for (const line of lines.slice(since)) {
    if (line.name === "SetFillStyle") colour = Number(line.rest.trim().split(" ")[1]);
    if (line.name === "Bar") {
      const [x1, y1, x2, y2] = line.rest.trim().split(" ").map(Number);
      if (x2 - x1 === 25 && y2 - y1 === 25) {
        if (colour === 4) ++drawn.red;
        if (colour === 14) ++drawn.yellow;
      }
    }
  }
  return drawn;
}

runTest(fromFolder ? "Level 1 opened from a folder" : "Level 1 in the browser", async () => {
  await withBrowser(site, { file: fromFolder }, async (page, url) => {
    await page.goto(`${url}index.html?PELMORA_TRACE=${TRACE}`);
    const levels = await page.$$eval(".levels li", (items) =>
      items.map((li) => ({
        name: li.querySelector(".name").textContent.trim(),
        what: li.querySelector(".what").textContent.trim(),
      })),
    );
    check(levels.length === levelsOf(site).length, `the list shows ${levels.length} levels`);
    levels.forEach((level, i) => {
      check(level.name === `Level ${i + 1}`, `item ${i + 1} is "${level.name}"`);
      check(level.what.length > 20, `${level.name} says what it teaches`);
    });

    await page.click("text=Level 1");
    await page.waitForURL(/play\.html\?level=1&/);

    let lines = 0;
    let keys = 0;
    let answers = [];
    let frame;
    for (;;) {
      await waitForRead(page, { lines, keys });
      frame = await snapshot(page);
      const prompt = promptColours(frame);
      if (prompt.has(LIGHT_RED)) break; // the score screen
      if (prompt.size > 0) {
        await page.keyboard.press("Enter");
        ++lines;
        if (lines === 1) {
          const sound = await page.evaluate(() => Module.pelmoraSpeaker.context && Module.pelmoraSpeaker.context.state);
          check(sound === "running", `after the first key the sound is ${sound}`);
        }
        continue;
      }
      check(lines === 4, `a problem after ${lines} pages instead of the title and three lessons`);
      const seen = countBlocks(frame);
      const drawn = blocksInTrace(traceLines(frame.trace));
      check(seen.red === drawn.red && seen.yellow === drawn.yellow,
        `the canvas shows ${seen.red} red and ${seen.yellow} yellow blocks, the level drew ${drawn.red} and ${drawn.yellow}`);
      check(seen.height === 26, `the blocks are ${seen.height} pixels high`);
      const total = seen.red + seen.yellow;
      check(seen.red >= 1 && seen.yellow >= 1 && total >= 5 && total <= 9,
        `a row of ${seen.red} red and ${seen.yellow} yellow blocks`);
      await page.keyboard.press(`Digit${seen.red}`);
      await page.keyboard.press(`Digit${total}`);
      keys += 2;
      answers.push(seen.red, total);
    }
    check(answers.length === 10, `${answers.length / 2} problems instead of 5`);

    const trace = traceLines(frame.trace);
    const taken = trace.filter((l) => l.name === "ReadKey").map((l) => Number(l.rest.split("->")[1]));
    check(JSON.stringify(taken) === JSON.stringify(answers.map((d) => 48 + d)),
      `the level took the keys ${taken} for the answers ${answers}`);
    const texts = trace.filter((l) => l.name === "OutTextXY").map((l) => textOf(l.text));
    check(!texts.includes("Sorry...try again"), "an answer read from the screen was wrong");
    check(texts.filter((t) => t === "Great Job!!!").length === 5, "five problems were praised");
    const score = texts.slice(texts.lastIndexOf("Your score was"));
    check(JSON.stringify(score) ===
      JSON.stringify(["Your score was", "out of", "5", "5", "Excellent!!!", "Press <Enter> to exit:"]),
      `the score screen reads ${JSON.stringify(score)}`);

    // On the canvas: only light red on black, the first line centred on the
    // middle column a third of the way down.
    const colours = [...coloursShown(frame)];
    check(colours.length === 1 && colours[0] === LIGHT_RED,
      `the score screen shows the colours ${colours.map((c) => c.toString(16))}`);
    let left = frame.width;
    let right = -1;
    const row = Math.floor((frame.height - 1) / 3);
    for (let y = row - 8; y <= row + 8; ++y)
      for (let x = 0; x < frame.width; ++x)
        if (frame.pixels[y * frame.width + x] !== 0) {
          left = Math.min(left, x);
          right = Math.max(right, x);
        }
    check(right > left && Math.abs((left + right) / 2 - (frame.width - 1) / 2) <= 3,
      `"Your score was" spans columns ${left} to ${right}`);

    if (fromFolder) await page.keyboard.press("Enter");
    else await page.click("#leave");
    await page.waitForURL(/index\.html\?PELMORA_TRACE=/, { timeout: 10000 });
    await page.waitForSelector(`text=Level ${levelsOf(site).at(-1)}`);
  });
});
