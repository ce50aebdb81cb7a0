// A player's first minutes in the browser, on the game's own clock (Playwright's clock control):
// consent, the first mine opened, tapped, levelled up and given its manager, everything kept
// after a reload; a refused purchase; offline income after a reload and after the page was
// hidden; the accelerator after a video; an accessibility scan of the main screen and each
// dialog; screenshots at 390 x 844 under build/browser-artifacts.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, screenshot, gamePage, seriousViolations } from './harness.mjs';

let browser;
let game;
const scans = {};

before(async () => {
  browser = await openBrowser();
  const page = await browser.context.newPage();
  await page.clock.install();
  await openGame(browser.context, browser.url, { query: '?sw=off&adSeconds=2&adLoadMs=300', page });
  game = gamePage(page);
  await game.play(500);
});
after(async () => { await browser?.close(); });

async function collectOffline() {
  if (await game.visible('offline-income-dialog/window')) {
    await game.press('offline-income-dialog/collect-button');
    await game.play(500);
  }
}

async function scan(name) {
  await game.play(800); // dialogs fade in
  await screenshot(game.page, name);
  scans[name] = await seriousViolations(game.page);
}

test('a new player accepts consent and plays the first mine up to its manager', async () => {
  assert.ok(await game.visible('privacy-policy/dialog'), 'consent is asked first');
  await scan('consent-dialog');
  await game.press('privacy-policy/accept-button');
  await game.play(300);
  assert.equal(await game.visible('privacy-policy/dialog'), false);
  await scan('main-screen');

  assert.equal(await game.money(), '10');
  // The opening and the first level cost the mine's authored price, shown on its button.
  const price = Number(await game.text('mine-1/upgrade-text'));
  assert.ok(price > 0 && price <= 10, `a new player can open the first mine (${price})`);
  await game.press('mine-1/open-button');
  await game.play(300);
  assert.ok(await game.visible('mine-1/opened-ui'));
  assert.equal(await game.money(), String(10 - price));
  const events = await game.page.evaluate(() => globalThis.tycoonAnalytics);
  assert.ok(events.some((e) => e.name === 'level_up' && e.parameters.level_name === 1),
    `the opening reached analytics: ${JSON.stringify(events)}`);

  await game.press('mine-1/click-button');
  await game.play(200);
  assert.equal(await game.text('mine-1/time-text'), '00:01', 'the countdown shows');
  assert.equal(await game.text('mine-1/income-text'), '1');
  await game.play(1200);
  assert.equal(await game.money(), String(10 - price + 1), 'the cycle paid its income');
  assert.match(await game.page.evaluate(() => document.getElementById('top-panel/money-text').className), /\bbump(-again)?\b/,
    'the money that grew jumps');

  // Tap on until the level upgrade is affordable, then until the manager is.
  const tapUntil = async (done, limit) => {
    for (let i = 0; i < limit && !(await done()); i++) {
      await game.press('mine-1/click-button').catch(() => {});
      await game.play(1100);
    }
  };
  await tapUntil(async () => Number(await game.money()) >= price, 20);
  const levelBefore = await game.text('mine-1/level-text');
  await game.press('mine-1/level-button');
  await game.play(300);
  assert.notEqual(await game.text('mine-1/level-text'), levelBefore, 'levelled up');

  // The manager costs 15.
  await tapUntil(async () => Number(await game.money()) >= 15, 60);
  await game.press('mine-1/manager-button');
  await game.play(1000);
  assert.ok(await game.visible('manager-dialog/dialog'));
  await scan('manager-dialog');
  await game.press('manager-dialog/buy-button');
  await game.play(1000);
  if (await game.visible('manager-dialog/dialog')) await game.press('manager-dialog/close-button');
  await game.play(1000);
  const money = await game.savedMoney();
  await game.play(3000);
  assert.ok(await game.savedMoney() > money, 'the manager runs the mine without taps');
});

test('a reload finds everything kept', async () => {
  const level = await game.text('mine-1/level-text');
  await game.play(1000);
  await game.page.reload();
  await game.page.waitForFunction(() => document.body.dataset.state === 'playing');
  await game.play(500);
  assert.equal(await game.visible('privacy-policy/dialog'), false, 'consent is not asked again');
  assert.ok(await game.visible('mine-1/opened-ui'));
  assert.equal(await game.text('mine-1/level-text'), level);
  const money = await game.savedMoney();
  await game.play(3000);
  assert.ok(await game.savedMoney() > money, 'still automated');
  // The seconds between the last save and the reload are offered too, as at any start.
  await collectOffline();
});

test('a refused purchase opens the shortage dialog', async () => {
  await game.press('mine-3/open-button');
  await game.play(300);
  assert.ok(await game.visible('no-resources-dialog/dialog'));
  await scan('shortage-dialog');
  await game.press('no-resources-dialog/ok-button');
  await game.play(300);
  assert.equal(await game.visible('no-resources-dialog/dialog'), false);
});

