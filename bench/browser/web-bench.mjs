// Browser figures of the game, in headless Debian chromium on localhost:
//  - first load to a playable screen (navigation start to the game running), fresh profile;
//  - a frame's work (the wasm frame with the page update) with every mine open and automated;
//  - the wasm and JavaScript sizes, gzip-compressed.
// Usage: node bench/browser/web-bench.mjs [SITE_FOLDER]   (scripts/build-web first)
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, openGame, root, site as defaultSite } from '../../tests/browser/harness.mjs';

const site = process.argv[2] || defaultSite;
const mines = JSON.parse(readFileSync(join(root, 'content', 'mines.json'), 'utf8')).mines;

function quantiles(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = sorted.reduce((sum, v) => sum + v, 0) / Math.max(1, sorted.length);
  return { median: at(0.5), p95: at(0.95), max: sorted[sorted.length - 1], mean, count: sorted.length };
}

function gzipSizes() {
  let total = 0;
  const rows = [];
  const files = [];
  const walk = (folder) => {
    for (const name of readdirSync(folder)) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) walk(path);
      else if (/\.(wasm|js|mjs)$/.test(name)) files.push(path);
    }
  };
  walk(site);
  for (const path of files) {
    const size = gzipSync(readFileSync(path), { level: 9 }).length;
    total += size;
    rows.push(`${path.slice(site.length + 1)} ${(size / 1024).toFixed(1)} KB`);
  }
  return { total, rows };
}

const browser = await openBrowser({ folder: site });
try {
  // First load, five times on fresh storage (a new page each; the HTTP cache is off by the server).
  const loads = [];
  for (let i = 0; i < 5; i++) {
    const page = await browser.context.newPage();
    await page.goto(browser.url + 'index.html?bench=load');
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.state === 'playing');
    loads.push(await page.evaluate(() => performance.now()));
    await page.close();
  }

  // A save with every mine open and automated.
  const page = await browser.context.newPage();
  await page.goto(browser.url);
  await page.evaluate((ids) => {
    localStorage.clear();
    for (const id of ids) {
      localStorage.setItem(`tycoon/IsOpenedKey${id}`, 'i1');
      localStorage.setItem(`tycoon/IsAutomatedKey${id}`, 'i1');
    }
    localStorage.setItem('tycoon/PrivacyPolicyKey', 'i1');
    localStorage.setItem('tycoon/TutorialLevelKey', 'i10');
  }, mines.map((mine) => mine.saveId));
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'playing');
  await page.waitForTimeout(1000);
  await page.evaluate(() => { globalThis.tycoonFrameTimes.length = 0; });
  await page.waitForTimeout(8000);
  const frames = quantiles(await page.evaluate(() => globalThis.tycoonFrameTimes));

  const sizes = gzipSizes();
  const load = quantiles(loads);
  console.log(`first load to playable: median ${load.median.toFixed(0)} ms, max ${load.max.toFixed(0)} ms (${load.count} loads)`);
  console.log(`frame work, ${mines.length} mines open and automated: mean ${frames.mean.toFixed(3)} ms, median ${frames.median.toFixed(3)} ms, p95 ${frames.p95.toFixed(3)} ms, max ${frames.max.toFixed(3)} ms (${frames.count} frames)`);
  console.log(`gzip: ${(sizes.total / 1024).toFixed(1)} KB wasm + JavaScript`);
  for (const row of sizes.rows) console.log(`  ${row}`);
} finally {
  await browser.close();
}
