// The web page's speed and size in Debian's Chromium, headless (WebGL by the
// CPU through SwiftShader, as on a machine without a graphics card):
//
//   node tests/web/bench.mjs --page DIR --source DIR [--before DIR] [--loads 5] [--steps 50] [--chromium PATH]
//
// Prints medians of
//   - page opened to first paint: tarnwick.firstPaint, which the page takes
//     with performance.now() at the window's first painted frame, so it
//     counts from the start of the navigation (the page's time origin): the
//     download from 127.0.0.1 (nothing cached), the compiling of the wasm,
//     the program's start-up and its first frame. Each load is a new tab.
//   - one scroll-bar step through the whole refresh cycle (see stepTimes);
// and the size of the page's files as downloaded: raw, gzip -9 and brotli
// -q 11, and what the page took from the test's server.
// With --before, a page built earlier (from an older tree or another Qt) is
// measured in the same run, the two pages in turn: a load of one, then of
// the other, and the steps in four blocks, before-now-now-before, so that a
// change in the machine's load falls on both alike. Each figure is printed
// beside the earlier page's, with their ratio.
// The desktop's figures of the same run come from build/bench/bench_window
// (make bench-web runs both).

import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';

import { DEFAULT_CHROMIUM, newPage, startBrowser, waitForWindow } from './lib/browser.mjs';
import { readLayout } from './lib/layout.mjs';
import { startServer } from './lib/server.mjs';
import { atRest, readyForSteps, step } from './lib/steps.mjs';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    source: { type: 'string' },
    before: { type: 'string' },
    loads: { type: 'string', default: '5' },
    steps: { type: 'string', default: '50' },
    chromium: { type: 'string', default: DEFAULT_CHROMIUM },
  },
});
if (!options.page || !options.source) {
  console.error('usage: node bench.mjs --page DIR --source DIR [--before DIR] [--loads N] [--steps N] [--chromium PATH]');
  process.exit(2);
}
const layout = readLayout(path.resolve(options.source));
const LOAD_TIMEOUT_MS = 300000;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// ------------------------------------------------------------ size

function pageFiles(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    return entry.isDirectory() ? pageFiles(file) : [file];
  });
}

// Each file of the page as it is stored, and compressed with gzip -9 and
// brotli -q 11: the files compressed beforehand beside it (file.gz,
// file.br) where the build made them, which are not counted as files of
// their own.
const COMPRESSED = /\.(gz|br)$/;

function compressedSize(file, suffix, compress) {
  const stored = `${file}${suffix}`;
  return fs.existsSync(stored) ? fs.statSync(stored).size : compress(fs.readFileSync(file)).length;
}

function downloadSize(pageDir) {
  const rows = pageFiles(pageDir).filter((file) => !COMPRESSED.test(file)).map((file) => ({
    file: path.relative(pageDir, file),
    raw: fs.statSync(file).size,
    gzip: compressedSize(file, '.gz', (bytes) => zlib.gzipSync(bytes, { level: 9 })),
    brotli: compressedSize(file, '.br', (bytes) => zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    })),
  }));
  rows.sort((a, b) => b.raw - a.raw);
  return rows;
}

// ------------------------------------------------------------ timing in the page

// Put into the page before its own scripts run: counts the WebGL draw calls
// (the page draws the window with WebGL; a frame that changes nothing draws
// nothing), and keeps the time of every key press and of the end of every
// frame that drew. The end of a frame is taken by a message posted at its
// first draw call: the message is handled once the frame's rendering task
// (the animation frame callbacks that draw, then the browser's own
// rendering steps) has finished.
function instrument() {
  const bench = { keyTimes: [], handledTimes: [], frameEnds: [], posted: false };
  globalThis.tarnwickBench = bench;
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    bench.frameEnds.push(performance.now());
    bench.posted = false;
  };
  for (const proto of [globalThis.WebGLRenderingContext?.prototype, globalThis.WebGL2RenderingContext?.prototype]) {
    if (!proto) continue;
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = proto[name];
      proto[name] = function countedDraw(...args) {
        if (!bench.posted) {
          bench.posted = true;
          channel.port2.postMessage(0);
        }
        return draw.apply(this, args);
      };
    }
  }
  // The time the browser took the key in, and the time the program has
  // handled it: Qt handles a key at once, inside the canvas's own listener,
  // and the window's listener of the bubbling phase runs after that one.
  addEventListener('keydown', (event) => bench.keyTimes.push(event.timeStamp), true);
  addEventListener('keydown', () => bench.handledTimes.push(performance.now()), false);
}

async function openPage(browser, server) {
  const { page } = await newPage(browser, server.url.replace(/\/$/, ''));
  await page.evaluateOnNewDocument(instrument);
  await page.goto(`${server.url}tarnwick.html`, { waitUntil: 'load' });
  const shown = await waitForWindow(page, LOAD_TIMEOUT_MS);
  if (shown.state !== 'shown') throw new Error(`the page failed: ${shown.error}`);
  return { page, shown };
}

// The first paint of one load (a new tab, nothing cached), and how the
// page's files came in: the bytes that came over the connection, as the
// server encoded them, for the page's files (resource timing's
// encodedBodySize).
async function firstPaint(browser, server) {
  const { page, shown } = await openPage(browser, server);
  const transferred = await page.evaluate(() => [performance.getEntriesByType('navigation')[0],
    ...performance.getEntriesByType('resource')].reduce((sum, entry) => sum + entry.encodedBodySize, 0));
  await page.close();
  return { time: shown.firstPaint, transferred };
}

