// The game's sound in a real browser: nothing plays before the player's first press, then the
// looping music starts and each action plays its own synthesised clip, with no file fetched.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame } from './harness.mjs';

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

test('music after the first press, and the open and coin-drop clips for their actions', async () => {
  const page = await browser.context.newPage();
  // Records every buffer the page starts: its length tells the clips apart.
  await page.addInitScript(() => {
    window.startedClips = [];
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      createBufferSource() {
        const node = super.createBufferSource();
        const start = node.start.bind(node);
        node.start = (...args) => {
          window.startedClips.push({ seconds: Math.round(node.buffer.duration * 100) / 100, loop: node.loop });
          return start(...args);
        };
        return node;
      }
    };
  });
  const fetchedSounds = [];
  page.on('request', (request) => { if (/\/sounds\//.test(request.url())) fetchedSounds.push(request.url()); });
  await openGame(browser.context, browser.url, { page });
  await page.waitForTimeout(500);
  assert.deepEqual(await page.evaluate(() => window.startedClips), [], 'no sound before a press');

  await page.click('[id="privacy-policy/accept-button"]');
  await page.waitForFunction(() => window.startedClips.some((clip) => clip.loop));
  await page.click('[id="mine-1/open-button"]');
  await page.waitForFunction(() => !document.getElementById('mine-1/click-button').disabled);
  await page.click('[id="mine-1/click-button"]');
  await page.waitForFunction(() => window.startedClips.length >= 4);
  const clips = await page.evaluate(() => window.startedClips);
  const music = clips.filter((clip) => clip.loop);
  assert.equal(music.length, 1, 'the music starts once');
  assert.ok(music[0].seconds > 10, `music of ${music[0].seconds} s`);
  const effects = clips.filter((clip) => !clip.loop).map((clip) => clip.seconds);
  assert.ok(effects.includes(0.9), `the open clip among ${effects}`);
  assert.ok(effects.includes(0.5), `the coin-drop clip among ${effects}`);
  assert.deepEqual(fetchedSounds, [], 'clips are made in the page, not fetched');
  await page.close();
});
