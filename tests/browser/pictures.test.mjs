// The first screen's pictures come from one sheet (scripts/site/picture-sheet.mjs): a new game
// starts without asking for any other picture, and each view of the sheet looks as its own file
// does, in the shapes the page gives pictures (square, and stretched wider or taller).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openGame } from './harness.mjs';

// The two the sheet leaves as they are: the page's icon, which the browser asks for itself for its
// tab, and the backdrop's pattern, repeated over the screen (each repeat would draw the whole sheet).
const ownFiles = ['/art/app/icon.svg', '/art/bg/pattern.svg'];

const browser = await openBrowser();
after(() => browser.close());

test('a new game starts with the sheet as its one picture file but two', async () => {
  const page = await browser.context.newPage();
  const asked = [];
  page.on('request', (request) => {
    const path = new URL(request.url()).pathname;
    if (path.endsWith('.svg')) asked.push(path);
  });
  await openGame(browser.context, browser.url, { query: 'index.html?sw=off', page });
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const sheet = await page.evaluate(() => document.querySelector('meta[name="picture-sheet"]')?.content);
  assert.match(sheet ?? '', /^art\/sheet\.[0-9a-f]{8}\.svg$/);
  assert.deepEqual([...new Set(asked)].filter((path) => !ownFiles.includes(path)), [`/${sheet}`]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('each view of the sheet looks as its picture\'s own file', async () => {
  const page = await browser.context.newPage();
  // a page of the site that runs nothing, to draw on
  await page.goto(`${browser.url}version.txt`);
  const { file, names } = await page.evaluate(async () => {
    const html = await (await fetch('/index.html')).text();
    const meta = new DOMParser().parseFromString(html, 'text/html').querySelector('meta[name="picture-sheet"]');
    return { file: meta.content, names: meta.dataset.pictures.split(' ') };
  });
  assert.ok(names.length > 10, `the sheet holds ${names.length} pictures`);
  // Each picture in three boxes, from its file and from the sheet, drawn at twice the size.
  const shapes = [[48, 48], [96, 40], [40, 96]];
  await page.setContent(`<!doctype html><body style="margin:0;background:#777">${names.map((name) => shapes.map(([w, h]) => (
    `<div style="display:flex;gap:8px;margin:4px"><img style="width:${w}px;height:${h}px" src="/art/${name}.svg" alt="">`
    + `<img style="width:${w}px;height:${h}px" src="/${file}#${name.replaceAll('/', '-')}" alt=""></div>`)).join('')).join('')}</body>`);
  await page.evaluate(() => Promise.all([...document.images].map((image) => image.decode())));
  const shot = await page.screenshot({ fullPage: true, scale: 'device' });
  const differing = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data, width } = context.getImageData(0, 0, image.width, image.height);
    const found = [];
    for (const row of document.body.children) {
      const [own, viewed] = [...row.children].map((picture) => picture.getBoundingClientRect());
      let apart = 0;
      for (let y = 0; y < own.height; y++) {
        for (let x = 0; x < own.width; x++) {
          const a = ((own.top + y) * width + own.left + x) * 4;
          const b = ((viewed.top + y) * width + viewed.left + x) * 4;
          // edges may be smoothed a little differently; a different picture differs by far more
          if (Math.max(...[0, 1, 2].map((c) => Math.abs(data[a + c] - data[b + c]))) > 48) apart++;
        }
      }
      if (apart > own.width * own.height * 0.01) found.push(`${row.firstChild.getAttribute('src')} at ${own.width}x${own.height}: ${apart} pixels`);
    }
    return found;
  }, shot.toString('base64'));
  assert.deepEqual(differing, []);
  await page.close();
});
