// The settings of the address go with the pupil everywhere: from the list's
// links into a level, back by "All levels" (which first asks, while the
// level is not done, and stays on "Go on playing"), and the Sound button's
// choice to the list and into the next level, where the speaker then starts
// muted and plays on at no volume.
import { check, runTest, skipWithoutTools, TRACE, waitForRead, withBrowser } from "./harness.mjs";

skipWithoutTools();
const site = process.argv[2];

function settingsIn(address) {
  return Object.fromEntries([...new URL(address).searchParams].filter(([name]) => name.startsWith("PELMORA_")));
}

function same(a, b) {
  return JSON.stringify(Object.entries(a).sort()) === JSON.stringify(Object.entries(b).sort());
}

runTest("the settings on every link", async () => {
  await withBrowser(site, {}, async (page, url) => {
    const given = { PELMORA_TRACE: TRACE, PELMORA_ADAPTER: "ega" };
    await page.goto(`${url}index.html?${new URLSearchParams(given)}`);
    for (const href of await page.$$eval(".levels a", (links) => links.map((a) => a.href)))
      check(same(settingsIn(href), given), `the list links to ${href}`);

    await page.click("text=Level 2");
    await waitForRead(page, { lines: 0, keys: 0 });
    check(same(settingsIn(page.url()), given), `Level 2 opened as ${page.url()}`);
    check((await page.textContent("#sound")) === "Sound on", "the sound is not shown as on");

    // Leaving asks first; staying keeps the level where it was.
    await page.click("#leave");
    check(await page.isVisible("#ask-leave"), "leaving the level did not ask first");
    await page.keyboard.press("Enter"); // on "Go on playing", and not to the level
    check(await page.isHidden("#ask-leave"), "Go on playing did not close the question");
    check(page.url().includes("play.html?level=2"), `staying left for ${page.url()}`);
    await page.keyboard.press("Enter");
    await waitForRead(page, { lines: 1, keys: 0 });

    // The sound off: at once, in the address, and on the way back.
    await page.click("#sound");
    check((await page.textContent("#sound")) === "Sound off", "the button does not say the sound is off");
    const volume = await page.evaluate(() => Module.pelmoraSpeaker.volume.gain.value);
    check(volume === 0, `the speaker plays at ${volume} with the sound off`);
    const muted = { ...given, PELMORA_SOUND: "off" };
    check(same(settingsIn(page.url()), muted), `with the sound off the address is ${page.url()}`);

    await page.click("#leave");
    await page.click("#leave-now");
    await page.waitForURL(/index\.html/);
    check(same(settingsIn(page.url()), muted), `All levels went to ${page.url()}`);

    await page.click("text=Level 4");
    await waitForRead(page, { lines: 0, keys: 0 });
    check(same(settingsIn(page.url()), muted), `Level 4 opened as ${page.url()}`);
    check((await page.textContent("#sound")) === "Sound off", "the next level does not start with the sound off");
    await page.keyboard.press("Enter");
    await waitForRead(page, { lines: 1, keys: 0 });
    const speaker = await page.evaluate(() => ({
      volume: Module.pelmoraSpeaker.context ? Module.pelmoraSpeaker.volume.gain.value : null,
    }));
    check(speaker.volume === null || speaker.volume === 0, `the muted level plays at ${speaker.volume}`);

    // On again: the speaker at its level, the setting gone from the links.
    await page.click("#sound");
    const on = await page.evaluate(() => Module.pelmoraSpeaker.volume.gain.value);
    check(on > 0.3, `with the sound on again the speaker plays at ${on}`);
    const back = await page.getAttribute("#leave", "href");
    check(same(settingsIn(new URL(back, page.url()).href), given), `with the sound on, All levels links to ${back}`);
  });
});
