// Serves the built site on localhost: port 8080, or the next free one when it is taken (or the
// port given, 0 for any). Prints the address. Content types for what the game ships; only
// regular files whose real path lies inside the site; the Brotli or gzip form the site build
// wrote beside a file when the browser takes it. No client can crash it: every file and stream
// error ends that one response, and a file is closed when its client goes away.
// Usage: node scripts/serve.mjs SITE_FOLDER [PORT]
import { createServer } from 'node:http';
import { constants, createReadStream, realpathSync } from 'node:fs';
import { open, realpath } from 'node:fs/promises';
import { pipeline } from 'node:stream';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.map': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8',
  '.ico': 'image/x-icon',
};

// The compressed forms the site build writes beside a file, best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];

// A name the site build gave a content hash (main.0123abcd.js): it never changes under that
// name, so browsers may keep it for good.
const versionedName = /\.[0-9a-f]{8,}\.[a-z0-9]+$/;

// The codings the client takes (q > 0), from its Accept-Encoding header.
export function acceptedEncodings(header) {
  const accepted = new Set();
  const refused = new Set();
  let star = false;
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    let q = 1;
    for (const param of params) {
      const [key, value] = param.trim().split('=');
      if (key === 'q') q = Number(value);
    }
    const taken = Number.isFinite(q) && q > 0;
    if (name === '*') star = taken;
    else (taken ? accepted : refused).add(name);
  }
  return (coding) => accepted.has(coding) || (star && !refused.has(coding));
}

function inside(root, path) {
  return path === root || path.startsWith(root + sep);
}

// Opens a regular file inside the site without following a link out of it and without blocking
// on a FIFO; null when there is none.
async function openFile(root, path) {
  let real;
  try {
    real = await realpath(path);
  } catch {
    return null;
  }
  if (!inside(root, real)) return null;
  let handle;
  try {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    handle = await open(real, constants.O_RDONLY | constants.O_NONBLOCK);
  } catch {
    return null;
  }
  try {
    const stats = await handle.stat();
    if (stats.isFile()) return { handle, stats, real };
    if (stats.isDirectory()) {
      await handle.close();
      return openFile(root, join(real, 'index.html'));
    }
  } catch {
    // Closed below.
  }
  await handle.close().catch(() => {});
  return null;
}

function etagOf(stats, coding) {
  return `"${stats.size.toString(16)}-${Math.floor(stats.mtimeMs).toString(16)}${coding ? `-${coding}` : ''}"`;
}

function notModified(request, etag, stats) {
  const match = request.headers['if-none-match'];
  if (match !== undefined) {
    return match.split(',').some((tag) => {
      const t = tag.trim();
      return t === '*' || t.replace(/^W\//, '') === etag;
    });
  }
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return Number.isFinite(since) && Math.floor(stats.mtimeMs / 1000) * 1000 <= since;
}

function plain(response, status, text, headers = {}) {
  if (response.headersSent) {
    response.destroy();
    return;
  }
  response.writeHead(status, {
    'Content-Type': 'text/plain; charset=utf-8',
    'X-Content-Type-Options': 'nosniff',
    ...headers,
  }).end(text);
}

async function serve(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    plain(response, 405, 'method not allowed', { Allow: 'GET, HEAD' });
    return;
  }
  let path;
  try {
    const raw = request.url.split('?')[0].split('#')[0];
    if (!raw.startsWith('/')) throw new Error('not a path');
    path = decodeURIComponent(raw);
    if (path.includes('\0')) throw new Error('nul');
  } catch {
    plain(response, 400, 'bad request');
    return;
  }
  const wanted = normalize(join(root, path));
  if (!inside(root, wanted)) {
    plain(response, 403, 'forbidden');
    return;
  }
  const file = await openFile(root, wanted);
  if (!file) {
    plain(response, 404, 'not found');
    return;
  }
  let chosen = file;
  let coding = null;
  const accepts = acceptedEncodings(request.headers['accept-encoding']);
  for (const [name, suffix] of encodings) {
    if (!accepts(name)) continue;
    const form = await openFile(root, file.real + suffix);
    if (form) {
      chosen = form;
      coding = name;
      break;
    }
  }
  if (chosen !== file) await file.handle.close().catch(() => {});

  const { handle, stats } = chosen;
  const etag = etagOf(stats, coding);
  const headers = {
    'Content-Type': types[extname(file.real).toLowerCase()] || 'application/octet-stream',
    'X-Content-Type-Options': 'nosniff',
    ETag: etag,
    'Last-Modified': stats.mtime.toUTCString(),
    Vary: 'Accept-Encoding',
    // Other files: the service worker decides what is fresh, the browser asks again each time.
    'Cache-Control': versionedName.test(file.real) ? 'public, max-age=31536000, immutable' : 'no-cache',
  };
  if (coding) headers['Content-Encoding'] = coding;
  if (notModified(request, etag, stats)) {
    await handle.close().catch(() => {});
    response.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = stats.size;
  if (request.method === 'HEAD') {
    await handle.close().catch(() => {});
    response.writeHead(200, headers).end();
    return;
  }
  response.writeHead(200, headers);
  // pipeline closes the file when the client goes away or a read fails; a failed read cuts the
  // response short, which the client sees as an incomplete body.
  const stream = createReadStream(null, { fd: handle, start: 0, end: Math.max(0, stats.size - 1) });
  if (stats.size === 0) {
    stream.destroy();
    response.end();
    return;
  }
  pipeline(stream, response, () => {});
}

export function startServer(siteFolder, port = 8080, { host = '127.0.0.1', searchFreePort = true } = {}) {
  const root = realpathSync(siteFolder);
  const server = createServer((request, response) => {
    serve(root, request, response).catch((error) => {
      console.error(`[serve] ${request.url}: ${error.message}`);
      plain(response, 500, 'server error');
    });
  });
  // A client that sends a broken request gets 400 and takes nobody else down.
  server.on('clientError', (error, socket) => {
    if (socket.writable && !socket.destroyed) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    else socket.destroy();
  });
  return new Promise((resolvePromise, reject) => {
    const attempt = (p) => {
      server.once('error', (error) => {
        if (error.code === 'EADDRINUSE' && searchFreePort && p !== 0 && p < port + 20) attempt(p + 1);
        else reject(error);
      });
      server.listen(p, host, () => resolvePromise({ server, port: server.address().port }));
    };
    attempt(port);
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const site = process.argv[2];
  const port = process.argv[3] === undefined ? 8080 : Number(process.argv[3]);
  if (!site) {
    console.error('usage: serve.mjs SITE_FOLDER [PORT]');
    process.exit(2);
  }
  startServer(site, port).then(({ port: used }) => {
    console.log(`Serving the game on http://localhost:${used}/  (Ctrl-C stops)`);
  }, (error) => {
    console.error(`Cannot serve: ${error.message}`);
    process.exit(1);
  });
}
