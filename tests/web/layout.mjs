// The level's page on the screens of a class: on a tablet either way round
// and on a phone held sideways, every key is whole in the window, none lies
// on the level's screen, and "All levels" stands well apart from the keypad.
// On the phone the keypad stands beside the screen, which takes the phone's
// full height. The top bar's controls are at least 44 CSS px high, and the
// screen's 4:3 box is there before the level starts, where the level
// then shows it (nothing moves).
import { check, runTest, skipWithoutTools, TRACE, waitForRead, withBrowser } from "./harness.mjs";

skipWithoutTools();
const site = process.argv[2];

const SCREENS = [
  { what: "a tablet in landscape", width: 1024, height: 768 },
  { what: "a tablet in portrait", width: 768, height: 1024 },
  { what: "a phone in landscape", width: 740, height: 360, beside: true },
  { what: "a large phone in landscape", width: 844, height: 390, beside: true },
];
// About 6 mm between "All levels" and the nearest key.
const APART = 24;

function overlap(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

function gap(a, b) {
  const dx = Math.max(0, b.x - (a.x + a.width), a.x - (b.x + b.width));
  const dy = Math.max(0, b.y - (a.y + a.height), a.y - (b.y + b.height));
  return Math.hypot(dx, dy);
}

runTest("the page on tablets and phones", async () => {
  for (const screen of SCREENS) {
    const options = { viewport: { width: screen.width, height: screen.height }, hasTouch: true, isMobile: true };
    await withBrowser(site, options, async (page, url) => {
      // The level's script is held back until the page's box is seen.
      let release;
      const held = new Promise((resolve) => (release = resolve));
      await page.route(/pelmora1\.js$/, async (route) => {
        await held;
        await route.continue();
      });
      await page.goto(`${url}play.html?level=1&PELMORA_TRACE=${TRACE}`, { waitUntil: "commit" });
      await page.waitForLoadState("domcontentloaded");
      const before = await page.locator("#canvas").boundingBox();
      release();
      await waitForRead(page, { lines: 0, keys: 0 });
      const canvas = await page.locator("#canvas").boundingBox();
      const moved = ["x", "y", "width", "height"].filter((k) => Math.abs(before[k] - canvas[k]) > 1);
      check(moved.length === 0, `${screen.what}: the screen's box moved from ${JSON.stringify(before)} to ${JSON.stringify(canvas)}`);
      check(Math.abs(canvas.width * 3 - canvas.height * 4) <= 4, `${screen.what}: the screen is ${canvas.width} x ${canvas.height}`);
      for (const control of await page.$$eval("#top a, #top button", (all) =>
        all.filter((c) => !c.hidden).map((c) => ({ id: c.id, height: c.getBoundingClientRect().height }))))
        check(control.height >= 44, `${screen.what}: ${control.id} is ${control.height} px high`);
      const leave = await page.locator("#leave").boundingBox();
      const keys = await page.$$eval("#keypad button", (buttons) => buttons.map((b) => {
        const r = b.getBoundingClientRect();
        return { label: b.textContent.trim(), x: r.x, y: r.y, width: r.width, height: r.height };
      }));
      for (const k of keys) {
        check(k.x >= 0 && k.y >= 0 && k.x + k.width <= screen.width && k.y + k.height <= screen.height,
          `${screen.what}: the key ${k.label} is not whole in the window`);
        check(k.width >= 44 && k.height >= 44, `${screen.what}: the key ${k.label} is ${k.width} x ${k.height}`);
        check(!overlap(k, canvas), `${screen.what}: the key ${k.label} lies on the screen`);
        check(gap(k, leave) >= APART, `${screen.what}: "All levels" is ${gap(k, leave)} px from the key ${k.label}`);
      }
      check(!overlap(leave, canvas), `${screen.what}: "All levels" lies on the screen`);
      if (screen.beside) {
        check(keys.every((k) => k.x >= canvas.x + canvas.width), `${screen.what}: the keypad is not beside the screen`);
        check(canvas.height >= screen.height - 2, `${screen.what}: the screen is ${canvas.height} of ${screen.height} px high`);
      }
    });
  }
});
