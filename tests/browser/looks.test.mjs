// Every dialog of the game as a player meets it, on a phone of 390 x 844 and on one of 320 x 568,
// in English and in Russian: nothing in a dialog sticks out of its box, cuts its text or splits a
// word over two lines, a box taller than the screen scrolls, and an accessibility scan finds
// nothing, moderate findings included. The screenshots (looks-<dialog>-<width>-<lang>.png) are for judging the look.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openSeeded, root, screenshot, splitWords, violations } from './harness.mjs';

const fixtureText = readFileSync(join(root, 'tests', 'game', 'fixtures', 'two-hours-of-play.save.txt'), 'utf8');
const byId = (id) => `[id="${id}"]`;
const day = 24 * 60 * 60 * 1000;
const savedTime = (ms) => `s${new Date(ms).toISOString().slice(0, 19).replace('T', ' ')}Z`;
const sizes = [{ width: 390, height: 844 }, { width: 320, height: 568 }];

const browsers = {};
after(async () => { for (const browser of Object.values(browsers)) await browser.close(); });

// What a demanding player would see wrong in the open dialog `id`.
function faultsOf(page, id) {
  return page.evaluate((dialogId) => {
    const dialog = document.getElementById(dialogId);
    if (!dialog?.open) return [`${dialogId} is not open`];
    const name = (e) => e.id || `${e.tagName.toLowerCase()}.${[...e.classList].join('.')}`;
    const box = dialog.querySelector('[class*="__box"], .ad-video__frame') || dialog;
    const edge = box.getBoundingClientRect();
    const found = [];
    if (edge.left < -0.5 || edge.right > innerWidth + 0.5) found.push(`the box lies outside the screen (${Math.round(edge.left)} to ${Math.round(edge.right)})`);
    const scrolls = /(auto|scroll)/.test(getComputedStyle(box).overflowY);
    if ((edge.top < -0.5 || edge.bottom > innerHeight + 0.5) && !scrolls) found.push('the box is taller than the screen and does not scroll');
    for (const e of box.querySelectorAll('*')) {
      if (!e.checkVisibility({ visibilityProperty: true })) continue;
      const r = e.getBoundingClientRect();
      // a visually hidden text (a label for readers) is one pixel by design
      if (r.width <= 1 || r.height <= 1) continue;
      if (r.left < edge.left - 1 || r.right > edge.right + 1) found.push(`${name(e)} sticks out of the box sideways`);
      const style = getComputedStyle(e);
      const clips = style.overflowX !== 'visible' && style.overflowX !== 'auto' && style.overflowX !== 'scroll';
      if (clips && e.scrollWidth > e.clientWidth + 1) found.push(`${name(e)} cuts its text off (${e.scrollWidth} > ${e.clientWidth})`);
    }
    return found;
  }, id);
}

async function open(lang, size, seed, query = '?sw=off&adSeconds=30&adLoadMs=200') {
  browsers[lang] ??= await openBrowser({ locale: lang === 'ru' ? 'ru-RU' : 'en-US' });
  return openSeeded(browsers[lang], seed, { query, size });
}

const results = [];
// Waits for the dialog, lets it fade in, shoots it, checks it and scans it.
async function judge(page, id, name, lang, width) {
  await page.waitForFunction((i) => document.getElementById(i)?.open, id, { timeout: 10000 });
  await page.waitForTimeout(450);
  await screenshot(page, `looks-${name}-${width}-${lang}`);
  const found = [...await faultsOf(page, id), ...await splitWords(page, byId(id)),
    ...await violations(page, ['moderate', 'serious', 'critical'])];
  results.push(...found.map((line) => `${name} ${width} ${lang}: ${line}`));
}

const press = (page, id) => page.click(byId(id), { timeout: 5000 });

