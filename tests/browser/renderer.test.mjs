// The page renderer: every widget the scene makes has its element, a widget without one stops the
// start with a clear message, and so does a stop that brings no words of its own. (How each
// change shows is render.test.mjs's.)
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
    const module = globalThis.tycoon;
    const apply = renderer.apply;
    const frame = module._tycoon_frame;
    const batches = [];
    let frames = 0;
    renderer.apply = (batch) => {
      batches.push(JSON.parse(batch).length);
      return apply(batch);
    };
    module._tycoon_frame = (delta) => {
      frames += 1;
      return frame(delta);
    };
    // A second and a half of play and more than 20 frames, however few a loaded machine draws
    // (the bound only ends a page that draws none).
    const start = performance.now();
    const waited = () => performance.now() - start;
    while ((waited() < 1500 || frames <= 20) && waited() < 30000) await new Promise((done) => setTimeout(done, 50));
    renderer.apply = apply;
    module._tycoon_frame = frame;
    return { batches, frames };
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

// What the player reads when the game stops without saying why. The runtime's abort tells the
// page its reason (here none) and then throws its own words out of the frame, as the built
// runtime does; a frame may also throw something that carries no words at all.
test('a stop without a reason says so and what to do, and the first word of a stop stays', async () => {
  const noReason = 'The game stopped: no reason was given. Reload the page; your progress up to the last moment is saved.';
  const cases = [
    ['an abort without a reason', noReason],
    ['an abort with its reason', 'The game stopped: OOM'],
    ['an error without a message', noReason],
    ['a thrown nothing', noReason],
    ['a thrown object', noReason],
    ['a wasm exception', noReason],
  ];
  for (const [stop, expected] of cases) {
    const page = await openGame(browser.context, browser.url, { query: '?sw=off' });
    await page.evaluate((what) => {
      const module = globalThis.tycoon;
      const abort = (reason) => {
        module.onAbort(reason);
        throw new WebAssembly.RuntimeError(`Aborted(${reason}). Build with -s ASSERTIONS=1 for more info.`);
      };
      const stops = {
        'an abort without a reason': () => abort(''),
        'an abort with its reason': () => abort('OOM'),
        'an error without a message': () => { throw new Error(''); },
        'a thrown nothing': () => { throw undefined; },
        'a thrown object': () => { throw {}; },
        'a wasm exception': () => { throw new WebAssembly.Exception(new WebAssembly.Tag({ parameters: [] }), []); },
      };
      module._tycoon_frame = stops[what];
    }, stop);
    await page.waitForFunction(() => document.body.dataset.state === 'failed');
    assert.equal(await page.textContent('#fatal'), expected, stop);
    assert.equal(await page.getAttribute('#fatal', 'role'), 'alert', stop);
    await page.close();
  }
});
