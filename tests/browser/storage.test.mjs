// The save in the browser: localStorage under the game's prefix, read at start, and a full
// storage that the game survives without losing anything.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame } from './harness.mjs';

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

async function freshPage(seed = {}) {
  const page = await browser.context.newPage();
  await page.route('**/blank.html', (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>blank</title>' }));
  await page.goto(browser.url + 'blank.html');
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, seed);
  return page;
}

test('a saved amount is read at start and other keys of the origin are left alone', async () => {
  const page = await freshPage({ 'tycoon/MoneyKey': 's007', 'someone-else': 'kept' });
  await openGame(browser.context, browser.url, { page });
  await page.waitForFunction(() => document.getElementById('top-panel/money-text')?.textContent === '7');
  assert.equal(await page.evaluate(() => localStorage.getItem('someone-else')), 'kept');
  await page.close();
});

test('an unreadable stored value counts as missing and stays where it is', async () => {
  const page = await freshPage({ 'tycoon/MoneyKey': 'garbage', 'tycoon/LevelKey1': 'i99999999999' });
  await openGame(browser.context, browser.url, { page });
  await page.waitForFunction(() => document.getElementById('top-panel/money-text')?.textContent === '10');
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/MoneyKey')), 'garbage');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a full storage shows a notice, play goes on, and the changes are saved once there is room', async () => {
  const page = await freshPage({ 'tycoon/MoneyKey': 's500' });
  // Fill the origin's storage to the last character.
  await page.evaluate(() => {
    let chunk = 'x'.repeat(1 << 20);
    let n = 0;
    while (chunk.length > 0) {
      try {
        localStorage.setItem(`filler-${n++}`, chunk);
      } catch {
        chunk = chunk.slice(0, Math.floor(chunk.length / 2));
      }
    }
  });
  await openGame(browser.context, browser.url, { page });
  // The wallet writes the time 1.5 s after start; the write is refused.
  await page.waitForFunction(() => !document.getElementById('save-notice').hidden, null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/TimeKey')), null);
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/MoneyKey')), 's500');
  const framesBefore = await page.evaluate(() => globalThis.tycoonFrameTimes.length);
  await page.waitForTimeout(300);
  assert.ok(await page.evaluate((n) => globalThis.tycoonFrameTimes.length > n, framesBefore), 'frames go on');

  await page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
  });
  await page.waitForFunction(() => document.getElementById('save-notice').hidden, null, { timeout: 5000 });
  assert.match(await page.evaluate(() => localStorage.getItem('tycoon/TimeKey')), /^s\d{4}-\d\d-\d\d \d\d:\d\d:\d\dZ$/);
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/MoneyKey')), 's500');
  assert.deepEqual(page.errors, []);
  await page.close();
});
