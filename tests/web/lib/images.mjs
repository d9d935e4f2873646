// Pictures as RGBA pixel arrays: read and written as PNG, cut, compared with
// the one tolerance the browser is allowed (text antialiasing), and found
// inside a larger picture.

import fs from 'node:fs';
import pngjs from 'pngjs';

const { PNG } = pngjs;

export function readPng(bytesOrPath) {
  const bytes = typeof bytesOrPath === 'string' ? fs.readFileSync(bytesOrPath) : bytesOrPath;
  const png = PNG.sync.read(bytes);
  return { width: png.width, height: png.height, data: png.data };
}

export function writePng(image, file) {
  const png = new PNG({ width: image.width, height: image.height });
  image.data.copy(png.data);
  fs.writeFileSync(file, PNG.sync.write(png));
}

export function blank(width, height, [r, g, b]) {
  const data = Buffer.alloc(width * height * 4);
  for (let i = 0; i < data.length; i += 4) {
    data[i] = r;
    data[i + 1] = g;
    data[i + 2] = b;
    data[i + 3] = 255;
  }
  return { width, height, data };
}

export function crop(image, { x, y, width, height }) {
  const out = blank(width, height, [0, 0, 0]);
  for (let row = 0; row < height; ++row) {
    const from = ((y + row) * image.width + x) * 4;
    image.data.copy(out.data, row * width * 4, from, from + width * 4);
  }
  return out;
}

export function pixel(image, x, y) {
  const i = (y * image.width + x) * 4;
  return [image.data[i], image.data[i + 1], image.data[i + 2]];
}

export function setPixel(image, x, y, [r, g, b]) {
  const i = (y * image.width + x) * 4;
  image.data[i] = r;
  image.data[i + 1] = g;
  image.data[i + 2] = b;
  image.data[i + 3] = 255;
}

const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// ------------------------------------------------------------ text antialiasing
//
// The desktop and the browser draw the window with the same code and the
// same fonts, but their font rasterisers may shade the edges of glyphs a
// little differently. That, and nothing else, may differ. A pixel that
// differs is accepted as text antialiasing only when all of these hold:
//   1. in both pictures it is a blend of a text colour F and the background
//      B: B + a (F - B) for one weight a strictly between 0 and 1, the same
//      for the three channels (to within BLEND_TOLERANCE of each), so
//      neither picture has a pure colour there, nor a colour off the line
//      from B to F;
//   2. F is one of the window's text colours (TEXT_COLOURS), B is the most
//      common colour of the 7 x 7 pixels around it in the expected picture,
//      and F and B are the same pair for both pictures;
//   3. it lies next to a text pixel: another of the 3 x 3 pixels around it is
//      F or such a blend, in the expected picture.
// Anything else that differs is rejected: a moved edge, a changed colour,
// a missing or extra line, a glyph pixel that is solid in one picture.

// Black (the window's and the boxes' text), the green of the headings, and
// white (the selected item of the gene list).
export const TEXT_COLOURS = [
  [0, 0, 0],
  [0, 128, 0],
  [255, 255, 255],
];

// Glyph edges are blended channel by channel with one coverage weight; the
// channels are rounded each on its own.
const BLEND_TOLERANCE = 2;

function isBlend(c, f, b) {
  if (same(c, f) || same(c, b)) return false;
  // The weight from the channel in which F and B differ most.
  let k = 0;
  for (let j = 1; j < 3; ++j) if (Math.abs(f[j] - b[j]) > Math.abs(f[k] - b[k])) k = j;
  if (f[k] === b[k]) return false;
  const a = (c[k] - b[k]) / (f[k] - b[k]);
  if (!(a > 0 && a < 1)) return false;
  return c.every((v, j) => Math.abs(v - (b[j] + a * (f[j] - b[j]))) <= BLEND_TOLERANCE);
}

function background(image, x, y) {
  const counts = new Map();
  let best = null;
  let bestCount = 0;
  for (let dy = -3; dy <= 3; ++dy) {
    for (let dx = -3; dx <= 3; ++dx) {
      const px = x + dx;
      const py = y + dy;
      if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
      const c = pixel(image, px, py);
      const key = c.join(',');
      const n = (counts.get(key) ?? 0) + 1;
      counts.set(key, n);
      if (n > bestCount) {
        best = c;
        bestCount = n;
      }
    }
  }
  return best;
}

