// Dialogs as a player meets them, by role and name: the ones that open by themselves open one at
// a time, nothing beneath the top dialog takes a press or the focus, the back key closes the top
// dialog before it asks to leave, a video closed early pays nothing, and a keyboard player runs
// a mine's cycles with Enter alone. Every dialog met is scanned for accessibility, moderate
// findings included.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openSeeded, gamePage, screenshot, violations, accessibleOf } from './harness.mjs';

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

const day = 24 * 60 * 60 * 1000;
const scans = {};

// "2026-12-24 06:50:00Z", the game's saved form of a time.
const savedTime = (ms) => `s${new Date(ms).toISOString().slice(0, 19).replace('T', ' ')}Z`;

// A game on a storage holding only `seed`, on the page's own clock.
const seeded = async (seed, query = '?sw=off&adSeconds=3&adLoadMs=300') =>
  gamePage(await openSeeded(browser, seed, { query, clock: true }));

// The ids of the open modal dialogs, and where presses and the focus can go: every button of
// the page outside `top` is hit-tested at its middle and offered the focus, and the keyboard
// tabs around a while; nothing of it may leave the top dialog.
async function reachable(game, top) {
  const page = game.page;
  const beneath = await page.evaluate((topId) => {
    const dialog = document.getElementById(topId);
    const reached = [];
    for (const button of document.querySelectorAll('#app button')) {
      if (dialog.contains(button)) continue;
      const box = button.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) continue;
      const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
      if (hit && (hit === button || button.contains(hit))) reached.push(`press ${button.id || button.className}`);
      button.focus();
      if (document.activeElement === button) reached.push(`focus ${button.id || button.className}`);
    }
    return reached;
  }, top);
  await page.evaluate((topId) => document.getElementById(topId).querySelector('button')?.focus(), top);
  const focused = [];
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press('Tab');
    focused.push(await page.evaluate((topId) => {
      const active = document.activeElement;
      if (!active || active === document.body || document.getElementById(topId).contains(active)) return null;
      return active.id || active.className;
    }, top));
  }
  const open = await page.evaluate(() => [...document.querySelectorAll('dialog')].filter((d) => d.matches(':modal')).map((d) => d.id || d.className));
  return { open, beneath: [...beneath, ...focused.filter(Boolean).map((id) => `tab ${id}`)] };
}

async function scan(game, name) {
  await game.play(800);
  await screenshot(game.page, `dialogs-${name}`);
  scans[name] = await violations(game.page, ['moderate', 'serious', 'critical']);
}

const modal = (game, id) => game.page.evaluate((i) => document.getElementById(i)?.matches(':modal') ?? false, id);
const back = (game) => game.page.keyboard.press('Escape');

test('after days away the offline income comes first, the save reminder after it, and neither lets a press through', async () => {
  const now = Date.now();
  const game = await seeded({
    'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1',
    'tycoon/IsAutomatedKey1': 'i1', 'tycoon/MoneyKey': 's100', 'tycoon/TimeKey': savedTime(now - 6 * day),
    'tycoon-page/last-seen': String(now - 6 * day),
  });
  await game.play(3000);
  assert.ok(await game.visible('offline-income-dialog/window'));
  await game.page.waitForFunction(() => document.body.dataset.reminder);
  assert.ok(await game.visible('saves-reminder'), 'the reminder is asked for too');
  assert.deepEqual(await reachable(game, 'offline-income-dialog/window'),
    { open: ['offline-income-dialog/window'], beneath: [] }, 'the reminder waits for the offline income');
  await scan(game, 'offline-income');
  const money = await game.savedMoney();
  await game.page.getByRole('button', { name: /Collect/ }).click();
  await game.play(500);
  assert.ok(await game.savedMoney() > money, 'collected');
  assert.deepEqual(await reachable(game, 'saves-reminder'), { open: ['saves-reminder'], beneath: [] });
  assert.ok(await game.page.getByRole('dialog', { name: 'Welcome back!' }).isVisible());
  await scan(game, 'saves-reminder');
  await game.page.getByRole('button', { name: 'Later' }).click();
  await game.play(500);
  assert.equal(await game.page.locator('.ad-video:not([hidden])').count(), 0, 'no video started beneath');
  assert.deepEqual((await reachable(game, 'app')).open, []);
  assert.deepEqual(game.page.errors, []);
});

