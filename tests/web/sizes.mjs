// Each level of the site downloads in at most 400 KB, 150 KB gzipped
// (its script, the WebAssembly inside), so that a class on a slow line can
// start.
import { check, runTest, skipWithoutTools } from "./harness.mjs";
import { levelsOf, reportSizes } from "../../web/sizes.mjs";

skipWithoutTools();
const site = process.argv[2];
const PLAIN = 400_000;
const GZIPPED = 150_000;

runTest("the size of each level", async () => {
  const rows = reportSizes(site);
  check(rows.length === levelsOf(site).length, `${rows.length} levels in ${site}`);
  for (const { level, plain, gzipped } of rows) {
    check(plain <= PLAIN, `pelmora${level} is ${plain} bytes, more than ${PLAIN}`);
    check(gzipped <= GZIPPED, `pelmora${level} is ${gzipped} bytes gzipped, more than ${GZIPPED}`);
  }
});