function isTextAntialiasing(expected, actual, x, y) {
  const e = pixel(expected, x, y);
  const a = pixel(actual, x, y);
  const b = background(expected, x, y);
  for (const f of TEXT_COLOURS) {
    if (!isBlend(e, f, b) || !isBlend(a, f, b)) continue;
    for (let dy = -1; dy <= 1; ++dy) {
      for (let dx = -1; dx <= 1; ++dx) {
        const px = x + dx;
        const py = y + dy;
        if ((dx === 0 && dy === 0) || px < 0 || py < 0 || px >= expected.width || py >= expected.height) continue;
        const n = pixel(expected, px, py);
        if (same(n, f) || isBlend(n, f, b)) return true;
      }
    }
  }
  return false;
}

// Compares two pictures of the same size. Returns {equal, accepted, rejected,
// firstRejected: [{x, y, expected, actual}], diff}: diff shows the expected
// picture faded, accepted pixels in yellow and rejected ones in red.
export function compareAllowingTextAntialiasing(expected, actual) {
  if (expected.width !== actual.width || expected.height !== actual.height) {
    return {
      sizeMismatch: `expected ${expected.width}x${expected.height}, got ${actual.width}x${actual.height}`,
      accepted: 0,
      rejected: expected.width * expected.height,
      firstRejected: [],
      diff: null,
    };
  }
  const diff = blank(expected.width, expected.height, [255, 255, 255]);
  let accepted = 0;
  let rejected = 0;
  const firstRejected = [];
  for (let y = 0; y < expected.height; ++y) {
    for (let x = 0; x < expected.width; ++x) {
      const e = pixel(expected, x, y);
      const a = pixel(actual, x, y);
      if (same(e, a)) {
        setPixel(diff, x, y, e.map((v) => 192 + (v >> 2)));
      } else if (isTextAntialiasing(expected, actual, x, y)) {
        ++accepted;
        setPixel(diff, x, y, [255, 200, 0]);
      } else {
        ++rejected;
        setPixel(diff, x, y, [255, 0, 0]);
        if (firstRejected.length < 5) firstRejected.push({ x, y, expected: e, actual: a });
      }
    }
  }
  return { equal: accepted + rejected === 0, accepted, rejected, firstRejected, diff };
}

export function describeComparison(result) {
  if (result.sizeMismatch) return `the sizes differ: ${result.sizeMismatch}`;
  const where = result.firstRejected
    .map((p) => `(${p.x},${p.y}) expected rgb(${p.expected}) got rgb(${p.actual})`)
    .join('; ');
  return `${result.rejected} pixels differ beyond text antialiasing (${result.accepted} accepted)` +
    (where ? `, first: ${where}` : '');
}

// Where `needle` stands inside `area` ({x, y, width, height}) of
// `haystack`, matching up to text antialiasing: {x, y, comparison} of the
// place that matches best, or null when nowhere comes close. Places are
// first sifted on a sample of the needle's pixels that differ from its most
// common colour; only those that mostly agree there are compared whole.
export function findImage(needle, haystack, area = { x: 0, y: 0, width: haystack.width, height: haystack.height }) {
  const samples = distinctivePixels(needle, 200);
  const allowed = Math.floor(samples.length / 4);
  let best = null;
  const lastX = Math.min(area.x + area.width, haystack.width) - needle.width;
  const lastY = Math.min(area.y + area.height, haystack.height) - needle.height;
  for (let y = Math.max(area.y, 0); y <= lastY; ++y) {
    for (let x = Math.max(area.x, 0); x <= lastX; ++x) {
      let misses = 0;
      for (const s of samples) {
        const i = ((y + s.y) * haystack.width + x + s.x) * 4;
        const d = haystack.data;
        if (d[i] !== s.c[0] || d[i + 1] !== s.c[1] || d[i + 2] !== s.c[2]) {
          if (++misses > allowed) break;
        }
      }
      if (misses > allowed) continue;
      const comparison = compareAllowingTextAntialiasing(needle, crop(haystack, { x, y, width: needle.width, height: needle.height }));
      if (!best || comparison.rejected < best.comparison.rejected) best = { x, y, comparison };
      if (comparison.rejected === 0) return best;
    }
  }
  return best;
}

