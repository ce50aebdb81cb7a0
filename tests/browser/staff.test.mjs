// The three staff dialogs come from one template of the page, stamped once per member before the
// page's labels are filled in: each is whole, in the player's language, labelled by its own
// title, and only the insider's has the multiplier.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openGame, root } from './harness.mjs';

let browser;
before(async () => { browser = await openBrowser({ locale: 'ru-RU' }); });
after(async () => { await browser?.close(); });

const table = JSON.parse(readFileSync(join(root, 'content', 'strings', 'ru.json'), 'utf8')).StringLocalizationTable;

test('each staff dialog is stamped whole from the one template, in the player\'s language', async () => {
  const page = await openGame(browser.context, browser.url, { query: '?sw=off' });
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'playing');
  const dialogs = await page.evaluate(() => ['manager', 'optimizer', 'insider'].map((member) => {
    const dialog = document.getElementById(`${member}-dialog/dialog`);
    const title = document.getElementById(dialog.getAttribute('aria-labelledby'));
    return {
      member,
      copies: document.querySelectorAll(`[id="${member}-dialog/buy-button"]`).length,
      title: title?.textContent,
      explanation: dialog.querySelector('.dialog__text [data-text]')?.textContent,
      hire: dialog.querySelector('[id$="/buy-button"] [data-text]')?.textContent,
      multiplier: document.getElementById(`${member}-dialog/multiplier-text`) !== null,
      picture: document.getElementById(`${member}-dialog/staff-image`).getAttribute('src'),
    };
  }));
  assert.deepEqual(dialogs, ['manager', 'optimizer', 'insider'].map((member) => ({
    member,
    copies: 1,
    title: table[`${member}_name_key`],
    explanation: table[`page_${member}_explanation_key`],
    hire: table.page_hire_key,
    multiplier: member === 'insider',
    picture: `art/staff/default-${member}.svg`,
  })));
  assert.equal(await page.evaluate(() => document.querySelectorAll('template[data-stamp], [id*="{n}"]').length), 0);
  assert.deepEqual(page.errors, []);
  await page.close();
});
