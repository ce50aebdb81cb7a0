// The end of a run in the browser: money turned into investors resets the mines and locks,
// keeps the investors, and the reset save is what a reload finds.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage, screenshot, seriousViolations, violations } from './harness.mjs';
import { readAll } from '../../web/js/storage.mjs';
import { FakeStorage } from '../web/fake-storage.mjs';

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
  const pressed = (ids) => page.evaluate((all) => all.map((id) => document.getElementById(id).getAttribute('aria-pressed')), ids);
  assert.deepEqual(await pressed(['bottom-panel/investors-button', 'bottom-panel/assets-button', 'sound-settings/open-button']),
    ['true', 'false', null], 'the chosen screen reads as pressed; a button that is no choice says nothing');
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

  // All the money spent, none on offer: the dialog says what brings the first one instead of
  // two buttons off for no reason.
  await game.press('bottom-panel/investors-button');
  await game.play(1000);
  await game.press('investors-screen/show-dialog-button');
  await game.play(600);
  const dialog = page.getByRole('dialog', { name: 'Bring in investors' });
  assert.equal(await dialog.getByText('No investors on offer yet. The first one comes once you have this much money:').count(), 1);
  assert.equal(await game.text('investors-screen/needed-money-text'), '10');
  for (const name of ['Spend all money', 'Pay 15 gold']) {
    assert.ok(await dialog.getByRole('button', { name }).isDisabled(), name);
  }
  await screenshot(page, 'investors-none-on-offer');
  assert.deepEqual(await violations(page, ['moderate', 'serious', 'critical']), []);
  assert.deepEqual(page.errors, []);
});

// The purchase is one commit of hundreds of keys. The page goes away after its k-th write to the
// save (every later write is lost, as when a tab is closed): the next start finds the purchase
// whole or not at all, never money spent with the mines still levelled.
test('an investor purchase cut off after any of its writes is found whole or not at all', async () => {
  browser ??= await openBrowser();
  // The game of an earlier test holds the save's tab lock until its page is closed.
  for (const left of browser.context.pages()) await left.close();
  const seed = {
    'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11',
    'tycoon/MoneyKey': `s${'9'.repeat(25)}`, 'tycoon/IsOpenedKey2': 'i1', 'tycoon/LevelKey2': 'i30',
  };
  const keys = ['InvestorsKey', 'IsOpenedKey2', 'LevelKey2', 'MoneyKey'];
  // Buys the investors on a fresh page; the save's writes stop reaching storage after `limit`.
  async function purchase(limit) {
    const page = await browser.context.newPage();
    await page.clock.install();
    await page.goto(browser.url + 'index.html?sw=off');
    await page.evaluate((entries) => {
      localStorage.clear();
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, seed);
    await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
    const game = gamePage(page);
    await game.play(2000);
    await game.press('bottom-panel/investors-button');
    await game.play(1000);
    await game.press('investors-screen/show-dialog-button');
    await game.play(1000);
    const start = await page.evaluate((n) => {
      const save = (key) => String(key).startsWith('tycoon/') || String(key) === 'tycoon-journal';
      const storage = Storage.prototype;
      const set = storage.setItem;
      const remove = storage.removeItem;
      globalThis.saveWrites = 0;
      globalThis.saveOps = [];
      const gone = (key) => save(key) && globalThis.saveWrites++ >= n;
      const kept = (op, key, value) => { if (save(key)) globalThis.saveOps.push([op, String(key), String(value)]); };
      storage.setItem = function setItem(key, value) { if (!gone(key)) { kept('set', key, value); set.call(this, key, value); } };
      storage.removeItem = function removeItem(key) { if (!gone(key)) { kept('remove', key); remove.call(this, key); } };
      // Where each of the game's commits begins and ends among those writes.
      globalThis.commits = [];
      const host = globalThis.tycoon.host.storage;
      const writeBatch = host.writeBatch;
      host.writeBatch = (prefix, batch) => {
        const from = globalThis.saveOps.length;
        const result = writeBatch(prefix, batch);
        globalThis.commits.push([from, globalThis.saveOps.length]);
        return result;
      };
      return Object.fromEntries(Object.keys(localStorage).filter(save).map((key) => [key, localStorage.getItem(key)]));
    }, limit);
    await game.press('investors-screen/free-button');
    await game.play(1500);
    const [writes, ops, commits] = await page.evaluate(() => [globalThis.saveWrites, globalThis.saveOps, globalThis.commits]);
    await page.close({ runBeforeUnload: false });
    // The next start, on a page of its own.
    const next = await browser.context.newPage();
    await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page: next });
    const found = await next.evaluate((names) => names.map((key) => localStorage.getItem(`tycoon/${key}`)), keys);
    await next.close();
    return { writes, found, start, ops, commits };
  }
  const { writes, found: whole, start, ops, commits } = await purchase(Infinity);
  assert.ok(writes > 100, `the purchase writes ${writes} times`);
  assert.deepEqual(whole.slice(1), ['i0', 'i1', 's0']);

  // Every one of those writes in turn, without a page load each: the storage as the page leaves
  // it after the first n of them, read as the next start reads it (the page's own module), is the
  // whole save of before the commit under way or of after it, never one half done.
  const live = new FakeStorage(start);
  const reads = [];
  for (let n = 0; ; n++) {
    reads.push(readAll(new FakeStorage(Object.fromEntries(live.map)), 'tycoon/'));
    if (n === ops.length) break;
    const [op, key, value] = ops[n];
    if (op === 'set') live.setItem(key, value);
    else live.removeItem(key);
  }
  const readAfter = (n) => reads[n];
  const [from, to] = commits.reduce((a, b) => (b[1] - b[0] > a[1] - a[0] ? b : a));
  assert.ok(to - from > 100, `the purchase's commit is ${to - from} writes`);
  for (const [begin, end] of commits) {
    const [before, after] = [readAfter(begin), readAfter(end)];
    for (let n = begin + 1; n < end; n++) {
      const read = readAfter(n);
      assert.ok(read === before || read === after, `after write ${n - begin} of the ${end - begin} of a commit the next start reads it half done`);
    }
  }
  const before = [null, 'i1', 'i30', seed['tycoon/MoneyKey']];
  for (const limit of [0, 1, 2, Math.floor(writes / 2), writes - 2, writes - 1]) {
    const { found } = await purchase(limit);
    const outcome = JSON.stringify(found) === JSON.stringify(before) ? 'none'
      : JSON.stringify(found) === JSON.stringify(whole) ? 'whole' : null;
    assert.ok(outcome, `after write ${limit} of ${writes}: ${JSON.stringify(found)}`);
  }
});
