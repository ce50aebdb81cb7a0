// Two tabs on one save: the second says the game is open elsewhere and writes nothing; its
// "play here" takes the game over from the first, which commits and stops writing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, screenshot, seriousViolations } from './harness.mjs';

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

// Counts localStorage writes made by this page from now on.
async function countWrites(page) {
  await page.evaluate(() => {
    globalThis.storageWrites = 0;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (...args) {
      globalThis.storageWrites++;
      return setItem.apply(this, args);
    };
  });
}

test('a second tab shows the other-tab screen until the player moves the game to it', async () => {
  const first = await openGame(browser.context, browser.url, { query: '?sw=off' });
  await first.evaluate(() => localStorage.setItem('tycoon/MoneyKey', 's123'));
  await first.reload();
  await first.waitForFunction(() => document.body.dataset.state === 'playing');

  const second = await browser.context.newPage();
  await second.goto(browser.url + '?sw=off');
  await second.waitForFunction(() => document.body.dataset.state === 'other-tab');
  await countWrites(second);
  assert.match(await second.textContent('#other-tab'), /open in another tab/);
  await screenshot(second, 'other-tab');
  await second.waitForTimeout(2000);
  assert.equal(await second.evaluate(() => globalThis.storageWrites), 0, 'the waiting tab writes nothing');
  assert.equal(await second.evaluate(() => typeof globalThis.tycoon), 'undefined', 'no game runs there');
  assert.deepEqual(await seriousViolations(second), []);

  await countWrites(first);
  await second.click('#other-tab-play-here');
  await second.waitForFunction(() => document.body.dataset.state === 'playing');
  await first.waitForFunction(() => document.body.dataset.state === 'other-tab');
  assert.match(await first.textContent('#other-tab'), /moved to another tab/);
  const money = await second.waitForFunction(
    () => document.getElementById('top-panel/money-text')?.textContent);
  assert.equal(await money.jsonValue(), '123');

  // The tab that handed over stays silent, also when it is hidden or closed.
  const written = await first.evaluate(() => globalThis.storageWrites);
  await first.evaluate(() => {
    document.dispatchEvent(new Event('visibilitychange'));
    window.dispatchEvent(new Event('pagehide'));
  });
  await first.waitForTimeout(1500);
  assert.equal(await first.evaluate(() => globalThis.storageWrites), written);
  assert.deepEqual([...first.errors, ...(second.errors ?? [])], []);

  // And it can take the game back.
  await first.click('#other-tab-play-here');
  await first.waitForFunction(() => document.body.dataset.state === 'playing');
  await second.waitForFunction(() => document.body.dataset.state === 'other-tab');
  await first.close();
  await second.close();
});
