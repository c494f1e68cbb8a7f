// Draws Pelmora's icon (data/pelmora.svg) as PNG files of the sizes that
// browsers and tablets ask for, so that building the site needs nothing but
// Node.js:   node web/icon.mjs <icon.svg> <folder> <size>...
// It reads just what that drawing uses: rectangles with round corners,
// paths of absolute M, L, A and Z, a translated group, fills and strokes
// with round joins; each pixel is sampled 4 x 4 times.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { deflateSync } from "node:zlib";

const SAMPLES = 4;

function attributes(tag) {
  const found = {};
  for (const [, name, value] of tag.matchAll(/([\w-]+)="([^"]*)"/g)) found[name] = value;
  return found;
}

function colour(text) {
  const m = /^#([0-9a-f]{6})$/i.exec(text || "");
  return m ? [0, 2, 4].map((i) => parseInt(m[1].slice(i, i + 2), 16) / 255) : null;
}

// Points along a circular arc from p to (x, y), as SVG's A draws it.
function arcPoints(p, r, large, sweep, x, y) {
  const [x0, y0] = p;
  const mx = (x0 - x) / 2, my = (y0 - y) / 2;
  const d2 = mx * mx + my * my;
  const k = Math.sqrt(Math.max(0, r * r / d2 - 1)) * (large === sweep ? -1 : 1);
  const cx = (x0 + x) / 2 + k * my, cy = (y0 + y) / 2 - k * mx;
  const a0 = Math.atan2(y0 - cy, x0 - cx);
  let turn = Math.atan2(y - cy, x - cx) - a0;
  if (sweep && turn < 0) turn += 2 * Math.PI;
  if (!sweep && turn > 0) turn -= 2 * Math.PI;
  const radius = Math.hypot(x0 - cx, y0 - cy);
  const steps = Math.max(4, Math.ceil(Math.abs(turn) * 16));
  const points = [];
  for (let i = 1; i <= steps; ++i) {
    const a = a0 + (turn * i) / steps;
    points.push([cx + radius * Math.cos(a), cy + radius * Math.sin(a)]);
  }
  return points;
}

function pathOutline(d) {
  const tokens = d.match(/[MLAZ]|-?\d*\.?\d+/gi);
  const points = [];
  for (let i = 0; i < tokens.length; ) {
    const command = tokens[i++].toUpperCase();
    const n = () => Number(tokens[i++]);
    if (command === "M" || command === "L") points.push([n(), n()]);
    else if (command === "A") {
      const r = n();
      n(); n();
      const large = n(), sweep = n();
      points.push(...arcPoints(points[points.length - 1], r, large, sweep, n(), n()));
    }
  }
  return points;
}

function roundedRect({ x, y, width, height, rx }) {
  const [x0, y0, w, h, r] = [x, y, width, height, rx || 0].map(Number);
  const corner = (cx, cy, from) => {
    const points = [];
    for (let i = 0; i <= 8; ++i) {
      const a = from + (Math.PI / 2) * (i / 8);
      points.push([cx + r * Math.cos(a), cy + r * Math.sin(a)]);
    }
    return points;
  };
  return [
    ...corner(x0 + w - r, y0 + r, -Math.PI / 2), ...corner(x0 + w - r, y0 + h - r, 0),
    ...corner(x0 + r, y0 + h - r, Math.PI / 2), ...corner(x0 + r, y0 + r, Math.PI),
  ];
}

// Marks in `mask` (SAMPLES x SAMPLES a pixel) the samples inside a polygon,
// by the non-zero rule.
function fillPolygon(mask, side, points) {
  const ys = points.map((p) => p[1]);
  const top = Math.max(0, Math.floor(Math.min(...ys)));
  const bottom = Math.min(side - 1, Math.ceil(Math.max(...ys)));
  for (let row = top; row <= bottom; ++row) {
    const y = row + 0.5;
    const crossings = [];
    for (let i = 0; i < points.length; ++i) {
      const [ax, ay] = points[i];
      const [bx, by] = points[(i + 1) % points.length];
      if ((ay <= y) !== (by <= y)) crossings.push([ax + ((y - ay) / (by - ay)) * (bx - ax), ay < by ? 1 : -1]);
    }
    crossings.sort((a, b) => a[0] - b[0]);
    let winding = 0;
    for (let i = 0; i < crossings.length - 1; ++i) {
      winding += crossings[i][1];
      if (winding === 0) continue;
      const from = Math.max(0, Math.ceil(crossings[i][0] - 0.5));
      const to = Math.min(side - 1, Math.floor(crossings[i + 1][0] - 0.5));
      for (let col = from; col <= to; ++col) mask[row * side + col] = 1;
    }
  }
}

