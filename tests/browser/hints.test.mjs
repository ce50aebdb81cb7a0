// The tutorial's hints on a narrow phone: the arrow that points at the Investors button stays
// clear of the hint card, whose text it would otherwise cover, in both languages.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage, screenshot } from './harness.mjs';

const browsers = [];
after(async () => { for (const browser of browsers) await browser.close(); });

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

for (const locale of ['en-US', 'ru-RU']) {
  test(`at 360 px in ${locale} the Investors arrow does not cover the hint`, async () => {
    const browser = await openBrowser({ locale });
    browsers.push(browser);
    const page = await browser.context.newPage();
    await page.setViewportSize({ width: 360, height: 740 });
    await page.clock.install();
    await page.goto(browser.url + 'index.html');
    // The tutorial at its Investors step: 25 million earned.
    await page.evaluate(() => {
      localStorage.clear();
      localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
      localStorage.setItem('tycoon/TutorialLevelKey', 'i8');
      localStorage.setItem('tycoon/IsOpenedKey1', 'i1');
      localStorage.setItem('tycoon/MoneyKey', 's30000000');
    });
    await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
    const game = gamePage(page);
    await game.play(1500);
    assert.ok(await game.visible('assets-tutorial-panel/dialog'));
    assert.ok(await game.visible('assets-tutorial-panel/arrow-step-8'));
    // Both ends of the arrow's bobbing.
    for (const ms of [0, 450]) {
      await game.play(ms);
      const [arrow, hint, button] = await page.evaluate(() => ['assets-tutorial-panel/arrow-step-8',
        'assets-tutorial-panel/dialog', 'bottom-panel/investors-button']
        .map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
      assert.ok(!overlap(arrow, hint), `arrow ${JSON.stringify(arrow)} over the hint ${JSON.stringify(hint)}`);
      assert.ok(arrow.left >= button.left && arrow.right <= button.right, 'the arrow stands over the button');
    }
    await screenshot(page, `hint-investors-${locale}`);
    assert.deepEqual(page.errors, []);
  });
}
