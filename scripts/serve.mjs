// Serves the built site on localhost: port 8080, or the next free one when it is taken (or the
// port given, 0 for any). Prints the address. Content types for what the game ships; never
// serves a file outside the site folder.
// Usage: node scripts/serve.mjs SITE_FOLDER [PORT]
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8',
  '.ico': 'image/x-icon',
};

export function startServer(siteFolder, port = 8080, { host = '127.0.0.1', searchFreePort = true } = {}) {
  const root = resolve(siteFolder);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end('bad request');
      return;
    }
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end('forbidden');
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const size = statSync(file).size;
      response.writeHead(200, {
        'Content-Type': types[extname(file).toLowerCase()] || 'application/octet-stream',
        'Content-Length': size,
        // The service worker decides what is fresh; the browser's own cache stays out of it.
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') response.end();
      else createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found');
    }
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
