// Saves that leave the browser and come back: the export through the page (a file), the import
// of a file or a pasted text with its preview, the refusals, the backups, and the word about a
// browser that may delete the game's data.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openGame, root, screenshot, seriousViolations, settled, until } from './harness.mjs';

const fixture = join(root, 'tests', 'game', 'fixtures', 'two-hours-of-play.save.txt');
const fixtureText = readFileSync(fixture, 'utf8');
const byId = (id) => `[id="${id}"]`;

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

// A page of the site on a storage holding only `seed` (null: the storage as it is); gameKeysAtStart keeps what the save held
// when each document began, before the game read it.
async function freshPage(seed = {}, { persisted = false } = {}) {
  // A test that failed may have left its page, and its game, behind.
  for (const left of browser.context.pages()) await left.close();
  const page = await browser.context.newPage();
  await page.addInitScript((kept) => {
    // Whether the browser keeps the data is the test's to say.
    if (navigator.storage) {
      navigator.storage.persist = async () => kept;
      navigator.storage.persisted = async () => kept;
    }
    globalThis.gameKeysAtStart = Object.fromEntries(Object.keys(localStorage)
      .filter((key) => key.startsWith('tycoon/')).map((key) => [key, localStorage.getItem(key)]));
  }, persisted);
  await page.route('**/blank.html', (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>blank</title>' }));
  await page.goto(browser.url + 'blank.html');
  // The game of a page closed just before lets go of the save a moment later.
  await until(page, async () => (await navigator.locks.query()).held.length === 0);
  if (seed) {
    await page.evaluate((entries) => {
      localStorage.clear();
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, seed);
  }
  return page;
}

// The save, the backups and a replacement's staging (the page's own note of the last visit aside).
const gameKeys = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
  .filter((key) => key.startsWith('tycoon') && !key.startsWith('tycoon-page/')).map((key) => [key, localStorage.getItem(key)])));

async function openSaves(page) {
  await page.click(byId('sound-settings/open-button'));
  await page.click(byId('saves-open'));
  await page.waitForSelector(`${byId('saves-dialog')}:not([hidden])`);
}

async function previewOf(page) {
  await page.waitForSelector(`${byId('saves-preview')}:not([hidden])`);
  return page.evaluate(() => Object.fromEntries(['money', 'gold', 'investors', 'mines', 'time']
    .map((what) => [what, document.getElementById(`saves-preview-${what}`).textContent])));
}

// Confirms the preview and waits for the game to start again on the new save.
async function confirmAndRestart(page) {
  await Promise.all([
    page.waitForEvent('load'),
    page.click(byId('saves-preview-confirm')),
  ]);
  await page.waitForFunction(() => document.body.dataset.state === 'playing', null, { timeout: 15000 });
}

// After a start on another save: the consent is asked again when that save has none (a save
// from the simulator), and the time since the save was made comes as offline income, counted a
// moment of play after the start and shown behind the consent. Each dialog is waited for until it
// shows, however long a loaded machine takes to start the game: one skipped for being late would
// stay over the game.
async function settleAfterStart(page, { consent }) {
  const buttons = consent ? ['privacy-policy/accept-button'] : [];
  for (const button of [...buttons, 'offline-income-dialog/collect-button']) await page.click(byId(button));
  await page.waitForFunction(() => !document.getElementById('sound-settings/open-button').closest('[inert]'));
}

// A picture of the page once its dialogs have faded in.
async function look(page, name) {
  await page.waitForTimeout(400);
  await screenshot(page, name);
}

test('a save file imports through the page with its preview, the game replaced is kept, and the game starts on the new save', async () => {
  const page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's1234' });
  await openGame(browser.context, browser.url, { page });
  await openSaves(page);
  await look(page, 'saves-dialog');
  await page.setInputFiles(byId('saves-file'), fixture);
  const preview = await previewOf(page);
  await look(page, 'saves-preview');
  assert.equal(preview.money, '11.68 B');
  assert.equal(preview.gold, '0');
  assert.equal(preview.investors, '1.06 K');
  assert.equal(preview.mines, '6 of 36');
  assert.match(preview.time, /2026/);
  await confirmAndRestart(page);
  await page.waitForFunction(() => document.getElementById('top-panel/investors-text').textContent === '1.06 K');
  await settleAfterStart(page, { consent: true });
  const keys = await gameKeys(page);
  assert.equal(Object.keys(keys).filter((key) => key.startsWith('tycoon-staging/')).length, 0);
  assert.equal(keys['tycoon-replacing'], undefined);
  // The game it replaced is on the shelf, and the backups screen says so.
  await openSaves(page);
  await page.click(byId('saves-backups-open'));
  await page.waitForSelector(`${byId('saves-backups')}:not([hidden])`);
  // The start made one automatic backup (the wallet telling of its investors at a start is no
  // purchase); the import kept the game it replaced.
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[data-backup]')].map((item) => item.dataset.backup)),
    ['kept-1', 'auto-1']);
  const kept = await page.locator('[data-backup^="kept-"]').textContent();
  assert.match(kept, /Before a replacement/);
  assert.match(kept, /Money 1\.23 K/);
  await look(page, 'saves-backups');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('export through the page, a cleared storage, the file imported: every key comes back byte for byte', async () => {
  const odd = 'sé € 😀 "quoted"\n\\ <b>not markup</b>';
  const page = await freshPage({
    'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's98765432109876543210', 'tycoon/GoldKey': 's42',
    'tycoon/LevelKey1': 'i-7', 'tycoon/SomethingOdd': odd, 'tycoon/Empty': 's',
  });
  await openGame(browser.context, browser.url, { page });
  await openSaves(page);
  // Between two frames the store and localStorage hold the same game: the export and the copy of
  // the keys are taken in the same turn.
  const [download, exported] = await Promise.all([
    page.waitForEvent('download'),
    page.evaluate(() => {
      document.getElementById('saves-download').click();
      return Object.fromEntries(Object.keys(localStorage).filter((key) => key.startsWith('tycoon/'))
        .map((key) => [key, localStorage.getItem(key)]));
    }),
  ]);
  assert.match(download.suggestedFilename(), /^idle-tycoon-save-\d{12}\.txt$/);
  const file = await download.path();
  const text = readFileSync(file, 'utf8');
  assert.match(text, /^TYCOON-SAVE-BEGIN\r?\n/);
  assert.ok(/^[\x20-\x7e\r\n]*$/.test(text), 'plain ASCII');
  assert.equal(exported['tycoon/SomethingOdd'], odd);
  await page.close();

  // Another browser, as it were: nothing of the game left.
  const other = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1' });
  await openGame(browser.context, browser.url, { page: other });
  await openSaves(other);
  await other.setInputFiles(byId('saves-file'), file);
  assert.equal((await previewOf(other)).gold, '42');
  await confirmAndRestart(other);
  const arrived = await other.evaluate(() => globalThis.gameKeysAtStart);
  assert.deepEqual(arrived, exported);
  await other.waitForFunction(() => document.getElementById('top-panel/gold-text').textContent === '42');
  assert.deepEqual(other.errors, []);
  await other.close();
});

