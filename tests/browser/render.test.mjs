// The page side of the renderer against the real page (web/index.html), without the game: a
// batch of changes made by hand goes in, and the elements show it. Served from web/ as it is
// in the repository, so this needs no build.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { createReadStream, existsSync, statSync, mkdtempSync, rmSync } from 'node:fs';
import { extname, join, normalize, resolve, dirname } from 'node:path';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const webFolder = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');
const types = { '.html': 'text/html', '.mjs': 'text/javascript', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml', '.json': 'application/json' };
let server;
let browser;
let base;
let profile;

before(async () => {
  server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    // the page without its game: main.mjs is left out, look.mjs and render.mjs stay
    if (path === '/') path = '/index.html';
    if (path === '/js/main.mjs') path = '/js/look.mjs';
    const file = normalize(join(webFolder, path));
    if (!file.startsWith(webFolder) || !existsSync(file) || statSync(file).isDirectory()) return response.writeHead(404).end();
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  base = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), 'tycoon-render-'));
  browser = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.TYCOON_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    viewport: { width: 390, height: 844 },
  });
});

after(async () => {
  await browser?.close();
  await new Promise((done) => server.close(done));
  rmSync(profile, { recursive: true, force: true });
});

// Opens the page, makes a renderer that records presses and failures, applies `records`.
async function render(records) {
  const page = await browser.newPage();
  await page.goto(base);
  await page.evaluate(async (batch) => {
    const { createRenderer } = await import('./js/render.mjs');
    window.pressed = [];
    window.failures = [];
    window.renderer = createRenderer({
      press: (serial) => window.pressed.push(serial),
      fail: (message) => window.failures.push(message),
      sprites: new Set(['CurrencyIcon']),
    });
    window.renderer.apply(batch);
  }, records);
  return page;
}

const created = (serial, kind, id, parent = 0, template = id.split('/')[0], instance = '', name = id.split('/').pop()) =>
  ({ kind: 'created', serial, creation: { kind, id, parent, template, instance, name } });
const changed = (serial, property, value) => ({ kind: 'changed', serial, property, value });

test('a repeated panel is stamped from its template into its parent, with every id carrying the instance', async () => {
  const page = await render([
    created(1, 'Object', 'coins-panel', 0, 'coins-panel', '', 'coins-panel'),
    created(2, 'Object', 'coins-panel/first-half', 1, 'coins-panel'),
    created(3, 'Object', 'mine-12', 2, 'mine', '12', 'mine'),
    created(4, 'Text', 'mine-12/level-text', 3, 'mine', '12', 'level-text'),
    changed(4, 'Text', '12/50'),
  ]);
  assert.deepEqual(await page.evaluate(() => window.failures), []);
  assert.equal(await page.locator('[id="coins-panel/first-half"] > [id="mine-12"]').count(), 1);
  assert.equal(await page.locator('[id="mine-12/level-text"]').textContent(), '12/50');
  assert.equal(await page.locator('[id="mine-12"] img.mine__pic').first().getAttribute('src'), 'art/mine/mine-12.svg');
  assert.equal(await page.locator('[id*="{n}"]').count(), 0, 'no placeholder left outside the templates');
  await page.close();
});

test('a panel in a hidden place is stamped when the place is shown, with what changed meanwhile; a widget it lacks is reported at once', async () => {
  const page = await render([
    created(1, 'Object', 'nft-panel', 0, 'nft-panel', '', 'nft-panel'),
    changed(1, 'Active', false),
    created(2, 'Object', 'nft-panel/first-half', 1, 'nft-panel'),
    created(3, 'Object', 'mine-20', 2, 'mine', '20', 'mine'),
    created(4, 'Text', 'mine-20/level-text', 3, 'mine', '20', 'level-text'),
    created(5, 'Object', 'mine-20/closed-ui', 3, 'mine', '20', 'closed-ui'),
    changed(4, 'Text', '1/50'),
    changed(4, 'Text', '2/50'),
    changed(5, 'Active', false),
    created(6, 'Text', 'mine-20/no-such-text', 3, 'mine', '20', 'no-such-text'),
  ]);
  const failures = await page.evaluate(() => window.failures);
  assert.equal(failures.length, 1);
  assert.match(failures[0], /mine-20\/no-such-text/);
  assert.equal(await page.locator('[id="mine-20"]').count(), 0, 'not stamped while its tab is hidden');
  await page.evaluate((records) => window.renderer.apply(records), [changed(4, 'Text', '3/50'), changed(1, 'Active', true)]);
  assert.equal(await page.locator('[id="nft-panel/first-half"] > [id="mine-20"]').count(), 1);
  assert.equal(await page.locator('[id="mine-20/level-text"]').textContent(), '3/50');
  assert.equal(await page.locator('[id="mine-20/closed-ui"]').isHidden(), true);
  await page.close();
});

