// The browser keeps its own keys: reload (F5, Ctrl+R, and the full reloads
// with Shift or Ctrl), full screen (F11), the developer tools (F12), the
// focus's Tab and Shift+Tab, the address bar, tabs, zoom, find, print and
// history are neither kept from the browser nor given to the level; any
// other key, F9 and Ctrl+Z among them, goes to the level and not to the
// browser. Keys are
// sent to the page as events, so that the browser's own handling of them
// cannot end the test; the level's line at the title prompt shows what it
// was given.
import { check, runTest, skipWithoutTools, snapshot, TRACE, traceLines, waitForRead, withBrowser } from "./harness.mjs";

skipWithoutTools();
const site = process.argv[2];

const BROWSERS = [
  { code: "F5", key: "F5" }, { code: "F5", key: "F5", shiftKey: true }, { code: "F5", key: "F5", ctrlKey: true },
  { code: "KeyR", key: "r", ctrlKey: true }, { code: "KeyR", key: "R", ctrlKey: true, shiftKey: true },
  { code: "F11", key: "F11" }, { code: "F12", key: "F12" },
  { code: "Tab", key: "Tab" }, { code: "Tab", key: "Tab", shiftKey: true },
  { code: "KeyL", key: "l", ctrlKey: true }, { code: "KeyT", key: "t", ctrlKey: true },
  { code: "Equal", key: "+", ctrlKey: true, shiftKey: true }, { code: "Minus", key: "-", ctrlKey: true },
  { code: "KeyF", key: "f", ctrlKey: true }, { code: "KeyP", key: "p", ctrlKey: true },
  { code: "ArrowLeft", key: "ArrowLeft", altKey: true }, { code: "F6", key: "F6" },
];
const LEVELS = [
  { code: "F9", key: "F9", gives: [0, 67] }, { code: "KeyZ", key: "z", ctrlKey: true, gives: [26] },
];

runTest("the browser's own keys", async () => {
  await withBrowser(site, {}, async (page, url) => {
    await page.goto(`${url}play.html?level=1&PELMORA_TRACE=${TRACE}&PELMORA_SOUND=off`);
    await waitForRead(page, { lines: 0, keys: 0 });
    const send = (init) => page.evaluate((init) =>
      window.dispatchEvent(new KeyboardEvent("keydown", { ...init, bubbles: true, cancelable: true })), init);
    for (const k of BROWSERS) check(await send(k), `${JSON.stringify(k)} was kept from the browser`);
    for (const k of LEVELS) check(!(await send(k)), `${JSON.stringify(k)} was left to the browser`);
    await send({ code: "Enter", key: "Enter" });
    await waitForRead(page, { lines: 1, keys: 0 });
    const line = traceLines((await snapshot(page)).trace).find((l) => l.name === "ReadLine");
    const wanted = LEVELS.flatMap((k) => k.gives);
    check(JSON.stringify(line.text) === JSON.stringify(wanted), `the level's line holds ${line.text}, not ${wanted}`);
  });
});