// One damaged text of each kind: the game refuses it with its own reason, on the page as text,
// and nothing of the save or the backups changes.
test('a refused import changes nothing and says why', async () => {
  const data = fixtureText.indexOf('data:') + 'data:'.length + 20;
  const changed = fixtureText.slice(0, data) + (fixtureText[data] === 'A' ? 'B' : 'A') + fixtureText.slice(data + 1);
  const cases = [
    ['cut at 5 000 characters', fixtureText.slice(0, 5000), /cut short/],
    ['one character changed', changed, /changed after it was made/],
    ['a future version', fixtureText.replace('format: 1', 'format: 2'), /newer version/],
    ['no start marker', fixtureText.replace('TYCOON-SAVE-BEGIN', ''), /not a saved game/],
    ['not base-anything at all', fixtureText.replace(/^data:\n[^\n]*/m, 'data:\n<script>alert(1)</script>!!'), /not in the form/],
    ['an empty paste', '   \n', /nothing to import/],
    // One character over the longest text the game reads: the refusal any longer paste gets.
    ['a paste of 4 MB and one character', 'x'.repeat(4 * 1024 * 1024 + 1), /far too long/],
  ];
  const page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's1234' });
  await openGame(browser.context, browser.url, { page });
  await openSaves(page);
  // Time played counts on by itself while the page plays; nothing else may move.
  const unplayed = async () => {
    const { 'tycoon/PlayedSecondsKey': played, ...rest } = await gameKeys(page);
    return rest;
  };
  for (const [what, text, reason] of cases) {
    const before = await unplayed();
    await page.evaluate((pasted) => { document.getElementById('saves-paste').value = pasted; }, text);
    await page.click(byId('saves-check'));
    const message = await page.locator(byId('saves-import-message')).textContent();
    assert.match(message, reason, what);
    assert.equal(await page.locator(byId('saves-preview')).isHidden(), true, what);
    // A game with no mine open earns nothing: its keys stay still unless something writes them.
    assert.deepEqual(await unplayed(), before, what);
  }
  // A pasted text that holds markup shows it as text.
  assert.equal(await page.locator('[id="saves-import-message"] *').count(), 0);
  await look(page, 'saves-refused');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Whether the browser may delete the game's data, and the word for a player back after days away.
