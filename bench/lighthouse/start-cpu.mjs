// The start's main-thread work as CPU time: each site given is opened RUNS times on fresh profiles
// in Debian's chromium (not throttled), turn about, and the main thread's own CPU time (the
// trace's thread time, which a busy machine's waits do not lengthen as they do the wall clock)
// is summed from the address opened to the first game frame, split at the page's tycoon/ marks.
// Lighthouse multiplies the same tasks by four; this says what the page asks of the CPU.
// Usage: node bench/lighthouse/start-cpu.mjs SITE_FOLDER... [--runs N]
import { openBrowser } from '../../tests/browser/harness.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--runs');
const runs = at >= 0 ? Number(args.splice(at, 2)[1]) : 5;
const sites = args;
if (sites.length === 0 || !(runs > 0)) {
  console.error('usage: start-cpu.mjs SITE_FOLDER... [--runs N]');
  process.exit(2);
}

// The start's parts, by the marks that end them (main.mjs and index.html set them).
const parts = [['to the first paint', 'tycoon/first-paint'], ['wasm fetched and made', 'tycoon/wasm-ready'],
  ['setup steps', 'tycoon/game-started'], ['first screen in slices', 'tycoon/first-screen'], ['to the first frame', 'tycoon/frame']];

async function run(site) {
  const browser = await openBrowser({ folder: site });
  try {
    const page = await browser.context.newPage();
    const session = await browser.context.newCDPSession(page);
    await page.addInitScript(() => {
      const check = () => {
        if (!globalThis.tycoonFrameTimes?.length) return requestAnimationFrame(check);
        performance.mark('tycoon/frame');
        globalThis.firstFrameAt = performance.now();
      };
      requestAnimationFrame(check);
    });
    const events = [];
    session.on('Tracing.dataCollected', ({ value }) => events.push(...value));
    const done = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
    await session.send('Tracing.start', { traceConfig: { includedCategories: ['toplevel', 'blink.user_timing', 'devtools.timeline'] }, transferMode: 'ReportEvents' });
    await page.goto(browser.url, { waitUntil: 'commit' });
    await page.waitForFunction(() => globalThis.firstFrameAt !== undefined, null, { timeout: 60000, polling: 50 });
    await session.send('Tracing.end');
    await done;
    const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain'
      && events.some((x) => x.pid === e.pid && x.tid === e.tid && x.name === 'ParseHTML' && x.args?.beginData?.url?.startsWith('http')));
    const marks = new Map(events.filter((e) => e.pid === main.pid && String(e.name).startsWith('tycoon/')).map((e) => [e.name, e.ts]));
    const ends = parts.map(([, mark]) => marks.get(mark) ?? Infinity);
    // the outermost tasks of the main thread, each once
    const tasks = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X'
      && (e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask')).sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const sums = parts.map(() => 0);
    let longest = 0;
    let end = 0;
    for (const task of tasks) {
      if (task.ts < end || task.ts > ends.at(-1)) continue;
      end = task.ts + task.dur;
      const cpu = (task.tdur ?? task.dur) / 1000;
      longest = Math.max(longest, cpu);
      sums[Math.max(0, ends.findIndex((mark) => task.ts < mark))] += cpu;
    }
    return { total: sums.reduce((a, b) => a + b, 0), sums, longest };
  } finally {
    await browser.close();
  }
}

const results = new Map(sites.map((site) => [site, []]));
for (let i = 0; i < runs; i++) for (const site of sites) results.get(site).push(await run(site));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${Math.round(value)} ms`;
for (const [site, rows] of results) {
  console.log(`${site}: main-thread CPU to the first game frame, median of ${runs}: ${ms(median(rows.map((r) => r.total)))} `
    + `(${rows.map((r) => Math.round(r.total)).join(', ')}), longest task ${ms(median(rows.map((r) => r.longest)))}`);
  console.log(`  ${parts.map(([name], i) => `${name} ${ms(median(rows.map((r) => r.sums[i])))}`).join(', ')}`);
}
