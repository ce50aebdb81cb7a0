// The save file handed to the phone's share sheet: offered only where the browser shares files,
// and what it shares is the exported save under its file name.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, screenshot, seriousViolations } from './harness.mjs';

const browsers = [];
after(async () => { for (const browser of browsers) await browser.close(); });

// The page's share sheet as a test stand-in: what the page hands over is recorded; `outcome`
// says how the sheet ends ('shared', or an error name).
async function savesDialog({ share, locale = 'en-US' }) {
  const browser = await openBrowser({ locale });
  browsers.push(browser);
  const page = await browser.context.newPage();
  await page.addInitScript((outcome) => {
    globalThis.shared = [];
    if (outcome === null) {
      delete Navigator.prototype.share;
      delete Navigator.prototype.canShare;
      return;
    }
    navigator.canShare = (data) => Array.isArray(data?.files);
    navigator.share = async (data) => {
      const files = await Promise.all(data.files.map(async (file) => ({ name: file.name, type: file.type, text: await file.text() })));
      globalThis.shared.push(files);
      if (outcome !== 'shared') throw new DOMException('stand-in', outcome);
    };
  }, share);
  await page.goto(browser.url + 'index.html');
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
  });
  await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
  await page.click('[id="sound-settings/open-button"]');
  await page.click('[id="saves-open"]');
  return page;
}

test('where files can be shared, the save file goes to the share sheet', async () => {
  const page = await savesDialog({ share: 'shared' });
  const button = page.getByRole('button', { name: 'Share the save file' });
  assert.ok(await button.isVisible());
  await screenshot(page, 'saves-share');
  assert.deepEqual(await seriousViolations(page), []);
  await button.click();
  await page.waitForFunction(() => globalThis.shared.length === 1);
  const [[file]] = await page.evaluate(() => globalThis.shared);
  assert.match(file.name, /^idle-tycoon-save-\d+\.txt$/);
  assert.equal(file.type, 'text/plain');
  assert.match(file.text, /exported:/, 'the exported save text');
  assert.equal(await page.textContent('[id="saves-export-status"]'), 'Shared.');
  assert.deepEqual(page.errors, []);
});

test('a sheet closed by the player says nothing; a failure says what to do instead', async () => {
  const closed = await savesDialog({ share: 'AbortError' });
  await closed.getByRole('button', { name: 'Share the save file' }).click();
  await closed.waitForFunction(() => globalThis.shared.length === 1);
  assert.equal(await closed.textContent('[id="saves-export-status"]'), '');
  const failed = await savesDialog({ share: 'NotAllowedError', locale: 'ru-RU' });
  await failed.getByRole('button', { name: 'Отправить файл сохранения' }).click();
  await failed.waitForFunction(() => globalThis.shared.length === 1);
  assert.match(await failed.textContent('[id="saves-export-status"]'), /Скопируйте или скачайте/);
  await screenshot(failed, 'saves-share-ru');
});

test('without a share sheet for files there is no share button', async () => {
  const page = await savesDialog({ share: null });
  assert.equal(await page.isVisible('[id="saves-share"]'), false);
});