test('after a reload an hour later the time away is offered as offline income', async () => {
  await game.play(1000);
  // The page's time stops before the hour passes: a frame run after the jump would earn and save
  // the new time, as if the game had been open all along (under load the reload takes a while).
  const now = await game.page.evaluate(() => Date.now());
  await game.page.clock.pauseAt(now + 1000);
  await game.page.clock.setSystemTime(now + 1000 + 3600 * 1000);
  await game.page.reload();
  await game.page.clock.resume();
  await game.page.waitForFunction(() => document.body.dataset.state === 'playing');
  await game.play(2500);
  assert.ok(await game.visible('offline-income-dialog/window'), 'offered at start');
  assert.match(await game.text('offline-income-dialog/amount-text'), /\d/);
  await scan('offline-dialog');
  const money = await game.savedMoney();
  await game.press('offline-income-dialog/collect-button');
  await game.play(300);
  assert.equal(await game.visible('offline-income-dialog/window'), false);
  // The managed first mine earns 2 a second at level 2.
  assert.ok(await game.savedMoney() >= money + 7000, 'an hour of a managed mine paid');
});

test('a page hidden for a while offers its time away when shown again; a glance does not', async () => {
  const setVisibility = (state) => game.page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => s === 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  const hideFor = async (ms) => {
    await setVisibility('hidden');
    const now = await game.page.evaluate(() => Date.now());
    await game.page.clock.setSystemTime(now + ms);
    await setVisibility('visible');
    await game.play(2500);
  };
  await collectOffline();
  await hideFor(20 * 1000);
  assert.equal(await game.visible('offline-income-dialog/window'), false, 'twenty seconds away is no absence');
  await hideFor(10 * 60 * 1000);
  assert.ok(await game.visible('offline-income-dialog/window'), 'ten minutes away is');
  await game.press('offline-income-dialog/collect-button');
  await game.play(300);
});

test('the accelerator runs after a video', async () => {
  await game.play(1000);
  assert.equal(await game.page.isDisabled('[id="ad-panel/accelerator-button"]'), false, 'a video is ready');
  await game.press('ad-panel/accelerator-button');
  await game.play(300);
  assert.ok(await game.page.isVisible('.ad-video'), 'the video plays');
  await scan('ad-video');
  await game.play(2000);
  await game.page.click('.ad-video__close');
  await game.play(1500);
  assert.ok(await game.visible('ad-panel/accelerator-time'), 'the accelerator shows its time');
  assert.match(await game.text('ad-panel/accelerator-time-text'), /\d\d:\d\d/);
  await scan('accelerator-running');
});

test('the settings and exit dialogs', async () => {
  await game.press('sound-settings/open-button');
  await game.play(300);
  assert.ok(await game.visible('sound-settings/dialog'));
  await scan('settings-dialog');
  await game.page.keyboard.press('Escape');
  await game.play(300);
  assert.equal(await game.visible('sound-settings/dialog'), false, 'the back key closes the open dialog first');
  assert.equal(await game.visible('exit-detector/dialog'), false);
  await game.page.keyboard.press('Escape');
  await game.play(300);
  assert.ok(await game.visible('exit-detector/dialog'), 'with nothing open it asks before leaving');
  await scan('exit-dialog');
  await game.press('exit-detector/no-button');
  await game.play(300);
  assert.equal(await game.visible('exit-detector/dialog'), false);
});

test('no serious or critical accessibility violation on the main screen and the dialogs', () => {
  assert.ok(Object.keys(scans).length >= 6, Object.keys(scans).join(', '));
  const found = Object.entries(scans).flatMap(([name, lines]) => lines.map((line) => `${name}: ${line}`));
  assert.deepEqual(found, []);
});

test('leaving by the exit dialog saves, stops the game and says the tab can be closed', async () => {
  await game.page.keyboard.press('Escape');
  await game.play(500);
  assert.ok(await game.visible('exit-detector/dialog'));
  await game.press('exit-detector/yes-button');
  await game.play(500);
  assert.equal(await game.page.evaluate(() => document.body.dataset.state), 'quit');
  assert.ok(await game.page.isVisible('#quit-screen'));
  assert.ok(await game.page.getByRole('button', { name: 'Play again' }).isVisible(), 'the goodbye offers a way back');
  await screenshot(game.page, 'quit-screen');
  const money = await game.savedMoney();
  const frames = await game.page.evaluate(() => globalThis.tycoonFrameTimes.length);
  await game.play(3000);
  assert.equal(await game.page.evaluate(() => globalThis.tycoonFrameTimes.length), frames, 'no frame after quitting');
  assert.equal(await game.savedMoney(), money, 'nothing written after quitting');
  assert.ok(money > 0);
});
