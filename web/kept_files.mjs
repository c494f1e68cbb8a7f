// The site's small files kept in memory, each with the ETag and date `send`
// would give it: a class asks for the same few files again and again, and an
// answer from memory costs no opening, reading and closing of the file. A
// kept file is the version its finding saw (its size, date and inode); one
// the build has replaced is read again once it is found changed.
import { promises as fs } from "node:fs";
import etag from "etag";

// The largest level script and its copies fit; the whole site is 3 MiB.
const LARGEST = 1 << 20;
const ALL = 32 << 20;

const same = (a, b) => a.size === b.size && a.mtimeMs === b.mtimeMs && a.ino === b.ino;

export function keptFiles() {
  const kept = new Map();
  const reading = new Set();
  let bytes = 0;

  // Reads `file` as `stat` found it; kept only if it was the same file all
  // along (not one being written again meanwhile).
  async function read(file, stat) {
    reading.add(file);
    try {
      const body = await fs.readFile(file);
      const after = await fs.stat(file);
      if (!same(stat, after) || body.length !== stat.size) return;
      const old = kept.get(file);
      if (old) bytes -= old.body.length;
      if (bytes + body.length > ALL) return;
      bytes += body.length;
      kept.set(file, { stat, body, etag: etag(stat), lastModified: stat.mtime.toUTCString() });
    } catch {
      // Unreadable or gone: sent (or refused) from the disk as before.
    } finally {
      reading.delete(file);
    }
  }

  // The kept file for `file` as `stat` found it, or null (then it is read
  // for the next request, if it is small enough).
  return (file, stat) => {
    const hit = kept.get(file);
    if (hit && same(hit.stat, stat)) return hit;
    if (stat.size <= LARGEST && !reading.has(file)) read(file, stat);
    return null;
  };
}
