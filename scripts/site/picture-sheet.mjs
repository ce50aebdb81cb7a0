// The pictures of the first screen in one SVG file: a browser makes a document of its own for
// every SVG picture it shows, on the page's main thread, and the game's start showed some thirty
// of them. In the sheet each picture keeps its own coordinates in a nested <svg>, its ids made
// its own, and a <view> of its box, so that "art/sheet.HASH.svg#ui-tab" shows what "art/ui/tab.svg"
// shows. The pictures lie along a diagonal, each in rows and columns of its own: a view whose
// picture keeps its aspect in a box of another shape shows more of the sheet across one of
// them, and finds nothing there.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const gap = 16;

// "ui/tab" -> "ui-tab": a view's id, unique over the sheet (checked).
export const viewId = (name) => name.replaceAll('/', '-');

// One picture's markup placed at (x, y) in the sheet: its view, then its picture.
function placed(name, svg, index, x, y) {
  const root = svg.match(/^\s*<svg\b([^>]*)>([\s\S]*)<\/svg>\s*$/);
  if (!root) throw new Error(`art/${name}.svg is not one <svg> element`);
  const [, attributes, body] = root;
  const box = attributes.match(/\bviewBox="([^"]+)"/)?.[1].trim().split(/[\s,]+/).map(Number);
  if (!box || box.length !== 4 || box.some((value) => !Number.isFinite(value))) throw new Error(`art/${name}.svg has no viewBox`);
  const aspect = attributes.match(/\bpreserveAspectRatio="([^"]+)"/)?.[1];
  const keep = aspect ? ` preserveAspectRatio="${aspect}"` : '';
  if (/\b(?:xlink:)?href="#/.test(body) || /<style\b/.test(body)) throw new Error(`art/${name}.svg refers to itself in a way the sheet does not rename`);
  const own = `p${index}-`;
  const renamed = body
    .replace(/<title>[\s\S]*?<\/title>/g, '')
    .replace(/\bid="([^"]+)"/g, (_, id) => `id="${own}${id}"`)
    .replace(/url\(#([^)]+)\)/g, (_, id) => `url(#${own}${id})`);
  const [, , width, height] = box;
  return {
    markup: `<view id="${viewId(name)}" viewBox="${x} ${y} ${width} ${height}"${keep}/>`
      + `<svg x="${x}" y="${y}" width="${width}" height="${height}" viewBox="${box.join(' ')}"${keep}>${renamed}</svg>`,
    width,
    height,
  };
}

// Writes art/sheet.HASH8.svg of the named pictures (art/NAME.svg) into the site; returns its
// address from the site's root and the names it holds.
export function writeSheet(site, names) {
  const ids = new Set(names.map(viewId));
  if (ids.size !== names.length) throw new Error('two pictures of the sheet would have the same view');
  let x = 0;
  let y = 0;
  const parts = names.map((name, index) => {
    const picture = placed(name, readFileSync(join(site, 'art', `${name}.svg`), 'utf8'), index, x, y);
    x += picture.width + gap;
    y += picture.height + gap;
    return picture.markup;
  });
  const sheet = `<svg xmlns="http://www.w3.org/2000/svg">${parts.join('')}</svg>\n`;
  const file = `art/sheet.${createHash('sha256').update(sheet).digest('hex').slice(0, 8)}.svg`;
  writeFileSync(join(site, file), sheet);
  return { file, names };
}

// A page's or a sheet's "art/NAME.svg" for each picture of the sheet, in src="..." and url(...),
// becomes the sheet's view of it; a rule that picks a picture by the end of its address,
// [src$="/tab-selected.svg"], picks its view too.
export function pointAtSheet(text, { file, names }) {
  const held = new Set(names);
  const at = (name, whole) => (held.has(name) ? `${file}#${viewId(name)}` : whole);
  return text
    .replace(/(\bsrc=")(art\/([^"#]+)\.svg)"/g, (_, before, whole, name) => `${before}${at(name, whole)}"`)
    .replace(/(url\(\s*["']?)(art\/([^"')#]+)\.svg)(["']?\s*\))/g, (_, before, whole, name, after) => `${before}${at(name, whole)}${after}`)
    .replace(/\[src\$="(\/[^"#]+)\.svg"\]/g, (whole, end) => {
      const views = names.filter((name) => `/${name}`.endsWith(end)).map((name) => `[src$="#${viewId(name)}"]`);
      return views.length > 0 ? `:is(${whole}, ${views.join(', ')})` : whole;
    });
}
