// Debian's Chromium, headless, driven through its DevTools protocol by
// puppeteer-core: one browser per run with a fresh profile folder that is
// removed afterwards, downloads caught in a folder of the run's own, and the
// page's own waits.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const DEFAULT_CHROMIUM = '/usr/bin/chromium';

// The page is shown at one CSS pixel per screen pixel, so that a screenshot
// holds the window's pixels one for one.
export const VIEWPORT = { width: 1280, height: 900, deviceScaleFactor: 1 };

// `language`, a code such as "de", starts the browser in that language: the
// one its pages read in navigator.languages. (Chromium on Linux takes its
// language from LANGUAGE and --lang, and headless from --accept-lang.)
// `args` are more of Chromium's switches.
export async function startBrowser({ executablePath = DEFAULT_CHROMIUM, language, args = [] } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-chromium-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath,
      headless: true,
      userDataDir: profile,
      defaultViewport: VIEWPORT,
      args: [
        // As root the browser's own sandbox cannot start.
        '--no-sandbox',
        // WebGL, which the page draws the window with, by the CPU.
        '--enable-unsafe-swiftshader',
        '--use-angle=swiftshader',
        '--force-color-profile=srgb',
        // The machine has no network: the browser must not try any.
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-default-apps',
        '--no-default-browser-check',
        ...(language ? [`--lang=${language}`, `--accept-lang=${language}`] : []),
        ...args,
      ],
      ...(language ? { env: { ...process.env, LANGUAGE: language } } : {}),
    });
  } catch (error) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    browser,
    async close() {
      try {
        await browser.close();
      } finally {
        fs.rmSync(profile, { recursive: true, force: true });
      }
    },
  };
}

// Downloads of the whole browser go to `folder`; next() resolves with the
// next download once its file is complete: {name, bytes}, name being the
// file name the page gave it.
export async function catchDownloads(browser, folder) {
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', {
    behavior: 'allowAndName',
    downloadPath: folder,
    eventsEnabled: true,
  });
  const names = new Map();
  const finished = [];
  const waiting = [];
  const settle = (result) => {
    const w = waiting.shift();
    if (w) w(result);
    else finished.push(result);
  };
  session.on('Browser.downloadWillBegin', (e) => names.set(e.guid, e.suggestedFilename));
  session.on('Browser.downloadProgress', (e) => {
    if (e.state === 'completed') {
      // Saved under its guid ("allowAndName"), so that two downloads of one
      // name cannot be told apart by a suffix the browser adds.
      const file = path.join(folder, e.guid);
      settle({ name: names.get(e.guid), bytes: fs.readFileSync(file) });
    } else if (e.state === 'canceled') {
      settle({ name: names.get(e.guid), error: 'the download was cancelled' });
    }
  });
  return {
    next(timeoutMs = 30000) {
      if (finished.length > 0) return Promise.resolve(finished.shift());
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => {
          const i = waiting.indexOf(done);
          if (i >= 0) waiting.splice(i, 1);
          reject(new Error(`no download within ${timeoutMs / 1000} s`));
        }, timeoutMs);
        const done = (result) => {
          clearTimeout(timer);
          resolve(result);
        };
        waiting.push(done);
      });
    },
  };
}

// A new tab, shown as `viewport` (puppeteer's: a phone's or tablet's size,
// pixel ratio and touch screen); requests to anything but `origin` are
// recorded in `foreignRequests` (the page must fetch nothing from another
// site) and the page's console and errors in `log`.
export async function newPage(browser, origin, viewport = VIEWPORT) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const foreignRequests = [];
  const log = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !url.startsWith('data:') && !url.startsWith('blob:')) foreignRequests.push(url);
  });
  page.on('console', (message) => log.push(`console.${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => log.push(`page error: ${error.message}`));
  return { page, foreignRequests, log };
}

// Waits until the page says the window is shown (or cannot be); returns the
// page's `tarnwick` object as it is then.
export async function waitForWindow(page, timeoutMs) {
  await page.waitForFunction(
    () => globalThis.tarnwick && (tarnwick.state === 'shown' || tarnwick.state === 'failed'),
    { timeout: timeoutMs, polling: 100 },
  );
  return page.evaluate(() => ({
    state: tarnwick.state,
    error: tarnwick.error,
    firstPaint: tarnwick.firstPaint,
    windowRect: tarnwick.windowRect,
  }));
}

// Resolves after the browser has drawn `frames` more frames: what input
// changed is on the screen then.
export function afterFrames(page, frames = 2) {
  return page.evaluate(
    (n) => new Promise((resolve) => {
      const step = () => (n-- > 0 ? requestAnimationFrame(step) : resolve());
      step();
    }),
    frames,
  );
}
