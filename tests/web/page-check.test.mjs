// The site build's check of index.html against the widgets the game makes: each kind of mismatch
// is named, and a page that matches passes, its own ids and its repeated panels included.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { pageFaults } from '../../scripts/site/check-page.mjs';

const page = `<!doctype html>
<html><head><script type="module" src="js/main.mjs"></script></head><body>
<div class="app" id="app">
  <header id="top-panel">
    <span id="top-panel/money-text"></span>
    <button id="top-panel/open-button" type="button"><img src="art/ui/settings.svg" alt=""></button>
  </header>
  <h1 id="page-title">The page's own</h1>
  <dialog id="saves-dialog"><button id="saves-close" type="button">x</button></dialog>
  <div id="exit-detector"><dialog id="exit-detector/dialog"><button id="exit-detector/no-button" type="button">No</button></dialog></div>
  <section id="coins-panel"><div id="coins-panel/first-half"></div></section>
  <template id="template-staff-dialog" data-stamp="manager insider">
    <div id="{n}-dialog"><p id="{n}-dialog/name-text"></p><span id="{n}-dialog/multiplier-text" data-only="insider"></span></div>
  </template>
</div>
<template id="template-mine">
  <article id="mine-{n}" aria-labelledby="mine-{n}-title"><h3 id="mine-{n}-title"></h3><span id="mine-{n}/level-text"></span><img id="mine-{n}/arrow-step-1" src="" alt=""></article>
</template>
</body></html>`;

const widget = (id, kind, parent = '', template = id.split('/')[0]) => ({
  id, kind, parent, template, instance: '', name: id.includes('/') ? id.slice(id.indexOf('/') + 1) : template,
});
// a widget of instance n of a repeated panel; no name: the panel itself, under parent
const stamped = (template, n, name, kind, parent) => ({
  id: name ? `${template}-${n}/${name}` : `${template}-${n}`, kind, parent: name ? `${template}-${n}` : parent,
  template, instance: String(n), name: name || template,
});
const mine = (n, name, kind) => stamped('mine', n, name, kind, 'coins-panel/first-half');
const widgets = [
  widget('top-panel', 'object'),
  widget('top-panel/money-text', 'text', 'top-panel'),
  widget('top-panel/open-button', 'button', 'top-panel'),
  widget('exit-detector', 'object'),
  { ...widget('exit-detector/dialog', 'object', 'exit-detector'), blocks: true },
  widget('exit-detector/no-button', 'button', 'exit-detector/dialog'),
  widget('coins-panel', 'object'),
  widget('coins-panel/first-half', 'object', 'coins-panel'),
  widget('manager-dialog', 'object'),
  widget('manager-dialog/name-text', 'text', 'manager-dialog'),
  widget('insider-dialog', 'object'),
  widget('insider-dialog/name-text', 'text', 'insider-dialog'),
  widget('insider-dialog/multiplier-text', 'text', 'insider-dialog'),
  // the tutorial mine has the arrow, the other one not
  mine(1, '', 'object'), mine(1, 'level-text', 'text'), mine(1, 'arrow-step-1', 'object'),
  mine(2, '', 'object'), mine(2, 'level-text', 'text'),
];

