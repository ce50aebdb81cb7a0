// The end of a run in the browser: money turned into investors resets the mines and locks,
// keeps the investors, and the reset save is what a reload finds.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage, screenshot, seriousViolations } from './harness.mjs';

let browser;
after(async () => { await browser?.close(); });

test('an investor purchase for money resets the game and survives a reload', async () => {
  browser = await openBrowser();
  const page = await browser.context.newPage();
  await page.clock.install();
  await page.goto(browser.url + 'index.html');
  // A save far into a run: consent given, the tutorial over, the second mine at level 30 and
  // 25 digits of money.
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
    localStorage.setItem('tycoon/TutorialLevelKey', 'i11');
    localStorage.setItem('tycoon/MoneyKey', `s${'9'.repeat(25)}`);
    localStorage.setItem('tycoon/IsOpenedKey2', 'i1');
    localStorage.setItem('tycoon/LevelKey2', 'i30');
  });
  await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
  const game = gamePage(page);
  await game.play(2000);

  await game.press('bottom-panel/investors-button');
  await game.play(1000);
  assert.ok(await game.visible('investors-screen/show-dialog-button'));
  assert.match(await game.text('investors-screen/investors-text'), /\d/, 'investors on offer');
  await game.press('investors-screen/show-dialog-button');
  await game.play(1000);
  assert.ok(await game.visible('investors-screen/dialog'));
  await screenshot(page, 'investors-dialog');
  assert.deepEqual(await seriousViolations(page), []);

  await game.press('investors-screen/free-button');
  await game.play(1500);
  const saved = () => page.evaluate(() => ['InvestorsKey', 'IsOpenedKey2', 'LevelKey2', 'MoneyKey']
    .map((key) => localStorage.getItem(`tycoon/${key}`)));
  const [investors, opened, level, money] = await saved();
  assert.match(investors, /^s[1-9]\d*$/, 'investors kept');
  assert.deepEqual([opened, level], ['i0', 'i1'], 'the mine starts over');
  assert.equal(money, 's0', 'all money spent');
  await screenshot(page, 'after-investors');

  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await game.play(1000);
  assert.equal((await saved())[0], investors);
  assert.equal(await game.visible('mine-2/opened-ui'), false);
  assert.deepEqual(page.errors, []);
});
