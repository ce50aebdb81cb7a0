import { openBrowser, openSeeded, gamePage } from './harness.mjs';
const b = await openBrowser();
const game = gamePage(await openSeeded(b, { 'tycoon/PrivacyPolicyKey': 'i1', 'tycoon/TutorialLevelKey': 'i11', 'tycoon/IsOpenedKey1': 'i1', 'tycoon/UpgradeCostKey1': 's129600000' }, { size: { width: 320, height: 844 }, clock: true }));
await game.play(1500);
console.log(await game.page.evaluate(() => { const t = document.getElementById('mine-1/upgrade-text'); return [JSON.stringify(t.textContent), t.className, t.getAttribute('style'), getComputedStyle(t).whiteSpace, getComputedStyle(t).fontSize]; }));
await b.close();