const cases = [
  { name: 'a page that matches, its own ids and repeats included', faults: [] },
  {
    name: 'a widget without its element',
    page: (p) => p.replace('<span id="top-panel/money-text"></span>', ''),
    faults: ['no element for the widget "top-panel/money-text" (text)'],
  },
  {
    name: 'a widget of a repeated panel without its element in the template, once per instance',
    page: (p) => p.replace('<span id="mine-{n}/level-text"></span>', ''),
    faults: [
      'no element for the widget "mine-1/level-text" (text) in <template id="template-mine"> (as "mine-{n}/level-text")',
      'no element for the widget "mine-2/level-text" (text) in <template id="template-mine"> (as "mine-{n}/level-text")',
    ],
  },
  {
    name: 'a repeated panel without its template',
    widgets: (w) => [...w, stamped('lock', 1, '', 'object', 'coins-panel'), stamped('lock', 1, 'cover', 'object')],
    faults: ['no <template id="template-lock"> for the repeated panel "lock" (widget "lock-1")'],
  },
  {
    name: 'an id with a "/" that no widget has',
    page: (p) => p.replace('<span id="top-panel/money-text"></span>', '<span id="top-panel/money-text"></span><span id="top-panel/gold-text"></span>'),
    faults: ['"top-panel/gold-text" is no widget\'s id'],
  },
  {
    name: 'a panel the game no longer makes, with what hangs under it',
    widgets: (w) => w.filter((widget) => !widget.id.startsWith('exit-detector')),
    faults: ['"exit-detector" is no widget\'s id', '"exit-detector/dialog" is no widget\'s id', '"exit-detector/no-button" is no widget\'s id'],
  },
  {
    name: 'a dialog that blocks presses beneath it on an element that is no <dialog>',
    page: (p) => p.replace('<dialog id="exit-detector/dialog">', '<div id="exit-detector/dialog">').replace('</dialog></div>', '</div></div>'),
    faults: ['the widget "exit-detector/dialog" blocks presses beneath it, but its element is a <div>: only a <dialog> keeps the focus and the screen reader inside'],
  },
  {
    name: 'an id in a repeated panel\'s template that no instance has',
    page: (p) => p.replace('<img id="mine-{n}/arrow-step-1"', '<img id="mine-{n}/arrow-step-7" src="" alt=""><img id="mine-{n}/arrow-step-1"'),
    faults: ['"mine-{n}/arrow-step-7" in <template id="template-mine"> is no widget\'s id'],
  },
  {
    name: 'a button widget on an element that is no <button>',
    page: (p) => p.replace(/<button id="top-panel\/open-button" type="button">(.*?)<\/button>/, '<div id="top-panel/open-button">$1</div>'),
    faults: ['the widget "top-panel/open-button" is a button, but its element is a <div>: only a <button> is pressed by touch, mouse and keyboard alike'],
  },
  {
    name: 'a widget whose element lies outside its parent\'s',
    page: (p) => p.replace('<span id="top-panel/money-text"></span>', '').replace('<h1 id="page-title">', '<span id="top-panel/money-text"></span><h1 id="page-title">'),
    faults: ['the element of the widget "top-panel/money-text" is not inside the element of its parent "top-panel": hiding the parent would leave it shown'],
  },
  {
    name: 'a fixed repeat keeps an element marked for one name in that name\'s copy only',
    widgets: (w) => [...w, widget('manager-dialog/multiplier-text', 'text', 'manager-dialog')],
    faults: ['no element for the widget "manager-dialog/multiplier-text" (text)'],
  },
  {
    name: 'a fixed repeat\'s copy the game does not make',
    page: (p) => p.replace('data-stamp="manager insider"', 'data-stamp="manager insider optimizer"'),
    faults: ['"optimizer-dialog" is no widget\'s id', '"optimizer-dialog/name-text" is no widget\'s id'],
  },
];

for (const { name, page: editPage = (p) => p, widgets: editWidgets = (w) => w, faults } of cases) {
  test(`page check: ${name}`, () => {
    assert.deepEqual(pageFaults(editPage(page), editWidgets(widgets)), faults);
  });
}

test('the check fails the build with every fault named, and passes a page that matches', () => {
  const folder = mkdtempSync(join(tmpdir(), 'page-check-'));
  const script = fileURLToPath(new URL('../../scripts/site/check-page.mjs', import.meta.url));
  const dump = join(folder, 'widgets.json');
  writeFileSync(dump, JSON.stringify({ widgets }));
  const run = (html) => {
    writeFileSync(join(folder, 'index.html'), html);
    return spawnSync(process.execPath, [script, join(folder, 'index.html'), dump], { encoding: 'utf8' });
  };
  const good = run(page);
  assert.equal(good.status, 0, good.stderr);
  assert.equal(good.stderr, '');
  const bad = run(page.replace('<span id="top-panel/money-text"></span>', '<span id="top-panel/gold-text"></span>'));
  assert.equal(bad.status, 1);
  assert.match(bad.stderr, /index\.html does not match the widgets the game makes/);
  assert.match(bad.stderr, /no element for the widget "top-panel\/money-text" \(text\)/);
  assert.match(bad.stderr, /"top-panel\/gold-text" is no widget's id/);
});
