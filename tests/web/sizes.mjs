// Each level of the site downloads in at most 400 KB, 150 KB gzipped
// (its script, the WebAssembly inside), so that a class on a slow line can
// start; and it stays so with every language the course takes, as each
// level carries English's texts alone and the page gives it the chosen
// language's from course-<code>.js.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import vm from "node:vm";
import { check, runTest, skipWithoutTools } from "./harness.mjs";
import { levelsOf, reportSizes } from "../../web/sizes.mjs";

skipWithoutTools();
const site = process.argv[2];
const PLAIN = 400_000;
const GZIPPED = 150_000;


// A language's texts as its course-<code>.js gives them to the level.
function courseTexts(file) {
  const context = {};
  vm.runInNewContext(readFileSync(file, "utf8"), context);
  const texts = context.PelmoraCourseTexts.split("\0");
  check(texts.pop() === "", `${file} does not end its last text`);
  return texts;
}

runTest("the size of each level, carrying English's texts alone", async () => {
  const rows = reportSizes(site);
  check(rows.length === levelsOf(site).length, `${rows.length} levels in ${site}`);
  for (const { level, plain, gzipped } of rows) {
    check(plain <= PLAIN, `pelmora${level} is ${plain} bytes, more than ${PLAIN}`);
    check(gzipped <= GZIPPED, `pelmora${level} is ${gzipped} bytes gzipped, more than ${GZIPPED}`);
  }

  const files = readdirSync(site).filter((name) => /^course-.+\.js$/.test(name));
  const languages = readFileSync(path.join(site, "..", "bin", "languages"), "utf8").trim().split(/\s+/);
  const wanted = languages.filter((code) => code !== "en").map((code) => `course-${code}.js`);
  check(JSON.stringify(files.sort()) === JSON.stringify(wanted.sort()), `the site's languages are ${files}, the course's ${wanted}`);
  const texts = new Map(files.map((name) => [name, courseTexts(path.join(site, name))]));
  const counts = new Set([...texts.values()].map((t) => t.length));
  check(counts.size === 1, `the languages give different counts of texts: ${[...counts]}`);
  // A language's own texts: those with a letter beyond ASCII, which
  // English's texts have not, and the long ones, which no translation
  // shares with the English.
  const own = new Map([...texts].map(([name, t]) => [name, t.filter((text) => /[^\x00-\x7f]/.test(text) || text.length >= 40)]));
  for (const [name, t] of own) check(t.length > 10, `${name} has only ${t.length} texts of its own letters`);
  for (const level of levelsOf(site)) {
    const script = readFileSync(path.join(site, `pelmora${level}.js`), "utf8");
    const data = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]{100,})/.exec(script);
    check(data, `pelmora${level}.js holds no WebAssembly`);
    const wasm = Buffer.from(data[1], "base64");
    for (const [name, t] of own) {
      const carried = t.filter((text) => wasm.includes(Buffer.from(text)));
      check(carried.length === 0, `pelmora${level}.js carries texts of ${name}: ${carried.slice(0, 2).join(" | ")}`);
    }
  }
});
