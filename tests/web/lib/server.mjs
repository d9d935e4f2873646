// A static HTTP server on 127.0.0.1 at a free port for one run: the page's
// folder as built, with test files laid over it (an example beside the page)
// without writing into the build, and the page's files compressed
// beforehand where the browser takes them.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

// The types the page's files are served with. The wasm one matters: the
// browser compiles a module while it streams in only when it comes as
// application/wasm.
const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.zip': 'application/zip',
  '.tarnwick': 'application/octet-stream',
};

export function mimeType(file) {
  const ext = path.extname(file).toLowerCase();
  // Licence texts and other files without a known suffix are plain text.
  return MIME_TYPES[ext] ?? 'text/plain; charset=utf-8';
}

// The encodings of files compressed beforehand, best first.
const ENCODINGS = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

// The encoding in which `file` is sent to a browser that accepts
// `accepted` (its Accept-Encoding), or undefined for the file itself.
function precompressed(file, accepted = '') {
  const names = accepted.split(',').map((part) => part.trim().split(';')[0]);
  return ENCODINGS.find((e) => names.includes(e.name) && fs.existsSync(`${file}${e.suffix}`));
}

// Serves the files of `folders`, the first folder holding a path winning.
// Returns {url, requests, close}: url ends in '/', requests lists every path
// asked for.
export async function startServer(folders) {
  const roots = folders.map((f) => path.resolve(f));
  const requests = [];
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    let relative;
    try {
      relative = path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.(\/|$))+/, '');
    } catch {
      res.writeHead(400).end();
      return;
    }
    for (const root of roots) {
      const file = path.join(root, relative);
      if (!file.startsWith(root + path.sep)) continue;
      let stat;
      try {
        stat = fs.statSync(file);
      } catch {
        continue;
      }
      if (!stat.isFile()) continue;
      // A file compressed beforehand (file.br, file.gz beside it) in place
      // of the file, where the browser takes that encoding, as a server
      // set up for them serves them.
      const encoding = precompressed(file, req.headers['accept-encoding']);
      const sent = encoding ? `${file}${encoding.suffix}` : file;
      res.writeHead(200, {
        'Content-Type': mimeType(file),
        'Content-Length': encoding ? fs.statSync(sent).size : stat.size,
        'Cache-Control': 'no-store',
        ...(encoding ? { 'Content-Encoding': encoding.name, Vary: 'Accept-Encoding' } : {}),
      });
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(sent).pipe(res);
      return;
    }
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
