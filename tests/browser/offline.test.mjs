// Installable and offline: the service worker keeps the game's files, the game plays without a
// network after its first load, and a new build replaces the cached one at the next load without
// touching the save.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, openGame, root, site, until } from './harness.mjs';
import { startServer } from '../../scripts/serve.mjs';

async function waitForServiceWorker(page) {
  await until(page, async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return Boolean(registration?.active) && navigator.serviceWorker.controller !== null;
  });
}

test('after its first load the game plays offline', async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, browser.url);
    await page.reload(); // the worker controls pages loaded after it took over
    await page.waitForFunction(() => document.body.dataset.state === 'playing');
    await waitForServiceWorker(page);
    await browser.context.setOffline(true);
    await new Promise((done) => browser.server.close(done));
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.state === 'playing', null, { timeout: 15000 });
    await page.waitForFunction(() => document.getElementById('top-panel/money-text')?.textContent === '10');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.context.setOffline(false);
    await browser.close().catch(() => {});
  }
});

test('the manifest makes the game installable', async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, browser.url);
    await waitForServiceWorker(page);
    const manifest = await (await page.request.get(browser.url + 'manifest.webmanifest')).json();
    assert.equal(manifest.display, 'standalone');
    assert.ok(manifest.icons.length > 0);
    const session = await browser.context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await browser.close();
  }
});

test('a new build replaces the cached one at the next load and the save stays', async () => {
  const work = mkdtempSync(join(tmpdir(), 'tycoon-site-'));
  const next = join(work, 'site');
  cpSync(site, next, { recursive: true });
  cpSync(join(root, 'web', 'sw.js'), join(next, 'sw.js'));
  const index = join(next, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('</body>', '<p id="build-mark">next build</p></body>'));
  execFileSync('node', [join(root, 'scripts', 'stamp-site.mjs'), next]);

  const browser = await openBrowser();
  const port = Number(new URL(browser.url).port);
  let nextServer = null;
  try {
    const page = await openGame(browser.context, browser.url);
    await waitForServiceWorker(page);
    await page.evaluate(() => localStorage.setItem('tycoon/MoneyKey', 's4242'));

    await new Promise((done) => browser.server.close(done));
    ({ server: nextServer } = await startServer(next, port, { searchFreePort: false }));
    await page.reload(); // still the cached build
    await page.waitForFunction(() => document.body.dataset.state === 'playing');
    // The browser looks for a new worker after a load, once the page has made no request for a
    // moment: each one the starting game makes puts the look off again, for long on a loaded
    // machine. The test has it look now.
    await page.evaluate(async () => { await (await navigator.serviceWorker.getRegistration()).update(); });
    const version = readFileSync(join(next, 'version.txt'), 'utf8').trim();
    await until(page, async (name) => {
      const keys = await caches.keys();
      return keys.length === 1 && keys[0] === name;
    }, `tycoon-${version}`);
    await page.reload();
    await page.waitForSelector('#build-mark', { timeout: 15000 });
    assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/MoneyKey')), 's4242');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close().catch(() => {});
    if (nextServer) await new Promise((done) => nextServer.close(done));
    rmSync(work, { recursive: true, force: true });
  }
});