// A stroke with round joins: a quadrilateral along each edge, a disc at each corner.
function strokePolygon(mask, side, points, width) {
  const half = width / 2;
  for (let i = 0; i < points.length; ++i) {
    const [ax, ay] = points[i];
    const [bx, by] = points[(i + 1) % points.length];
    const length = Math.hypot(bx - ax, by - ay) || 1;
    const nx = (-(by - ay) / length) * half, ny = ((bx - ax) / length) * half;
    fillPolygon(mask, side, [[ax + nx, ay + ny], [bx + nx, by + ny], [bx - nx, by - ny], [ax - nx, ay - ny]]);
    const disc = [];
    for (let k = 0; k < 16; ++k) disc.push([ax + half * Math.cos(k * Math.PI / 8), ay + half * Math.sin(k * Math.PI / 8)]);
    fillPolygon(mask, side, disc);
  }
}

function paint(image, mask, size, rgb) {
  for (let py = 0; py < size; ++py)
    for (let px = 0; px < size; ++px) {
      let covered = 0;
      for (let sy = 0; sy < SAMPLES; ++sy)
        for (let sx = 0; sx < SAMPLES; ++sx)
          covered += mask[(py * SAMPLES + sy) * size * SAMPLES + px * SAMPLES + sx];
      const a = covered / (SAMPLES * SAMPLES);
      if (!a) continue;
      const i = (py * size + px) * 4;
      for (let c = 0; c < 3; ++c) image[i + c] = rgb[c] * a + image[i + c] * (1 - a);
      image[i + 3] = a + image[i + 3] * (1 - a);
    }
}

// The shapes of the drawing in order, each with its outline, fill and stroke.
export function readIcon(svg) {
  const view = attributes(/<svg[^>]*>/.exec(svg)[0]).viewBox.split(/\s+/).map(Number);
  const shapes = [];
  let group = { dx: 0, dy: 0 };
  for (const [tag, name] of svg.matchAll(/<\/?(rect|path|g)\b[^>]*>/g)) {
    const a = attributes(tag);
    if (tag.startsWith("</")) group = { dx: 0, dy: 0 };
    else if (name === "g") {
      const m = /translate\(([-\d.]+)[ ,]+([-\d.]+)\)/.exec(a.transform || "");
      group = { ...a, dx: m ? Number(m[1]) : 0, dy: m ? Number(m[2]) : 0 };
    } else {
      const outline = (name === "rect" ? roundedRect(a) : pathOutline(a.d)).map(([x, y]) => [x + group.dx, y + group.dy]);
      shapes.push({
        outline,
        fill: colour(a.fill ?? "#000000"),
        stroke: colour(a.stroke ?? group.stroke),
        width: Number(a["stroke-width"] ?? group["stroke-width"] ?? 1),
      });
    }
  }
  return { size: view[2], shapes };
}

export function drawIcon({ size: viewSize, shapes }, size) {
  const side = size * SAMPLES;
  const scale = side / viewSize;
  const image = new Float64Array(size * size * 4);
  for (const shape of shapes) {
    const outline = shape.outline.map(([x, y]) => [x * scale, y * scale]);
    if (shape.fill) {
      const mask = new Uint8Array(side * side);
      fillPolygon(mask, side, outline);
      paint(image, mask, size, shape.fill);
    }
    if (shape.stroke) {
      const mask = new Uint8Array(side * side);
      strokePolygon(mask, side, outline, shape.width * scale);
      paint(image, mask, size, shape.stroke);
    }
  }
  return image;
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

// The picture (colours not premultiplied) as an 8-bit RGBA PNG.
export function encodePng(image, size) {
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y)
    for (let x = 0; x < size; ++x) {
      const i = (y * size + x) * 4;
      const o = y * (size * 4 + 1) + 1 + x * 4;
      const a = image[i + 3];
      for (let c = 0; c < 3; ++c) rows[o + c] = a ? Math.round((image[i + c] / a) * 255) : 0;
      rows[o + 3] = Math.round(a * 255);
    }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header), chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0)),
  ]);
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [svgFile, folder, ...sizes] = process.argv.slice(2);
  const icon = readIcon(readFileSync(svgFile, "utf8"));
  for (const size of sizes.map(Number))
    writeFileSync(path.join(folder, `icon-${size}.png`), encodePng(drawIcon(icon, size), size));
}
