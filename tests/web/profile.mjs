// Where a scroll-bar step's time goes in the page: Chromium's own sampling
// profile (the DevTools protocol's Profiler) of STEPS steps of the p scroll
// bar, taken as bench.mjs takes them (lib/steps.mjs), printed as the
// functions that take the most time per step, by their own time and by the
// time of what they call.
// The program's functions have their names when it is linked with
// --profiling-funcs (cmake -DTARNWICK_WEB_PROFILING=ON, then make web).
//
//   node tests/web/profile.mjs --page DIR --source DIR [--steps 40] [--top 40] [--chromium PATH]

import path from 'node:path';
import { parseArgs } from 'node:util';

import { DEFAULT_CHROMIUM, newPage, startBrowser, waitForWindow } from './lib/browser.mjs';
import { readLayout } from './lib/layout.mjs';
import { startServer } from './lib/server.mjs';
import { atRest, readyForSteps, step } from './lib/steps.mjs';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    source: { type: 'string' },
    steps: { type: 'string', default: '40' },
    top: { type: 'string', default: '40' },
    chromium: { type: 'string', default: DEFAULT_CHROMIUM },
  },
});
if (!options.page || !options.source) {
  console.error('usage: node profile.mjs --page DIR --source DIR [--steps N] [--top N] [--chromium PATH]');
  process.exit(2);
}
const layout = readLayout(path.resolve(options.source));
const steps = Number(options.steps);

// Own and total time of each function (by name) in the profile, in ms. A
// function's total counts each sample once however often it is on the stack.
function times(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parent = new Map();
  for (const node of profile.nodes) for (const child of node.children ?? []) parent.set(child, node.id);
  const own = new Map();
  const total = new Map();
  const add = (map, key, ms) => map.set(key, (map.get(key) ?? 0) + ms);
  const name = (node) => node.callFrame.functionName || `(${node.callFrame.url || 'anonymous'})`;
  for (let i = 0; i < profile.samples.length; ++i) {
    const ms = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    let id = profile.samples[i];
    add(own, name(byId.get(id)), ms);
    const seen = new Set();
    for (; id !== undefined; id = parent.get(id)) {
      const n = name(byId.get(id));
      if (!seen.has(n)) add(total, n, ms);
      seen.add(n);
    }
  }
  return { own, total };
}

const server = await startServer([path.resolve(options.page)]);
const { browser, close } = await startBrowser({ executablePath: options.chromium });
try {
  const { page } = await newPage(browser, server.url.replace(/\/$/, ''));
  await page.goto(`${server.url}tarnwick.html`, { waitUntil: 'load' });
  const shown = await waitForWindow(page, 300000);
  if (shown.state !== 'shown') throw new Error(`the page failed: ${shown.error}`);
  await readyForSteps(page, shown.windowRect, layout);
  const cdp = await page.createCDPSession();
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  for (let i = 0; i < steps; ++i) {
    await step(page, i);
    await atRest(page);
  }
  const { profile } = await cdp.send('Profiler.stop');
  const { own, total } = times(profile);
  const top = Number(options.top);
  const print = (title, map) => {
    console.log(`${title} (ms per step)`);
    for (const [n, ms] of [...map].sort((a, b) => b[1] - a[1]).slice(0, top))
      console.log(`${(ms / steps).toFixed(3).padStart(9)}  ${n.slice(0, 150)}`);
  };
  print('own time', own);
  print('total time', total);
} finally {
  await close();
  await server.close();
}
