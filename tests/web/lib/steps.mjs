// The scroll-bar steps that bench.mjs times and profile.mjs profiles, as
// bench_window's BM_ScrollBarChangeWholeCycle takes them on the desktop:
// arrow keys on the focused p scroll bar, Right and Left in turn, each
// followed by the page at rest.

import { afterFrames } from './browser.mjs';
import { PageWindow } from './window.mjs';

// The window of a page just shown, made ready for the steps: the p bar
// focused, and the pointer away from the window, so that nothing under it
// repaints.
export async function readyForSteps(page, windowRect, layout) {
  const window = new PageWindow(page, windowRect, layout);
  await window.click('Label8');
  await window.focus('pBar');
  await page.mouse.move(1, 1);
  await atRest(page);
}

// Step `i` (from 0).
export function step(page, i) {
  return page.keyboard.press(i % 2 === 0 ? 'ArrowRight' : 'ArrowLeft');
}

// Once the page has drawn nothing for five frames.
export function atRest(page) {
  return afterFrames(page, 5);
}
