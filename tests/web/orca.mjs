// Level 1 with a real screen reader: Orca in its default settings (browse
// mode on web pages), on a desktop of the test's own, reading the page in
// Firefox or Chromium through AT-SPI. The level is played from its title to
// its score by keys pressed on the X server only, as a blind pupil plays:
// each key once Orca has said what it waits for, each answer from the
// picture's description that Orca said, the first one wrong. Every digit
// must reach the level (no "Insert+A" for focus mode); Orca must say the
// title once, a lesson line, each problem's description, "Sorry...try
// again", "Great Job!!!" and the score, no line twice in a row, and, back
// on the list, the next level's link. What Orca says is read from its
// debug output. The lines said, the repeats and the time from a key to its
// announcement are printed.
//   node orca.mjs <site> firefox|chromium
import { serve } from "../../web/serve.mjs";
import { check, runTest, TRACE } from "./harness.mjs";
import {
  clockNow, inOwnSession, needs, openBrowser, openLevelFromList, pressKey, startDesktop, startOrca, traceOf, until,
} from "./desktop_session.mjs";
import { answerFor, waitForRead } from "./pupil.mjs";

const [site, engine] = process.argv.slice(2);
inOwnSession();
needs({ engine, orca: true });

// Orca's own words around the page's (its echo of a key, "Focus mode",
// the window's name) are told apart by what they say.
const PROMPT = "Press <Enter> to continue:";
const echoOf = (key) => (key === "Return" ? "return" : key);