test('consent comes before the offline income of a game that has not given it yet', async () => {
  const now = Date.now();
  const game = await seeded({
    'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1', 'tycoon/IsAutomatedKey1': 'i1',
    'tycoon/MoneyKey': 's100', 'tycoon/TimeKey': savedTime(now - 2 * 60 * 60 * 1000),
  });
  await game.play(3000);
  assert.ok(await game.visible('offline-income-dialog/window'));
  assert.deepEqual(await reachable(game, 'privacy-policy/dialog'), { open: ['privacy-policy/dialog'], beneath: [] });
  await back(game);
  await game.play(300);
  assert.ok(await modal(game, 'privacy-policy/dialog'), 'consent has no way to close: the back key leaves it');
  assert.equal(await game.visible('exit-detector/dialog'), false);
  await game.page.getByRole('button', { name: 'Accept and play' }).click();
  await game.play(500);
  assert.deepEqual(await reachable(game, 'offline-income-dialog/window'), { open: ['offline-income-dialog/window'], beneath: [] });
  // Neither dialog was opened by a press: once both are gone the keyboard is on the first mine's
  // level button (its manager runs the cycles).
  await game.page.getByRole('button', { name: /Collect/ }).focus();
  await game.page.keyboard.press('Enter');
  await game.play(500);
  assert.equal(await game.visible('offline-income-dialog/window'), false);
  assert.ok(await game.page.getByRole('button', { name: /^Level up: [\d.]+ Money$/ }).evaluate((e) => document.activeElement === e),
    `the focus is on the level button, not on ${await game.page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName)}`);
});

test('a new player accepts the consent with the keyboard and goes on where the tutorial points', async () => {
  const game = await seeded({});
  await game.play(1500);
  const page = game.page;
  const focused = (name) => page.getByRole('button', { name, exact: true }).evaluate((e) => document.activeElement === e);
  assert.ok(await focused('Accept and play'), 'the consent has the focus');
  await page.keyboard.press('Enter');
  await game.play(500);
  assert.equal(await modal(game, 'privacy-policy/dialog'), false);
  assert.ok(await game.visible('mine-1/arrow-step-1'), 'the tutorial points at the first mine\'s Open');
  assert.ok(await focused('Open Money 5'), `the focus is on Open, not on ${await page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName)}`);
  await page.keyboard.press('Enter');
  await game.play(500);
  assert.equal(await game.savedMoney(), 5, 'opened for 5 of the first 10');
  assert.ok(await focused('Run a cycle: Pebble Pit'), 'and the keyboard stays on the mine');
  assert.deepEqual(page.errors, []);
});

test('after the consent the keyboard goes where the tutorial points, not to the mine\'s cycle', async () => {
  for (const { step, pointed } of [{ step: 3, pointed: 'Level up: 5 Money' }, { step: 4, pointed: 'Manager: Not hired yet' }]) {
    const game = await seeded({ 'tycoon/TutorialLevelKey': `i${step}`, 'tycoon/IsOpenedKey1': 'i1', 'tycoon/MoneyKey': 's10' });
    await game.play(1500);
    await game.page.getByRole('button', { name: 'Accept and play' }).press('Enter');
    await game.play(500);
    assert.ok(await game.visible(`mine-1/arrow-step-${step}`), `step ${step} points`);
    assert.ok(await game.page.getByRole('button', { name: pointed, exact: true }).evaluate((e) => document.activeElement === e),
      `step ${step}: the focus is on ${pointed}, not on ${await game.page.evaluate(() => document.activeElement?.id)}`);
  }
});

