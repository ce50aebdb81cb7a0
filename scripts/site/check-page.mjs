// Checks the page against the widgets the game makes (the dump tycoon-widgets writes): every
// widget has its element, a pressable widget's element is a <button>, a dialog that blocks
// presses beneath it is a <dialog> (the page opens those as modal), a widget's element lies
// inside its parent's (so that hiding the parent hides it), and every id of the page's game part
// is a widget's. The game part: every id with a "/" (the widget tree's "panel/name" form), every
// id that such ids hang under ("sound-settings" for "sound-settings/dialog"), the same in a
// repeated panel's <template> ("mine-{n}/level-text", "mine-{n}"); the page's own ids
// ("saves-dialog", "music-setting-label", "lock-{n}-title") have no "/" and no ids under them.
// Usage: node scripts/site/check-page.mjs PAGE.html WIDGETS.json
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { isWithin, readOutline, stampRepeats } from './page-outline.mjs';

const Pressable = new Set(['button', 'toggle']);

// widgets: [{ id, kind, parent, template, instance, name, blocks }], parents first. Returns one line per
// fault, in page order for the page's ids and in tree order for the widgets.
export function pageFaults(html, widgets) {
  const { elements } = readOutline(stampRepeats(html));
  const page = new Map(); // id -> element, outside templates
  const templates = new Map(); // template id -> Map(id with {n} -> element)
  for (const element of elements) {
    if (element.tag === 'template' && element.id) templates.set(element.id, templates.get(element.id) ?? new Map());
    if (element.id === null) continue;
    if (element.template === null) {
      if (!page.has(element.id)) page.set(element.id, element);
    } else {
      if (!templates.has(element.template)) templates.set(element.template, new Map());
      const ids = templates.get(element.template);
      if (!ids.has(element.id)) ids.set(element.id, element);
    }
  }

  const faults = [];
  const used = new Set(); // elements some widget has
  const byId = new Map(widgets.map((widget) => [widget.id, widget]));
  const noTemplate = new Set();
  // The element of a widget: by id in the page, or by its {n} form in its panel's template.
  const place = (widget) => {
    if (!widget.instance) return { element: page.get(widget.id) ?? null, where: '' };
    const template = `template-${widget.template}`;
    const ids = templates.get(template);
    const pattern = `${widget.template}-{n}${widget.id.slice(`${widget.template}-${widget.instance}`.length)}`;
    return { element: ids?.get(pattern) ?? null, where: ` in <template id="${template}"> (as "${pattern}")`, template, missingTemplate: !ids };
  };

  for (const widget of widgets) {
    const { element, where, template, missingTemplate } = place(widget);
    if (missingTemplate) {
      if (!noTemplate.has(template)) faults.push(`no <template id="${template}"> for the repeated panel "${widget.template}" (widget "${widget.id}")`);
      noTemplate.add(template);
      continue;
    }
    if (!element) {
      faults.push(`no element for the widget "${widget.id}" (${widget.kind})${where}`);
      continue;
    }
    used.add(element);
    if (Pressable.has(widget.kind) && element.tag !== 'button') {
      faults.push(`the widget "${widget.id}" is a ${widget.kind}, but its element is a <${element.tag}>: only a <button> is pressed by touch, mouse and keyboard alike`);
    }
    if (widget.blocks && element.tag !== 'dialog') {
      faults.push(`the widget "${widget.id}" blocks presses beneath it, but its element is a <${element.tag}>: only a <dialog> keeps the focus and the screen reader inside`);
    }
    // a repeated panel's root is stamped into its parent's element, wherever that is
    const stampedRoot = widget.instance && widget.name === widget.template;
    const parent = byId.get(widget.parent);
    if (!parent || stampedRoot) continue;
    const parentElement = place(parent).element;
    if (parentElement && !isWithin(element, parentElement)) {
      faults.push(`the element of the widget "${widget.id}" is not inside the element of its parent "${parent.id}": hiding the parent would leave it shown`);
    }
  }

  // ids with a "/" and the ids they hang under, in the page and in each template
  const gameIds = (ids) => {
    const game = new Set();
    for (const id of ids) {
      const slash = id.indexOf('/');
      if (slash > 0) game.add(id).add(id.slice(0, slash));
    }
    return game;
  };
  const pageGame = gameIds(page.keys());
  const templateGame = new Map([...templates].map(([template, ids]) => [template, gameIds(ids.keys())]));
  for (const element of elements) {
    if (element.id === null || used.has(element)) continue;
    if (element.template !== null) {
      if (templates.get(element.template).get(element.id) === element && templateGame.get(element.template).has(element.id)
          && !noTemplate.has(element.template)) {
        faults.push(`"${element.id}" in <template id="${element.template}"> is no widget's id`);
      }
    } else if (page.get(element.id) === element && pageGame.has(element.id)) {
      faults.push(`"${element.id}" is no widget's id`);
    }
  }
  return faults;
}

function main([pagePath, dumpPath]) {
  if (!pagePath || !dumpPath) {
    console.error('usage: check-page.mjs PAGE.html WIDGETS.json');
    return 2;
  }
  const faults = pageFaults(readFileSync(pagePath, 'utf8'), JSON.parse(readFileSync(dumpPath, 'utf8')).widgets);
  if (faults.length === 0) return 0;
  console.error(`${pagePath} does not match the widgets the game makes (${dumpPath}):`);
  for (const fault of faults) console.error(`  - ${fault}`);
  console.error('Each widget has one element with its id (a repeated panel\'s in its <template>, {n} for the instance),');
  console.error('and every id with a "/" is a widget\'s. The views of src/ui declare their widgets.');
  return 1;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) process.exitCode = main(process.argv.slice(2));