for (const lang of ['en', 'ru']) {
  for (const size of sizes) {
    const { width } = size;
    test(`every dialog at ${width} px in ${lang === 'en' ? 'English' : 'Russian'} is whole, tidy and passes a scan`, async () => {
      // The first visit: the consent.
      let page = await open(lang, size, {});
      await judge(page, 'privacy-policy/dialog', 'consent', lang, width);

      // Six days away on a storage the browser may delete: the offline income, then the reminder.
      const now = Date.now();
      page = await open(lang, size, {
        'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1',
        'tycoon/IsOpenedKey2': 'i1', 'tycoon/IsAutomatedKey1': 'i1', 'tycoon/MoneyKey': 's10', 'tycoon/GoldKey': 's3',
        'tycoon/TimeKey': savedTime(now - 6 * day), 'tycoon-page/last-seen': String(now - 6 * day),
      });
      await judge(page, 'offline-income-dialog/window', 'offline', lang, width);
      await press(page, 'offline-income-dialog/collect-button');
      await judge(page, 'saves-reminder', 'reminder', lang, width);
      await press(page, 'saves-reminder-later');

      await press(page, 'sound-settings/open-button');
      await judge(page, 'sound-settings/dialog', 'settings', lang, width);
      await press(page, 'saves-open');
      await judge(page, 'saves-dialog', 'saves', lang, width);
      await press(page, 'saves-backups-open');
      await judge(page, 'saves-backups', 'backups', lang, width);
      await press(page, 'saves-backups-close');
      await page.fill(byId('saves-paste'), fixtureText);
      await press(page, 'saves-check');
      await judge(page, 'saves-preview', 'preview', lang, width);
      await press(page, 'saves-preview-cancel');
      await press(page, 'saves-close');
      await press(page, 'sound-settings/close-button');

      // The staff of the second mine: a price in money, one in gold, and the shortage over it.
      await press(page, 'mine-2/manager-button');
      await judge(page, 'manager-dialog/dialog', 'manager', lang, width);
      await press(page, 'manager-dialog/close-button');
      await press(page, 'mine-2/optimizer-button');
      await judge(page, 'optimizer-dialog/dialog', 'optimizer', lang, width);
      await press(page, 'optimizer-dialog/close-button');
      await press(page, 'mine-2/insider-button');
      await judge(page, 'insider-dialog/dialog', 'insider', lang, width);
      await press(page, 'insider-dialog/buy-button');
      await judge(page, 'no-resources-dialog/dialog', 'shortage', lang, width);
      await press(page, 'no-resources-dialog/ok-button');
      await press(page, 'insider-dialog/close-button');

      await press(page, 'bottom-panel/assets-button');
      await judge(page, 'current-screen-dialog/dialog', 'current-screen', lang, width);
      await press(page, 'current-screen-dialog/ok-button');

      // Future income for a video, and the video itself.
      await page.waitForFunction(() => !document.getElementById('ad-panel/future-button').disabled, null, { timeout: 10000 });
      await press(page, 'ad-panel/future-button');
      await judge(page, 'future-income-dialog/window', 'future', lang, width);
      await press(page, 'future-income-dialog/video-button');
      await judge(page, 'ad-video', 'video', lang, width);
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('ad-video')?.open, null, { timeout: 10000 });
      await page.waitForTimeout(300);
      if (await page.evaluate(() => document.getElementById('future-income-dialog/window').open)) {
        await press(page, 'future-income-dialog/close-button');
      }

      // The investors, with one on offer (10 money and more).
      await press(page, 'bottom-panel/investors-button');
      await press(page, 'investors-screen/show-dialog-button');
      await judge(page, 'investors-screen/dialog', 'investors', lang, width);
      await press(page, 'investors-screen/close-dialog-button');
      await press(page, 'bottom-panel/assets-button');

      // The back key with nothing open.
      await page.waitForTimeout(300);
      await page.keyboard.press('Escape');
      await judge(page, 'exit-detector/dialog', 'exit', lang, width);
      await press(page, 'exit-detector/no-button');
      assert.deepEqual(page.errors, []);

      // None on offer: the purchase dialog says what brings the first one.
      page = await open(lang, size, { 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/MoneyKey': 's5' });
      await press(page, 'bottom-panel/investors-button');
      await press(page, 'investors-screen/show-dialog-button');
      await judge(page, 'investors-screen/dialog', 'investors-none', lang, width);
      assert.deepEqual(page.errors, []);
    });
  }
}

test('nothing was found wrong in any dialog', () => {
  assert.deepEqual(results, []);
});