test('stacked dialogs: only the top one is reached, and the back key closes them one by one before it asks to leave', async () => {
  const game = await seeded({
    'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1',
    'tycoon/IsOpenedKey2': 'i1', 'tycoon/GoldKey': 's3',
  });
  await game.play(1500);
  // Settings, then its saves dialog, then the backups over both.
  await game.page.getByRole('button', { name: 'Settings' }).click();
  await game.play(300);
  await scan(game, 'settings');
  await game.page.getByRole('button', { name: 'Save and backups' }).click();
  await game.play(300);
  assert.deepEqual(await reachable(game, 'saves-dialog'), { open: ['sound-settings/dialog', 'saves-dialog'], beneath: [] });
  await scan(game, 'saves');
  await game.page.getByRole('button', { name: 'Backups', exact: true }).click();
  await game.play(300);
  assert.deepEqual((await reachable(game, 'saves-backups')).beneath, []);
  await scan(game, 'backups');
  for (const [closed, still] of [['saves-backups', 'saves-dialog'], ['saves-dialog', 'sound-settings/dialog']]) {
    await back(game);
    await game.play(300);
    assert.equal(await game.visible(closed), false, `back closes ${closed}`);
    assert.ok(await modal(game, still), `${still} stays`);
  }
  // The browser's back does the same as Escape.
  await game.page.goBack();
  await game.play(300);
  assert.equal(await game.visible('sound-settings/dialog'), false);
  assert.equal(await game.visible('exit-detector/dialog'), false, 'nothing asked while a dialog was open');
  await back(game);
  await game.play(300);
  assert.ok(await game.page.getByRole('dialog', { name: 'Leave the game?' }).isVisible(), 'with none open it asks');
  assert.deepEqual((await reachable(game, 'exit-detector/dialog')).beneath, []);
  await scan(game, 'exit');
  await back(game);
  await game.play(300);
  assert.equal(await game.visible('exit-detector/dialog'), false, 'back on the question means stay');
  assert.equal(await game.page.evaluate(() => document.body.dataset.state), 'playing');

  // A staff dialog and the shortage over it: OK leads back into the staff dialog.
  await game.press('mine-2/insider-button');
  await game.play(500);
  await game.press('insider-dialog/buy-button');
  await game.play(500);
  assert.deepEqual(await reachable(game, 'no-resources-dialog/dialog'),
    { open: ['insider-dialog/dialog', 'no-resources-dialog/dialog'], beneath: [] });
  await scan(game, 'shortage-over-staff');
  await back(game);
  await game.play(300);
  assert.equal(await game.visible('no-resources-dialog/dialog'), false);
  assert.ok(await modal(game, 'insider-dialog/dialog'));
  assert.ok(await game.page.evaluate(() => document.getElementById('insider-dialog/dialog').contains(document.activeElement)),
    'the focus is back in the staff dialog');
  await back(game);
  await game.play(300);
  assert.equal(await game.visible('insider-dialog/dialog'), false);
  assert.deepEqual(game.page.errors, []);
});

test('a video closed early pays nothing and the offline offer comes back; one watched to its end triples it', async () => {
  const now = Date.now();
  const game = await seeded({
    'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1',
    'tycoon/IsAutomatedKey1': 'i1', 'tycoon/MoneyKey': 's0', 'tycoon/TimeKey': savedTime(now - 60 * 60 * 1000),
  }, '?sw=off&adSeconds=30&adLoadMs=300'); // the page's clock also runs on its own: a long video
  await game.play(3000);
  assert.ok(await game.visible('offline-income-dialog/window'));
  const offered = await game.text('offline-income-dialog/amount-text');

  const video = game.page.locator('[id="offline-income-dialog/video-button"]');
  await video.click();
  await game.play(1000);
  assert.ok(await game.page.getByRole('dialog', { name: 'Advertisement' }).isVisible());
  assert.deepEqual(await reachable(game, 'ad-video'), { open: ['ad-video'], beneath: [] });
  await scan(game, 'video');
  await back(game); // the back key skips
  await game.play(1000);
  assert.equal(await game.page.locator('.ad-video').isVisible(), false);
  assert.ok(await modal(game, 'offline-income-dialog/window'), 'the offer is back');
  assert.equal(await game.text('offline-income-dialog/amount-text'), offered);
  assert.ok(await game.savedMoney() < 100, 'nothing paid for a skipped video (the mine earns on meanwhile)');
  await game.play(1500); // the next video loads
  await video.click();
  await game.play(1000);
  await game.play(31000);
  await game.page.getByRole('button', { name: 'Close' }).click();
  await game.play(1000);
  assert.equal(await game.visible('offline-income-dialog/window'), false);
  assert.ok(await game.savedMoney() >= 3 * 3600, `tripled: ${await game.savedMoney()}`);
});

