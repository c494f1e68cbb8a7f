// Writes the site's service worker: web/sw.js with the list of the site's
// files and a version made from their contents.
//   node web/offline.mjs <sw.js template> <site folder>
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const [template, site] = process.argv.slice(2);
// The compressed copies are the server's, not files of their own.
const files = readdirSync(site)
  .filter((name) => name !== "sw.js" && !/\.(gz|br|part)$/.test(name))
  .sort();
const hash = createHash("sha256");
for (const name of files) hash.update(name).update("\0").update(readFileSync(path.join(site, name)));
const script = readFileSync(template, "utf8")
  .replace("@VERSION@", hash.digest("hex").slice(0, 16))
  .replace("@FILES@", JSON.stringify(files));
writeFileSync(path.join(site, "sw.js"), script);
