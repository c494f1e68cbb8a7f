// The page's words (web/texts.js) are in each language of the course and in
// no other, in the list's order: the page's list offers the languages that
// have words, so a language of cmake/levels.cmake without them would be
// missing from it, and the page would be English in that language's levels.
// The script sets the page's language as the page's head reads it.
//   node texts_languages.mjs web/texts.js en de fr es
import { readFileSync } from "node:fs";
import vm from "node:vm";
import { check, runTest } from "./harness.mjs";

const [file, ...languages] = process.argv.slice(2);

// The script run as the page's head runs it, at `search`; gives the window
// and the language it gave the page.
function load(search, languagesOfBrowser = []) {
  const window = {};
  const document = { documentElement: { lang: "en" } };
  vm.runInNewContext(readFileSync(file, "utf8"),
    { window, document, location: { search }, navigator: { languages: languagesOfBrowser }, URLSearchParams },
    { filename: file });
  return { window, lang: document.documentElement.lang };
}

runTest("the page's words in each language of the course", async () => {
  const { window } = load("");
  // The page's language is set as the head is read: the address's, else
  // the browser's, else English.
  for (const code of languages) {
    // The page's tag is BCP 47's: pt_BR is "pt-BR".
    const tag = code.replace("_", "-");
    check(load(`?level=1&PELMORA_LANGUAGE=${code}`).lang === tag, `the page is not in ${code} from its head`);
    const browser = code.includes("_") ? tag : `${code}-XX`;
    check(load("", [browser]).lang === tag, `a browser in ${browser} does not get the page in ${code}`);
  }
  check(load("?PELMORA_LANGUAGE=xx", ["xx"]).lang === "en", "a language the course lacks is not English");
  const { words, names } = window.PelmoraTexts;
  for (const [what, table] of [["words", words], ["a name in the list", names]]) {
    const has = Object.keys(table);
    for (const code of languages)
      check(has.includes(code), `web/texts.js has no ${what} in ${code}, a language of the course (PELMORA_LANGUAGES, cmake/levels.cmake)`);
    for (const code of has)
      check(languages.includes(code), `web/texts.js has ${what} in ${code}, which is not a language of the course (PELMORA_LANGUAGES, cmake/levels.cmake)`);
    check(has.join(" ") === languages.join(" "), `web/texts.js has ${what} in the order ${has.join(" ")}, the course ${languages.join(" ")}`);
  }
});