test('a save that checks but does not fit in the browser\'s storage is refused before anything changes', async () => {
  // Eight values of a megabyte that fold into 266 bytes of text.
  const large = join(root, 'tests', 'browser', 'fixtures', 'too-large-for-the-browser.save.txt');
  const page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's1234' });
  await openGame(browser.context, browser.url, { page });
  await openSaves(page);
  await page.setInputFiles(byId('saves-file'), large);
  assert.equal((await previewOf(page)).money, '777');
  // Time played counts on by itself while the game plays; nothing else may move.
  const beside = async () => {
    const { 'tycoon/PlayedSecondsKey': played, ...rest } = await gameKeys(page);
    return rest;
  };
  const before = await beside();
  await page.click(byId('saves-preview-confirm'));
  await page.waitForFunction(() => document.getElementById('saves-preview-message').textContent !== '');
  assert.match(await page.textContent(byId('saves-preview-message')), /does not fit .* Nothing was changed; your game goes on/);
  // Nothing staged, no backup made, the game still playing on its own save.
  assert.deepEqual(await beside(), before);
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'playing');
  const framesBefore = await page.evaluate(() => globalThis.tycoonFrameTimes.length);
  await page.waitForFunction((n) => globalThis.tycoonFrameTimes.length > n, framesBefore); // frames go on
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a player back after more than five days, on a storage the browser may delete, is reminded once', async () => {
  const day = 24 * 60 * 60 * 1000;
  const cases = [
    // days away, storage kept by the browser, reminded
    [6, false, true],
    [4.9, false, false],
    [6, true, false], // a kept storage is not wiped after a week
  ];
  for (const [days, persisted, reminded] of cases) {
    const what = `${days} days away, storage ${persisted ? 'kept' : 'not kept'}`;
    let page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's1234',
      'tycoon-page/last-seen': String(Date.now() - days * day) }, { persisted });
    await openGame(browser.context, browser.url, { page });
    await page.waitForFunction(() => document.body.dataset.reminder);
    assert.equal(await page.locator(byId('saves-reminder')).isVisible(), reminded, what);
    if (reminded) {
      await look(page, 'saves-reminder');
      await page.click(byId('saves-reminder-export'));
      await page.waitForSelector(`${byId('saves-dialog')}:not([hidden])`);
      assert.match(await page.locator(byId('saves-storage')).textContent(), /may delete/);
      await page.close();
      page = await freshPage(null, { persisted });
      await openGame(browser.context, browser.url, { page });
      await page.waitForFunction(() => document.body.dataset.reminder);
      assert.equal(await page.locator(byId('saves-reminder')).isVisible(), false, `${what}, once`);
    }
    // The settings say so, and lead to the export, only while the data may go.
    await page.click(byId('sound-settings/open-button'));
    await page.waitForSelector(`${byId('sound-settings/dialog')}:not([hidden])`);
    assert.equal(await page.locator(byId('saves-risk')).isVisible(), !persisted, what);
    if (!persisted) await look(page, 'saves-settings');
    await page.click(byId('saves-open'));
    assert.match(await page.locator(byId('saves-storage')).textContent(),
      persisted ? /keeps the game's data/ : /may delete/, what);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test('a backup restored after an investor purchase brings the earlier game back; a damaged one cannot be restored', async () => {
  const page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's1234' });
  await openGame(browser.context, browser.url, { page });
  await openSaves(page);
  await page.setInputFiles(byId('saves-file'), fixture);
  await previewOf(page);
  await confirmAndRestart(page);
  await settleAfterStart(page, { consent: true });
  const investors = () => page.locator(byId('top-panel/investors-text')).textContent();
  assert.equal(await investors(), '1.06 K');

  await page.click(byId('bottom-panel/investors-button'));
  await page.click(byId('investors-screen/show-dialog-button'));
  await page.click(byId('investors-screen/free-button'));
  await page.waitForFunction(() => document.getElementById('top-panel/investors-text').textContent !== '1.06 K');
  // The restored game is away at least a second from its last saved time, so it too is offered
  // its offline income.
  const bought = Date.now();
  const after = await investors();
  // The backup of the first start is damaged on the shelf.
  await page.evaluate(() => {
    const text = localStorage.getItem('tycoon-backups/auto-1');
    localStorage.setItem('tycoon-backups/auto-1', text.slice(0, text.length - 40));
  });

  await page.click(byId('bottom-panel/assets-button'));
  await openSaves(page);
  await page.click(byId('saves-backups-open'));
  await page.waitForSelector(`${byId('saves-backups')}:not([hidden])`);
  const damaged = page.locator('[data-backup="auto-1"]');
  assert.match(await damaged.textContent(), /Damaged/);
  assert.equal(await damaged.locator('button').count(), 0);
  await look(page, 'saves-backups-damaged');
  const purchase = page.locator('[data-backup="invest-1"]');
  assert.match(await purchase.textContent(), /Before investors/);
  assert.match(await purchase.textContent(), /Investors 1\.06 K/);
  await new Promise((done) => setTimeout(done, Math.max(0, bought + 1000 - Date.now())));
  await purchase.locator('button').click();
  assert.equal((await previewOf(page)).investors, '1.06 K');
  await confirmAndRestart(page);
  await settleAfterStart(page, { consent: false });
  assert.equal(await investors(), '1.06 K');
  // The game the restore replaced, with its purchase, is kept in turn.
  await openSaves(page);
  await page.click(byId('saves-backups-open'));
  assert.match(await page.locator('[data-backup="kept-2"]').textContent(), new RegExp(`Investors ${after.replace('.', '\\.')}`));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a game moves by text: copied from one storage, pasted into another; the dialogs pass an accessibility scan', async () => {
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: browser.url });
  const page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's4321', 'tycoon/GoldKey': 's7' });
  await openGame(browser.context, browser.url, { page });
  await openSaves(page);
  await settled(page); // faded in: a half-faded text has no contrast to speak of
  assert.deepEqual(await seriousViolations(page), [], 'saves dialog');
  await page.click(byId('saves-copy'));
  await page.waitForFunction(() => document.getElementById('saves-export-status').textContent.startsWith('Copied'));
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(copied, /^TYCOON-SAVE-BEGIN\n[\s\S]*TYCOON-SAVE-END\n$/);

  const other = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1' });
  await openGame(browser.context, browser.url, { page: other });
  await openSaves(other);
  // As a mail reply gives it back: words around it, Windows line ends, every line quoted.
  const chat = `here is my game:\r\n> ${copied.trim().split('\n').join('\r\n> ')}\r\ncheers`;
  await other.fill(byId('saves-paste'), chat);
  await other.click(byId('saves-check'));
  assert.equal(await other.locator(byId('saves-import-message')).textContent(), '');
  const preview = await previewOf(other);
  assert.equal(preview.money, '4.32 K');
  assert.equal(preview.gold, '7');
  await settled(other);
  assert.deepEqual(await seriousViolations(other), [], 'preview');
  await confirmAndRestart(other);
  await other.waitForFunction(() => document.getElementById('top-panel/gold-text').textContent === '7');
  assert.deepEqual(other.errors, []);
  await other.close();
});

