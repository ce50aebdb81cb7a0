// The tutorial's arrows on a narrow phone stay clear of what the player has to read: the arrow
// down at the Investors button clear of the hint card, the arrow up at the NFT tab clear of the
// first mine's card, in both languages.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage, screenshot, settled } from './harness.mjs';

const browsers = [];
after(async () => { for (const browser of browsers) await browser.close(); });

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

const steps = [
  // 25 million earned: go to the Investors screen.
  { level: 8, money: '30000000', arrow: 'assets-tutorial-panel/arrow-step-8',
    clearOf: 'assets-tutorial-panel/dialog', over: 'bottom-panel/investors-button' },
  // 333e18 earned: open the NFT tab.
  { level: 10, money: `4${'0'.repeat(20)}`, arrow: 'assets-tutorial-panel/arrow-step-10',
    clearOf: 'mine-1', over: 'assets-screen/nft-button' },
];

for (const locale of ['en-US', 'ru-RU']) {
  for (const { level, money, arrow, clearOf, over } of steps) {
    test(`at 360 px in ${locale} the arrow of tutorial step ${level} covers nothing`, async () => {
      const browser = await openBrowser({ locale });
      browsers.push(browser);
      const page = await browser.context.newPage();
      await page.setViewportSize({ width: 360, height: 740 });
      await page.clock.install();
      await page.goto(browser.url + 'index.html');
      await page.evaluate(([level, money]) => {
        localStorage.clear();
        localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
        localStorage.setItem('tycoon/TutorialLevelKey', `i${level}`);
        localStorage.setItem('tycoon/IsOpenedKey1', 'i1');
        localStorage.setItem('tycoon/MoneyKey', `s${money}`);
      }, [level, money]);
      await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
      const game = gamePage(page);
      await game.play(1500);
      assert.ok(await game.visible('assets-tutorial-panel/dialog'));
      assert.ok(await game.visible(arrow));
      // Measured once the hint has risen into its place: on its way it stands lower, over the arrow.
      await settled(page);
      const [box, other, target] = await page.evaluate((ids) => ids
        .map((id) => document.getElementById(id).getBoundingClientRect().toJSON()), [arrow, clearOf, over]);
      assert.ok(!overlap(box, other), `${arrow} ${JSON.stringify(box)} over ${clearOf} ${JSON.stringify(other)}`);
      const middle = (box.left + box.right) / 2;
      assert.ok(middle >= target.left && middle <= target.right, `${arrow} points at ${over}`);
      await screenshot(page, `hint-step${level}-${locale}`);
      assert.deepEqual(page.errors, []);
    });
  }
}
