// Where the main thread goes while the game starts: the page opened in Debian's chromium with the
// CPU 4x slower (the network not throttled, so that only the work is measured), a Chromium trace
// of it, and for each main-thread task of 50 ms or more until the first game frame its length and
// what it was made of (script, wasm compile, style, layout, paint, parsing). The page's own
// performance marks (tycoon/...) are printed as they fell. Runs RUNS times on fresh profiles;
// the trace of the last run is kept in build/lighthouse/start-trace.json for a closer look.
// Usage: node bench/lighthouse/start-profile.mjs SITE_FOLDER [RUNS]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { buildFolder, openBrowser } from '../../tests/browser/harness.mjs';

const site = process.argv[2];
const runs = Number(process.argv[3] || 3);
if (!site || !(runs > 0)) {
  console.error('usage: start-profile.mjs SITE_FOLDER [RUNS]');
  process.exit(2);
}

const categories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing',
  'v8.execute', 'v8', 'loading', 'toplevel', 'disabled-by-default-v8.compile'];

// What a task's time went to, by the names of the trace events inside it (their own time).
const kinds = [
  ['style', /^(UpdateLayoutTree|RecalculateStyles|ParseAuthorStyleSheet)$/],
  ['layout', /^(Layout|UpdateLayerTree|LayoutShift)$/],
  ['paint', /^(Paint|PrePaint|Layerize|CompositeLayers|Commit|PaintImage|Decode.*)$/],
  ['html', /^ParseHTML$/],
  ['wasm compile', /wasm/i],
  ['script compile', /^(v8\.compile|v8\.compileModule|V8\.CompileCode|V8\.ScriptCompiler|v8\.parseOnBackground)$/],
  ['gc', /(GC|Gc)/],
  ['script', /^(FunctionCall|EvaluateScript|v8\.run|v8\.evaluateModule|TimerFire|FireAnimationFrame|EventDispatch|RunMicrotasks|v8\.callFunction|ModuleEvaluate|v8\.callModuleMethod|V8\.Execute)$/],
];
const kindOf = (name) => (kinds.find(([, pattern]) => pattern.test(name)) || ['other'])[0];

function analyse(events, frameAt) {
  const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain'
    && events.some((x) => x.pid === e.pid && x.name === 'ParseHTML'));
  const thread = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.dur !== undefined);
  const start = events.find((e) => e.name === 'navigationStart' && e.pid === main.pid)?.ts
    ?? Math.min(...thread.map((e) => e.ts));
  const tasks = thread.filter((e) => e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask')
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur)
    // the outermost task only (a task may run inside another's trace event)
    .filter((e, i, all) => !all.slice(0, i).some((o) => o.ts <= e.ts && o.ts + o.dur >= e.ts + e.dur))
    .filter((e) => e.dur >= 50000 && (e.ts - start) / 1000 < frameAt + 50);
  const rows = [];
  for (const task of tasks) {
    const inside = thread.filter((e) => e !== task && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur)
      .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    // own time of each event: its length less that of its direct children
    const own = new Map();
    const stack = [];
    for (const e of inside) {
      while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= e.ts) stack.pop();
      const parent = stack[stack.length - 1];
      own.set(e, (own.get(e) ?? 0) + e.dur);
      if (parent) own.set(parent, own.get(parent) - e.dur);
      stack.push(e);
    }
    const sums = new Map();
    let covered = 0;
    for (const [e, time] of own) {
      const kind = kindOf(e.name);
      sums.set(kind, (sums.get(kind) ?? 0) + time);
      covered += time;
    }
    sums.set('other', (sums.get('other') ?? 0) + task.dur - covered);
    const names = inside.filter((e) => e.dur >= 5000 && ['FunctionCall', 'EvaluateScript', 'TimerFire', 'FireAnimationFrame', 'v8.evaluateModule'].includes(e.name))
      .map((e) => e.args?.data?.functionName || e.args?.data?.url?.split('/').pop() || e.name).slice(0, 3);
    rows.push({ at: (task.ts - start) / 1000, length: task.dur / 1000, sums, names });
  }
  const marks = events.filter((e) => e.cat?.includes('blink.user_timing') && e.pid === main.pid && String(e.name).startsWith('tycoon/'))
    .map((e) => ({ name: e.name, at: (e.ts - start) / 1000, length: (e.dur ?? 0) / 1000 }))
    .filter((mark) => mark.at <= frameAt + 50)
    .sort((a, b) => a.at - b.at);
  return { rows, marks };
}

