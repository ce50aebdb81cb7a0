// The site server of ./play: content types the browser insists on, nothing outside the site,
// and the next free port when the wanted one is taken.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:net';
import { startServer } from '../../scripts/serve.mjs';
import { site } from './harness.mjs';

async function withServer(port, run) {
  const { server, port: used } = await startServer(site, port);
  try {
    await run(`http://127.0.0.1:${used}`, used);
  } finally {
    await new Promise((done) => server.close(done));
  }
}

test('each kind of file is served with its content type', async () => {
  await withServer(0, async (base) => {
    const cases = [
      ['/', 'text/html; charset=utf-8'],
      ['/tycoon.wasm', 'application/wasm'],
      ['/tycoon.js', 'text/javascript; charset=utf-8'],
      ['/js/main.mjs', 'text/javascript; charset=utf-8'],
      ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
      ['/content/strings/en.json', 'application/json; charset=utf-8'],
      ['/art/app/icon.svg', 'image/svg+xml'],
    ];
    for (const [path, type] of cases) {
      const response = await fetch(base + path);
      assert.equal(response.status, 200, path);
      assert.equal(response.headers.get('content-type'), type, path);
      await response.arrayBuffer();
    }
    assert.equal((await fetch(`${base}/no-such-file.js`)).status, 404);
  });
});

test('a path that climbs out of the site is refused', async () => {
  await withServer(0, async (base, port) => {
    for (const path of ['/../../../etc/passwd', '/%2e%2e/%2e%2e/etc/passwd', '/js/..%2f..%2f..%2fetc/passwd']) {
      const status = await new Promise((done) => {
        // fetch would normalise the dots away; a raw request keeps them.
        import('node:http').then(({ request }) => request({ host: '127.0.0.1', port, path }, (response) => {
          response.resume();
          done(response.statusCode);
        }).end());
      });
      assert.ok(status === 403 || status === 404, `${path}: ${status}`);
    }
  });
});

test('a taken port moves the server to the next free one', async () => {
  const blocker = createServer();
  await new Promise((done) => blocker.listen(0, '127.0.0.1', done));
  const taken = blocker.address().port;
  try {
    await withServer(taken, async (base, used) => {
      assert.notEqual(used, taken);
      assert.ok(used > taken && used <= taken + 20);
      assert.equal((await fetch(base + '/')).status, 200);
    });
  } finally {
    blocker.close();
  }
});
