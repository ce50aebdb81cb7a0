// The privacy policy and terms as a player reads them from the consent dialog: they open in a tab
// of their own, and "Back to the game" returns to the game still playing in the first tab
// rather than starting a second one there, which would only find the first tab playing.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage } from './harness.mjs';

const browsers = [];
after(async () => { for (const browser of browsers) await browser.close(); });
async function fresh() {
  const browser = await openBrowser();
  browsers.push(browser);
  return browser;
}

for (const [button, title] of [['privacy-policy/privacy-button', /privacy/i], ['privacy-policy/terms-button', /terms/i]]) {
  test(`${button}: read in its own tab, and back to the game playing`, async () => {
    const browser = await fresh();
    const page = await browser.context.newPage();
    await page.clock.install();
    await page.goto(browser.url + 'index.html');
    await page.evaluate(() => localStorage.clear());
    await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
    const game = gamePage(page);
    await game.play(500);
    assert.ok(await game.visible('privacy-policy/dialog'));

    const opened = browser.context.waitForEvent('page');
    await game.press(button);
    await game.play(100);
    const doc = await opened;
    await doc.waitForLoadState();
    assert.match(await doc.title(), title);
    const gone = new Promise((done) => doc.once('close', done));
    // The tab may close before the click has finished its own checks.
    await doc.click('.doc__back').catch((error) => { if (!doc.isClosed()) throw error; });
    await Promise.race([gone, doc.waitForFunction(() => document.body.dataset.state, null, { timeout: 5000 })
      .then(async () => assert.fail(`the game started again in the policy's tab: ${await doc.evaluate(() => document.body.dataset.state)}`))]);
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'playing');
    assert.ok(await game.visible('privacy-policy/dialog'), 'consent still waits for the player');
    assert.deepEqual(page.errors, []);
  });
}

test('opened on its own, "Back to the game" leads to the game', async () => {
  const browser = await fresh();
  const doc = await browser.context.newPage();
  await doc.goto(browser.url + 'privacy.html');
  await doc.click('.doc__back');
  await doc.waitForFunction(() => document.body.dataset.state === 'playing', null, { timeout: 15000 });
});
