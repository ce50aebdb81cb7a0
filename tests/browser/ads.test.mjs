// The simulated rewarded-video SDK on the page and the string tables by locale: a video closed
// early, videos that never load, and the page in the browser's language.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage, screenshot } from './harness.mjs';

const browsers = [];
after(async () => { for (const browser of browsers) await browser.close(); });

async function started(query, options = {}) {
  const browser = await openBrowser(options);
  browsers.push(browser);
  const page = await browser.context.newPage();
  await page.clock.install();
  await page.goto(browser.url + 'index.html');
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
  });
  await openGame(browser.context, browser.url, { query: `index.html${query}`, page });
  const game = gamePage(page);
  await game.play(1500);
  return game;
}

test('a video closed early is closed, and the next video loads', async () => {
  const game = await started('?sw=off&adSeconds=5&adLoadMs=300');
  assert.equal(await game.page.isDisabled('[id="ad-panel/accelerator-button"]'), false);
  await game.press('ad-panel/accelerator-button');
  await game.play(300);
  assert.equal(await game.page.textContent('.ad-video__close'), 'Skip');
  await game.page.click('.ad-video__close');
  await game.play(300);
  assert.equal(await game.page.isVisible('.ad-video'), false, 'the overlay is gone');
  await game.play(1500);
  assert.equal(await game.page.isDisabled('[id="ad-panel/accelerator-button"]'), false, 'another video is ready');
  assert.deepEqual(game.page.errors, []);
});

test('when no video loads the video buttons stay off and nothing plays', async () => {
  const game = await started('?sw=off&ads=fail&adLoadMs=300');
  await game.play(3000);
  for (const id of ['ad-panel/accelerator-button', 'ad-panel/gold-button', 'ad-panel/future-button']) {
    assert.ok(await game.page.isDisabled(`[id="${id}"]`), `${id} is off`);
  }
  assert.equal(await game.page.locator('.ad-video').count(), 0, 'no video was ever shown');
  assert.equal(await game.page.evaluate(() => document.body.dataset.state), 'playing');
  assert.equal(await game.page.getByRole('button', { name: /Loading/ }).count(), 2, 'a short wait is loading');
  await game.play(15000);
  assert.equal(await game.page.getByRole('button', { name: /No video right now/ }).count(), 2,
    'a wait that does not end says so');
});

test('the page speaks the browser\'s language, English when it has no table for it', async () => {
  const russian = await started('?sw=off', { locale: 'ru-RU' });
  assert.equal(await russian.page.evaluate(() => document.documentElement.lang), 'ru');
  await russian.play(500);
  assert.match(await russian.page.textContent('[id="ad-panel/gold-label"]'), /[а-яё]/i);
  await screenshot(russian.page, 'main-screen-ru');
  const other = await started('?sw=off', { locale: 'ja-JP' });
  assert.equal(await other.page.evaluate(() => document.documentElement.lang), 'en');
  assert.match(await other.page.textContent('[id="ad-panel/gold-label"]'), /gold/i);
});
