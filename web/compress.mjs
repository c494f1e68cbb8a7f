// Makes the compressed copies of the site's files, once, when the site is
// built, so that no server compresses a file per request:
//   node web/compress.mjs <site folder>
// Beside each file that compresses well, <file>.gz (gzip, level 9) and
// <file>.br (Brotli, quality 11), each made again only when its file is
// newer; a copy whose file is gone is removed.
import { readdirSync, readFileSync, renameSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { COMPRESSED, COPIES, copyIsCurrent } from "./encodings.mjs";

const MAKE = {
  gzip: (bytes) => gzipSync(bytes, { level: 9 }),
  br: (bytes) =>
    brotliCompressSync(bytes, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
};

export function compressSite(site) {
  const names = readdirSync(site);
  const present = new Set(names);
  for (const name of names) {
    const copy = COPIES.find((c) => name.endsWith(c.suffix));
    if (copy) {
      if (!present.has(name.slice(0, -copy.suffix.length))) rmSync(path.join(site, name));
      continue;
    }
    if (!COMPRESSED.has(path.extname(name))) continue;
    const file = path.join(site, name);
    const stat = statSync(file);
    if (!stat.isFile()) continue;
    let bytes = null;
    for (const { encoding, suffix } of COPIES) {
      const target = file + suffix;
      try {
        if (copyIsCurrent(statSync(target), stat)) continue;
      } catch {}
      bytes ??= readFileSync(file);
      // Written whole under another name and renamed, so a server never
      // sends half a copy; dated as its file, which the server compares.
      const part = `${target}.part`;
      writeFileSync(part, MAKE[encoding](bytes));
      utimesSync(part, stat.atime, stat.mtime);
      renameSync(part, target);
    }
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) compressSite(process.argv[2]);
