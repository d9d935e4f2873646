// The web page in a real browser (Debian's Chromium, headless), held to the
// desktop program of the same tree:
//
//   node tests/web/run-tests.mjs --page DIR --linux-build DIR --source DIR
//        [--out DIR] [--chromium PATH] [--load-timeout SECONDS] [--only TEXT]
//
// --page is the built page's folder (tarnwick.html and its files),
// --linux-build the Linux build folder (src/tarnwick, tools/render_window),
// --source the source tree (the layout tables, tests/data). Each test prints
// one line; a failed one says what differed and saves its pictures in the
// out folder (a new temporary folder unless --out is given), which is kept
// when anything failed. The exit status is 0 only if every test passed.
// --only runs just the tests whose name holds TEXT.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { afterFrames, catchDownloads, DEFAULT_CHROMIUM, newPage, startBrowser, waitForWindow } from './lib/browser.mjs';
import { Desktop } from './lib/desktop.mjs';
import { compareAllowingTextAntialiasing, describeComparison, findImage, popupOver, writePng } from './lib/images.mjs';
import { readContextMenu, readLayout } from './lib/layout.mjs';
import { startServer } from './lib/server.mjs';
import { chooseFromContextMenu, PageWindow, poll } from './lib/window.mjs';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    'linux-build': { type: 'string' },
    source: { type: 'string' },
    out: { type: 'string' },
    chromium: { type: 'string', default: DEFAULT_CHROMIUM },
    'load-timeout': { type: 'string', default: '180' },
    only: { type: 'string' },
  },
});
for (const required of ['page', 'linux-build', 'source']) {
  if (!options[required]) {
    console.error(`usage: node run-tests.mjs --page DIR --linux-build DIR --source DIR [--out DIR] [--chromium PATH]`);
    process.exit(2);
  }
}
const source = path.resolve(options.source);
const pageDir = path.resolve(options.page);
const loadTimeoutMs = Number(options['load-timeout']) * 1000;
if (!fs.existsSync(path.join(pageDir, 'tarnwick.html'))) {
  console.error(`${pageDir}/tarnwick.html is missing: make web builds the page`);
  process.exit(2);
}

const out = options.out ? path.resolve(options.out) : fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-web-tests-'));
fs.mkdirSync(out, { recursive: true });
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-web-work-'));
const examples = path.join(work, 'served');
const downloads = path.join(work, 'downloads');
const desktopDir = path.join(work, 'desktop');
for (const dir of [examples, downloads, desktopDir]) fs.mkdirSync(dir);

const desktop = new Desktop(options['linux-build'], desktopDir);
const layout = readLayout(source);
const menuItems = readContextMenu(source);
const SAVE_POPULATION = 'Save population as CSV…';

// ------------------------------------------------------------ examples

// A good example away from the start: Gene B current, both genes changed,
// another residual variance and scale, and a filter. The generator state is
// the one population 2 is drawn from (the one every window starts with).
const GOOD_EXAMPLE = `{
  "format": "tarnwick-example",
  "version": 1,
  "current_gene": "Gene B",
  "gene_a": {"a_bar": 40, "d_bar": 65, "p_bar": 20},
  "gene_b": {"a_bar": 12, "d_bar": 30, "p_bar": 71},
  "residual_variance_bar": 7,
  "scale_bar": 6,
  "histogram_shows": "Gene B: A1A2",
  "population": 2,
  "generator_state": 2232900704
}
`;
// The same, cut off in the middle.
const DAMAGED_EXAMPLE = GOOD_EXAMPLE.slice(0, 200);
fs.writeFileSync(path.join(examples, 'good.tarnwick'), GOOD_EXAMPLE);
fs.writeFileSync(path.join(examples, 'damaged.tarnwick'), DAMAGED_EXAMPLE);

// ------------------------------------------------------------ helpers