test('texts go in as text; a known sprite tag becomes its picture and an unknown one stays literal', async () => {
  const page = await render([
    created(1, 'Text', 'top-panel/money-text', 0, 'top-panel'),
    changed(1, 'Text', '<sprite name="CurrencyIcon"> 1.50 K <b>bold</b> <sprite name="Nope">'),
  ]);
  const money = page.locator('[id="top-panel/money-text"]');
  assert.equal(await money.locator('img.sprite').count(), 1);
  assert.equal(await money.locator('img.sprite').getAttribute('src'), 'art/sprite/CurrencyIcon.svg');
  assert.equal(await money.locator('img.sprite').getAttribute('alt'), 'Money', 'read as the currency\'s one word');
  assert.equal(await money.locator('b').count(), 0, 'markup in a text must not become elements');
  assert.equal(await money.textContent(), ' 1.50 K <b>bold</b> <sprite name="Nope">');
  await page.close();
});

// The sheet keeps an element marked .amount on one line; a text that is not one stays as it was.
test('an amount, alone or inside a text, is marked whole: its suffix never wraps away from its number', async () => {
  const cases = [
    // text, [whole text is an amount, the amounts marked inside it]
    ['129.60 M', [true, []]],
    ['1.23e45', [true, []]],
    ['600', [true, []]],
    ['123456 CA', [true, []]],
    ['Collect 1.20 AB now', [false, ['1.20 AB']]],
    ['<sprite name="CurrencyIcon"> -4.32 K, then 7.00 T', [false, ['-4.32 K', '7.00 T']]],
    ['Hire 600 Money', [false, []]],
    ['12/50', [false, []]],
    ['5 Money', [false, []]],
  ];
  const page = await render([created(1, 'Text', 'top-panel/money-text', 0, 'top-panel')]);
  for (const [text, expected] of cases) {
    const shown = await page.evaluate((value) => {
      window.renderer.apply([{ kind: 'changed', serial: 1, property: 'Text', value }]);
      const element = document.getElementById('top-panel/money-text');
      return { text: element.textContent, marked: [element.classList.contains('amount'), [...element.querySelectorAll('.amount')].map((e) => e.textContent)] };
    }, text);
    assert.deepEqual(shown.marked, expected, text);
    assert.equal(shown.text, text.replace(/<sprite[^>]*>/, ''), `${text}: the words read as before`);
  }
  await page.close();
});

test('shown, enabled, picture, tint, opacity, scale and toggle reach the element as the sheet expects', async () => {
  const page = await render([
    created(1, 'Object', 'mine-1', 0, 'mine', '1', 'mine'),
    created(2, 'Button', 'mine-1/level-button', 1, 'mine', '1', 'level-button'),
    created(3, 'Image', 'mine-1/level-button-image', 2, 'mine', '1', 'level-button-image'),
    created(4, 'Image', 'mine-1/manager-image', 1, 'mine', '1', 'manager-image'),
    created(5, 'Object', 'mine-1/progress-manual', 1, 'mine', '1', 'progress-manual'),
    created(6, 'Object', 'mine-1/closed-ui', 1, 'mine', '1', 'closed-ui'),
    created(7, 'Group', 'ad-panel/gold-group', 0, 'ad-panel'),
    changed(2, 'Enabled', true), changed(2, 'Interactable', false),
    changed(3, 'Tint', [238 / 255, 183 / 255, 75 / 255, 1]),
    changed(4, 'Picture', 'staff/manager-01'),
    changed(5, 'Scale', [0.25, 1, 1]),
    changed(6, 'Active', false),
    changed(7, 'Alpha', 0.25),
    changed(2, 'Selected', true),
  ]);
  const get = (id) => page.locator(`[id="${id}"]`);
  assert.equal(await get('mine-1/level-button').isDisabled(), true, 'not interactable means not pressable');
  assert.equal(await get('mine-1/level-button-image').evaluate((e) => e.style.getPropertyValue('--tint')), 'rgb(238 183 75 / 1)');
  assert.equal(await get('mine-1/manager-image').getAttribute('src'), 'art/staff/manager-01.svg');
  assert.equal(await get('mine-1/progress-manual').evaluate((e) => getComputedStyle(e).transform), 'matrix(0.25, 0, 0, 1, 0, 0)');
  assert.equal(await get('mine-1/closed-ui').isHidden(), true);
  assert.equal(await get('ad-panel/gold-group').evaluate((e) => e.style.opacity), '0.25');
  assert.equal(await get('mine-1/level-button').getAttribute('aria-pressed'), 'true');
  await page.close();
});

