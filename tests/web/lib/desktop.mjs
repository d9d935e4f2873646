// The desktop program of the same tree, built for Linux: what its window
// shows (tools/render_window, offscreen) and the files its command line
// writes, for the browser's to be held to.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { readPng } from './images.mjs';

export class Desktop {
  constructor(buildDir, workDir) {
    this.build = path.resolve(buildDir);
    this.work = workDir;
    for (const tool of [this.renderWindow, this.program]) {
      if (!fs.existsSync(tool)) throw new Error(`${tool} is missing: build the Linux program and tools first`);
    }
  }

  get renderWindow() {
    return path.join(this.build, 'tools/render_window');
  }

  get program() {
    return path.join(this.build, 'src/tarnwick');
  }

  // Runs a desktop program offscreen, on Qt's default offscreen screen or,
  // with `screen` ({width, height}), on one of that size.
  run(file, args, screen) {
    let platform = 'offscreen';
    if (screen) {
      const config = path.join(this.work, `screen-${screen.width}x${screen.height}.json`);
      fs.writeFileSync(config, JSON.stringify({
        screens: [{ name: 'page', x: 0, y: 0, width: screen.width, height: screen.height, logicalDpi: 96, logicalBaseDpi: 96, dpr: 1 }],
      }));
      platform += `:configfile=${config}`;
    }
    return execFileSync(file, args, {
      cwd: this.build,
      env: { ...process.env, QT_QPA_PLATFORM: platform, LC_ALL: 'C.UTF-8' },
      stdio: ['ignore', 'pipe', 'pipe'],
      encoding: 'utf8',
    });
  }

  // The picture render_window makes with `args` after the file name; saved
  // in the work folder as `name`.png too.
  render(name, ...args) {
    return this.renderOnScreen(name, undefined, ...args);
  }

  // The same on a screen of the size `screen`: a message box takes its
  // width from the screen's, and the page's screen is the window's size.
  renderOnScreen(name, screen, ...args) {
    const file = path.join(this.work, `${name}.png`);
    this.run(this.renderWindow, [file, ...args], screen);
    return readPng(file);
  }

  // The window in the program's `language` (a code, "de"), as `tarnwick
  // --language CODE` shows it: its texts and its numbers.
  renderInLanguage(name, language, ...args) {
    const file = path.join(this.work, `${name}.png`);
    try {
      this.run(this.renderWindow, ['--language', language, file, ...args]);
    } catch (error) {
      throw new Error(`render_window --language ${language} ${file} failed: ${error.stderr || error.message}`);
    }
    return readPng(file);
  }

  // The fault render_window reports for an example it cannot open: the
  // desktop's sentence, naming the file by its path. `exampleFile` may be a
  // link to a window, which the desktop reads as it reads one named on its
  // command line.
  exampleFault(exampleFile) {
    try {
      this.run(this.renderWindow, [path.join(this.work, 'unused.png'), 'example', exampleFile]);
    } catch (error) {
      const line = error.stderr.split('\n').find((l) => /^Could not open the (example|link)/.test(l));
      if (line && /^[a-z]+:\/\//.test(exampleFile) && !line.startsWith('Could not open the link')) {
        throw new Error(`${this.renderWindow} reads the link ${exampleFile} as a file's name: ${line}`);
      }
      if (line) return line;
      throw new Error(`render_window cannot tell what is wrong with ${exampleFile}: ${error.stderr}`);
    }
    throw new Error(`the desktop opens ${exampleFile}`);
  }

  // The bytes "Save population as CSV…" saves for an example, written by the
  // program's command line.
  populationOfExample(exampleFile) {
    const out = path.join(this.work, `${path.basename(exampleFile)}.csv`);
    this.run(this.program, ['--example', exampleFile, '--save-population', out]);
    return fs.readFileSync(out);
  }
}
