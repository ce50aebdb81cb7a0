// The layout with the longest amounts the notation makes: the three balances stay on one row,
// whole, from 320 px up, in English and Russian; the cards' words stay whole; a tutorial hint
// leaves a mine's buttons free.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openSeeded, gamePage, screenshot, splitWords } from './harness.mjs';

const browsers = {};
before(async () => {
  browsers.en = await openBrowser();
  browsers.ru = await openBrowser({ locale: 'ru-RU' });
});
after(async () => { for (const browser of Object.values(browsers)) await browser.close(); });

// 888.88 BZ, nine characters: the longest the suffix notation makes.
const longest = `s888${'8'.repeat(168)}`;

async function open(lang, width, seed) {
  const game = gamePage(await openSeeded(browsers[lang], seed, { size: { width, height: 844 }, clock: true }));
  await game.play(1500);
  return game;
}

test('the longest amounts stay on one row, whole, at 320, 360 and 390 px in both languages', async () => {
  for (const lang of ['en', 'ru']) {
    for (const width of [320, 360, 390]) {
      const what = `${lang} ${width}`;
      const game = await open(lang, width, {
        'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1',
        'tycoon/MoneyKey': longest, 'tycoon/GoldKey': longest, 'tycoon/InvestorsKey': longest,
      });
      const balances = await game.page.evaluate(() => [...document.querySelectorAll('.balance')].map((balance) => {
        const value = balance.querySelector('.balance__value');
        const box = balance.getBoundingClientRect();
        const text = value.getBoundingClientRect();
        return {
          text: value.textContent,
          top: Math.round(box.top),
          whole: text.left >= box.left - 1 && text.right <= box.right + 1 && value.scrollWidth <= value.clientWidth + 1,
          size: parseFloat(getComputedStyle(value).fontSize),
        };
      }));
      assert.equal(balances.length, 3, what);
      for (const balance of balances) {
        assert.equal(balance.text, '888.88 BZ', what);
        assert.equal(balance.top, balances[0].top, `${what}: one row`);
        assert.ok(balance.whole, `${what}: ${balance.text} whole in its place`);
        assert.ok(balance.size >= 10.5, `${what}: ${balance.size} px is still legible`);
      }
      if (width !== 360) await screenshot(game.page, `layout-longest-${width}-${lang}`);
    }
  }
});

test('no word on a mine or lock card splits over two lines, closed or open, at 320 and 390 px in both languages', async () => {
  const opened = Object.fromEntries([1, 2, 3, 4, 5].map((n) => [`tycoon/IsOpenedKey${n}`, 'i1']));
  for (const lang of ['en', 'ru']) {
    for (const width of [320, 390]) {
      for (const [state, seed] of [['closed', {}], ['open', opened]]) {
        const game = await open(lang, width, { 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', ...seed });
        assert.deepEqual(await splitWords(game.page, '.mine, .lock-area'), [], `${lang} ${width} ${state}`);
      }
    }
  }
});

test('the tutorial hint of the investors step leaves the mine cards\' buttons free', async () => {
  for (const width of [320, 390]) {
    const game = await open('en', width, {
      'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i8', 'tycoon/IsOpenedKey1': 'i1',
      'tycoon/IsAutomatedKey1': 'i1', 'tycoon/MoneyKey': 's25000000',
    });
    await game.play(1000);
    assert.ok(await game.visible('assets-tutorial-panel/dialog'), 'the hint is shown');
    // Scrolled to the end, where the hint would sit over the last cards.
    await game.page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    await game.play(300);
    const covered = await game.page.evaluate(() => {
      const hint = document.getElementById('assets-tutorial-panel/dialog').getBoundingClientRect();
      return [...document.querySelectorAll('.mine button, .lock-area button')].filter((button) => {
        const box = button.getBoundingClientRect();
        if (box.width === 0 || box.bottom <= 0 || box.top >= innerHeight) return false;
        return box.bottom > hint.top && box.top < hint.bottom && box.right > hint.left && box.left < hint.right;
      }).map((button) => button.id);
    });
    assert.deepEqual(covered, [], `${width}: no button beneath the hint`);
    await screenshot(game.page, `layout-hint-${width}`);
  }
});

// "129.60 M" once wrapped before its letter on a 320 px card: an amount is one word, number and
// suffix on one line, and still inside its button, in every notation, with the count beside it.
test('a large level price stays on one line inside its button at 320 and 390 px, in both languages and every notation', async () => {
  const prices = { 'a price in millions': 's129600000', 'the longest price': longest };
  // letters, scientific, engineering; one level a press, then a hundred (the count shown too)
  const settings = [['i0', 'i0'], ['i1', 'i0'], ['i2', 'i0'], ['i0', 'i2'], ['i2', 'i2']];
  for (const lang of ['en', 'ru']) {
    for (const width of [320, 390]) {
      for (const [notation, quantity] of settings) {
        for (const [name, price] of Object.entries(prices)) {
          const what = `${lang} ${width}, notation ${notation}, quantity ${quantity}, ${name}`;
          const game = await open(lang, width, {
            'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1',
            'tycoon/UpgradeCostKey1': price, 'tycoon/NotationKey': notation, 'tycoon/BuyQuantityKey': quantity,
          });
          const shown = await game.page.evaluate(() => {
            const text = document.getElementById('mine-1/upgrade-text');
            const button = text.closest('button').getBoundingClientRect();
            const range = document.createRange();
            range.selectNodeContents(text);
            const boxes = [...range.getClientRects()].filter((box) => box.width > 0);
            return {
              text: text.textContent,
              lines: new Set(boxes.map((box) => Math.round(box.top))).size,
              inside: boxes.every((box) => box.left >= button.left - 0.5 && box.right <= button.right + 0.5),
              size: parseFloat(getComputedStyle(text).fontSize),
            };
          });
          assert.ok(/\d/.test(shown.text), `${what}: a price is shown (${shown.text})`);
          assert.equal(shown.lines, 1, `${what}: "${shown.text}" on one line`);
          assert.ok(shown.inside, `${what}: "${shown.text}" inside its button`);
          assert.ok(shown.size >= 10.5, `${what}: ${shown.size} px is still legible`);
          if (notation === 'i0' && name === 'the longest price') await screenshot(game.page, `layout-level-price-${width}-${lang}-q${quantity.slice(1)}`);
        }
      }
    }
  }
});
