// The save in the browser: localStorage under the game's prefix, read at start, and a full
// storage that the game survives without losing anything.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, screenshot } from './harness.mjs';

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
  await page.waitForFunction(() => !document.getElementById('save-notice').hidden);
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/TimeKey')), null);
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/MoneyKey')), 's500');
  const framesBefore = await page.evaluate(() => globalThis.tycoonFrameTimes.length);
  await page.waitForFunction((n) => globalThis.tycoonFrameTimes.length > n, framesBefore); // frames go on

  await page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
  });
  await page.waitForFunction(() => document.getElementById('save-notice').hidden);
  assert.match(await page.evaluate(() => localStorage.getItem('tycoon/TimeKey')), /^s\d{4}-\d\d-\d\d \d\d:\d\d:\d\dZ$/);
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/MoneyKey')), 's500');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('one value that is not well-formed text costs that value only, and the player is told once without stopping play', async () => {
  const page = await freshPage({
    'tycoon/PrivacyPolicyKey': 'i1',
    'tycoon/MoneyKey': 's34500000000000\ud800',
    'tycoon/GoldKey': 's5',
    'tycoon/TutorialLevelKey': 'i8',
  });
  await openGame(browser.context, browser.url, { page });
  await page.waitForFunction(() => document.getElementById('top-panel/gold-text')?.textContent === '5');
  assert.equal(await page.textContent('[id="top-panel/money-text"]'), '10');
  const notice = page.locator('[id="save-reset-notice"]');
  await notice.waitFor({ state: 'visible' });
  assert.match(await notice.textContent(), /Part of your saved game could not be read/);
  assert.match(await notice.textContent(), /Save and backups/);
  await screenshot(page, 'save-reset-notice');
  // Play goes on, and what could be read is kept: the tutorial level is not written over.
  const framesBefore = await page.evaluate(() => globalThis.tycoonFrameTimes.length);
  await page.waitForTimeout(2000);
  assert.ok(await page.evaluate((n) => globalThis.tycoonFrameTimes.length > n, framesBefore), 'frames go on');
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/TutorialLevelKey')), 'i8');
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/GoldKey')), 's5');
  await notice.locator('button').click();
  assert.equal(await notice.isVisible(), false);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a save that reads whole starts without a notice', async () => {
  const page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's500' });
  await openGame(browser.context, browser.url, { page });
  await page.waitForFunction(() => document.getElementById('top-panel/money-text')?.textContent === '500');
  await page.waitForTimeout(500);
  assert.equal(await page.locator('[id="save-reset-notice"]').count(), 0);
  await page.close();
});
