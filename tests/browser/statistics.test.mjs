// The statistics screen, opened from the settings by accessible names in English and Russian,
// and the marks on the tab and Investors buttons that say something can be bought there now.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage, screenshot, seriousViolations } from './harness.mjs';

const browsers = [];
after(async () => { for (const browser of browsers) await browser.close(); });

// A save past the tutorial with counts of its own: the first mine run by a manager, 40
// investors, money enough for investors that raise the multiplier (34^4 bring 1.02).
async function started({ locale = 'en-US', money = '2000000' } = {}) {
  const browser = await openBrowser({ locale });
  browsers.push(browser);
  const page = await browser.context.newPage();
  await page.clock.install();
  await page.goto(browser.url + 'index.html');
  await page.evaluate((m) => {
    localStorage.clear();
    const saved = {
      PrivacyPolicyKey: 'i1', TutorialLevelKey: 'i11', MoneyKey: `s${m}`, InvestorsKey: 's40',
      IsOpenedKey1: 'i1', IsAutomatedKey1: 'i1',
      MoneyEarnedKey: 's123456789012', RunMoneyEarnedKey: 's4567890', PlayedSecondsKey: 'i7500',
      SessionsKey: 'i11', ResetPurchasesKey: 'i2', GoldPurchasesKey: 'i1', GoldVideosKey: 'i5',
      AcceleratorVideosKey: 'i3', BestIncomeKey: 's98765', LargestOfflineKey: 's4200000',
      FirstStartKey: 's2026-03-05 07:08:09Z',
    };
    for (const [key, value] of Object.entries(saved)) localStorage.setItem(`tycoon/${key}`, value);
  }, money);
  await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
  const game = gamePage(page);
  await game.play(2500);
  return game;
}

// The value beside a row's label.
async function row(dialog, label) {
  return (await dialog.locator('.stats__row').filter({ has: dialog.page().getByText(label, { exact: true }) })
    .locator('dd').textContent()).trim();
}

test('the statistics open from the settings and show what the player has done', async () => {
  const game = await started();
  const { page } = game;
  await page.getByRole('button', { name: 'Settings' }).click();
  await game.play(300);
  await page.getByRole('button', { name: 'Statistics' }).click();
  await game.play(300);
  const dialog = page.getByRole('dialog', { name: 'Statistics' });
  assert.ok(await dialog.isVisible());
  assert.match(await row(dialog, 'Earned in all'), /^123 B$|^123\.\d+ B$/);
  assert.match(await row(dialog, 'Earned since the last reset'), /^4\.\d\d M$/);
  assert.equal(await row(dialog, 'Time played'), '2 h 05 min');
  assert.equal(await row(dialog, 'Sessions'), '12');
  assert.equal(await row(dialog, 'Investors now'), '40');
  assert.equal(await row(dialog, 'Purchases with a reset'), '2');
  assert.equal(await row(dialog, 'Purchases with gold'), '1');
  assert.equal(await row(dialog, 'Gold'), '5');
  assert.equal(await row(dialog, 'Income ×3'), '3');
  assert.equal(await row(dialog, 'Best income'), '98.76 K/s');
  assert.equal(await row(dialog, 'Largest offline collection'), '4.20 M');
  assert.equal(await row(dialog, 'First start'), '5 Mar 2026');
  await screenshot(page, 'statistics');
  assert.deepEqual(await seriousViolations(page), []);

  await page.setViewportSize({ width: 320, height: 700 });
  await game.play(1100);
  await screenshot(page, 'statistics-320');

  await dialog.getByRole('button', { name: 'Close' }).click();
  await game.play(300);
  assert.ok(!(await dialog.isVisible()));
  assert.ok(await page.getByRole('dialog', { name: 'Settings' }).isVisible(), 'back in the settings');
  assert.deepEqual(page.errors, []);
});

test('the buttons of a tab and of the Investors screen say when something there can be bought', async () => {
  const game = await started();
  const { page } = game;
  await game.play(1100);
  // Money for investors that raise the multiplier, and for the Coins tab's second mine.
  assert.ok(await page.getByRole('button', { name: /^Investors\s+Something to buy$/ }).isVisible());
  assert.ok(await page.getByRole('button', { name: /^Coins\s+Something to buy$/ }).isVisible());
  assert.ok(await page.getByRole('button', { name: 'NFT', exact: true }).isVisible(), 'nothing to buy on NFT');
  await screenshot(page, 'buy-marks');
  assert.deepEqual(await seriousViolations(page), []);
  assert.deepEqual(page.errors, []);
});

test('in Russian the statistics speak Russian', async () => {
  const game = await started({ locale: 'ru-RU' });
  const { page } = game;
  await page.getByRole('button', { name: 'Настройки' }).click();
  await game.play(300);
  await page.getByRole('button', { name: 'Статистика' }).click();
  await game.play(300);
  const dialog = page.getByRole('dialog', { name: 'Статистика' });
  assert.ok(await dialog.isVisible());
  assert.equal(await row(dialog, 'Время в игре'), '2 ч 05 мин');
  assert.equal(await row(dialog, 'Первый запуск'), '5 мар. 2026');
  assert.ok(await page.getByRole('button', { name: /^Инвесторы\s+Есть что купить$/ }).count() === 1);
  await screenshot(page, 'statistics-ru');
  assert.deepEqual(await seriousViolations(page), []);
  await page.setViewportSize({ width: 320, height: 700 });
  await game.play(1100);
  await screenshot(page, 'statistics-ru-320');
  assert.deepEqual(page.errors, []);
});