function distinctivePixels(image, count) {
  const counts = new Map();
  for (let i = 0; i < image.data.length; i += 4) {
    const key = (image.data[i] << 16) | (image.data[i + 1] << 8) | image.data[i + 2];
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  const common = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
  const all = [];
  for (let y = 0; y < image.height; ++y) {
    for (let x = 0; x < image.width; ++x) {
      const c = pixel(image, x, y);
      if (((c[0] << 16) | (c[1] << 8) | c[2]) !== common) all.push({ x, y, c });
    }
  }
  const step = Math.max(1, all.length / count);
  const picked = [];
  for (let k = 0; k < all.length && picked.length < count; k += step) picked.push(all[Math.floor(k)]);
  return picked;
}

// The part of `withPopup` that a popup (a tooltip) covers: the picture is
// the window `plain` with the popup drawn over it, on a white margin, as
// render_window draws them. Returns {image, rect} with rect in the window's
// coordinates.
export function popupOver(withPopup, plain) {
  // Where the window stands in the larger picture: the offset at which most
  // of a sparse grid of its pixels agree.
  let offset = null;
  let bestAgree = -1;
  for (let oy = 0; oy + plain.height <= withPopup.height; ++oy) {
    for (let ox = 0; ox + plain.width <= withPopup.width; ++ox) {
      let agree = 0;
      for (let y = 0; y < plain.height; y += 7) {
        for (let x = 0; x < plain.width; x += 7) {
          if (same(pixel(plain, x, y), pixel(withPopup, ox + x, oy + y))) ++agree;
        }
      }
      if (agree > bestAgree) {
        bestAgree = agree;
        offset = { x: ox, y: oy };
      }
    }
  }
  let left = Infinity;
  let top = Infinity;
  let right = -1;
  let bottom = -1;
  for (let y = 0; y < withPopup.height; ++y) {
    for (let x = 0; x < withPopup.width; ++x) {
      const px = x - offset.x;
      const py = y - offset.y;
      const inside = px >= 0 && py >= 0 && px < plain.width && py < plain.height;
      const c = pixel(withPopup, x, y);
      const popup = inside ? !same(c, pixel(plain, px, py)) : !same(c, [255, 255, 255]);
      if (!popup) continue;
      left = Math.min(left, x);
      top = Math.min(top, y);
      right = Math.max(right, x);
      bottom = Math.max(bottom, y);
    }
  }
  if (right < 0) throw new Error('the two pictures show no popup');
  const rect = { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
  return { image: crop(withPopup, rect), rect: { ...rect, x: left - offset.x, y: top - offset.y } };
}

// The rows of text in `rect` of `image`, top to bottom: {top, bottom} of
// each band of rows that hold a dark pixel (a glyph's), such as the items of
// a menu, whose separators and frame are lighter.
export function textRows(image, rect) {
  const rows = [];
  let open = null;
  for (let y = rect.y; y < rect.y + rect.height; ++y) {
    let dark = false;
    for (let x = rect.x; x < rect.x + rect.width && !dark; ++x) {
      const [r, g, b] = pixel(image, x, y);
      dark = r + g + b < 3 * 100;
    }
    if (dark && !open) open = { top: y };
    if (!dark && open) {
      rows.push({ ...open, bottom: y - 1 });
      open = null;
    }
  }
  if (open) rows.push({ ...open, bottom: rect.y + rect.height - 1 });
  return rows;
}

// The bounding rectangle of the pixels in which two pictures of one size
// differ; null when none does.
export function changedRect(before, after) {
  let left = Infinity;
  let top = Infinity;
  let right = -1;
  let bottom = -1;
  for (let y = 0; y < before.height; ++y) {
    for (let x = 0; x < before.width; ++x) {
      if (same(pixel(before, x, y), pixel(after, x, y))) continue;
      left = Math.min(left, x);
      top = Math.min(top, y);
      right = Math.max(right, x);
      bottom = Math.max(bottom, y);
    }
  }
  return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}