test('a press on a page button reaches the game by the widget serial, a press on a disabled one does not', async () => {
  const page = await render([
    created(1, 'Object', 'bottom-panel', 0, 'bottom-panel'),
    created(2, 'Button', 'bottom-panel/investors-button', 1, 'bottom-panel'),
    created(3, 'Button', 'bottom-panel/assets-button', 1, 'bottom-panel'),
    changed(3, 'Enabled', false),
  ]);
  await page.locator('[id="bottom-panel/investors-button"]').click();
  await page.locator('[id="bottom-panel/investors-button"]').press('Enter');
  await page.locator('[id="bottom-panel/assets-button"]').click({ force: true });
  assert.deepEqual(await page.evaluate(() => window.pressed), [2, 2]);
  await page.close();
});

test('a widget the page has no element for is reported by its id', async () => {
  const page = await render([created(1, 'Button', 'nowhere/button', 0, 'nowhere')]);
  const failures = await page.evaluate(() => window.failures);
  assert.equal(failures.length, 1);
  assert.match(failures[0], /nowhere\/button/);
  await page.close();
});

test('a shown dialog takes the focus, keeps Tab inside and gives the focus back when hidden', async () => {
  const page = await render([
    created(1, 'Object', 'no-resources-dialog', 0, 'no-resources-dialog'),
    created(2, 'Object', 'no-resources-dialog/dialog', 1, 'no-resources-dialog'),
    created(3, 'Button', 'no-resources-dialog/ok-button', 2, 'no-resources-dialog'),
    created(4, 'Button', 'bottom-panel/assets-button', 0, 'bottom-panel'),
  ]);
  await page.locator('[id="bottom-panel/assets-button"]').focus();
  await page.evaluate(() => window.renderer.apply([{ kind: 'changed', serial: 2, property: 'Active', value: true }]));
  await page.waitForFunction(() => document.activeElement?.id === 'no-resources-dialog/ok-button');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'no-resources-dialog/ok-button');
  // Opened as the platform's modal dialog: what lies beneath takes neither the focus nor a press.
  const beneath = () => page.evaluate(() => {
    const button = document.getElementById('bottom-panel/assets-button');
    button.focus();
    const box = button.getBoundingClientRect();
    const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
    return { modal: document.querySelector('dialog:modal')?.id ?? null, focus: document.activeElement === button, hit: hit === button || button.contains(hit) };
  });
  assert.deepEqual(await beneath(), { modal: 'no-resources-dialog/dialog', focus: false, hit: false });
  await page.locator('[id="no-resources-dialog/ok-button"]').focus();
  await page.evaluate(() => window.renderer.apply([{ kind: 'changed', serial: 2, property: 'Active', value: false }]));
  await page.waitForFunction(() => document.activeElement?.id === 'bottom-panel/assets-button');
  assert.deepEqual(await beneath(), { modal: null, focus: true, hit: true });
  await page.close();
});

test('every button of the page, stamped panels included, is at least 44 px each way at 360 px wide', async () => {
  const page = await render([
    created(1, 'Object', 'coins-panel', 0, 'coins-panel'),
    created(2, 'Object', 'coins-panel/first-half', 1, 'coins-panel'),
    created(3, 'Object', 'mine-1', 2, 'mine', '1', 'mine'),
    created(4, 'Object', 'coins-panel/content', 1, 'coins-panel'),
    created(5, 'Object', 'lock-4', 4, 'lock', '4', 'lock'),
  ]);
  await page.setViewportSize({ width: 360, height: 740 });
  await page.addStyleTag({ content: '*, *::before, *::after { animation: none !important; transition: none !important; }' });
  const small = await page.evaluate(() => {
    for (const element of document.querySelectorAll('[hidden]')) element.hidden = false;
    for (const dialog of document.querySelectorAll('dialog:not([open])')) dialog.show();
    return [...document.querySelectorAll('button')]
      .map((button) => ({ id: button.id || button.className, box: button.getBoundingClientRect() }))
      .filter(({ box }) => box.width < 44 || box.height < 44)
      .map(({ id, box }) => `${id}: ${Math.round(box.width)} x ${Math.round(box.height)}`);
  });
  assert.deepEqual(small, []);
  await page.close();
});

