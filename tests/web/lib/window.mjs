// The program's window on the page, worked as a user works it: real mouse
// and key input (puppeteer sends it through the DevTools protocol's
// Input.dispatch* commands, so the browser hit-tests and delivers it like a
// user's), at the controls' places from the layout tables, and screenshots
// of the window's area.

import { afterFrames } from './browser.mjs';
import { control } from './layout.mjs';
import { readPng } from './images.mjs';

export class PageWindow {
  // `rect`: tarnwick.windowRect, where the window's client area is.
  constructor(page, rect, layout) {
    this.page = page;
    this.rect = rect;
    this.layout = layout;
    // The window starts with the gene list focused, and the filter "All"
    // is the radio buttons' tab stop.
    this.focused = 'Gene';
    this.checkedRadio = 'gALL';
  }

  // A point of a control on the page; by default the control's centre as
  // Qt reckons it (QRect::center), where the desktop's tests click.
  pointOf(name, at) {
    const c = control(this.layout, name);
    const p = at ?? { x: (c.width - 1) >> 1, y: (c.height - 1) >> 1 };
    return { x: this.rect.x + c.x + p.x, y: this.rect.y + c.y + p.y };
  }

  async click(name, { button = 'left', at } = {}) {
    const p = this.pointOf(name, at);
    await this.page.mouse.click(p.x, p.y, { button });
    if (button === 'left') this.clicked(name);
    await afterFrames(this.page);
  }

  // A tap of a finger on a touch screen (the tab's viewport has one).
  async tap(name, { at } = {}) {
    const p = this.pointOf(name, at);
    await this.page.touchscreen.tap(p.x, p.y);
    this.clicked(name);
    await afterFrames(this.page);
  }

  // What a left click does to the focus: a control that takes focus by
  // click gets it, and a radio button becomes the checked one.
  clicked(name) {
    const { kind } = control(this.layout, name);
    if (kind === 'RadioRow') this.checkedRadio = name;
    if (['RadioRow', 'ScrollBarRow', 'TrackBarRow', 'EditRow', 'ListRow'].includes(kind)) this.focused = name;
  }

  // A finger held on a touch screen for `ms` milliseconds, then lifted.
  async hold(name, ms, { at } = {}) {
    const p = this.pointOf(name, at);
    await this.page.touchscreen.touchStart(p.x, p.y);
    await new Promise((resolve) => setTimeout(resolve, ms));
    await this.page.touchscreen.touchEnd();
    await afterFrames(this.page);
  }

  async press(key, times = 1) {
    for (let i = 0; i < times; ++i) {
      await this.page.keyboard.press(key);
      await afterFrames(this.page, 1);
    }
  }

  // The ring that Tab walks: the window's tab order, in which the radio
  // buttons are one stop, the checked one.
  tabRing() {
    return this.layout.tabOrder.filter((name) => control(this.layout, name).kind !== 'RadioRow' || name === this.checkedRadio);
  }

  // Focuses a control as a keyboard user does: Tab or Shift+Tab, whichever
  // needs fewer presses, from the control that has the focus.
  async focus(name) {
    const ring = this.tabRing();
    const from = ring.indexOf(this.focused);
    const to = ring.indexOf(name);
    if (from < 0 || to < 0) throw new Error(`${name} cannot be reached with Tab from ${this.focused}`);
    const forward = (to - from + ring.length) % ring.length;
    const backward = ring.length - forward;
    if (forward <= backward) {
      await this.press('Tab', forward);
    } else {
      await this.page.keyboard.down('Shift');
      await this.press('Tab', backward);
      await this.page.keyboard.up('Shift');
    }
    this.focused = name;
  }

  async keys(name, key, times) {
    await this.focus(name);
    await this.press(key, times);
  }

  // The page's address once it has caught up with the window: the page
  // writes it when the window has rested for a moment.
  async address() {
    const written = await poll(() => this.page.evaluate(() => ({ ok: !tarnwick.addressPending })), 5000, 50);
    if (!written.ok) throw new Error('the page did not write its address within 5 s of the window\'s last change');
    return this.page.evaluate(() => location.href);
  }

  // The window's pixels now.
  async screenshot() {
    await afterFrames(this.page);
    const { x, y, width, height } = this.rect;
    return readPng(await this.page.screenshot({ type: 'png', clip: { x, y, width, height } }));
  }

  // The whole visible page, for what a window shows beside itself (a
  // tooltip, a message box).
  async screenshotPage() {
    await afterFrames(this.page);
    return readPng(await this.page.screenshot({ type: 'png' }));
  }
}

// Calls `probe` (async, returning an object) every `intervalMs` until its
// result has `ok` set or `timeoutMs` has passed; returns the last result.
export async function poll(probe, timeoutMs, intervalMs = 200) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const result = await probe();
    if (result.ok || Date.now() > end) return result;
    await new Promise((resolve) => setTimeout(resolve, intervalMs));
  }
}

// The window's context menu item `text`, chosen with the keyboard: the menu
// opened by a right click on `name`, Down to the item (the menu's actions
// in the order context_menu.cpp adds them; the keys pass over separators),
// and Enter.
export async function chooseFromContextMenu(window, name, menuItems, text) {
  const index = menuItems.indexOf(text);
  if (index < 0) throw new Error(`the context menu has no item "${text}"`);
  const before = await window.screenshotPage();
  await window.click(name, { button: 'right' });
  // The menu is a window of its own: wait until it is drawn.
  const opened = await poll(async () => ({ ok: !(await window.screenshotPage()).data.equals(before.data) }), 10000);
  if (!opened.ok) throw new Error('no context menu opened');
  await window.press('ArrowDown', index + 1);
  await window.press('Enter');
}
