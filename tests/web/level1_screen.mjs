// Reading Level 1's screen from its pixels, as a pupil reads it.
import { pixel } from "./harness.mjs";

export const RED = 0xaa0000; // colour 4: red blocks
export const YELLOW = 0xffff55; // colour 14: yellow blocks
export const LIGHT_RED = 0xff5555; // colour 12: the score screen
export const BLACK = 0x000000;

// The colours of the prompt at the bottom-left corner ("Press <Enter> ..."),
// empty when there is none: the problem page shows nothing down there.
export function promptColours(frame) {
  const colours = new Set();
  for (let y = frame.height - 25; y < frame.height; ++y)
    for (let x = 0; x < 320; ++x) {
      const c = pixel(frame, x, y);
      if (c !== BLACK) colours.add(c);
    }
  return colours;
}

// The row of blocks: counted along the middle row of the red and yellow
// pixels, one block per unbroken run.
export function countBlocks(frame) {
  let top = -1;
  let bottom = -1;
  for (let y = 0; y < frame.height; ++y)
    for (let x = 0; x < frame.width; ++x) {
      const c = pixel(frame, x, y);
      if (c === RED || c === YELLOW) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  if (top < 0) return { red: 0, yellow: 0, height: 0 };
  const y = (top + bottom) >> 1;
  let red = 0;
  let yellow = 0;
  let previous = BLACK;
  for (let x = 0; x < frame.width; ++x) {
    const c = pixel(frame, x, y);
    if (c !== previous) {
      if (c === RED) ++red;
      if (c === YELLOW) ++yellow;
    }
    previous = c;
  }
  return { red, yellow, height: bottom - top + 1 };
}

// Every colour on the screen but black.
export function coloursShown(frame) {
  const colours = new Set(frame.pixels);
  colours.delete(BLACK);
  return colours;
}
