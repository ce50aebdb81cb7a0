// What every browser test shares: the built site served on a free port of localhost, Debian's
// chromium through playwright-core, a fresh profile per browser, and helpers to open the game.
import { mkdtempSync, rmSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../../scripts/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '..', '..');
export const buildFolder = process.env.TYCOON_BUILD || join(root, 'build');
export const site = process.env.TYCOON_SITE || join(buildFolder, 'web', 'site');
export const artifacts = join(buildFolder, 'browser-artifacts');
export const viewport = { width: 390, height: 844 };

const flags = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-default-apps',
  '--mute-audio',
];

// A served site and a browser with a fresh profile; close() ends both.
export async function openBrowser({ folder = site, locale = 'en-US' } = {}) {
  const { server, port } = await startServer(folder, 0);
  const profile = mkdtempSync(join(tmpdir(), 'tycoon-chromium-'));
  const args = [...flags];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.TYCOON_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    viewport,
    locale,
    serviceWorkers: 'allow',
  });
  const url = `http://localhost:${port}/`;
  return {
    context,
    url,
    server,
    async close() {
      await context.close();
      await new Promise((done) => server.close(done));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the game and waits until it runs (the page sets document.body.dataset.state).
export async function openGame(context, url, { query = '', page } = {}) {
  page ??= await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.state === 'playing' || document.body.dataset.state === 'failed',
    null, { timeout: 15000 });
  return page;
}

// A new page of `browser` (what openBrowser returns), the pages before it closed, and the game
// opened on it on a storage holding only `seed` (key -> saved value). The storage is seeded from a
// page without the game, once the game of a page closed before has let go of its lock; the browser
// may delete the site's data (the save reminder's condition). `clock`: the page runs on
// Playwright's clock (gamePage's play), installed before the game starts; `size`: the viewport.
export async function openSeeded(browser, seed, { query = '?sw=off', size, clock = false } = {}) {
  for (const left of browser.context.pages()) await left.close();
  const page = await browser.context.newPage();
  if (size) await page.setViewportSize(size);
  await page.addInitScript(() => {
    if (navigator.storage) {
      navigator.storage.persist = async () => false;
      navigator.storage.persisted = async () => false;
    }
  });
  if (clock) await page.clock.install();
  await page.route('**/blank.html', (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>blank</title>' }));
  await page.goto(browser.url + 'blank.html');
  await until(page, async () => (await navigator.locks.query()).held.length === 0);
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, seed);
  return openGame(browser.context, browser.url, { query: `index.html${query}`, page });
}

export async function screenshot(page, name) {
  mkdirSync(artifacts, { recursive: true });
  // Dialogs fade and pop in on the page's own time, which the game's test clock does not run:
  // finished animations, so that a dialog is not caught half transparent over the screen.
  await page.screenshot({ path: join(artifacts, `${name}.png`), animations: 'disabled' });
}

// Until the page has settled: its fonts are in and every animation that ends has ended (dialogs
// fade and pop in, the hint rises, on the browser's own time, which the game's test clock does not
// run and a loaded machine stretches). The endless ones (spinners, a bobbing arrow) go on.
export async function settled(page) {
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all(document.getAnimations()
      .filter((animation) => animation.effect?.getComputedTiming().iterations !== Infinity)
      .map((animation) => animation.finished.catch(() => {})));
  });
}

// Polls an async condition in the page until it holds (waitForFunction takes a returned promise
// for a true value).
export async function until(page, condition, arg, { timeout = 15000, interval = 100 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await page.evaluate(condition, arg)) return;
    if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${condition}`);
    await new Promise((done) => setTimeout(done, interval));
  }
}

// Helpers for a page that runs the game under Playwright's clock (page.clock.install()).
export function gamePage(page) {
  const byId = (id) => `[id="${id}"]`;
  return {
    page,
    byId,
    text: (id) => page.evaluate((i) => document.getElementById(i)?.textContent ?? null, id),
    // Shown when neither it nor an ancestor is hidden.
    visible: (id) => page.evaluate((i) => {
      const element = document.getElementById(i);
      if (!element) return false;
      for (let e = element; e; e = e.parentElement) if (e.hidden) return false;
      return true;
    }, id),
    press: (id) => page.click(byId(id), { timeout: 5000 }),
    // Game time passes: frames and timers run in the page's clock.
    play: (ms) => page.clock.runFor(ms),
    money: () => page.evaluate(() => document.getElementById('top-panel/money-text')?.textContent),
    // The money as saved (the display rounds to K, M, ...).
    savedMoney: () => page.evaluate(() => Number((localStorage.getItem('tycoon/MoneyKey') || 's10').slice(1))),
  };
}

// The words of the visible texts inside the elements `selector` matches that are split over two
// lines (a label squeezed into a column narrower than its word), each as '"word" in element'.
export function splitWords(page, selector) {
  return page.evaluate((within) => {
    const name = (e) => e.id || `${e.tagName.toLowerCase()}.${[...e.classList].join('.')}`;
    const found = [];
    for (const root of document.querySelectorAll(within)) {
      const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (!node.parentElement.checkVisibility({ visibilityProperty: true })) continue;
        for (const match of node.data.matchAll(/[^\s\u00a0]{2,}/g)) {
          const range = document.createRange();
          range.setStart(node, match.index);
          range.setEnd(node, match.index + match[0].length);
          const tops = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
          if (tops.size > 1) found.push(`"${match[0]}" in ${name(node.parentElement)} is split over two lines`);
        }
      }
    }
    return found;
  }, selector);
}

// What a screen reader is given for an element: the browser's own computed role, name and
// description (from its accessibility tree, not from the attributes).
export async function accessibleOf(page, id) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `[id="${id}"]` });
    if (!nodeId) return null;
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    const node = nodes[0] ?? {};
    return { role: node.role?.value ?? '', name: node.name?.value ?? '', description: node.description?.value ?? '' };
  } finally {
    await cdp.detach();
  }
}

// An accessibility scan with axe-core; the violations of the impacts given, as readable lines.
export async function violations(page, impacts) {
  await page.addScriptTag({ path: join(here, 'node_modules', 'axe-core', 'axe.min.js') });
  const results = await page.evaluate(() => globalThis.axe.run(document, { resultTypes: ['violations'] }));
  return results.violations
    .filter((v) => impacts.includes(v.impact))
    .map((v) => `${v.impact} ${v.id}: ${v.help} — ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
}

// The serious and critical violations.
export async function seriousViolations(page) {
  return violations(page, ['serious', 'critical']);
}