runTest(`Level 1 under Orca in ${engine}`, async () => {
  const desktop = await startDesktop();
  let browser;
  let server;
  try {
    const orca = await startOrca(desktop);
    const said = orca.speech;
    const saidAfter = (from) => said().slice(from);
    async function waitSaid(from, test, what, millis = 60000) {
      if (!(await until(() => saidAfter(from).some((s) => test(s.text)), millis)))
        throw new Error(`Orca did not say ${what}; it said ${JSON.stringify(saidAfter(from).map((s) => s.text))}`);
      return saidAfter(from).find((s) => test(s.text));
    }
    const served = await serve(site);
    server = served.server;
    browser = await openBrowser(engine, desktop);
    // The pupil starts on the list, goes to Level 1's link with Tab and
    // opens it with Enter, once Orca has taken up the list.
    let start = 0;
    await openLevelFromList(browser, desktop, `${served.url}index.html?PELMORA_TRACE=${TRACE}&PELMORA_SOUND=off`, 1,
      async () => {
        await waitSaid(0, (t) => t.startsWith("Finished loading Pelmora"), "that the list was loaded");
        start = said().length;
      });

    // The title, once, and nothing of the keypad.
    await waitSaid(start, (t) => t === PROMPT, "the title's prompt");
    const keys = [];
    let lines = 0;
    let read = 0;
    const typed = [];
    async function press(key) {
      const mark = said().length;
      const at = clockNow();
      pressKey(desktop, key);
      keys.push({ key, at, mark });
    }
    // The level has read `lines` Enters and `read` keys and waits again.
    const waited = () => waitForRead(browser, { lines, keys: read });

    let problems = 0;
    let seen = await waited();
    while (!seen.words.includes("Press <Enter> to exit:")) {
      if (seen.waiting === "line") {
        // Each page's prompt is said before Enter turns it.
        await waitSaid(keys.length ? keys.at(-1).mark : start, (t) => t === PROMPT, `the prompt of page ${lines + 1}`);
        await press("Return");
        ++lines;
        seen = await waited();
        continue;
      }
      const from = keys.at(-1).mark;
      const description = await waitSaid(from, (t) => answerFor(t) !== null, `problem ${problems + 1}'s picture`);
      const [n, d] = answerFor(description.text);
      if (problems === 0) {
        const wrong = String((n + 1) % 10);
        await press(wrong);
        typed.push(wrong);
        ++read;
        await waitSaid(keys.at(-1).mark, (t) => t === "Sorry...try again", "\"Sorry...try again\"");
        seen = await waited();
      }
      await press(String(n));
      typed.push(String(n));
      ++read;
      seen = await waited();
      await press(String(d));
      typed.push(String(d));
      ++read;
      await waitSaid(keys.at(-1).mark, (t) => t === "Great Job!!!", "\"Great Job!!!\"");
      ++problems;
      seen = await waited();
    }
    const scoreMark = keys.at(-1).mark;
    for (const line of ["Your score was", "4 out of 5", "Press <Enter> to exit:"])
      await waitSaid(scoreMark, (t) => t === line, `"${line}" at the score`);
    const played = said().slice(start);

    // Every digit reached the level, in order, as typed.
    const trace = await traceOf(browser, TRACE);
    const got = [...trace.matchAll(/ ReadKey -> (\d+)/g)].map((m) => String.fromCharCode(Number(m[1])));
    check(JSON.stringify(got) === JSON.stringify(typed), `the level read ${JSON.stringify(got)}, typed ${JSON.stringify(typed)}`);
    check(problems === 5, `${problems} problems answered`);

    // From the title's first line to the score's prompt.
    const first = played.findIndex((s) => s.text === "Pelmora (Level 1)");
    const last = played.findIndex((s) => s.text === "Press <Enter> to exit:");
    check(first >= 0 && last > first, "the title's line or the score's prompt was not said");
    const heard = played.slice(first, last + 1);
    const texts = heard.map((s) => s.text.trim());
    check(texts.filter((t) => t === "Pelmora (Level 1)").length === 1, "the title line was said more than once");
    check(!texts.some((t) => /push button/.test(t)), "the keypad was read out");
    check(texts.includes("Background:"), "no lesson line was said");
    for (let i = 1; i < texts.length; ++i)
      check(texts[i] !== texts[i - 1], `"${texts[i]}" was said twice in a row`);
    // No digit typed was taken by Orca as a command of its browse mode.
    check(!texts.some((t) => /heading/i.test(t)), `Orca took a digit as its own: ${texts.filter((t) => /heading/i.test(t))}`);
    // A line said again before the next key is a repeat; after a key the
    // same words may be new ("Great Job!!!" for the next problem).
    const keyTimes = keys.map((k) => k.at);
    const sameTurn = (a, b) => !keyTimes.some((t) => t > a.at && t <= b.at);
    const repeats = heard.filter((s, i) =>
      heard.slice(0, i).some((b) => b.text.trim() === s.text.trim() && s.at - b.at < 3000 && sameTurn(b, s)));

    // From a digit to what the level says of it: its line, "Sorry...try
    // again" or "Great Job!!!".
    const delays = [];
    for (const k of keys.filter((k) => k.key !== "Return")) {
      const answer = said().slice(k.mark).find((s) => s.at >= k.at && s.text.trim() !== echoOf(k.key) && s.text !== "Focus mode");
      if (answer) delays.push(answer.at - k.at);
    }
    delays.sort((a, b) => a - b);
    console.log(`Orca said ${heard.length} lines from the title to the score, ${repeats.length} of them said again within 3 s before the next key` +
      (repeats.length ? ` (${repeats.map((s) => JSON.stringify(s.text)).join(", ")})` : ""));
    console.log(`from a digit to its announcement: median ${Math.round(delays[delays.length >> 1])} ms, ` +
      `longest ${Math.round(delays.at(-1))} ms (${delays.length} digits)`);
    check(repeats.length === 0, "lines were said again");

    // Enter on the score: the list, with the focus on the next level's link.
    const leaving = said().length;
    await press("Return");
    const focus = () => browser.evaluate(() => location.pathname.endsWith("index.html") && document.activeElement.id)
      .catch(() => "");
    await until(async () => (await focus()) === "level-2", 30000);
    check((await focus()) === "level-2", `on the list the focus is on ${await focus()}`);
    await waitSaid(leaving, (t) => /Level 2/.test(t), "the next level's link on the list");
  } finally {
    if (browser) await browser.close().catch(() => {});
    if (server) {
      server.closeAllConnections();
      server.close();
    }
    await desktop.done();
  }
});