const ms = (value) => `${Math.round(value)} ms`;
const kept = join(buildFolder, 'lighthouse');
mkdirSync(kept, { recursive: true });
const summaries = [];
for (let run = 1; run <= runs; run++) {
  const browser = await openBrowser({ folder: site });
  try {
    const page = await browser.context.newPage();
    const session = await browser.context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.addInitScript(() => {
      globalThis.tycoonPaints = {};
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) globalThis.tycoonPaints[entry.name] = entry.startTime;
      }).observe({ type: 'paint', buffered: true });
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          globalThis.tycoonPaints.lcp = entry.startTime;
          globalThis.tycoonPaints.lcpElement = entry.element?.id || entry.element?.className || entry.url;
        }
      }).observe({ type: 'largest-contentful-paint', buffered: true });
      const check = () => {
        if (globalThis.tycoonFrameTimes?.length) globalThis.firstFrameAt = performance.now();
        else requestAnimationFrame(check);
      };
      requestAnimationFrame(check);
    });
    const events = [];
    session.on('Tracing.dataCollected', ({ value }) => events.push(...value));
    const done = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
    await session.send('Tracing.start', { traceConfig: { includedCategories: categories }, transferMode: 'ReportEvents' });
    await page.goto(browser.url, { waitUntil: 'commit' });
    await page.waitForFunction(() => globalThis.firstFrameAt !== undefined, null, { timeout: 60000, polling: 100 });
    await page.waitForTimeout(1500);
    const paints = await page.evaluate(() => ({ ...globalThis.tycoonPaints, frame: globalThis.firstFrameAt }));
    await session.send('Tracing.end');
    await done;
    if (run === runs) writeFileSync(join(kept, 'start-trace.json'), JSON.stringify({ traceEvents: events }));
    const { rows, marks } = analyse(events, paints.frame);
    console.log(`run ${run}: first contentful paint ${ms(paints['first-contentful-paint'])}, largest ${ms(paints.lcp)} (${paints.lcpElement}), first game frame ${ms(paints.frame)}`);
    for (const row of rows) {
      const parts = [...row.sums].filter(([, time]) => time >= 2000).sort((a, b) => b[1] - a[1])
        .map(([kind, time]) => `${kind} ${ms(time / 1000)}`).join(', ');
      console.log(`  task at ${ms(row.at).padStart(8)}: ${ms(row.length).padStart(7)}  ${parts}${row.names.length ? `  [${row.names.join(', ')}]` : ''}`);
    }
    for (const mark of marks) console.log(`  mark ${mark.name.padEnd(32)} at ${ms(mark.at).padStart(8)}${mark.length ? `  ${ms(mark.length)}` : ''}`);
    summaries.push({ paints, long: rows.reduce((sum, row) => sum + Math.max(0, row.length - 50), 0), longest: Math.max(0, ...rows.map((row) => row.length)) });
  } finally {
    await browser.close();
  }
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`median of ${runs}: first game frame ${ms(median(summaries.map((s) => s.paints.frame)))}, largest contentful paint ${ms(median(summaries.map((s) => s.paints.lcp)))}, longest task ${ms(median(summaries.map((s) => s.longest)))}, blocking time until the first frame ${ms(median(summaries.map((s) => s.long)))}`);
