// What each level costs to download: its script, the WebAssembly inside,
// plain and gzipped.
import { existsSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

// The levels of the build whose site is `site` (<build>/site), as the build
// lists them in <build>/bin/levels.
export function levelsOf(site) {
  const file = path.join(site, "..", "bin", "levels");
  return readFileSync(file, "utf8").trim().split(/\s+/).map(Number);
}

// The lesson pages of each level of the build whose site is `site`, as the
// build lists them in <build>/bin/lesson-pages: a Map of level to pages.
export function lessonPagesOf(site) {
  const file = path.join(site, "..", "bin", "lesson-pages");
  const lines = readFileSync(file, "utf8").trim().split("\n");
  return new Map(lines.map((line) => line.trim().split(/\s+/).map(Number)));
}

// The full name of `program` on PATH, or null.
export function findOnPath(program) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    if (!dir) continue;
    try {
      const file = path.join(dir, program);
      if (statSync(file).isFile()) return file;
    } catch {}
  }
  return null;
}

export function onPath(program) {
  return findOnPath(program) !== null;
}

// For each level built into `site`: its bytes, plain and gzipped (level 9).
export function measureSizes(site) {
  const rows = [];
  for (const level of levelsOf(site)) {
    const file = path.join(site, `pelmora${level}.js`);
    if (!existsSync(file)) continue;
    const bytes = readFileSync(file);
    rows.push({ level, plain: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length });
  }
  return rows;
}

export function reportSizes(site) {
  const rows = measureSizes(site);
  console.log(`Site: ${site}`);
  for (const { level, plain, gzipped } of rows)
    console.log(`  pelmora${level}: ${(plain / 1024).toFixed(1)} KiB, ${(gzipped / 1024).toFixed(1)} KiB gzipped (its script, the WebAssembly inside)`);
  return rows;
}