// The population number a population CSV names in its first line: the N of
// its file name population-N.csv.
function populationNumber(csv) {
  const match = csv.toString('utf8').match(/^# Tarnwick population: simulation (\d+) since/);
  if (!match) throw new Error('the CSV does not begin with its population line');
  return match[1];
}

// The first line where two texts differ.
function firstDifference(actual, expected) {
  const a = actual.toString('utf8').split('\n');
  const e = expected.toString('utf8').split('\n');
  for (let i = 0; i < Math.max(a.length, e.length); ++i) {
    if (a[i] !== e[i]) return `line ${i + 1}: got ${JSON.stringify(a[i] ?? '<end>')}, expected ${JSON.stringify(e[i] ?? '<end>')}`;
  }
  return 'the bytes differ outside the lines';
}

class Failure extends Error {}

function check(condition, message) {
  if (!condition) throw new Failure(message);
}

function save(name, image) {
  writePng(image, path.join(out, `${name}.png`));
}

// Compares the window's pixels with a desktop render; on failure saves both
// and the difference. Returns the comparison's summary.
function expectSameWindow(name, expected, actual) {
  const result = compareAllowingTextAntialiasing(expected, actual);
  if (result.rejected > 0) {
    save(`${name}-expected`, expected);
    save(`${name}-browser`, actual);
    if (result.diff) save(`${name}-diff`, result.diff);
    throw new Failure(`${describeComparison(result)}; pictures in ${out}/${name}-*.png`);
  }
  return `${result.accepted} pixels of text antialiasing accepted, 0 rejected`;
}

async function expectDownload(caught, what, expectedName, expectedBytes) {
  const file = await caught.next(30000);
  check(!file.error, `${what}: ${file.error}`);
  check(file.name === expectedName, `${what} is named ${file.name}, expected ${expectedName}`);
  if (!file.bytes.equals(expectedBytes)) {
    fs.writeFileSync(path.join(out, `${expectedName}.browser`), file.bytes);
    throw new Failure(`${what} differs from the desktop's: ${firstDifference(file.bytes, expectedBytes)} (saved as ${out}/${expectedName}.browser)`);
  }
  return `${file.name}, ${file.bytes.length} bytes`;
}

// ------------------------------------------------------------ the tests

// Opens the page (with `query`) in a new tab and waits for the window.
async function openWindow(context, query = '') {
  const opened = await newPage(context.browser, context.server.url.replace(/\/$/, ''));
  context.pages.push(opened);
  await opened.page.goto(`${context.server.url}tarnwick.html${query}`, { waitUntil: 'load' });
  const shown = await waitForWindow(opened.page, loadTimeoutMs);
  check(shown.state === 'shown', `the page failed: ${shown.error}`);
  return { ...opened, shown, window: new PageWindow(opened.page, shown.windowRect, layout) };
}

const tests = [
  ['the page loads and shows the window, its text line and help link', async (context) => {
    const started = Date.now();
    const { page, shown, foreignRequests } = await openWindow(context);
    const seconds = ((Date.now() - started) / 1000).toFixed(1);
    const rect = shown.windowRect;
    const { client } = layout;
    check(rect && rect.width === client.width && rect.height === client.height,
      `tarnwick.windowRect is ${JSON.stringify(rect)}, expected the window's ${client.width}x${client.height}`);
    // Between screen pixels, every pixel of the window would be smeared.
    check(Number.isInteger(rect.x) && Number.isInteger(rect.y), `the window stands between pixels, at ${rect.x},${rect.y}`);
    // The line that says what the program is, and its help link, served
    // from the same folder.
    const text = await page.evaluate(() => {
      const links = [...document.querySelectorAll('a[href]')].filter((a) => /help/i.test(a.textContent + a.getAttribute('href')));
      const link = links[0];
      return link ? { href: link.href, line: link.parentElement.textContent.trim().replace(/\s+/g, ' '), visible: link.getClientRects().length > 0 } : null;
    });
    check(text, 'the page has no link to the help');
    check(text.visible, 'the help link is not visible');
    check(text.line.length > text.href.length && /Tarnwick/.test(text.line), `the help link's line says only "${text.line}"`);
    check(text.href.startsWith(context.server.url), `the help link leads off the page's site: ${text.href}`);
    const status = await page.evaluate(async (href) => (await fetch(href, { method: 'HEAD' })).status, text.href);
    check(status === 200, `the help link's target ${text.href} answers ${status}`);
    check(foreignRequests.length === 0, `the page asked another site for ${foreignRequests.join(', ')}`);
    return `shown after ${seconds} s at ${rect.x},${rect.y}; "${text.line}"`;
  }],

  ['the window at start-up shows the desktop\'s pixels', async (context) => {
    const { window } = await openWindow(context);
    return expectSameWindow('start-up', context.startup, await window.screenshot());
  }],

  ['fixed key presses and clicks give the known population as a download', async (context) => {
    const { window } = await openWindow(context);
    // The actions of tests/ui/known_population_test.cpp, played as a user
    // plays them; a click on a heading first gives the page's canvas the
    // keyboard (a heading takes no focus and does nothing).
    await window.click('Label8');
    // Gene A: p up, a down, d up.
    await window.keys('pBar', 'ArrowRight', 3);
    await window.keys('aBar', 'ArrowLeft', 2);
    await window.keys('dBar', 'ArrowRight', 5);
    // Gene B: the switch sets its bars, then a, d and p of its own.
    await window.keys('Gene', 'ArrowDown', 1);
    await window.keys('aBar', 'ArrowRight', 4);
    await window.keys('dBar', 'ArrowLeft', 3);
    await window.keys('pBar', 'ArrowLeft', 7);
    // Both track bars, and a filter.
    await window.keys('proSpecVarBar', 'PageDown', 1);
    await window.keys('TrackBar1', 'End', 1);
    await window.click('gB12');
    // Back to Gene A, and one more change there.
    await window.keys('Gene', 'ArrowUp', 1);
    await window.keys('dBar', 'ArrowLeft', 1);
    await window.keys('proSpecVarBar', 'ArrowLeft', 1);

    await chooseFromContextMenu(window, 'GenoBox', menuItems, SAVE_POPULATION);
    const expected = fs.readFileSync(path.join(source, 'tests/data/known_population.csv'));
    return expectDownload(context.downloads, 'the population', `population-${populationNumber(expected)}.csv`, expected);
  }],

  ['?example= shows a good example as the desktop does, and a damaged one\'s message', async (context) => {
    const goodFile = path.join(examples, 'good.tarnwick');
    const good = await openWindow(context, '?example=good.tarnwick');
    const pixels = expectSameWindow('example-good', desktop.render('example-good', 'example', goodFile), await good.window.screenshot());
    await chooseFromContextMenu(good.window, 'GenoBox', menuItems, SAVE_POPULATION);
    const csv = desktop.populationOfExample(goodFile);
    const download = await expectDownload(context.downloads, 'the example\'s population', `population-${populationNumber(csv)}.csv`, csv);

    // The damaged file: the desktop's sentence in the desktop's message box,
    // naming the file by its path on the site (the page opens an example at
    // the path of its address, as the desktop opens a path).
    const damagedFile = path.join(examples, 'damaged.tarnwick');
    const sitePath = new URL('damaged.tarnwick', `${context.server.url}tarnwick.html`).pathname;
    const fault = desktop.exampleFault(damagedFile).replace(`\u201c${damagedFile}\u201d`, `\u201c${sitePath}\u201d`);
    // The message box is as wide as its screen lets it be: the desktop's
    // is drawn on a screen of the page's screen's size, the window's.
    const box = desktop.renderOnScreen('message-damaged', layout.client, 'message', fault);
    const damaged = await openWindow(context, '?example=damaged.tarnwick');
    const found = await poll(async () => {
      const page = await damaged.window.screenshotPage();
      const place = findImage(box, page);
      return { ok: place && place.comparison.rejected === 0, place, page };
    }, 30000, 500);
    if (!found.ok) {
      save('message-expected', box);
      save('message-browser', found.page);
      throw new Failure(`nowhere on the page is the desktop's message box "${fault} The window is unchanged." (${box.width}x${box.height} pixels)` +
        (found.place ? ` (closest place: ${describeComparison(found.place.comparison)})` : '') + `; pictures in ${out}/message-*.png`);
    }
    // Closed with the keyboard (OK is its default button), it leaves the
    // window as it starts.
    await damaged.window.press('Enter');
    const fresh = await poll(async () => {
      const result = compareAllowingTextAntialiasing(context.startup, await damaged.window.screenshot());
      return { ok: result.rejected === 0, result };
    }, 10000);
    if (!fresh.ok) {
      try {
        expectSameWindow('fresh', context.startup, await damaged.window.screenshot());
      } catch (error) {
        throw new Failure(`after the message the window is not a fresh one: ${error.message}`);
      }
    }
    return `good: ${pixels}, ${download}; damaged: the message at ${found.place.x},${found.place.y} ` +
      `(${found.place.comparison.accepted} pixels of text antialiasing), then a fresh window`;
  }],

  ['a right click anywhere in the window opens its menu', async (context) => {
    const { window } = await openWindow(context);
    // A heading, a panel's face, a value box (whose own edit menu comes
    // first), the plot, and the window's face below the histogram.
    const places = [
      ['Label8'],
      ['Panel9', { x: 4, y: 148 }],
      ['qtlVarA'],
      ['GenoBox'],
      ['TrackBar1', { x: 128, y: -14 }],
    ];
    const missing = [];
    for (const [name, at] of places) {
      const before = await window.screenshot();
      await window.click(name, { button: 'right', at });
      // The menu is drawn, and is still there after the frames that follow
      // (a menu that opens and closes at once is no menu to the user); then
      // Escape closes it.
      const opened = await poll(async () => ({ ok: !(await window.screenshot()).data.equals(before.data) }), 10000);
      const withMenu = await window.screenshot();
      await afterFrames(window.page, 10);
      const stayed = opened.ok && (await window.screenshot()).data.equals(withMenu.data);
      await window.press('Escape');
      const closed = await poll(async () => ({ ok: !(await window.screenshot()).data.equals(withMenu.data) }), 10000);
      if (!stayed || !closed.ok) missing.push(`${name}${at ? ` at ${at.x},${at.y}` : ''}`);
    }
    check(missing.length === 0, `a right click opens no menu on ${missing.join(', ')}`);
    return `a menu on ${places.map(([name]) => name).join(', ')}`;
  }],

  ['a tooltip shows the control\'s text where the pointer rests', async (context) => {
    const { window } = await openWindow(context);
    const tip = popupOver(desktop.render('tooltip-qtlVarA', 'tooltip', 'qtlVarA'), context.startup);
    const at = window.pointOf('qtlVarA');
    await window.page.mouse.move(at.x, at.y);
    const found = await poll(async () => {
      const page = await window.screenshotPage();
      const place = findImage(tip.image, page);
      return { ok: place && place.comparison.rejected === 0, place, page };
    }, 15000, 300);
    if (!found.ok) {
      save('tooltip-expected', tip.image);
      save('tooltip-browser', found.page);
      throw new Failure(`nowhere on the page is the desktop's tooltip of qtlVarA (${tip.image.width}x${tip.image.height} pixels)` +
        (found.place ? ` (closest place: ${describeComparison(found.place.comparison)})` : '') + `; pictures in ${out}/tooltip-*.png`);
    }
    return `qtlVarA's tooltip at ${found.place.x - window.rect.x},${found.place.y - window.rect.y} in the window ` +
      `(the desktop's at ${tip.rect.x},${tip.rect.y}), ${found.place.comparison.accepted} pixels of text antialiasing accepted`;
  }],
];

// ------------------------------------------------------------ the run

const context = {
  startup: desktop.render('start-up'),
  pages: [],
};
context.server = await startServer([examples, pageDir]);
const { browser, close } = await startBrowser({ executablePath: options.chromium });
context.browser = browser;
context.downloads = await catchDownloads(browser, downloads);

let passed = 0;
let failed = 0;
for (const [index, [name, test]] of tests.entries()) {
  if (options.only && !name.includes(options.only)) continue;
  context.pages = [];
  try {
    const details = await test(context);
    ++passed;
    console.log(`PASS  ${name}: ${details}`);
  } catch (error) {
    ++failed;
    console.log(`FAIL  ${name}: ${error instanceof Failure ? error.message : error.stack}`);
    // The page as it was at the failure, and the last of what it logged.
    for (const [k, { page, log }] of context.pages.entries()) {
      const file = path.join(out, `test${index + 1}-page${k + 1}.png`);
      if (await page.screenshot({ path: file }).catch(() => null)) console.log(`      the page: ${file}`);
      for (const line of log.slice(-10)) console.log(`      ${line}`);
    }
  } finally {
    for (const { page } of context.pages) await page.close().catch(() => {});
  }
}
await close();
await context.server.close();
fs.rmSync(work, { recursive: true, force: true });
if (failed > 0) console.log(`Pictures and files of the failures: ${out}`);
else if (!options.out) fs.rmSync(out, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
