// Where each control stands in the window, read from the window's own layout
// tables in the source (src/ui/window/layout_tables.cpp, with the value boxes'
// size from layout_tables.h, the Tab order from tab_order.cpp, the client
// area's size from window_layout.h and the panels' border width from
// src/ui/window/controls/edges.h), so that a click lands where the desktop's
// own code puts the control.

import fs from 'node:fs';
import path from 'node:path';

function constant(text, name, file) {
  const match = text.match(new RegExp(`constexpr int ${name} = (\\d+);`));
  if (!match) throw new Error(`${file} defines no ${name}`);
  return Number(match[1]);
}

function section(text, from, to, file) {
  const start = text.indexOf(from);
  const end = text.indexOf(to, start + from.length);
  if (start < 0 || end < 0) throw new Error(`${file} has no "${from}" ... "${to}"`);
  return text.slice(start, end);
}

// Reads the layout: {client: {width, height}, controls: Map(name -> {kind,
// panel, x, y, width, height}) in the window's coordinates (the client area
// Form1, whose top left the page gives as tarnwick.windowRect), tabOrder:
// [names]}.
export function readLayout(sourceDir) {
  const windowFile = path.join(sourceDir, 'src/ui/window/layout_tables.cpp');
  const rowsHeader = path.join(sourceDir, 'src/ui/window/layout_tables.h');
  const tabOrderFile = path.join(sourceDir, 'src/ui/window/tab_order.cpp');
  const layoutHeader = path.join(sourceDir, 'src/ui/window/window_layout.h');
  const edgesHeader = path.join(sourceDir, 'src/ui/window/controls/edges.h');
  const text = fs.readFileSync(windowFile, 'utf8');
  const rowKinds = fs.readFileSync(rowsHeader, 'utf8');
  const border = constant(fs.readFileSync(edgesHeader, 'utf8'), 'BorderWidth', edgesHeader);
  const boxWidth = constant(rowKinds, 'BoxWidth', rowsHeader);
  const boxHeight = constant(rowKinds, 'BoxHeight', rowsHeader);

  const controls = new Map();
  // A row: its kind, its name, then {left, top, width, height}, or for a
  // value box only left and top. A filter button's row is made by
  // FilterRow(CONTROL(name), {bounds}) and is a radio button's.
  const rowPattern = /(\w+Row)[{(]CONTROL\((\w+)\),\s*(?:\{(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}|(\d+),\s*(\d+))/g;
  const addRows = (rowsText, panel, origin) => {
    for (const m of rowsText.matchAll(rowPattern)) {
      const [, row, name] = m;
      const kind = row === 'FilterRow' ? 'RadioRow' : row;
      const [left, top, width, height] = m[3] !== undefined
        ? [m[3], m[4], m[5], m[6]].map(Number)
        : [Number(m[7]), Number(m[8]), boxWidth, boxHeight];
      controls.set(name, { kind, panel, x: origin.x + left, y: origin.y + top, width, height });
    }
  };

  // The panels: {CONTROL(PanelN), {bounds}, "accessible name", { rows }}.
  // Their rows lie in the panel's client area, inside its border.
  const panels = section(text, 'std::vector<PanelRow> Panels()', 'std::vector<Row> WindowRows()', windowFile);
  const panelPattern = /\{CONTROL\((Panel\d+)\),\s*\{(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}/g;
  const starts = [...panels.matchAll(panelPattern)];
  if (starts.length === 0) throw new Error(`no panels found in ${windowFile}`);
  starts.forEach((m, i) => {
    const [x, y, width, height] = [m[2], m[3], m[4], m[5]].map(Number);
    controls.set(m[1], { kind: 'PanelRow', panel: null, x, y, width, height });
    const rows = panels.slice(m.index + m[0].length, i + 1 < starts.length ? starts[i + 1].index : undefined);
    addRows(rows, m[1], { x: x + border, y: y + border });
  });
  // The window's own rows lie in its client area at the window's top left.
  addRows(section(text, 'std::vector<Row> WindowRows()', '#undef CONTROL', windowFile), null, { x: 0, y: 0 });

  const order = section(fs.readFileSync(tabOrderFile, 'utf8'), 'const std::vector<QWidget*> tabOrder = {', '};',
    tabOrderFile);
  const tabOrder = [...order.replace(/\/\/[^\n]*/g, '').matchAll(/\b(\w+)\b/g)]
    .map((m) => m[1])
    .filter((name) => controls.has(name));
  const header = fs.readFileSync(layoutHeader, 'utf8');
  const client = { width: constant(header, 'ClientWidth', layoutHeader), height: constant(header, 'ClientHeight', layoutHeader) };
  return { client, controls, tabOrder };
}

export function control(layout, name) {
  const c = layout.controls.get(name);
  if (!c) throw new Error(`the layout has no control ${name}`);
  return c;
}

// The centre of a control, in page coordinates, given where the window is.
export function centreOnPage(layout, name, windowRect) {
  const c = control(layout, name);
  return {
    x: windowRect.x + c.x + Math.floor(c.width / 2),
    y: windowRect.y + c.y + Math.floor(c.height / 2),
  };
}

// The texts of the window's context menu items in their order, from
// AddWindowActions in src/ui/files/context_menu.cpp.
export function readContextMenu(sourceDir) {
  const file = path.join(sourceDir, 'src/ui/files/context_menu.cpp');
  const text = section(fs.readFileSync(file, 'utf8'), 'void AddWindowActions(', '\n}\n', file);
  const items = [...text.matchAll(/addAction\(ContextMenuText::tr\("([^"]*)"\)/g)].map((m) => m[1]);
  if (items.length === 0) throw new Error(`no menu items found in ${file}`);
  return items;
}

// The controls that explain themselves in a tooltip, in the order of the
// tooltip tables (src/ui/explain/help/tooltip_texts.cpp): the value boxes, then the
// other controls.
export function readToolTipControls(sourceDir) {
  const file = path.join(sourceDir, 'src/ui/explain/help/tooltip_texts.cpp');
  const text = fs.readFileSync(file, 'utf8');
  const names = [...text.matchAll(/^\s*\{"(\w+)",/gm)].map((m) => m[1]);
  if (names.length === 0) throw new Error(`no controls found in ${file}`);
  return names;
}