test('a keyboard player runs cycle after cycle with Enter on the mine', async () => {
  const game = await seeded({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1' });
  await game.play(1500);
  const start = await game.savedMoney();
  const tap = game.page.locator('[id="mine-1/click-button"]');
  await tap.focus();
  for (let cycle = 1; cycle <= 3; cycle++) {
    await game.page.keyboard.press('Enter');
    await game.play(300);
    assert.equal(await tap.getAttribute('aria-disabled'), 'true', 'off while the cycle runs, and says so');
    assert.ok(await tap.evaluate((e) => document.activeElement === e), 'the focus stays on the mine');
    await game.play(1200);
    assert.equal(await game.savedMoney(), start + cycle, `cycle ${cycle} paid`);
  }
  assert.equal(await tap.getAttribute('aria-disabled'), null);
});

test('a screen reader hears a price with its currency, a staff member\'s state and a price not affordable yet', async () => {
  const game = await seeded({
    'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1',
    'tycoon/IsOpenedKey2': 'i1', 'tycoon/IsAutomatedKey1': 'i1', 'tycoon/GoldKey': 's3', 'tycoon/MoneyKey': 's10',
  });
  await game.play(1500);
  const page = game.page;
  assert.ok(await page.getByRole('complementary', { name: 'Advertisement' }).count() === 1, 'the banner is a landmark');
  assert.equal(await page.locator('[id="mine-1/manager-button"]').getAttribute('aria-label'), 'Manager: Hired');
  assert.equal(await page.locator('[id="mine-2/manager-button"]').getAttribute('aria-label'), 'Manager: Not hired yet');
  // What is out of reach says so, what is not says nothing of it: mine 1's level (5) of about
  // 10 money; mine 2's level (600), mine 3's opening (36 K) and the lock of the second half.
  const description = async (id) => (await accessibleOf(page, id))?.description;
  assert.equal(await description('mine-1/level-button'), '');
  for (const id of ['mine-2/level-button', 'mine-3/open-button', 'lock-4/unlock-button']) {
    assert.equal(await description(id), 'Not affordable yet', id);
  }
  // Every price says its currency with the one word the staff dialogs use.
  const name = async (id) => (await accessibleOf(page, id))?.name;
  assert.equal(await name('mine-2/level-button'), 'Level up: 600 Money');
  assert.match(await name('mine-3/open-button'), /^Open Money [\d.]+ K$/);
  assert.match(await name('lock-4/unlock-button'), /^Unlock Money [\d.]+ B$/);
  // The same word, Hire, with a price in gold and one in money; neither paid by 3 gold and 10.
  await game.press('mine-2/insider-button');
  await game.play(500);
  assert.equal(await page.getByRole('button', { name: 'Hire 6 Gold', exact: true }).count(), 1);
  assert.equal(await description('insider-dialog/buy-button'), 'Not affordable yet');
  await back(game);
  await game.play(300);
  await game.press('mine-2/manager-button');
  await game.play(500);
  assert.equal(await page.getByRole('button', { name: /^Hire [\d.]+ K? ?Money$/ }).count(), 1);
  assert.equal(await description('manager-dialog/buy-button'), 'Not affordable yet');
  await back(game);
  await game.play(300);
  assert.deepEqual(page.errors, []);
});

test('in Russian a price says its currency and one out of reach says so, in Russian', async () => {
  const ru = await openBrowser({ locale: 'ru-RU' });
  try {
    const page = await openSeeded(ru, {
      'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1',
      'tycoon/IsOpenedKey2': 'i1', 'tycoon/GoldKey': 's3', 'tycoon/MoneyKey': 's10',
    }, { clock: true });
    const game = gamePage(page);
    await game.play(1500);
    const description = async (id) => (await accessibleOf(page, id))?.description;
    assert.equal(await description('mine-1/level-button'), '');
    for (const id of ['mine-2/level-button', 'mine-3/open-button', 'lock-4/unlock-button']) {
      assert.equal(await description(id), 'Пока не по карману', id);
    }
    const name = async (id) => (await accessibleOf(page, id))?.name;
    assert.equal(await name('mine-2/level-button'), 'Повысить уровень: 600 Деньги');
    assert.match(await name('mine-3/open-button'), /^Открыть Деньги [\d.]+ K$/);
    assert.match(await name('lock-4/unlock-button'), /^Снять замок Деньги [\d.]+ B$/);
    await game.press('mine-2/insider-button');
    await game.play(500);
    assert.equal(await description('insider-dialog/buy-button'), 'Пока не по карману');
    assert.deepEqual(page.errors, []);
  } finally {
    await ru.close();
  }
});

test('every dialog met passes an accessibility scan, moderate findings included', () => {
  assert.ok(Object.keys(scans).length >= 8, Object.keys(scans).join(', '));
  const found = Object.entries(scans).flatMap(([name, lines]) => lines.map((line) => `${name}: ${line}`));
  assert.deepEqual(found, []);
});
