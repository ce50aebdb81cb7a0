// The page renderer: every widget the scene makes has its element, a widget without one stops the
// start with a clear message. (How each change shows is render.test.mjs's.)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openGame, site } from './harness.mjs';

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

test('every widget of the scene is bound to exactly one element of the page', async () => {
  const page = await openGame(browser.context, browser.url, { query: '?sw=off' });
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'playing');
  const ids = await page.evaluate(() => globalThis.tycoonRenderer.boundIds());
  assert.ok(ids.length > 50, `only ${ids.length} widgets bound`);
  const notOnce = await page.evaluate((all) => all.filter((id) => document.querySelectorAll(`[id="${CSS.escape(id)}"]`).length !== 1), ids);
  assert.deepEqual(notOnce, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the page is brought up to date in one call a frame at most, however much changed', async () => {
  const page = await openGame(browser.context, browser.url, { query: '?sw=off' });
  const counts = await page.evaluate(async () => {
    const renderer = globalThis.tycoonRenderer;
    const apply = renderer.apply;
    const batches = [];
    renderer.apply = (batch) => {
      batches.push(JSON.parse(batch).length);
      return apply(batch);
    };
    const framesBefore = globalThis.tycoonFrameTimes.length;
    await new Promise((done) => setTimeout(done, 1500));
    renderer.apply = apply;
    return { batches, frames: globalThis.tycoonFrameTimes.length - framesBefore };
  });
  assert.ok(counts.frames > 20, `${counts.frames} frames`);
  assert.ok(counts.batches.length <= counts.frames, `${counts.batches.length} calls in ${counts.frames} frames`);
  assert.ok(counts.batches.some((size) => size > 1), 'a call carries many changes');
  await page.close();
});

test('a widget without its element stops the start, named on the page and in the console', async () => {
  const page = await browser.context.newPage();
  const index = readFileSync(join(site, 'index.html'), 'utf8')
    .replace(/<span id="top-panel\/gold-text"[^>]*>[^<]*<\/span>/, '');
  await page.route((url) => url.pathname.endsWith('/index.html'), (route) => route.fulfill({ contentType: 'text/html', body: index }));
  const consoleErrors = [];
  page.on('console', (message) => { if (message.type() === 'error') consoleErrors.push(message.text()); });
  await page.goto(browser.url + 'index.html?sw=off');
  await page.waitForFunction(() => document.body.dataset.state === 'failed');
  assert.match(await page.textContent('#fatal'), /no element for the widget "top-panel\/gold-text"/);
  assert.ok(consoleErrors.some((line) => line.includes('top-panel/gold-text')), consoleErrors.join('\n'));
  const frames = await page.evaluate(() => globalThis.tycoonFrameTimes?.length ?? 0);
  assert.equal(frames, 0, 'no frame runs');
  await page.close();
});
