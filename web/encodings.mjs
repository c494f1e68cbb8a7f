// The compressed copies of the site's files, made once when the site is
// built (web/compress.mjs), and which of them a request takes.

// The site's files that compress well; the pictures and the rest do not.
export const COMPRESSED = new Set([".html", ".js", ".mjs", ".css", ".svg", ".json", ".webmanifest"]);

// Beside `index.html`: `index.html.br`, `index.html.gz`, best first, as
// other static servers (nginx's gzip_static, say) look for them too.
export const COPIES = [
  { encoding: "br", suffix: ".br" },
  { encoding: "gzip", suffix: ".gz" },
];

// Whether a compressed copy is of its file as it is now: made from it (and
// dated like it) or later, not left from a version the build has replaced.
// A file's date is kept to the microsecond but set on its copy to the
// millisecond, and comes back from that a hair under it (142.999 for 143),
// so the two are compared in whole milliseconds.
export function copyIsCurrent(copy, file) {
  return Math.round(copy.mtimeMs) >= Math.floor(file.mtimeMs);
}

// How much the request takes each content coding (RFC 9110, 12.5.3): a
// coding not named takes the weight of "*" if that is named, else none;
// "identity" is taken unless refused outright.
export function acceptedWeights(header) {
  const weights = new Map();
  for (const part of (header || "").split(",")) {
    const [name, ...parameters] = part.trim().toLowerCase().split(";");
    if (!name) continue;
    let weight = 1;
    for (const parameter of parameters) {
      const match = /^\s*q\s*=\s*([0-9.]+)\s*$/.exec(parameter);
      if (match) weight = Math.min(1, Number(match[1]) || 0);
    }
    weights.set(name.trim(), weight);
  }
  const star = weights.get("*");
  const weightOf = (coding) =>
    weights.has(coding) ? weights.get(coding) : coding === "identity" ? (star === 0 ? 0 : 1) : star ?? 0;
  return weightOf;
}

// The copies worth looking for, in the order to take them: the most
// wanted coding first, and at equal weights the smaller copy (Brotli).
export function wantedCopies(header) {
  const weightOf = acceptedWeights(header);
  return COPIES.filter((copy) => weightOf(copy.encoding) > 0).sort(
    (a, b) => weightOf(b.encoding) - weightOf(a.encoding));
}

// False when the request refuses the file as it is ("identity;q=0").
export function takesIdentity(header) {
  return acceptedWeights(header)("identity") > 0;
}