// One step of the p scroll bar, as bench_window's BM_ScrollBarChangeWholeCycle
// takes it on the desktop: an arrow key on the focused bar (Right and Left
// in turn), its handler, the model's whole refresh, the repaint. Timed from
// the key's event time to the end of the last frame that drew after it,
// once the page has drawn nothing for five frames: the frame that shows the
// step, and any that its repaint spills into. A browser paints only in its
// frames, so this includes the wait for the next one (up to one frame
// interval, 16.7 ms at 60 frames a second). Also timed: from the key's event
// time to the end of the program's handling of it (everything but the
// repaint). Returns {shown: [ms], handled: [ms]}.
async function stepTimes(browser, server, steps) {
  const { page, shown } = await openPage(browser, server);
  await readyForSteps(page, shown.windowRect, layout);
  const shownTimes = [];
  const handledTimes = [];
  for (let i = 0; i < steps; ++i) {
    const mark = await page.evaluate(() => ({ keys: tarnwickBench.keyTimes.length, frames: tarnwickBench.frameEnds.length }));
    await step(page, i);
    await atRest(page);
    const { key, handled, frameEnds } = await page.evaluate((m) => ({
      key: tarnwickBench.keyTimes[m.keys],
      handled: tarnwickBench.handledTimes[m.keys],
      frameEnds: tarnwickBench.frameEnds.slice(m.frames),
    }), mark);
    if (key === undefined || frameEnds.length === 0) throw new Error(`step ${i + 1}: the page drew no frame after the key`);
    shownTimes.push(frameEnds[frameEnds.length - 1] - key);
    handledTimes.push(handled - key);
  }
  await page.close();
  return { shown: shownTimes, handled: handledTimes };
}

// ------------------------------------------------------------ the run

// A page under measure: its folder's files, its own server, and its
// figures as they come in.
async function pageUnderMeasure(dir) {
  const pageDir = path.resolve(dir);
  return { size: downloadSize(pageDir), server: await startServer([pageDir]), paints: [], shown: [], handled: [] };
}

const now = await pageUnderMeasure(options.page);
const before = options.before === undefined ? undefined : await pageUnderMeasure(options.before);
const pages = before ? [before, now] : [now];
const { browser, close } = await startBrowser({ executablePath: options.chromium });
try {
  for (let i = 0; i < Number(options.loads); ++i) {
    for (const measured of pages) {
      const { time, transferred } = await firstPaint(browser, measured.server);
      measured.paints.push(time);
      measured.transferred ??= transferred;
    }
  }
  const steps = Number(options.steps);
  const blocks = before
    ? [[before, Math.ceil(steps / 2)], [now, Math.ceil(steps / 2)], [now, Math.floor(steps / 2)], [before, Math.floor(steps / 2)]]
    : [[now, steps]];
  for (const [measured, count] of blocks) {
    if (count === 0) continue;
    const { shown, handled } = await stepTimes(browser, measured.server, count);
    measured.shown.push(...shown);
    measured.handled.push(...handled);
  }

  const ms = (v) => `${v.toFixed(1)} ms`;
  const mb = (v) => `${(v / 1e6).toFixed(2)} MB`;
  const total = (rows) => rows.reduce((t, r) => ({ raw: t.raw + r.raw, gzip: t.gzip + r.gzip, brotli: t.brotli + r.brotli }),
    { raw: 0, gzip: 0, brotli: 0 });
  const sizes = (r) => `${mb(r.raw)} raw, ${mb(r.gzip)} gzip -9, ${mb(r.brotli)} brotli -q 11`;
  // A figure of this page, then the earlier page's beside it with the ratio
  // of their values (`value` of each; `of` names what the ratio is of).
  const line = (name, figure, value, of = '') => console.log(before
    ? `${name}: ${figure(now)}; before: ${figure(before)}; now/before ${(value(now) / value(before)).toFixed(2)}${of}`
    : `${name}: ${figure(now)}`);
  const loadTimes = (m) => `median ${ms(median(m.paints))} of ${m.paints.length} loads (${m.paints.map((v) => v.toFixed(0)).join(', ')})`;
  const stepRange = (values) => `median ${ms(median(values))} of ${values.length} steps (min ${ms(Math.min(...values))}, max ${ms(Math.max(...values))})`;

  console.log(`Browser: ${(await browser.version())}, headless, WebGL by SwiftShader`);
  line('page opened to first paint', loadTimes, (m) => median(m.paints));
  line('scroll-bar step, whole refresh cycle to the end of the frame that shows it', (m) => stepRange(m.shown),
    (m) => median(m.shown));
  line('scroll-bar step, the key handled (all but the repaint)', (m) => stepRange(m.handled), (m) => median(m.handled));
  line('download', (m) => `${sizes(total(m.size))}, in ${m.size.length} files`, (m) => total(m.size).brotli, ' (brotli)');
  console.log('the largest files:');
  for (const row of now.size.slice(0, 4)) console.log(`  ${row.file}: ${sizes(row)}`);
  line('downloaded by the page from this test\'s server (which sends a file\'s .br or .gz where the browser takes it)',
    (m) => mb(m.transferred), (m) => m.transferred);
} finally {
  await close();
  for (const measured of pages) await measured.server.close();
}
