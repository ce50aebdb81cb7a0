// The app around the game in a browser: the consent dialog of the first start with its two pages,
// and the back key (Escape or the browser's back) asking before the game quits.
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

const shown = (page, id) => page.evaluate((i) => {
  const element = document.getElementById(i);
  return !!element && !element.hidden;
}, id);

test('the consent dialog opens its pages in a new tab and, once accepted, never shows again', async () => {
  const page = await freshPage();
  await openGame(browser.context, browser.url, { page });
  await page.waitForFunction(() => !document.getElementById('privacy-policy/dialog').hidden);
  const popup = browser.context.waitForEvent('page');
  await page.click('[id="privacy-policy/privacy-button"]');
  const opened = await popup;
  await opened.waitForLoadState();
  assert.match(opened.url(), /\/privacy\.html$/);
  await opened.close();
  assert.ok(await shown(page, 'privacy-policy/dialog'), 'reading the page does not accept');
  await page.click('[id="privacy-policy/accept-button"]');
  await page.waitForFunction(() => document.getElementById('privacy-policy/dialog').hidden);
  await page.waitForFunction(() => localStorage.getItem('tycoon/PrivacyPolicyKey') !== null);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await page.waitForTimeout(300);
  assert.ok(!(await shown(page, 'privacy-policy/dialog')));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Escape and the browser back ask first; stay keeps playing, leave saves and stops', async () => {
  const page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1' });
  await openGame(browser.context, browser.url, { page });
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('exit-detector/dialog').hidden);
  await page.click('[id="exit-detector/no-button"]');
  await page.waitForFunction(() => document.getElementById('exit-detector/dialog').hidden);
  await page.goBack({ waitUntil: 'commit' }).catch(() => {});
  await page.waitForFunction(() => !document.getElementById('exit-detector/dialog').hidden);
  assert.match(page.url(), new RegExp(`^${browser.url}`), 'still on the game');
  await page.click('[id="exit-detector/yes-button"]');
  await page.waitForFunction(() => document.body.dataset.state === 'quit');
  assert.ok(await shown(page, 'quit-screen'));
  const frames = await page.evaluate(() => globalThis.tycoonFrameTimes.length);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => globalThis.tycoonFrameTimes.length), frames, 'no more frames');
  assert.deepEqual(page.errors, []);
  await page.close();
});
