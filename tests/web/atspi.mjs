// The page as a screen reader gets it, over AT-SPI (the accessibility bus
// Orca reads), in Firefox or Chromium on a desktop of the test's own:
// - the page's language, as the accessible document reports it from the
//   first look, is the one asked for, for each language of the course, on
//   the list and on a level;
// - the level's screen is an application (role "embedded"), the kind of
//   object screen readers pass every key to, and it has the focus;
// - at Level 1's title, first lesson page, first problem, the answer to a
//   wrong key, the praise of a right answer and the score, the tree holds
//   each of the screen's lines once, and at the problem its picture's
//   description;
// - the events a screen reader hears in the words' live region say each
//   new line once, in reading order, and nothing of what stayed.
//   node atspi.mjs <site> firefox|chromium <language codes...>
import { spawn, spawnSync } from "node:child_process";
import path from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { serve } from "../../web/serve.mjs";
import { check, runTest, TRACE } from "./harness.mjs";
import {
  inOwnSession, needs, openBrowser, openLevelFromList, PYTHON, startDesktop, until,
} from "./desktop_session.mjs";
import { answerFor, playToScore } from "./pupil.mjs";

const [site, engine, ...languages] = process.argv.slice(2);
inOwnSession();
needs({ engine, python: true, keys: true });
const here = path.dirname(fileURLToPath(import.meta.url));
const APP = engine === "firefox" ? "Firefox" : "Chromium";
// Buttons named as a line ("3"), and the text leaves inside a paragraph
// that Chromium gives as objects of their own, hold no line of their own.
const NOT_LINES = new Set(["push button", "button", "toggle button", "static"]);

