// The site server of ./play: content types the browser insists on, nothing outside the site,
// the compressed forms, caching headers, and no crash or leak whatever a client does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:net';
import { request as httpRequest } from 'node:http';
import { execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, readlinkSync, rmSync, statSync, symlinkSync, unlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';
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
    // The page's script and sheet carry their content's hash in their names (the game page has
    // its sheet inside, the policy pages link it).
    const index = readFileSync(join(site, 'index.html'), 'utf8');
    const script = index.match(/<script type="module" src="([^"]+)"/)[1];
    const sheet = readFileSync(join(site, 'privacy.html'), 'utf8').match(/<link rel="stylesheet" href="([^"]+)"/)[1];
    const cases = [
      ['/', 'text/html; charset=utf-8'],
      ['/tycoon.wasm', 'application/wasm'],
      [`/${script}`, 'text/javascript; charset=utf-8'],
      [`/${sheet}`, 'text/css; charset=utf-8'],
      ['/sound/synth.mjs', 'text/javascript; charset=utf-8'],
      ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
      ['/content/strings/en.json', 'application/json; charset=utf-8'],
      ['/art/app/icon.svg', 'image/svg+xml'],
      // asked for by browsers whatever the page links
      ['/favicon.ico', 'image/x-icon'],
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

// The server's own table, on a small site made here: what a browser or a rough client does, and
// what it must get back. Raw requests: fetch would decode, normalise and retry on its own.
function raw(port, { method = 'GET', path = '/', headers = {} } = {}) {
  return new Promise((done, fail) => {
    const request = httpRequest({ host: '127.0.0.1', port, method, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
      response.on('error', fail);
    });
    request.on('error', fail);
    request.setTimeout(5000, () => request.destroy(new Error(`${method} ${path} timed out`)));
    request.end();
  });
}

function makeSite() {
  const top = mkdtempSync(join(tmpdir(), 'tycoon-serve-'));
  const folder = join(top, 'site');
  mkdirSync(join(folder, 'sub'), { recursive: true });
  mkdirSync(join(folder, 'folder.js'));
  const script = 'export const answer = 42;\n'.repeat(40);
  writeFileSync(join(folder, 'index.html'), '<!doctype html><title>t</title>');
  writeFileSync(join(folder, 'sub', 'index.html'), '<!doctype html><title>sub</title>');
  writeFileSync(join(folder, 'a.js'), script);
  writeFileSync(join(folder, 'a.js.br'), brotliCompressSync(script));
  writeFileSync(join(folder, 'a.js.gz'), gzipSync(script));
  writeFileSync(join(folder, 'only-gzip.css'), 'body{}');
  writeFileSync(join(folder, 'only-gzip.css.gz'), gzipSync('body{}'));
  writeFileSync(join(folder, 'main.0123abcd.js'), 'x');
  writeFileSync(join(folder, 'empty.txt'), '');
  writeFileSync(join(folder, 'big.wasm'), randomBytes(4 << 20));
  writeFileSync(join(top, 'secret.txt'), 'outside');
  symlinkSync(join(top, 'secret.txt'), join(folder, 'link-out.txt'));
  symlinkSync(join(folder, 'a.js'), join(folder, 'link-in.js'));
  execFileSync('mkfifo', [join(folder, 'pipe.js')]);
  return { top, folder, script };
}

test('the server table: methods, paths, file kinds, encodings, caching', async () => {
  const { top, folder, script } = makeSite();
  const { server, port } = await startServer(folder, 0);
  try {
    const lastModified = statSync(join(folder, 'a.js')).mtime.toUTCString();
    const etag = (await raw(port, { path: '/a.js' })).headers.etag;
    const brEtag = (await raw(port, { path: '/a.js', headers: { 'accept-encoding': 'br' } })).headers.etag;
    assert.notEqual(etag, brEtag, 'each form has its own tag');
    const cases = [
      // method, path, request headers, status, expected response headers (null: absent), body
      ['GET', '/', {}, 200, { 'content-type': 'text/html; charset=utf-8' }, '<!doctype html><title>t</title>'],
      ['GET', '/sub', {}, 200, {}, '<!doctype html><title>sub</title>'],
      ['GET', '/a.js?v=1', {}, 200, { 'content-encoding': null, vary: 'Accept-Encoding', 'x-content-type-options': 'nosniff', 'cache-control': 'no-cache', 'last-modified': lastModified }, script],
      ['HEAD', '/a.js', {}, 200, { 'content-length': String(script.length) }, ''],
      ['GET', '/a.js', { 'accept-encoding': 'gzip, deflate, br' }, 200, { 'content-encoding': 'br' }, 'br'],
      ['GET', '/a.js', { 'accept-encoding': 'gzip' }, 200, { 'content-encoding': 'gzip' }, 'gzip'],
      ['GET', '/a.js', { 'accept-encoding': 'br;q=0, gzip;q=0.5' }, 200, { 'content-encoding': 'gzip' }, 'gzip'],
      ['GET', '/a.js', { 'accept-encoding': '*' }, 200, { 'content-encoding': 'br' }, 'br'],
      ['GET', '/a.js', { 'accept-encoding': '*;q=0, identity' }, 200, { 'content-encoding': null }, script],
      ['GET', '/only-gzip.css', { 'accept-encoding': 'br, gzip' }, 200, { 'content-encoding': 'gzip', 'content-type': 'text/css; charset=utf-8' }, 'gzip'],
      ['GET', '/link-in.js', {}, 200, {}, script],
      ['GET', '/main.0123abcd.js', {}, 200, { 'cache-control': 'public, max-age=31536000, immutable' }, 'x'],
      ['GET', '/empty.txt', {}, 200, { 'content-length': '0' }, ''],
      ['GET', '/a.js', { 'if-none-match': etag }, 304, { etag }, ''],
      ['GET', '/a.js', { 'if-none-match': `"other", W/${etag}` }, 304, {}, ''],
      ['GET', '/a.js', { 'if-none-match': etag, 'accept-encoding': 'br' }, 200, { 'content-encoding': 'br', etag: brEtag }, 'br'],
      ['GET', '/a.js', { 'if-modified-since': lastModified }, 304, {}, ''],
      ['GET', '/a.js', { 'if-modified-since': 'Thu, 01 Jan 1970 00:00:00 GMT' }, 200, {}, script],
      ['GET', '/link-out.txt', {}, 404, { 'x-content-type-options': 'nosniff' }, 'not found'],
      ['GET', '/pipe.js', {}, 404, {}, 'not found'],
      ['GET', '/folder.js', {}, 404, {}, 'not found'],
      ['GET', '/no-such.js', {}, 404, {}, 'not found'],
      ['GET', '/a.js/', {}, 404, {}, 'not found'],
      ['GET', '/../secret.txt', {}, 403, {}, 'forbidden'],
      ['GET', '/%2e%2e/secret.txt', {}, 403, {}, 'forbidden'],
      ['GET', '/a.js%00.txt', {}, 400, {}, 'bad request'],
      ['GET', '/%E0%A4%A', {}, 400, {}, 'bad request'],
      ['GET', '//etc/passwd', {}, 404, {}, 'not found'],
      ['POST', '/a.js', {}, 405, { allow: 'GET, HEAD' }, 'method not allowed'],
      ['PUT', '/a.js', {}, 405, { allow: 'GET, HEAD' }, 'method not allowed'],
      ['DELETE', '/a.js', {}, 405, {}, 'method not allowed'],
      ['OPTIONS', '/', {}, 405, {}, 'method not allowed'],
    ];
    for (const [method, path, headers, status, expected, body] of cases) {
      const what = `${method} ${path} ${JSON.stringify(headers)}`;
      const response = await raw(port, { method, path, headers });
      assert.equal(response.status, status, what);
      for (const [name, value] of Object.entries(expected)) {
        assert.equal(response.headers[name], value ?? undefined, `${what}: ${name}`);
      }
      const coding = response.headers['content-encoding'];
      const text = coding === 'br' ? brotliDecompressSync(response.body).toString()
        : coding === 'gzip' ? gunzipSync(response.body).toString() : response.body.toString();
      if (body === 'br' || body === 'gzip') {
        assert.equal(coding, body, what);
        assert.equal(text, path.includes('css') ? 'body{}' : script, what);
      } else {
        assert.equal(text, body, what);
      }
    }
  } finally {
    await new Promise((done) => server.close(done));
    rmSync(top, { recursive: true, force: true });
  }
});

// The descriptors this process holds on a file.
function openDescriptors(file) {
  let count = 0;
  for (const fd of readdirSync('/proc/self/fd')) {
    try {
      if (readlinkSync(`/proc/self/fd/${fd}`) === file) count += 1;
    } catch {
      // Closed while listed.
    }
  }
  return count;
}

test('downloads cut short close their files, and the server goes on', async () => {
  const { top, folder } = makeSite();
  const { server, port } = await startServer(folder, 0);
  const big = join(folder, 'big.wasm');
  try {
    for (let round = 0; round < 10; round += 1) {
      await Promise.all(Array.from({ length: 30 }, () => new Promise((done) => {
        const request = httpRequest({ host: '127.0.0.1', port, path: '/big.wasm' }, (response) => {
          response.once('data', () => {
            request.destroy();
            done();
          });
        });
        request.on('error', () => done());
        request.end();
      })));
    }
    const end = Date.now() + 5000;
    while (openDescriptors(big) > 0 && Date.now() < end) await new Promise((done) => setTimeout(done, 50));
    assert.equal(openDescriptors(big), 0);
    assert.equal((await raw(port, { path: '/a.js' })).status, 200);
  } finally {
    await new Promise((done) => server.close(done));
    rmSync(top, { recursive: true, force: true });
  }
});

test('a file replaced while it is downloaded is sent whole as it was, and the new one after', async () => {
  const { top, folder } = makeSite();
  const { server, port } = await startServer(folder, 0);
  const big = join(folder, 'big.wasm');
  const old = readFileSync(big);
  try {
    const body = await new Promise((done, fail) => {
      const request = httpRequest({ host: '127.0.0.1', port, path: '/big.wasm' }, (response) => {
        const chunks = [];
        response.once('data', (chunk) => {
          chunks.push(chunk);
          response.pause();
          // As a rebuild does: the old file goes, a new one takes its name.
          unlinkSync(big);
          writeFileSync(big, 'new');
          response.on('data', (more) => chunks.push(more));
          response.on('end', () => done(Buffer.concat(chunks)));
          response.resume();
        });
        response.on('error', fail);
      });
      request.on('error', fail);
      request.end();
    });
    assert.ok(body.equals(old));
    assert.equal((await raw(port, { path: '/big.wasm' })).body.toString(), 'new');
  } finally {
    await new Promise((done) => server.close(done));
    rmSync(top, { recursive: true, force: true });
  }
});
