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
import { changedRect, compareAllowingTextAntialiasing, describeComparison, findImage, pixel, popupOver, readPng, textRows, writePng } from './lib/images.mjs';
import { control, readContextMenu, readLayout, readToolTipControls } from './lib/layout.mjs';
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
const SAVE_PICTURE = 'Save picture as…';
const OPEN_EXAMPLE = 'Open example…';
// A touch screen as wide as the window and its margins, touched with a
// finger (the page's media queries find a coarse pointer that cannot
// hover): the page shows the window there one page pixel to one screen
// pixel, where the desktop's pixels hold.
const TOUCH_SCREEN = { width: 641, height: 900, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
// Qt's press and hold in the browser (its style hints' default, 800 ms):
// a touch held longer shows the explanation, one held twice as long the menu.
const HOLD_MS = 800;
// The items of the menu that a touch and hold opens over a control with a
// What's This text, in the browser (whose address opens links).
const TOUCH_MENU = ["What's This?", ...menuItems.filter((item) => item !== 'Open link…')];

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
// The good example as a link: the part after the page's #.
const GOOD_LINK = 'v=1&gene=B&a=40,12&d=65,30&p=20,71&res=7&scale=6&show=B:A1A2&pop=2';
// A link with a gene that does not exist and nothing else.
const DAMAGED_LINK = 'v=1&gene=C';
// A name that would be a heading and a link if it were taken as markup.
const MARKUP_NAME = '<h1>BIG<a href=x>y';
fs.writeFileSync(path.join(examples, 'good.tarnwick'), GOOD_EXAMPLE);
fs.writeFileSync(path.join(examples, 'damaged.tarnwick'), DAMAGED_EXAMPLE);
fs.writeFileSync(path.join(examples, MARKUP_NAME), DAMAGED_EXAMPLE);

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

// Waits until the window shows `expected` (what it shows changes a frame or
// more after the input that changes it); otherwise fails with `what` and
// the pictures.
async function expectWindowSoon(name, window, expected, what) {
  const settled = await poll(async () => {
    const result = compareAllowingTextAntialiasing(expected, await window.screenshot());
    return { ok: result.rejected === 0, result };
  }, 15000);
  if (settled.ok) return `${settled.result.accepted} pixels of text antialiasing accepted, 0 rejected`;
  try {
    return expectSameWindow(name, expected, await window.screenshot());
  } catch (error) {
    throw new Failure(`${what}: ${error.message}`);
  }
}

// Waits until the desktop's message box `box`, which says `text`, is drawn
// somewhere on the page, pixel for pixel; returns where.
async function expectMessageBox(name, window, box, text) {
  const found = await poll(async () => {
    const page = await window.screenshotPage();
    const place = findImage(box, page);
    return { ok: place && place.comparison.rejected === 0, place, page };
  }, 30000, 500);
  if (!found.ok) {
    save(`${name}-expected`, box);
    save(`${name}-browser`, found.page);
    throw new Failure(`nowhere on the page is the desktop's message box "${text}" (${box.width}x${box.height} pixels)` +
      (found.place ? ` (closest place: ${describeComparison(found.place.comparison)})` : '') + `; pictures in ${out}/${name}-*.png`);
  }
  return found.place;
}

// The desktop's message box for an example that cannot be opened, with the
// fault `fault`, drawn on a screen of the page's screen's size (the
// window's): a message box is as wide as its screen lets it be.
function desktopMessageBox(name, fault) {
  return desktop.renderOnScreen(name, layout.client, 'message', fault);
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

// A point on the arrow at the right end of the scroll bar `name`.
function rightArrow(name) {
  const { width, height } = control(layout, name);
  return { x: width - 5, y: height >> 1 };
}

// "Open example…" from the window's menu, and `file` picked in the page's
// file chooser as a user picks one.
async function pickExample(window, file) {
  const chooser = window.page.waitForFileChooser({ timeout: 15000 });
  chooser.catch(() => {});
  await chooseFromContextMenu(window, 'GenoBox', menuItems, OPEN_EXAMPLE);
  let picker;
  try {
    picker = await chooser;
  } catch {
    throw new Failure(`"${OPEN_EXAMPLE}" opened no file chooser`);
  }
  await picker.accept([file]);
}

// Waits until the desktop's popup `popup` ({image, rect} of popupOver) is
// drawn on the page, pixel for pixel; returns where, or fails with `what`
// and the pictures.
async function expectPopup(name, window, popup, what, timeoutMs = 15000) {
  const found = await poll(async () => {
    const page = await window.screenshotPage();
    const place = findImage(popup.image, page);
    return { ok: place && place.comparison.rejected === 0, place, page };
  }, timeoutMs, 300);
  if (!found.ok) {
    save(`${name}-expected`, popup.image);
    save(`${name}-browser`, found.page);
    throw new Failure(`nowhere on the page is ${what} (${popup.image.width}x${popup.image.height} pixels)` +
      (found.place ? ` (closest place: ${describeComparison(found.place.comparison)})` : '') + `; pictures in ${out}/${name}-*.png`);
  }
  return found.place;
}

// The menu that a touch held on `name` (at `at`) for twice the hold time
// opens: its rectangle on the page, found as what the hold changed, and the
// rows of its items' texts, one for each item of `items`.
async function holdForMenu(name, window, items, at) {
  const before = await window.screenshotPage();
  await window.hold(name, 2 * HOLD_MS + 700, { at });
  const after = await window.screenshotPage();
  const rect = changedRect(before, after);
  check(rect, `a touch held on ${name} opened no menu`);
  const rows = textRows(after, rect);
  if (rows.length !== items.length) {
    save(`menu-${name}`, after);
    throw new Failure(`a touch held on ${name} changed ${JSON.stringify(rect)} of the page, where ${rows.length} rows of ` +
      `text stand, not the ${items.length} items of the menu; the page in ${out}/menu-${name}.png`);
  }
  return { rect, rows };
}

// A tap on the item `text` of the menu `menu` (from holdForMenu).
async function tapMenuItem(window, menu, items, text) {
  const row = menu.rows[items.indexOf(text)];
  await window.page.touchscreen.tap(menu.rect.x + (menu.rect.width >> 1), (row.top + row.bottom) >> 1);
  await afterFrames(window.page);
}

// ------------------------------------------------------------ the tests

// Opens the page (with `query`, which may be a # and a link) in a new tab
// of `browser` and waits for the window.
async function openWindow(context, query = '', browser = context.browser, viewport = undefined) {
  const opened = await newPage(browser, context.server.url.replace(/\/$/, ''), viewport);
  context.pages.push(opened);
  await opened.page.goto(`${context.server.url}tarnwick.html${query}`, { waitUntil: 'load' });
  const shown = await waitForWindow(opened.page, loadTimeoutMs);
  check(shown.state === 'shown', `the page failed: ${shown.error}`);
  return { ...opened, shown, window: new PageWindow(opened.page, shown.windowRect, layout) };
}

// Screens the page fits the window to: a phone upright (too narrow for the
// window) and turned, a tablet turned and upright (room for the window to
// grow), each with a touch screen; and what the window looks like there:
// smaller, as large as on a desktop, or larger, and whether the page asks
// to turn the device. The window is whole on the screen where the screen
// is high enough for it.
const TOUCH = { isMobile: true, hasTouch: true };
const SCREENS = [
  ['a phone upright', { width: 390, height: 844, deviceScaleFactor: 3, ...TOUCH }, { zoom: 'smaller', turn: true, whole: true }],
  ['a phone turned', { width: 844, height: 390, deviceScaleFactor: 3, ...TOUCH }, { zoom: 'the same', turn: false, whole: false }],
  ['a tablet turned', { width: 1024, height: 768, deviceScaleFactor: 2, ...TOUCH }, { zoom: 'larger', turn: false, whole: true }],
  ['a tablet upright', { width: 768, height: 1024, deviceScaleFactor: 2, ...TOUCH }, { zoom: 'larger', turn: false, whole: true }],
];

// Input that changes the window: a tap on p's right arrow, a click on a
// filter button; each lands where the same mouse click lands at one page
// pixel to a screen pixel when the window's address (which holds all that
// the window shows) is the same after it.
const LANDING = [
  ['a tap on p\'s right arrow', 'pBar', (w) => w.tap('pBar', { at: rightArrow('pBar') })],
  ['a click on the filter Gene B A1A2', 'gB12', (w) => w.click('gB12')],
  ['a tap on the filter Gene A A2A2', 'gA22', (w) => w.tap('gA22')],
];
const ONE_TO_ONE = [
  (w) => w.click('pBar', { at: rightArrow('pBar') }),
  (w) => w.click('gB12'),
  (w) => w.click('gA22'),
];

// Scrolls the page, as a user does, until the control `name` is in the
// middle of what shows; the window's rectangle is then taken where it
// shows, where input lands.
async function scrollToControl(window, name) {
  const c = control(layout, name);
  window.rect = await window.page.evaluate(async (y) => {
    scrollTo(0, y - innerHeight / 2);
    await new Promise((resolve) => requestAnimationFrame(resolve));
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  }, window.rect.y + c.y + c.height / 2);
}

// The colour most pixels of `rect` of `image` have.
function commonColour(image, rect) {
  const counts = new Map();
  for (let y = rect.y; y < rect.y + rect.height; ++y) {
    for (let x = rect.x; x < rect.x + rect.width; ++x) {
      const key = pixel(image, x, y).join(',');
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
  }
  return [...counts].reduce((a, b) => (b[1] > a[1] ? b : a))[0];
}

// The red circle of A1 over the allele frequencies, in the window's pixels.
const RED_CIRCLE = { x: 214.5, y: 48.5 };

// What a popup that `open` shows (and `close` takes away) changes of the
// window: the rectangle in which the window's pixels with it differ from
// those before, in the window's own pixels (the screenshot has the
// screen's), the colour most of it has, and the colour of the red circle
// beside it. Null if nothing changed.
async function popupChange(window, open, close) {
  const before = await window.screenshot();
  const scale = before.width / window.rect.width;
  await open();
  // Shown once two pictures in a row agree.
  let last = before;
  const shown = await poll(async () => {
    const after = await window.screenshot();
    const rect = changedRect(before, after);
    const settled = rect !== null && after.data.equals(last.data);
    last = after;
    return { ok: settled, rect, after };
  }, 10000);
  await close();
  if (!shown.rect) return null;
  const { rect, after } = shown;
  return {
    rect: { x: rect.x / scale, y: rect.y / scale, width: rect.width / scale, height: rect.height / scale },
    colour: commonColour(after, rect),
    red: pixel(after, Math.round(RED_CIRCLE.x * scale), Math.round(RED_CIRCLE.y * scale)),
  };
}

// The context menu of the histogram, opened by a right click, and the
// tooltip of qtlVarA, by a touch and hold where the screen has touch and a
// resting pointer elsewhere, each as popupChange sees it.
async function popupsOf(window, { touch }) {
  const menu = await popupChange(window, () => window.click('GenoBox', { button: 'right' }), () => window.press('Escape'));
  const tooltip = await popupChange(window, async () => {
    if (touch) {
      await window.hold('qtlVarA', HOLD_MS + 400);
    } else {
      const p = window.pointOf('qtlVarA');
      await window.page.mouse.move(p.x, p.y);
    }
  }, async () => {
    // A tap (or click) on a heading takes the tooltip away and changes
    // nothing else.
    if (touch) await window.tap('Label8');
    else await window.click('Label8');
    await window.page.mouse.move(0, 0);
  });
  return { menu, tooltip };
}

// How the window stands on the page's screen: the zoom, the visible area,
// the page's width, the window's rectangle and its canvas's pixels, and
// whether the page asks to turn the device.
function fitOf(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('#screen canvas');
    const turn = document.getElementById('turn');
    return {
      zoom: visualViewport.scale,
      visible: { x: visualViewport.pageLeft, y: visualViewport.pageTop, width: visualViewport.width, height: visualViewport.height },
      pageWidth: document.documentElement.scrollWidth,
      rect: tarnwick.windowRect,
      canvas: { width: canvas.width, height: canvas.height },
      turn: turn !== null && turn.getClientRects().length > 0,
    };
  });
}

const tests = [
  ['on a phone and a tablet the window fits the screen\'s width, crisp, and input lands on its controls', async (context) => {
    // The address after the same input, and the popups, one page pixel to
    // a screen pixel.
    const reference = await openWindow(context);
    const referencePopups = await popupsOf(reference.window, { touch: false });
    check(referencePopups.menu && referencePopups.tooltip, 'one page pixel to a screen pixel a right click or a resting pointer shows no popup');
    const expected = [];
    for (const act of ONE_TO_ONE) {
      await act(reference.window);
      expected.push(new URL(await reference.window.address()).hash);
    }
    const { width, height } = layout.client;
    const results = [];
    for (const [device, viewport, expect] of SCREENS) {
      const { page, window } = await openWindow(context, '', context.browser, viewport);
      // The zoom is the browser's, a frame or more after the page asks.
      const fit = await poll(async () => {
        const f = await fitOf(page);
        return { ok: Math.abs(f.canvas.width - width * f.zoom * viewport.deviceScaleFactor) <= 1, ...f };
      }, 5000);
      window.rect = fit.rect;
      const { zoom, visible, rect, canvas } = fit;
      const at = `on ${device} (${viewport.width}x${viewport.height}, ratio ${viewport.deviceScaleFactor})`;
      check(rect.width === width && rect.height === height, `${at} the window is ${rect.width}x${rect.height} page pixels, not its own ${width}x${height}`);
      const zoomSays = { smaller: zoom < 1, 'the same': zoom === 1, larger: zoom > 1 }[expect.zoom];
      check(zoomSays, `${at} the window is shown at ${zoom.toFixed(3)} times its size, expected ${expect.zoom}`);
      // No sideways scrolling: the page is no wider than what shows of it.
      check(fit.pageWidth <= Math.ceil(visible.width) && visible.x === 0,
        `${at} the page is ${fit.pageWidth} pixels wide where ${visible.width.toFixed(1)} show: it scrolls sideways`);
      check(rect.x >= 0 && rect.x + rect.width <= visible.width, `${at} the window (${rect.x}..${rect.x + rect.width}) is not whole within the screen's width ${visible.width.toFixed(1)}`);
      if (expect.whole) {
        check(rect.y >= 0 && rect.y + rect.height <= visible.height,
          `${at} the window (${rect.y}..${rect.y + rect.height}) is not whole within the screen's height ${visible.height.toFixed(1)}`);
      }
      // Crisp: one canvas pixel for each of the screen's pixels it covers.
      const ratio = zoom * viewport.deviceScaleFactor;
      check(Math.abs(canvas.width - width * ratio) <= 1 && Math.abs(canvas.height - height * ratio) <= 1,
        `${at} the window's canvas has ${canvas.width}x${canvas.height} pixels for ` +
        `${(width * ratio).toFixed(1)}x${(height * ratio).toFixed(1)} of the screen's: it is drawn blurred`);
      check(fit.turn === expect.turn, `${at} the page ${fit.turn ? 'asks' : 'does not ask'} to turn the device`);
      if (expect.whole) {
        // A popup changes the window only where it stands, and in its own
        // colours: the menu at the place and of the size it has one page
        // pixel to a screen pixel, the tooltip of its size, each with the
        // colour most of it has there, and the red circle of A1 over the
        // allele frequencies stays red beside them.
        const popups = await popupsOf(window, { touch: true });
        for (const kind of ['menu', 'tooltip']) {
          const seen = popups[kind], there = referencePopups[kind];
          check(seen, `${at} no ${kind} showed`);
          const { rect } = seen;
          const near = (a, b) => Math.abs(a - b) <= 2;
          check(near(rect.width, there.rect.width) && near(rect.height, there.rect.height) &&
            (kind !== 'menu' || (near(rect.x, there.rect.x) && near(rect.y, there.rect.y))),
            `${at} the ${kind} changed ${JSON.stringify(rect)} of the window, where one page pixel to a screen pixel it ` +
            `changes ${JSON.stringify(there.rect)}`);
          check(seen.colour === there.colour, `${at} the ${kind} is mostly ${seen.colour}, where it is ${there.colour}`);
          const [r, g, b] = seen.red;
          check(r > 200 && g < 60 && b < 60, `${at} with the ${kind} open the red circle is drawn ${r},${g},${b}`);
        }
      }
      for (const [k, [what, name, act]] of LANDING.entries()) {
        await scrollToControl(window, name);
        await act(window);
        const hash = new URL(await window.address()).hash;
        check(hash === expected[k], `${at} ${what} gives the window ${hash}, where the same click at one page pixel ` +
          `to a screen pixel gives ${expected[k]}`);
      }
      results.push(`${device} ${zoom.toFixed(2)}x`);
    }
    return results.join(', ');
  }],

  ['a tablet turned upright shows the window as a tab opened upright does, and its popups over it as they are', async (context) => {
    const [, turned] = SCREENS.find(([device]) => device === 'a tablet turned');
    const [, upright] = SCREENS.find(([device]) => device === 'a tablet upright');
    const { width } = layout.client;
    // The window once the page has fitted it to `viewport` (at another
    // zoom than `unlike`), crisp.
    const fitted = async (page, window, viewport, unlike = undefined) => {
      const fit = await poll(async () => {
        const f = await fitOf(page);
        return { ok: f.zoom !== unlike && Math.abs(f.canvas.width - width * f.zoom * viewport.deviceScaleFactor) <= 1, ...f };
      }, 5000);
      check(fit.ok, `at ${viewport.width}x${viewport.height} the window's canvas has ${fit.canvas.width} pixels across for ` +
        `${(width * fit.zoom * viewport.deviceScaleFactor).toFixed(1)} of the screen's`);
      window.rect = fit.rect;
      return { zoom: fit.zoom, image: await window.screenshot() };
    };
    const first = await openWindow(context, '', context.browser, turned);
    const before = await fitted(first.page, first.window, turned);
    await first.page.setViewport(upright);
    const after = await fitted(first.page, first.window, upright, before.zoom);
    check(after.zoom !== before.zoom, `turned, the window is shown at ${before.zoom.toFixed(3)} times its size, and upright as well`);
    // The popups while the tab is in front (a tab behind draws no frames).
    const { menu, tooltip } = await popupsOf(first.window, { touch: true });
    for (const [kind, seen] of [['menu', menu], ['tooltip', tooltip]]) {
      check(seen, `turned upright, no ${kind} showed`);
      const [r, g, b] = seen.red;
      check(r > 200 && g < 60 && b < 60, `turned upright, with the ${kind} open the red circle is drawn ${r},${g},${b}`);
    }
    const fresh = await openWindow(context, '', context.browser, upright);
    const expected = await fitted(fresh.page, fresh.window, upright);
    check(expected.zoom === after.zoom, `a tab opened upright shows the window at ${expected.zoom.toFixed(3)} times, the turned one at ${after.zoom.toFixed(3)}`);
    if (!after.image.data.equals(expected.image.data)) {
      save('turned-upright', after.image);
      save('opened-upright', expected.image);
      throw new Failure(`turned upright, the window differs from the one a tab opened upright shows; pictures in ${out}/*-upright.png`);
    }
    return `${before.zoom.toFixed(2)}x turned, ${after.zoom.toFixed(2)}x upright, pixel for pixel a tab opened upright`;
  }],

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

  ['the window\'s picture saved from its menu shows the desktop\'s pixels', async (context) => {
    // The page's first picture, taken before anything of the window has
    // been drawn in that state twice: what a student saving the window at
    // once gets.
    const { window } = await openWindow(context);
    await chooseFromContextMenu(window, 'Label8', menuItems, SAVE_PICTURE);
    const file = await context.downloads.next(30000);
    check(!file.error, `the picture: ${file.error}`);
    check(file.name === 'window.png', `the picture is named ${file.name}, expected window.png`);
    return `${file.name}: ${expectSameWindow('picture-window', context.startup, readPng(file.bytes))}`;
  }],

  ['fixed key presses and clicks give the known population as a download', async (context) => {
    const { window } = await openWindow(context);
    await playKnownPopulation((name) => window.click(name), window);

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
    const box = desktopMessageBox('message-damaged', fault);
    const damaged = await openWindow(context, '?example=damaged.tarnwick');
    const place = await expectMessageBox('message', damaged.window, box, `${fault} The window is unchanged.`);
    // Closed with the keyboard (OK is its default button), it leaves the
    // window as it starts.
    await damaged.window.press('Enter');
    await expectWindowSoon('fresh', damaged.window, context.startup, 'after the message the window is not a fresh one');
    return `good: ${pixels}, ${download}; damaged: the message at ${place.x},${place.y} ` +
      `(${place.comparison.accepted} pixels of text antialiasing), then a fresh window`;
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
  ['on a touch screen a touch and hold shows the desktop\'s tooltip and leaves it, and the page\'s line speaks of touch', async (context) => {
    const hint = (page) => page.evaluate(() => document.querySelector('.hint').innerText.trim().replace(/\s+/g, ' '));
    const mouse = await openWindow(context);
    const byPointer = await hint(mouse.page);
    check(/^Point at a number/.test(byPointer), `with a mouse the page's line says "${byPointer}"`);
    const { page, window } = await openWindow(context, '', context.browser, TOUCH_SCREEN);
    const byTouch = await hint(page);
    check(/^Touch and hold a number/.test(byTouch), `on a touch screen the page's line says "${byTouch}"`);

    const tip = popupOver(desktop.render('tooltip-qtlVarA', 'tooltip', 'qtlVarA'), context.startup);
    await window.hold('qtlVarA', HOLD_MS + 400);
    const place = await expectPopup('touch-tooltip', window, tip, 'the desktop\'s tooltip of qtlVarA after a touch and hold');
    // Lifted, the finger leaves it, and no menu comes in its place.
    await new Promise((resolve) => setTimeout(resolve, 2 * HOLD_MS));
    const stayed = findImage(tip.image, await window.screenshotPage(), { ...place, width: tip.image.width, height: tip.image.height });
    check(stayed && stayed.comparison.rejected === 0, 'the tooltip went when the finger lifted');
    // The next touch takes it away, and the hold left the window as it was.
    await window.tap('Label8');
    const pixels = await expectWindowSoon('touch-tooltip-after', window, context.startup, 'after the hold and a tap on a heading the window is not as it started');
    return `"${byTouch}"; qtlVarA's tooltip at ${place.x - window.rect.x},${place.y - window.rect.y} in the window ` +
      `(the desktop's at ${tip.rect.x},${tip.rect.y}), kept after the finger lifted; then the window unchanged: ${pixels}`;
  }],

  ['on a touch screen a touch and hold on every control of the tooltip tables shows its desktop tooltip, and changes nothing', async (context) => {
    const { window } = await openWindow(context, '', context.browser, TOUCH_SCREEN);
    // (The tables' gBar is the text of a histogram's class, each bar's under Panel8.)
    const names = readToolTipControls(source).filter((name) => layout.controls.has(name));
    const missing = [];
    for (const name of names) {
      const tip = popupOver(desktop.render(`tooltip-${name}`, 'tooltip', name), context.startup);
      // A tap on a heading takes the last tooltip away (a touch on a
      // tooltip that covers the next control would take it away only).
      await window.tap('Label8');
      await window.hold(name, HOLD_MS + 400);
      try {
        await expectPopup(`touch-tooltip-${name}`, window, tip, `the desktop's tooltip of ${name}`, 5000);
      } catch (error) {
        missing.push(name);
      }
    }
    check(missing.length === 0, `a touch and hold shows no desktop tooltip on ${missing.join(', ')}; pictures in ${out}`);
    await window.tap('Label8');
    const pixels = await expectWindowSoon('touch-every-after', window, context.startup, 'after the holds and a tap on a heading the window is not as it started');
    return `${names.length} controls, each its desktop tooltip; then the window unchanged: ${pixels}`;
  }],

  ['on a touch screen taps and keys give the known population, and the menu of a longer hold, tapped, downloads it', async (context) => {
    const { window } = await openWindow(context, '', context.browser, TOUCH_SCREEN);
    // The actions of the known population, with the clicks tapped.
    await playKnownPopulation((name) => window.tap(name), window);

    // Held on a bar's arrow until the menu opens: the arrow neither steps
    // nor repeats, or the population would be another.
    const menu = await holdForMenu('aBar', window, TOUCH_MENU, rightArrow('aBar'));
    await tapMenuItem(window, menu, TOUCH_MENU, SAVE_POPULATION);
    const expected = fs.readFileSync(path.join(source, 'tests/data/known_population.csv'));
    const download = await expectDownload(context.downloads, 'the population', `population-${populationNumber(expected)}.csv`, expected);
    return `the menu at ${menu.rect.x - window.rect.x},${menu.rect.y - window.rect.y} in the window, ${menu.rows.length} items; ${download}`;
  }],

  ['on a touch screen a longer hold on each part of the window opens its menu, and a tap beside it closes it', async (context) => {
    const { window } = await openWindow(context, '', context.browser, TOUCH_SCREEN);
    const windowMenu = TOUCH_MENU.filter((item) => item !== "What's This?");
    // A heading, a panel's face, the plot, a histogram's face, a scroll
    // bar's thumb, a track bar, a filter button, and the window's face below
    // the histogram; the menu has "What's This?" first where the control
    // has a longer text. (A value box's menu begins with its own edit
    // actions: the desktop's touch tests hold it to those.)
    const places = [
      ['Label8', { x: 10, y: 10 }, false],
      ['Panel9', { x: 4, y: 148 }, false],
      ['GenoBox', undefined, true],
      ['Panel8', { x: 6, y: 40 }, true],
      ['dBar', undefined, true],
      ['proSpecVarBar', undefined, true],
      ['gA12', undefined, true],
      ['TrackBar1', { x: 128, y: -14 }, false],
    ];
    // Where a tap closes the menu: the first of these that it does not cover.
    const beside = [['Label8', { x: 10, y: 10 }], ['TrackBar1', { x: 128, y: -14 }]];
    const before = await window.screenshot();
    const opened = [];
    for (const [name, at, whatsThis] of places) {
      const menu = await holdForMenu(name, window, whatsThis ? TOUCH_MENU : windowMenu, at);
      const inside = (p) => p.x >= menu.rect.x && p.x < menu.rect.x + menu.rect.width &&
        p.y >= menu.rect.y && p.y < menu.rect.y + menu.rect.height;
      const [closeOn, closeAt] = beside.find(([other, point]) => !inside(window.pointOf(other, point)));
      const p = window.pointOf(closeOn, closeAt);
      await window.page.touchscreen.tap(p.x, p.y);
      const closed = await poll(async () => ({ ok: (await window.screenshot()).data.equals(before.data) }), 5000);
      check(closed.ok, `the menu of a hold on ${name} did not close at a tap on ${closeOn}, or the window changed`);
      opened.push(`${name} (${menu.rows.length} items)`);
    }
    return `a menu on ${opened.join(', ')}, each closed by a tap beside it, the window as it was`;
  }],

  ['on a touch screen What\'s This? in the menu of a longer hold shows the desktop\'s What\'s This text', async (context) => {
    const { window } = await openWindow(context, '', context.browser, TOUCH_SCREEN);
    const text = popupOver(desktop.render('whatsthis-pBar', 'whatsthis', 'pBar'), context.startup);
    const menu = await holdForMenu('pBar', window, TOUCH_MENU);
    await tapMenuItem(window, menu, TOUCH_MENU, "What's This?");
    const place = await expectPopup('touch-whatsthis', window, text, 'the desktop\'s What\'s This text of pBar');
    return `pBar's What's This text at ${place.x - window.rect.x},${place.y - window.rect.y} in the window (the desktop's at ${text.rect.x},${text.rect.y})`;
  }],
  ['"Open example…" opens the file picked, and tells a file of gigabytes too large from its first bytes', async (context) => {
    const { page, window } = await openWindow(context);
    const goodFile = path.join(examples, 'good.tarnwick');
    const goodWindow = desktop.render('example-good', 'example', goodFile);
    await pickExample(window, goodFile);
    const good = await expectWindowSoon('picked-good', window, goodWindow, 'after good.tarnwick was picked the window is not the desktop\'s of it');

    // 4 GiB that take no room on the disk. The page hands the program the
    // first bytes only: the desktop's sentence for the same file, naming it
    // as the browser names a file picked, by its name alone.
    const bigFile = path.join(work, 'big.tarnwick');
    fs.writeFileSync(bigFile, '');
    fs.truncateSync(bigFile, 4 * 1024 ** 3);
    const fault = desktop.exampleFault(bigFile).replace(`\u201c${bigFile}\u201d`, '\u201cbig.tarnwick\u201d');
    check(fault.includes('larger than 64 KiB'), `the desktop says of a file of 4 GiB: ${fault}`);
    const box = desktopMessageBox('message-big', fault);
    const started = Date.now();
    await pickExample(window, bigFile);
    const place = await expectMessageBox('message-big', window, box, `${fault} The window is unchanged.`);
    const seconds = ((Date.now() - started) / 1000).toFixed(1);
    // The page lives on, and the window is the example's still.
    await window.press('Enter');
    await expectWindowSoon('picked-big', window, goodWindow, 'after the message of the large file the window is not the example\'s');
    const state = await page.evaluate(() => tarnwick.state);
    check(state === 'shown', `after the large file the page is "${state}"`);
    return `good.tarnwick: ${good}; 4 GiB: the message after ${seconds} s at ${place.x},${place.y}, then the example's window`;
  }],

  ['?example= with a name that is markup shows the name as plain text in its message', async (context) => {
    const file = path.join(examples, MARKUP_NAME);
    const sitePath = decodeURIComponent(new URL(MARKUP_NAME, `${context.server.url}tarnwick.html`).pathname);
    const fault = desktop.exampleFault(file).replace(`\u201c${file}\u201d`, `\u201c${sitePath}\u201d`);
    check(fault.includes(MARKUP_NAME), `the desktop's sentence does not name the file as written: ${fault}`);
    // The desktop's box shows the text as written; one that took it as
    // markup would show a large "BIG" and a link, and no angle brackets.
    const box = desktopMessageBox('message-markup', fault);
    const { window } = await openWindow(context, `?example=${encodeURIComponent(MARKUP_NAME)}`);
    const place = await expectMessageBox('message-markup', window, box, `${fault} The window is unchanged.`);
    await window.press('Enter');
    await expectWindowSoon('markup-fresh', window, context.startup, 'after the message the window is not a fresh one');
    return `the message at ${place.x},${place.y} as the desktop's, then a fresh window`;
  }],

  ['a link to a window opens it as the desktop opens the example, with the same population', async (context) => {
    const goodFile = path.join(examples, 'good.tarnwick');
    const { page, window } = await openWindow(context, `#${GOOD_LINK}`);
    const pixels = expectSameWindow('link-good', desktop.render('example-good', 'example', goodFile), await window.screenshot());
    // The address still holds the link, in the form the program writes.
    const hash = new URL(await window.address()).hash;
    check(hash === `#${GOOD_LINK}`, `the address's link became ${hash}`);
    await chooseFromContextMenu(window, 'GenoBox', menuItems, SAVE_POPULATION);
    const csv = desktop.populationOfExample(goodFile);
    const download = await expectDownload(context.downloads, 'the link\'s population', `population-${populationNumber(csv)}.csv`, csv);
    return `${pixels}; ${download}`;
  }],

  ['the address follows the window without steps of history, and opens that window in a new tab and on the desktop', async (context) => {
    const first = await openWindow(context);
    const { page, window } = first;
    const address = () => window.address();
    const historyLength = await page.evaluate(() => history.length);
    // Clicks on a bar's arrow, on the scale bar's groove, on a filter and
    // on the other gene; the address changes with each. (Clicks, not keys:
    // after a key's move of the focus the style draws the scale bar's ticks
    // in the highlight colour once, which a fresh window does not show.)
    const steps = [
      ['pBar', (w) => w.click('pBar', { at: rightArrow('pBar') })],
      ['TrackBar1', (w) => w.click('TrackBar1', { at: { x: control(layout, 'TrackBar1').width - 8, y: 8 } })],
      ['gA12', (w) => w.click('gA12')],
      ['aBar', (w) => w.click('aBar', { at: rightArrow('aBar') })],
      // Gene B, the list's second line; the list keeps the focus, as a
      // window's list has it at start.
      ['Gene', (w) => w.click('Gene', { at: { x: 40, y: 22 } })],
    ];
    let last = await address();
    for (const [name, step] of steps) {
      await step(window);
      const changed = await poll(async () => {
        const now = await address();
        return { ok: now !== last, now };
      }, 10000);
      check(changed.ok, `the address did not change after a change of ${name}: ${last}`);
      last = changed.now;
    }
    const link = new URL(last);
    check(/^#v=1&/.test(link.hash) && link.pathname.endsWith('/tarnwick.html') && link.search === '',
      `the address is not a link to the window: ${last}`);
    const historyNow = await page.evaluate(() => history.length);
    check(historyNow === historyLength, `the history grew from ${historyLength} to ${historyNow} steps`);

    // The link opens the same window in a new tab and on the desktop.
    const here = await window.screenshot();
    const desktopPixels = expectSameWindow('link-desktop', desktop.render('link-desktop', 'example', last), here);
    const second = await openWindow(context, link.hash);
    expectSameWindow('link-new-tab', here, await second.window.screenshot());
    // And the next change gives the same window and address in both: the
    // population goes on from the same one.
    // (A tab in the background draws no frames: each is brought to the front.)
    const after = [];
    for (const w of [window, second.window]) {
      await w.page.bringToFront();
      await w.click('dBar', { at: rightArrow('dBar') });
      const image = await w.screenshot();
      check(!image.data.equals(here.data), 'a click on d\'s bar changed nothing in the window');
      after.push({ image, hash: new URL(await w.address()).hash });
    }
    expectSameWindow('link-next', after[0].image, after[1].image);
    check(after[0].hash === after[1].hash, `after the same click the addresses differ: ${after[0].hash} and ${after[1].hash}`);
    return `${last.slice(last.indexOf('#'))}; the desktop's window from it: ${desktopPixels}; the history ${historyNow} steps`;
  }],

  ['after quick changes the address holds the last one, and it is there at once when the tab is left', async (context) => {
    const { page, window } = await openWindow(context);
    const other = await newPage(context.browser, context.server.url.replace(/\/$/, ''));
    context.pages.push(other);
    await page.bringToFront();
    // Keys held down on a bar: the address follows once the window rests.
    // Then the focus back on the gene list, on the line already chosen, as
    // a window opened from a link has it.
    await window.focus('aBar');
    for (let i = 0; i < 12; ++i) await page.keyboard.press('ArrowRight');
    await window.click('Gene', { at: { x: 40, y: 6 } });
    const rested = await window.address();
    const pixels = expectSameWindow('quick-changes-link', desktop.render('quick-changes-link', 'example', rested),
      await window.screenshot());
    // The other gene chosen with a key, and another tab to the front
    // straight away: the address the first tab leaves behind is already
    // the new window's.
    await page.keyboard.press('ArrowDown');
    await afterFrames(page, 1);
    const waiting = await page.evaluate(() => tarnwick.addressPending);
    await other.page.bringToFront();
    const left = await page.evaluate(() => location.href);
    check(left !== rested, `the tab was left with the address of the window before its last change: ${left}`);
    await page.bringToFront();
    expectSameWindow('left-tab-link', desktop.render('left-tab-link', 'example', left), await window.screenshot());
    return `${pixels}; left ${waiting ? 'before the address was written' : 'after the address was written'}, ` +
      `with ${left.slice(left.indexOf('#'))}`;
  }],

  ['a link given to the open page after # opens in its window', async (context) => {
    const { page, window } = await openWindow(context);
    await page.evaluate((fragment) => { location.hash = fragment; }, GOOD_LINK);
    const goodWindow = desktop.render('example-good', 'example', path.join(examples, 'good.tarnwick'));
    return expectWindowSoon('hashchange', window, goodWindow, 'after the address changed to the good link the window is not the example\'s');
  }],

  ['a damaged link gives one message and the fresh window', async (context) => {
    // The desktop reads the same link, on a page of its own.
    const fault = desktop.exampleFault(`http://127.0.0.1/tarnwick.html#${DAMAGED_LINK}`);
    const box = desktopMessageBox('message-link', fault);
    const { window } = await openWindow(context, `#${DAMAGED_LINK}`);
    const place = await expectMessageBox('message-link', window, box, `${fault} The window is unchanged.`);
    // One Enter closes it, and no second box is behind it.
    await window.press('Enter');
    await expectWindowSoon('link-fresh', window, context.startup, 'after one message the window is not a fresh one');
    return `the message at ${place.x},${place.y} as the desktop's, then a fresh window`;
  }],

  ['a browser without WebGL is told so, and the program is not downloaded', async (context) => {
    const { browser, close } = await startBrowser({ executablePath: options.chromium, args: ['--disable-3d-apis'] });
    context.closeAfterTest.push(close);
    const opened = await newPage(browser, context.server.url.replace(/\/$/, ''));
    context.pages.push(opened);
    const { page } = opened;
    await page.goto(`${context.server.url}tarnwick.html`, { waitUntil: 'load' });
    const state = await waitForWindow(page, loadTimeoutMs);
    check(state.state === 'failed' && /WebGL/.test(state.error), `without WebGL the page's state is ${JSON.stringify(state)}`);
    // Long enough for the whole program to come from this machine's server:
    // the message stays, and none of it came.
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const shown = await page.evaluate(() => ({
      text: document.getElementById('loading-text').textContent,
      received: performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('/tarnwick.wasm'))
        .reduce((sum, entry) => sum + entry.encodedBodySize, 0),
    }));
    check(shown.text === state.error, `the page's message became "${shown.text}"`);
    const { received } = shown;
    check(received < 1e6, `the page went on downloading the program without WebGL: ${received} bytes`);
    return `"${shown.text}"; ${received} bytes of the program downloaded`;
  }],

  ['the browser\'s language and ?lang= show the window as the desktop shows it in that language', async (context) => {
    // The desktop's window in German and in French: their texts, and numbers
    // with a decimal comma.
    const german = desktop.renderInLanguage('start-de', 'de');
    const french = desktop.renderInLanguage('start-fr', 'fr');
    for (const [name, image] of [['de', german], ['fr', french]])
      check(!image.data.equals(context.startup.data), `render_window --language ${name} draws the English window`);

    // A browser whose language is German.
    const { browser, close } = await startBrowser({ executablePath: options.chromium, language: 'de' });
    context.closeAfterTest.push(close);
    const germanTab = await openWindow(context, '', browser);
    const languages = await germanTab.page.evaluate(() => navigator.languages);
    check(/^de\b/.test(languages[0] ?? ''), `the browser started in German gives its pages the languages ${JSON.stringify(languages)}`);
    const germanPixels = expectSameWindow('language-de', german, await germanTab.window.screenshot());
    const germanTexts = await expectPageTextsIn(germanTab.page, 'de');
    // The address asks for French in an English browser.
    const { page, window } = await openWindow(context, '?lang=fr');
    const frenchPixels = expectSameWindow('language-fr', french, await window.screenshot());
    const frenchTexts = await expectPageTextsIn(page, 'fr');
    return `German browser: ${germanPixels}, ${germanTexts}; ?lang=fr: ${frenchPixels}, ${frenchTexts}`;
  }],
];

// The actions of tests/ui/window/known_population_test.cpp, played as a user
// plays them, each click (or tap) by `press`; a press on a heading first
// gives the page's canvas the keyboard (a heading takes no focus and does
// nothing).
async function playKnownPopulation(press, window) {
  await press('Label8');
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
  await press('gB12');
  // Back to Gene A, and one more change there.
  await window.keys('Gene', 'ArrowUp', 1);
  await window.keys('dBar', 'ArrowLeft', 1);
  await window.keys('proSpecVarBar', 'ArrowLeft', 1);
}

// The page's own texts (its line, the hint, the notice to turn the device,
// the copy box) in `language`, as translations/tarnwick_LANG.ts translates
// their English in the page as served, and the link to that language's help.
async function expectPageTextsIn(page, language) {
  const served = fs.readFileSync(path.join(options.page, 'tarnwick.html'), 'utf8');
  const english = new Map([...served.matchAll(/data-text="([^"]+)"[^>]*>([^<]*)</g)]
    .map(([, name, text]) => [name, text.replace(/\s+/g, ' ').trim()]));
  check(english.size >= 7, `the served page names only ${english.size} texts`);
  const translations = readTranslations(path.join(source, 'translations', `tarnwick_${language}.ts`), 'PageText');
  const shown = await page.evaluate(() => ({
    texts: Object.fromEntries([...document.querySelectorAll('[data-text]')].map((e) => [e.dataset.text, e.textContent])),
    help: document.getElementById('help-link').getAttribute('href'),
    lang: document.documentElement.lang,
  }));
  for (const [name, text] of english) {
    // The program fills in the population's size.
    const translated = translations.get(text) ?? translations.get(text.replace(/\b1000\b/, '%1'));
    check(translated !== undefined, `${language}: no translation of the page's "${text}"`);
    check(shown.texts[name] === translated.replace('%1', '1000'), `${language}: the page shows "${shown.texts[name]}" for "${text}"`);
  }
  check(shown.help === `help_${language}.html`, `${language}: the page's help link leads to ${shown.help}`);
  check(shown.lang === language, `${language}: the page says it is in "${shown.lang}"`);
  return `the page's ${english.size} texts in ${language}`;
}

// The finished translations of one context of a .ts file, by their English.
function readTranslations(file, context) {
  const xml = fs.readFileSync(file, 'utf8');
  const unescape = (t) => t.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');
  const block = xml.split('<context>').find((c) => c.includes(`<name>${context}</name>`)) ?? '';
  return new Map([...block.matchAll(/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g)]
    .map(([, from, to]) => [unescape(from), unescape(to)]));
}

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
  // What a test started besides its pages (another browser), closed after
  // its pages.
  context.closeAfterTest = [];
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
    for (const close of context.closeAfterTest) await close().catch(() => {});
  }
}
await close();
await context.server.close();
fs.rmSync(work, { recursive: true, force: true });
if (failed > 0) console.log(`Pictures and files of the failures: ${out}`);
else if (!options.out) fs.rmSync(out, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
