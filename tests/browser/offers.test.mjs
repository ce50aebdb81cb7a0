// The income offers as a player meets them: what the future-income dialog shows when no mine is
// run by a manager yet.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage, screenshot } from './harness.mjs';

let browser;
after(async () => { await browser?.close(); });

test('with nothing to collect in advance the future-income dialog shows no amount line', async () => {
  browser = await openBrowser();
  const page = await browser.context.newPage();
  await page.clock.install();
  await page.goto(browser.url + 'index.html');
  // The tutorial over, the first mine open and tapped by hand: no manager, nothing in advance.
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
    localStorage.setItem('tycoon/TutorialLevelKey', 'i11');
    localStorage.setItem('tycoon/IsOpenedKey1', 'i1');
  });
  await openGame(browser.context, browser.url, { query: 'index.html?sw=off&adLoadMs=300', page });
  const game = gamePage(page);
  await game.play(1500);
  await game.press('ad-panel/future-button');
  await game.play(800);
  assert.ok(await game.visible('future-income-dialog/negative-text'));
  assert.equal(await game.visible('future-income-dialog/amount-text'), false);
  // A currency icon left on its own reads as an amount that failed to show.
  const line = page.locator('[id="future-income-dialog/window"] .dialog__amount');
  assert.equal(await line.isVisible(), false, 'the amount line goes with its amount');
  await screenshot(page, 'future-income-nothing');

  await game.press('future-income-dialog/ok-button');
  await game.play(500);
  assert.equal(await game.visible('future-income-dialog/window'), false);
  assert.deepEqual(page.errors, []);
});

test('a price in gold that cannot be paid shows the gold picture in the shortage dialog', async () => {
  browser ??= await openBrowser();
  // One tab plays a save: the game of the test before lets go of it.
  for (const open of browser.context.pages()) await open.close();
  const page = await browser.context.newPage();
  await page.clock.install();
  await page.goto(browser.url + 'index.html');
  // The tutorial over, the second mine open; its insider costs 6 gold and there are 3.
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
    localStorage.setItem('tycoon/TutorialLevelKey', 'i11');
    localStorage.setItem('tycoon/IsOpenedKey1', 'i1');
    localStorage.setItem('tycoon/IsOpenedKey2', 'i1');
    localStorage.setItem('tycoon/GoldKey', 's3');
  });
  await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
  const game = gamePage(page);
  await game.play(1500);
  const picture = () => page.locator('#app .shortage__pic').evaluate((img) => getComputedStyle(img).content);
  await game.press('mine-2/insider-button');
  await game.play(800);
  await game.press('insider-dialog/buy-button');
  await game.play(800);
  assert.ok(await game.visible('no-resources-dialog/dialog'));
  assert.ok(await game.visible('no-resources-dialog/crystal-icon'));
  assert.match(await picture(), /not-enough-gold\.svg/);
  await screenshot(page, 'shortage-gold');
  await game.press('no-resources-dialog/ok-button');
  await game.play(500);
  assert.deepEqual(page.errors, []);
});