test('with reduced motion asked for, nothing on the page keeps moving', async () => {
  const page = await render([
    created(1, 'Object', 'coins-panel', 0, 'coins-panel'),
    created(2, 'Object', 'coins-panel/first-half', 1, 'coins-panel'),
    created(3, 'Object', 'mine-1', 2, 'mine', '1', 'mine'),
    created(4, 'Object', 'mine-1/closed-ui', 3, 'mine', '1', 'closed-ui'),
    created(5, 'Object', 'mine-1/arrow-step-1', 4, 'mine', '1', 'arrow-step-1'),
    created(6, 'Object', 'mine-1/progress-automate', 3, 'mine', '1', 'progress-automate'),
    changed(5, 'Active', true),
    changed(6, 'Active', true),
  ]);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.waitForTimeout(100);
  const running = await page.evaluate(() => document.getAnimations()
    .filter((animation) => animation.playState === 'running' && animation.effect.getComputedTiming().endTime > 1)
    .map((animation) => `${animation.animationName || animation.constructor.name} on ${animation.effect.target?.id || animation.effect.target?.className}`));
  assert.deepEqual(running, []);
  await page.emulateMedia({ reducedMotion: 'no-preference' });
  await page.waitForTimeout(100);
  assert.ok(await page.evaluate(() => document.getAnimations().length > 0), 'without the wish the page does move');
  await page.close();
});

test('at 360 px the longest amounts and the Russian hint fit: nothing is cut or hidden under another', async () => {
  const long = '888.88 CA';
  const page = await render([
    created(1, 'Text', 'top-panel/money-text', 0, 'top-panel'),
    created(2, 'Text', 'top-panel/gold-text', 0, 'top-panel'),
    created(3, 'Text', 'top-panel/investors-text', 0, 'top-panel'),
    created(4, 'Object', 'coins-panel', 0, 'coins-panel'),
    created(5, 'Object', 'coins-panel/first-half', 4, 'coins-panel'),
    created(6, 'Object', 'mine-3', 5, 'mine', '3', 'mine'),
    created(7, 'Text', 'mine-3/income-text', 6, 'mine', '3', 'income-text'),
    created(8, 'Text', 'mine-3/time-text', 6, 'mine', '3', 'time-text'),
    created(9, 'Text', 'mine-3/upgrade-text', 6, 'mine', '3', 'upgrade-text'),
    created(10, 'Text', 'mine-3/mine-name-text', 6, 'mine', '3', 'mine-name-text'),
    created(11, 'Object', 'mine-3/closed-ui', 6, 'mine', '3', 'closed-ui'),
    changed(11, 'Active', false),
    ...[1, 2, 3, 7, 9].map((serial) => changed(serial, 'Text', long)),
    changed(8, 'Text', 'Нажми, чтобы добыть'),
    changed(10, 'Text', 'Концерн «Зенит»'),
  ]);
  await page.setViewportSize({ width: 360, height: 740 });
  const problems = await page.evaluate((ids) => {
    const out = [];
    const boxes = ids.map((id) => [id, document.getElementById(id).getBoundingClientRect()]);
    for (const [id, box] of boxes) {
      const element = document.getElementById(id);
      if (element.scrollWidth > element.clientWidth + 1) out.push(`${id} is cut (${element.scrollWidth} > ${element.clientWidth})`);
      if (box.right > window.innerWidth) out.push(`${id} runs off the screen`);
    }
    for (let i = 0; i < boxes.length; i++) {
      for (let j = i + 1; j < boxes.length; j++) {
        const [a, p] = boxes[i];
        const [b, q] = boxes[j];
        if (p.left < q.right - 1 && q.left < p.right - 1 && p.top < q.bottom - 1 && q.top < p.bottom - 1) out.push(`${a} overlaps ${b}`);
      }
    }
    return out;
  }, ['top-panel/money-text', 'top-panel/gold-text', 'top-panel/investors-text', 'mine-3/income-text', 'mine-3/time-text', 'mine-3/upgrade-text', 'mine-3/mine-name-text']);
  assert.deepEqual(problems, []);
  await page.close();
});