runTest(`the page over AT-SPI in ${engine}`, async () => {
  const desktop = await startDesktop();
  let browser;
  let server;
  let listener;
  try {
    server = (await serve(site)).server;
    const url = `http://127.0.0.1:${server.address().port}/`;
    browser = await openBrowser(engine, desktop);
    const tree = () => {
      const run = spawnSync(PYTHON, [path.join(here, "atspi.py"), "tree", APP],
        { env: desktop.env, encoding: "utf8", timeout: 60000 });
      try {
        return JSON.parse(run.stdout);
      } catch {
        return { error: `atspi.py: ${run.stderr}` };
      }
    };
    // The first tree of the page named `title` that the bus gives.
    async function treeOf(title) {
      let got = {};
      await until(() => {
        got = tree();
        return !got.error && got.name === title;
      }, 30000, 200);
      check(!got.error && got.name === title, `no page "${title}" on the bus: ${got.error || got.name}`);
      return got;
    }
    const named = (got, id) => got.nodes.find((n) => n.attributes.id === id);

    // The language, from the first look.
    for (const code of languages) {
      for (const page of ["index.html", "play.html?level=1"]) {
        await browser.goto(`${url}${page}${page.includes("?") ? "&" : "?"}PELMORA_LANGUAGE=${code}&PELMORA_SOUND=off`);
        let title = "";
        await until(async () => (title = await browser.evaluate(() => document.title).catch(() => "")), 10000);
        const got = await treeOf(title);
        // The bus may say the language alone or with its country, in either
        // form; a language of the course with a country must keep it.
        const said = got.language.replace("_", "-").toLowerCase();
        const want = code.replace("_", "-").toLowerCase();
        check(said === want || (!want.includes("-") && said.split("-")[0] === want),
          `${page} in ${code}: the bus says its language is "${got.language}"`);
      }
    }

    // What the live region says, from the start of the level on.
    listener = spawn(PYTHON, [path.join(here, "atspi.py"), "listen", APP], { env: desktop.env, stdio: ["ignore", "pipe", "inherit"] });
    const heard = [];
    let listening = false;
    createInterface({ input: listener.stdout }).on("line", (line) => {
      const event = JSON.parse(line);
      if (event.listening) listening = true;
      else heard.push(event);
    });
    check(await until(() => listening, 30000), "the listener did not start");
    // A new line is said by its words coming into its paragraph.
    const said = (from) => heard.slice(from)
      .filter((e) => e.type.startsWith("object:text-changed:insert") && e.live === "polite" && e.role === "paragraph")
      .map((e) => e.text.trim());

    await openLevelFromList(browser, desktop, `${url}index.html?PELMORA_TRACE=${TRACE}&PELMORA_SOUND=off`, 1);
    let first;
    await until(async () => {
      first = await treeOf("Pelmora (Level 1)");
      return (named(first, "screen") || {}).focused;
    }, 10000, 200);
    const screen = named(first, "screen");
    check(screen && screen.role === "embedded" && screen.focusable, `the level's screen is ${JSON.stringify(screen)}`);
    const focused = first.nodes.filter((n) => n.focused).map((n) => `${n.role} ${n.attributes.id || n.name}`);
    check(screen.focused, `the level's screen does not have the focus (${focused.join(", ") || "nothing"} has)`);

    // Where the events stood at each key pressed.
    const marks = [];
    const typed = [];
    const driver = {
      evaluate: (fn, arg) => browser.evaluate(fn, arg),
      press: (key) => {
        marks.push(heard.length);
        if (key !== "Enter") typed.push(key);
        return browser.press(key);
      },
    };
    const kinds = [];
    const endsWith = (lines, tail) => JSON.stringify(lines.slice(-tail.length)) === JSON.stringify(tail);
    await playToScore(driver, {
      wrongFirst: true,
      praised: true,
      atScreen: async (kind, seen) => {
        kinds.push(kind);
        // What the screen reader is to hear since the key that brought this
        // screen (both keys of a right answer for the praise): a new
        // screen's lines; the digit beside its "=" and the answer to it.
        const from = marks.length ? marks[marks.length - (kind === "praise" ? 2 : 1)] : 0;
        const digit = typed.at(kind === "praise" ? -2 : -1);
        const wanted = kind === "feedback" ? [`= ${digit}`, "Sorry...try again"]
          : kind === "praise" ? [`= ${digit}`, "Great Job!!!"] : seen.words;
        await until(() => endsWith(said(from), wanted.slice(-1)), 10000);
        const got = tree();
        check(!got.error, got.error);
        const words = named(got, "screen-words");
        check(words && words.attributes["container-live"] === "polite", `at the ${kind} the words are no polite live region`);
        for (const line of seen.words) {
          const holding = got.nodes.filter((n) => n.text === line && !NOT_LINES.has(n.role));
          check(holding.length === 1, `at the ${kind} the tree holds "${line}" ${holding.length} times (${holding.map((n) => JSON.stringify(n)).join("; ")})`);
        }
        if (kind === "problem")
          check(got.nodes.some((n) => n.text && answerFor(n.text)), `the problem's picture has no words in the tree`);
        const lines = said(from);
        const ok = kind === "feedback" ? JSON.stringify(lines) === JSON.stringify(wanted) : endsWith(lines, wanted);
        check(ok, `at the ${kind} the screen reader heard ${JSON.stringify(lines)}, not ${JSON.stringify(wanted)}`);
      },
    });
    // Nothing twice in a row, and never the digit typed by itself: the
    // screen reader says that as it is typed.
    const all = said(0);
    for (let i = 1; i < all.length; ++i) check(all[i] !== all[i - 1], `"${all[i]}" was heard twice in a row`);
    const answering = all.slice(all.indexOf("What fraction of the"));
    check(!answering.some((line) => /^[0-9]$/.test(line)), `a typed digit was said again: ${JSON.stringify(answering)}`);
    check(kinds.join(" ") === "title lesson problem feedback praise score", `the screens looked at: ${kinds}`);
  } finally {
    if (listener) listener.kill();
    if (browser) await browser.close().catch(() => {});
    if (server) {
      server.closeAllConnections();
      server.close();
    }
    await desktop.done();
  }
});
