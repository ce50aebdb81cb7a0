// A phone's first load of the served site, in Debian's chromium on localhost:
//  - Lighthouse (mobile profile: its simulated slow 4G and 4x slower CPU), RUNS runs, each on a
//    fresh profile: the scores, the metrics and the bytes on the wire, each run and the median;
//  - the first game frame on Chromium's Slow 4G with the CPU 4x slower, fresh profile, through
//    the DevTools protocol: time from the address opened to the first frame, and the bytes
//    received until then.
// Lighthouse's reports are kept in build/lighthouse/ (run-N.json) for a closer look.
// scripts/bench-lighthouse builds the site and runs this.
// Usage: node bench/lighthouse/load-bench.mjs SITE_FOLDER [RUNS]
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import { startServer } from '../../scripts/serve.mjs';
import { buildFolder, openBrowser } from '../../tests/browser/harness.mjs';

const site = process.argv[2];
const runs = Number(process.argv[3] || 3);
if (!site || !(runs > 0)) {
  console.error('usage: load-bench.mjs SITE_FOLDER [RUNS]');
  process.exit(2);
}
const chromium = process.env.TYCOON_CHROMIUM || '/usr/bin/chromium';

// The targets beside each figure, as the README shows them.
const metrics = [
  ['first-contentful-paint', 'first contentful paint', 's', null],
  ['largest-contentful-paint', 'largest contentful paint', 's', ['<', 2000]],
  ['total-blocking-time', 'total blocking time', 'ms', ['<', 150]],
  ['speed-index', 'speed index', 's', null],
  ['interactive', 'time to interactive', 's', ['<', 3800]],
  ['total-byte-weight', 'bytes on the wire', 'KB', ['<', 450 * 1024]],
  ['mainthread-work-breakdown', 'main-thread work', 's', null],
  ['dom-size', 'elements in the document', '', null],
];
const categories = [['performance', 0.95], ['accessibility', 1], ['best-practices', 1]];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function shown(value, unit) {
  if (unit === 's') return `${(value / 1000).toFixed(2)} s`;
  if (unit === 'ms') return `${Math.round(value)} ms`;
  if (unit === 'KB') return `${Math.round(value / 1024)} KB`;
  return String(Math.round(value));
}

function met(value, target) {
  if (!target) return '';
  const [relation, limit] = target;
  const ok = relation === '<' ? value < limit : value >= limit;
  return ok ? '  ok' : '  MISSED';
}

async function lighthouseRun(url) {
  const profile = mkdtempSync(join(tmpdir(), 'tycoon-lighthouse-'));
  const flags = ['--headless=new', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--mute-audio', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({ chromePath: chromium, chromeFlags: flags, userDataDir: false });
  try {
    const result = await lighthouse(url, {
      port: chrome.port, output: 'json', logLevel: 'error',
      onlyCategories: categories.map(([name]) => name),
    });
    return result.lhr;
  } finally {
    await chrome.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

// Chromium's own Slow 4G preset, and the CPU 4x slower.
const slow4g = { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 };

async function firstFrameRun(url) {
  const browser = await openBrowser({ folder: site });
  try {
    const page = await browser.context.newPage();
    const session = await browser.context.newCDPSession(page);
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', slow4g);
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    let bytes = 0;
    let counting = true;
    session.on('Network.loadingFinished', (event) => { if (counting) bytes += event.encodedDataLength; });
    // Notes the time of the page's first game frame (it keeps its frames' times).
    await page.addInitScript(() => {
      const check = () => {
        if (globalThis.tycoonFrameTimes?.length) globalThis.firstFrameAt = performance.now();
        else requestAnimationFrame(check);
      };
      requestAnimationFrame(check);
    });
    await page.goto(browser.url.replace(/\/$/, '') + new URL(url).pathname, { waitUntil: 'commit', timeout: 120000 });
    await page.waitForFunction(() => globalThis.firstFrameAt !== undefined, null, { timeout: 120000, polling: 200 });
    counting = false;
    const at = await page.evaluate(() => globalThis.firstFrameAt);
    return { at, bytes };
  } finally {
    await browser.close();
  }
}

const { server, port } = await startServer(site, 0);
const url = `http://localhost:${port}/`;
try {
  const reports = [];
  const kept = join(buildFolder, 'lighthouse');
  mkdirSync(kept, { recursive: true });
  for (let i = 0; i < runs; i++) {
    reports.push(await lighthouseRun(url));
    writeFileSync(join(kept, `run-${i + 1}.json`), JSON.stringify(reports[i]));
  }
  console.log(`Lighthouse ${reports[0].lighthouseVersion}, mobile profile, ${runs} runs, on ${site}`);
  for (const [name, target] of categories) {
    const scores = reports.map((report) => report.categories[name].score);
    const value = median(scores);
    console.log(`  ${name.padEnd(28)} median ${value.toFixed(2)}   runs ${scores.map((s) => s.toFixed(2)).join(' ')}   target >= ${target}${value >= target ? '  ok' : '  MISSED'}`);
  }
  for (const [audit, label, unit, target] of metrics) {
    const values = reports.map((report) => report.audits[audit]?.numericValue ?? NaN);
    const value = median(values);
    const goal = target ? `   target ${target[0]} ${shown(target[1], unit)}` : '';
    console.log(`  ${label.padEnd(28)} median ${shown(value, unit).padEnd(9)} runs ${values.map((v) => shown(v, unit)).join(', ')}${goal}${met(value, target)}`);
  }
  const work = reports[Math.floor(runs / 2)].audits['bootup-time']?.details?.items ?? [];
  for (const item of work.slice(0, 4)) {
    console.log(`    script time ${shown(item.total, 'ms').padStart(7)}  ${item.url.replace(url, '/')}`);
  }

  const frames = [];
  for (let i = 0; i < runs; i++) frames.push(await firstFrameRun(url));
  const at = median(frames.map((frame) => frame.at));
  console.log(`First game frame, Slow 4G and CPU 4x, fresh profile: median ${shown(at, 's')}   runs ${frames.map((frame) => shown(frame.at, 's')).join(', ')}   target < 5.00 s${at < 5000 ? '  ok' : '  MISSED'}`);
  console.log(`  bytes received until then: ${frames.map((frame) => shown(frame.bytes, 'KB')).join(', ')}`);
} finally {
  await new Promise((done) => server.close(done));
}