test('Escape and the browser back close the saves dialogs before the game hears of them', async () => {
  const page = await freshPage({ 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/MoneyKey': 's1234' });
  await openGame(browser.context, browser.url, { page });
  for (const close of [() => page.keyboard.press('Escape'), () => page.goBack()]) {
    await openSaves(page);
    await page.click(byId('saves-backups-open'));
    await page.waitForSelector(`${byId('saves-backups')}:not([hidden])`);
    await close();
    await page.waitForTimeout(300);
    console.log('after first', await page.locator(byId('exit-detector/dialog')).isVisible(), await page.evaluate(() => history.length));
    await page.waitForSelector(`${byId('saves-backups')}[hidden]`, { state: 'attached' });
    assert.equal(await page.locator(byId('saves-dialog')).isVisible(), true);
    await close();
    await page.waitForSelector(`${byId('saves-dialog')}[hidden]`, { state: 'attached' });
    await page.waitForTimeout(300); // a frame or two for the game, had it heard anything
    assert.equal(await page.locator(byId('exit-detector/dialog')).isVisible(), false, String(close));
    assert.equal(await page.locator(byId('sound-settings/dialog')).isVisible(), true);
    await page.click(byId('sound-settings/close-button'));
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// After an import the page loads again; the player must never see it as the HTML has it (English
// labels in a Russian game, no values yet): it stays under its loading cover until the game's
// first frame has been drawn. Every animation frame of the new page records what it shows.
test('after an import in Russian the page shows nothing untranslated or half-built before the game has drawn', async () => {
  const ru = await openBrowser({ locale: 'ru-RU' });
  try {
    const english = JSON.parse(readFileSync(join(root, 'content', 'strings', 'en.json'), 'utf8')).StringLocalizationTable;
    const russian = JSON.parse(readFileSync(join(root, 'content', 'strings', 'ru.json'), 'utf8')).StringLocalizationTable;
    const untranslated = Object.fromEntries(Object.entries(english).filter(([key, text]) => russian[key] && russian[key] !== text));
    const page = await ru.context.newPage();
    await page.addInitScript((englishOf) => {
      const seen = [];
      globalThis.framesSeen = seen;
      const look = () => {
        const app = document.getElementById('app');
        if (app && getComputedStyle(app).visibility !== 'hidden' && !app.hidden) {
          const english = [...app.querySelectorAll('[data-text]')]
            .filter((e) => e.checkVisibility() && englishOf[e.dataset.text] === e.textContent.trim())
            .map((e) => e.dataset.text);
          seen.push({
            lang: document.documentElement.lang,
            state: document.body.dataset.state ?? '',
            mine: document.getElementById('mine-1/mine-name-text')?.textContent ?? '',
            english,
          });
        }
        if (seen.length < 40) requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    }, untranslated);
    await page.goto(ru.url + 'index.html?sw=off');
    await page.evaluate(() => {
      localStorage.clear();
      localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
      localStorage.setItem('tycoon/MoneyKey', 's1234');
    });
    await openGame(ru.context, ru.url, { query: 'index.html?sw=off', page });
    await openSaves(page);
    await page.setInputFiles(byId('saves-file'), fixture);
    await previewOf(page);
    await confirmAndRestart(page);
    await page.waitForFunction(() => globalThis.framesSeen.length >= 40, null, { timeout: 15000 });
    const frames = await page.evaluate(() => globalThis.framesSeen);
    const wrong = frames.filter((f) => f.lang !== 'ru' || f.state !== 'playing' || f.mine === '' || f.english.length > 0);
    assert.deepEqual(wrong, [], 'frames shown before the page was whole');
    await screenshot(page, 'after-import-ru');
    assert.deepEqual(page.errors, []);
  } finally {
    await ru.close();
  }
});
