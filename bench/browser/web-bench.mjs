// Browser figures of the game, in headless Debian chromium on localhost (scripts/bench-web builds
// what it needs and runs this):
//  - first load to a playable screen: navigation start to the game running with its first page
//    update done, on fresh storage;
//  - a frame's work (the wasm frame with its page update) with every mine open and automated and
//    every lock open;
//  - the wasm and JavaScript sizes, gzip-compressed;
//  - the amount type's add and multiply inside wasm.
// Each for the GMP build and, when given, the cpp_int build.
// Usage: node bench/browser/web-bench.mjs GMP_BUILD_FOLDER [CPP_INT_BUILD_FOLDER]
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync, copyFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, root } from '../../tests/browser/harness.mjs';

const builds = process.argv.slice(2);
if (builds.length === 0) {
  console.error('usage: web-bench.mjs GMP_BUILD_FOLDER [CPP_INT_BUILD_FOLDER]');
  process.exit(2);
}
const mines = JSON.parse(readFileSync(join(root, 'content', 'mines.json'), 'utf8')).mines;
const locks = JSON.parse(readFileSync(join(root, 'content', 'locks.json'), 'utf8')).locks;

function stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = sorted.reduce((sum, v) => sum + v, 0) / Math.max(1, sorted.length);
  return { mean, median: at(0.5), p95: at(0.95), max: sorted[sorted.length - 1], count: sorted.length };
}

function gzipSize(site) {
  let total = 0;
  const walk = (folder) => {
    for (const name of readdirSync(folder)) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) walk(path);
      else if (/\.(wasm|js|mjs)$/.test(name) && name !== 'sw.js') total += gzipSync(readFileSync(path), { level: 9 }).length;
    }
  };
  walk(site);
  return total;
}

async function firstLoads(browser) {
  const loads = [];
  for (let i = 0; i < 7; i++) {
    const page = await browser.context.newPage();
    await page.goto(browser.url + 'index.html?sw=off');
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.state === 'playing');
    loads.push(await page.evaluate(() => performance.now()));
    await page.close();
  }
  return stats(loads.slice(1)); // the first load also warms chromium's code cache
}

async function frames(browser) {
  const page = await browser.context.newPage();
  await page.goto(browser.url + 'index.html?sw=off');
  await page.evaluate(({ mineIds, lockIds }) => {
    localStorage.clear();
    for (const id of mineIds) {
      localStorage.setItem(`tycoon/IsOpenedKey${id}`, 'i1');
      localStorage.setItem(`tycoon/IsAutomatedKey${id}`, 'i1');
    }
    for (const id of lockIds) localStorage.setItem(`tycoon/LockLevelStatusKey${id}`, 'i1');
    localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
    localStorage.setItem('tycoon/TutorialLevelKey', 'i11');
    localStorage.setItem('tycoon/MoneyKey', `s${'9'.repeat(60)}`);
  }, { mineIds: mines.map((m) => m.saveId), lockIds: locks.map((l) => l.saveId) });
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await page.waitForTimeout(3000); // past the start's offline count and its dialog
  await page.evaluate(() => { globalThis.tycoonFrameTimes.length = 0; });
  await page.waitForTimeout(9000);
  const times = await page.evaluate(() => [...globalThis.tycoonFrameTimes]);
  await page.close();
  return stats(times);
}

async function numbers(browser, build) {
  const folder = mkdtempSync(join(tmpdir(), 'tycoon-numbers-'));
  copyFileSync(join(build, 'bench', 'tycoon-numbers-bench.js'), join(folder, 'tycoon-numbers-bench.js'));
  copyFileSync(join(build, 'bench', 'tycoon-numbers-bench.wasm'), join(folder, 'tycoon-numbers-bench.wasm'));
  writeFileSync(join(folder, 'index.html'), '<!doctype html><title>numbers</title><script src="tycoon-numbers-bench.js"></script>');
  const lines = [];
  const page = await browser.context.newPage();
  page.on('console', (message) => lines.push(message.text()));
  const url = browser.url.replace(/\/$/, '');
  await page.route(`${url}/numbers/**`, (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop() || 'index.html';
    const types = { html: 'text/html', js: 'text/javascript', wasm: 'application/wasm' };
    route.fulfill({ body: readFileSync(join(folder, name)), contentType: types[name.split('.').pop()] });
  });
  await page.goto(`${url}/numbers/index.html`);
  const end = Date.now() + 60000;
  while (!lines.includes('numbers done') && Date.now() < end) await page.waitForTimeout(200);
  await page.close();
  rmSync(folder, { recursive: true, force: true });
  return lines.filter((line) => line.startsWith('numbers ') && line !== 'numbers done');
}

for (const build of builds) {
  const site = join(build, 'site');
  const browser = await openBrowser({ folder: site });
  try {
    const load = await firstLoads(browser);
    const frame = await frames(browser);
    console.log(`== ${build}`);
    console.log(`first load to playable: median ${load.median.toFixed(0)} ms, max ${load.max.toFixed(0)} ms (${load.count} loads)`);
    console.log(`frame work, ${mines.length} mines open and automated: mean ${frame.mean.toFixed(3)} ms, ` +
      `median ${frame.median.toFixed(2)} ms, p95 ${frame.p95.toFixed(2)} ms, max ${frame.max.toFixed(2)} ms (${frame.count} frames)`);
    console.log(`wasm + JavaScript, gzip: ${(gzipSize(site) / 1024).toFixed(1)} KB`);
    for (const line of await numbers(browser, build)) console.log(line);
  } finally {
    await browser.close();
  }
}
