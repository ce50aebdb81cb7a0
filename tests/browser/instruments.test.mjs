// The player's instruments in the browser: how many levels a press buys, when a price is
// affordable and pays for itself, the income per second, and the notation in the settings; found
// by their accessible names, in English and Russian, at 390 and 320 px.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage, screenshot, seriousViolations } from './harness.mjs';

const browsers = [];
after(async () => { for (const browser of browsers) await browser.close(); });

// A save past the tutorial: the second mine open and run by a manager at level 30, a third
// mine closed, money for some levels.
async function started({ locale = 'en-US', money = '2000000', awayDays = 0 } = {}) {
  const browser = await openBrowser({ locale });
  browsers.push(browser);
  const page = await browser.context.newPage();
  await page.clock.install();
  await page.goto(browser.url + 'index.html');
  await page.evaluate(([m, days]) => {
    localStorage.clear();
    localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
    localStorage.setItem('tycoon/TutorialLevelKey', 'i11');
    localStorage.setItem('tycoon/MoneyKey', `s${m}`);
    localStorage.setItem('tycoon/IsOpenedKey1', 'i1');
    localStorage.setItem('tycoon/IsOpenedKey2', 'i1');
    localStorage.setItem('tycoon/IsAutomatedKey2', 'i1');
    localStorage.setItem('tycoon/LevelKey2', 'i30');
    if (days > 0) {
      localStorage.setItem('tycoon/IsAutomatedKey1', 'i1');
      const then = new Date(Date.now() - days * 86400 * 1000).toISOString().replace('T', ' ').replace(/\.\d+Z$/, 'Z');
      localStorage.setItem('tycoon/TimeKey', `s${then}`);
    }
  }, [money, awayDays]);
  await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
  const game = gamePage(page);
  await game.play(2500);
  return game;
}

test('the buy quantity is chosen by name, and a press buys that many levels', async () => {
  const game = await started();
  const { page } = game;
  const group = page.getByRole('radiogroup', { name: 'Levels per press' });
  assert.ok(await group.isVisible());
  const ten = group.getByRole('radio', { name: 'Buy 10 levels a press' });
  assert.equal(await group.getByRole('radio', { name: 'Buy 1 level a press' }).getAttribute('aria-checked'), 'true');
  await ten.click();
  await game.play(1100);
  assert.equal(await ten.getAttribute('aria-checked'), 'true');
  assert.equal(await game.text('mine-2/level-count-text'), '×10');
  assert.ok(await game.visible('mine-2/level-count-text'));
  // The figures of the running mine: what it earns a second and, once the price is out of
  // reach, when it will be affordable and when a level pays for itself.
  assert.match(await game.text('mine-2/income-rate-text'), /\d/);
  assert.match(await game.text('top-panel/income-rate-text'), /\d/);
  assert.match(await game.text('mine-2/level-payback-text'), /^pays off in \d/);
  await screenshot(page, 'buy-quantity');
  assert.deepEqual(await seriousViolations(page), []);

  await page.click('[id="mine-2/level-button"]');
  await game.play(500);
  assert.equal(await page.evaluate(() => localStorage.getItem('tycoon/LevelKey2')), 'i40');
  assert.equal(await game.text('mine-2/level-text'), '40/50');

  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await game.play(1500);
  assert.equal(await page.getByRole('radio', { name: 'Buy 10 levels a press' }).getAttribute('aria-checked'), 'true',
    'the choice is saved');

  await page.setViewportSize({ width: 320, height: 700 });
  await game.play(1100);
  await screenshot(page, 'buy-quantity-320');
  assert.deepEqual(page.errors, []);
});

test('a price out of reach says when it is affordable', async () => {
  const game = await started({ money: '0' });
  await game.play(1100);
  assert.match(await game.text('mine-3/open-afford-text'), /^in \d/);
  assert.match(await game.text('mine-2/level-afford-text'), /^in \d/);
  // A staff offer in money, like the levels: the second mine's optimizer.
  await game.press('mine-2/optimizer-button');
  await game.play(1100);
  const dialog = game.page.getByRole('dialog', { name: 'Optimizer' });
  assert.match(await dialog.locator('[id="optimizer-dialog/afford-text"]').textContent(), /^in \d/);
  await screenshot(game.page, 'staff-afford');
  assert.deepEqual(await seriousViolations(game.page), []);
});

test('the notation is chosen in the settings and every amount follows it', async () => {
  const game = await started({ money: '1234567' });
  const { page } = game;
  assert.equal(await game.money(), '1.23 M');
  await game.press('sound-settings/open-button');
  await game.play(500);
  const notation = page.getByRole('radiogroup', { name: 'Numbers' });
  await notation.getByRole('radio', { name: /Scientific/ }).click();
  await game.play(200);
  assert.match(await game.money(), /^1\.2\de6$/);
  await screenshot(page, 'settings-notation');
  assert.deepEqual(await seriousViolations(page), []);
  await notation.getByRole('radio', { name: /Engineering/ }).click();
  await game.play(200);
  assert.match(await game.money(), /^1\.2\de6$/);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await game.play(1500);
  assert.match(await game.money(), /e6$/, 'the notation is saved');
  assert.deepEqual(page.errors, []);
});

test('in Russian the instruments speak Russian', async () => {
  const game = await started({ locale: 'ru-RU', money: '0' });
  const { page } = game;
  await page.getByRole('radio', { name: 'Покупать по 10 уровней' }).click();
  await game.play(1100);
  assert.match(await game.text('mine-2/level-afford-text'), /^через \d/);
  assert.match(await game.text('mine-2/level-payback-text'), /^окупится за \d/);
  await screenshot(page, 'buy-quantity-ru');
  await page.setViewportSize({ width: 320, height: 700 });
  await game.play(100);
  await screenshot(page, 'buy-quantity-ru-320');
  await page.setViewportSize({ width: 390, height: 844 });
  await game.press('sound-settings/open-button');
  await game.play(500);
  await screenshot(page, 'settings-notation-ru');
  assert.deepEqual(await seriousViolations(page), []);
});

test('the offline dialog says how long the game was away and which mines earned most', async () => {
  for (const [locale, name] of [['en-US', 'offline-summary'], ['ru-RU', 'offline-summary-ru']]) {
    const game = await started({ locale, awayDays: 10 });
    const { page } = game;
    assert.ok(await game.visible('offline-income-dialog/window'));
    assert.ok(await game.visible('offline-income-dialog/capped-note'), 'ten days hit the cap');
    assert.match(await game.text('offline-income-dialog/away-text'), /^10 (days|дн\.)$/);
    assert.ok(await game.visible('offline-income-dialog/top-2'));
    assert.equal(await game.visible('offline-income-dialog/top-3'), false, 'two mines earned');
    await screenshot(page, name);
    assert.deepEqual(await seriousViolations(page), []);
  }
});
