// The page's own references: every picture it, its style sheet and the content name is there,
// every fixed label has a text in both string tables, and no id is given twice.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { stampRepeats } from '../../scripts/site/page-outline.mjs';

const read = (path) => readFileSync(new URL(`../../${path}`, import.meta.url), 'utf8');
const exists = (path) => existsSync(new URL(`../../${path}`, import.meta.url));
// as the page is once its fixed repeats (the staff dialogs) are stamped
const page = stampRepeats(read('web/index.html'));
const sheet = read('web/style.css');
const mines = JSON.parse(read('content/mines.json')).mines;
const locks = JSON.parse(read('content/locks.json')).locks;

const templates = [...page.matchAll(/<template id="template-([a-z-]+)">([\s\S]*?)<\/template>/g)]
  .map(([, kind, body]) => ({ kind, body }));
const outside = page.replace(/<template[\s\S]*?<\/template>/g, '');

test('every picture the page and its sheet refer to is in web/art', () => {
  const refs = new Set();
  for (const [, path] of outside.matchAll(/(?:src|href)="(art\/[^"]+)"/g)) refs.add(path);
  for (const { body } of templates) {
    for (const [, path] of body.matchAll(/src="(art\/[^"]+)"/g)) {
      if (path.includes('{n}')) for (const mine of mines) refs.add(path.replace('{n}', mine.saveId));
      else refs.add(path);
    }
  }
  for (const [, path] of sheet.matchAll(/url\("(art\/[^"]+)"\)/g)) refs.add(path);
  const missing = [...refs].filter((path) => !exists(`web/${path}`));
  assert.deepEqual(missing, []);
});

test('every picture the content names is in web/art', () => {
  const names = [];
  const walk = (value) => {
    if (typeof value === 'string') names.push(value);
    else if (value && typeof value === 'object') Object.values(value).forEach(walk);
  };
  walk(JSON.parse(read('content/screens.json')));
  for (const mine of mines) for (const kind of ['manager', 'optimizer', 'insider']) names.push(mine[kind].picture);
  for (const mine of mines) names.push(`mine/mine-${mine.saveId}`);
  for (const sprite of ['CurrencyIcon']) names.push(`sprite/${sprite}`);
  const missing = names.filter((name) => !exists(`web/art/${name}.svg`));
  assert.deepEqual(missing, []);
});

test('every fixed label of the page has a text in both string tables', () => {
  const keys = new Set([...page.matchAll(/data-(?:text|label|alt)="([^"]+)"/g)].map(([, key]) => key));
  for (const locale of ['en', 'ru']) {
    const table = JSON.parse(read(`content/strings/${locale}.json`)).StringLocalizationTable;
    const missing = [...keys].filter((key) => typeof table[key] !== 'string' || table[key] === '');
    assert.deepEqual(missing, [], `${locale}.json lacks these`);
  }
});

test('no id is given twice, once the templates are stamped for every mine and lock', () => {
  const ids = [...outside.matchAll(/\sid="([^"]+)"/g)].map(([, id]) => id);
  const instances = { mine: mines.map((m) => m.saveId), lock: locks.map((l) => l.saveId) };
  for (const { kind, body } of templates) {
    assert.ok(instances[kind], `template-${kind} stands for no content`);
    const inside = [...body.matchAll(/\sid="([^"]+)"/g)].map(([, id]) => id);
    for (const id of inside) assert.ok(id.startsWith(`${kind}-{n}`), `${id} in template-${kind} does not carry the instance`);
    for (const n of instances[kind]) ids.push(...inside.map((id) => id.replaceAll('{n}', n)));
  }
  const seen = new Set();
  const twice = ids.filter((id) => (seen.has(id) ? true : (seen.add(id), false)));
  assert.deepEqual(twice, []);
});

test('every element a label or a tutorial arrow points at exists', () => {
  const ids = new Set([...page.matchAll(/\sid="([^"]+)"/g)].map(([, id]) => id));
  for (const [, list] of page.matchAll(/aria-(?:labelledby|describedby)="([^"]+)"/g)) {
    for (const id of list.split(/\s+/)) assert.ok(ids.has(id), `aria reference to ${id}, which is not in the page`);
  }
  for (const [, id] of page.matchAll(/data-points="([^"]+)"/g)) assert.ok(ids.has(id), `an arrow points at ${id}, which is not in the page`);
});

test('the manifest names icons that exist, with PNGs of 192 and 512 px for installers that want them', () => {
  const manifest = JSON.parse(read('web/manifest.webmanifest'));
  for (const icon of manifest.icons) assert.ok(exists(`web/${icon.src}`), `${icon.src} is missing`);
  const pngSizes = manifest.icons.filter((icon) => icon.type === 'image/png').map((icon) => `${icon.sizes} ${icon.purpose}`);
  for (const wanted of ['192x192 any', '512x512 any', '512x512 maskable']) assert.ok(pngSizes.includes(wanted), `no ${wanted} PNG`);
  for (const icon of manifest.icons.filter((i) => i.type === 'image/png')) {
    const png = readFileSync(new URL(`../../web/${icon.src}`, import.meta.url));
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${width}x${height}`, icon.sizes, `${icon.src} is ${width}x${height}`);
  }
});

test("every text the page's scripts look up by key has an entry in both string tables", () => {
  const keys = new Set();
  for (const file of readdirSync(new URL('../../web/js/', import.meta.url)).filter((name) => name.endsWith('.mjs'))) {
    const source = read(`web/js/${file}`);
    for (const [, key] of source.matchAll(/texts\.get\('([A-Za-z_]+)'/g)) keys.add(key);
    // the other-tab screen names its keys as arguments
    for (const [, key] of source.matchAll(/screen\('([A-Za-z]+)',[^,]+,\s*'([A-Za-z]+)'/g)) keys.add(key);
    for (const [, , key] of source.matchAll(/screen\('([A-Za-z]+)',[^,]+,\s*'([A-Za-z]+)'/g)) keys.add(key);
  }
  assert.ok(keys.size > 5, `found only ${[...keys]}`);
  for (const locale of ['en', 'ru']) {
    const table = JSON.parse(read(`content/strings/${locale}.json`)).StringLocalizationTable;
    assert.deepEqual([...keys].filter((key) => typeof table[key] !== 'string'), [], `${locale}.json lacks these`);
  }
});
