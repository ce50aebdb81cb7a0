// The tutorial after the first manager, as a player walks it: each step from a save at that step,
// the action it asks for, and then the next step's hint and arrow on the page (or none). The
// first steps, up to the manager, are walked by play.test.mjs.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame, gamePage } from './harness.mjs';

let browser;
after(async () => { await browser?.close(); });

const hint = 'tutorial-dialog/dialog-text';
const assetsHint = 'assets-tutorial-panel/dialog-text';
const hired = (staff) => async (game) => {
  await game.press(`mine-1/${staff}-button`);
  await game.play(800);
  await game.press(`${staff}-dialog/buy-button`);
};

// level: the step the save is at; money: the balance; automated: the first mine has its manager.
const steps = [
  { level: 5, money: '40', automated: true, act: hired('insider'),
    then: { text: [hint, /optimizer/], arrow: 'mine-1/arrow-step-6' } },
  { level: 6, money: '100', automated: true, act: hired('optimizer'),
    then: { text: null, arrow: null, shown: ['assets-screen/nft-button'] } },
  // the next income payment crosses 25 million
  { level: 7, money: '24999999', automated: true, act: (game) => game.play(2000),
    then: { text: [assetsHint, /25 million/], arrow: 'assets-tutorial-panel/arrow-step-8' } },
  { level: 8, money: '30000000', automated: true,
    act: async (game) => {
      await game.press('bottom-panel/investors-button');
      await game.play(800);
      await game.press('investors-screen/show-dialog-button');
      await game.play(800);
      await game.press('investors-screen/free-button');
      await game.play(500);
      await game.press('bottom-panel/assets-button');
    },
    then: { text: null, arrow: null } },
  { level: 9, money: `4${'0'.repeat(20)}`, automated: false, act: async (game) => {
    await game.press('mine-1/click-button');
    await game.play(1500);
  }, then: { text: [assetsHint, /NFT/], arrow: 'assets-tutorial-panel/arrow-step-10' } },
  { level: 10, money: '0', automated: false, act: (game) => game.press('assets-screen/nft-button'),
    then: { text: null, arrow: null } },
];

for (const { level, money, automated, act, then } of steps) {
  test(`tutorial step ${level} leads to step ${level + 1}`, async (t) => {
    browser ??= await openBrowser();
    const page = await browser.context.newPage();
    await page.clock.install();
    await page.goto(browser.url + 'index.html');
    await page.evaluate(([level, money, automated]) => {
      localStorage.clear();
      localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
      localStorage.setItem('tycoon/TutorialLevelKey', `i${level}`);
      localStorage.setItem('tycoon/MoneyKey', `s${money}`);
      localStorage.setItem('tycoon/IsOpenedKey1', 'i1');
      localStorage.setItem('tycoon/LevelKey1', 'i2');
      if (automated) localStorage.setItem('tycoon/IsAutomatedKey1', 'i1');
      if (level > 5) localStorage.setItem('tycoon/IsUpgraded1Key1', 'i1');
      if (level > 6) localStorage.setItem('tycoon/IsUpgraded2Key1', 'i1');
    }, [level, money, automated]);
    // A failed step closes its page too, so that the next one is not another tab of the game.
    t.after(() => page.close());
    await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
    const game = gamePage(page);
    await game.play(2000); // past the offline count at start
    if (await game.visible('offline-income-dialog/window')) {
      await game.press('offline-income-dialog/collect-button');
      await game.play(500);
    }
    await act(game);
    await game.play(800);

    const saved = await page.evaluate(() => localStorage.getItem('tycoon/TutorialLevelKey'));
    assert.equal(saved, `i${level + 1}`);
    const shownHints = [];
    for (const id of [hint, assetsHint]) if (await game.visible(id)) shownHints.push(id);
    if (then.text) {
      assert.deepEqual(shownHints, [then.text[0]]);
      assert.match(await game.text(then.text[0]), then.text[1]);
    } else {
      assert.deepEqual(shownHints, [], 'no hint');
    }
    const arrows = await page.evaluate(() => [...document.querySelectorAll('[id*="arrow"]')]
      .filter((e) => { for (let p = e; p; p = p.parentElement) if (p.hidden) return false; return true; })
      .map((e) => e.id));
    assert.deepEqual(arrows, then.arrow ? [then.arrow] : []);
    for (const id of then.shown ?? []) assert.ok(await game.visible(id), `${id} shown`);
    assert.deepEqual(page.errors, []);
  });
}
