// The page side of the renderer: applies the widget tree's changes of one frame to the elements
// of index.html. It knows the page's conventions (see the comment at the top of index.html and
// style.css) and nothing of the game; how the batch crosses from wasm is the caller's business.
//
//   const renderer = createRenderer({ document, press: (serial) => game.press(serial), fail });
//   renderer.apply([
//     { kind: 'created', serial: 7, creation: { kind: 'Button', id: 'mine-12/level-button',
//       parent: 6, template: 'mine', instance: '12', name: 'level-button' } },
//     { kind: 'changed', serial: 7, property: 'Enabled', value: false },
//   ]);
//
// Values: booleans, numbers, strings; a colour is [r, g, b, a] on a 0-1 scale, a vector
// [x, y, z], a texture rectangle [x, y, width, height]. Property names are WidgetProperty's.

import { bump } from './bump.mjs';
import { pageText } from './localise.mjs';

const SpriteTag = /<sprite name="([^"<>]+)">/g;
const UnaffordableId = 'page-unaffordable';
// An amount as the game writes it ("129.60 M", "1.23e45", "600"), and one with a suffix inside a
// longer text: a line must not break between its number and its letters.
const WholeAmount = /^-?\d[\d.]*(?:e\d+)?(?: (?:[KMBT]|[A-C][A-Z]))?$/;
const SpacedAmount = /-?\d[\d.]* (?:[KMBT]|[A-C][A-Z])(?![\p{L}\p{N}])/gu;
// What a reader hears of a text's picture: its currency's name in the player's language, the
// one word every other price is read with ("Hire 600 Money").
const SpriteNames = {
  CurrencyIcon: ['page_money_name_key', 'Money'],
  GoldIcon: ['page_gold_name_key', 'Gold'],
  InvestorIcon: ['page_investors_name_key', 'Investors'],
};

export function createRenderer({ document = globalThis.document, press, fail, sprites = null, pictureBase = 'art/' }) {
  const bound = new Map(); // serial -> { element, id, kind, enabled, interactable, text, stamped }
  // A repeated panel whose place is hidden (another tab's mines) is stamped when that place is
  // first shown: serial -> { creation, changes: Map property -> latest value }, in creation order.
  const waiting = new Map();

  function missing(message) {
    fail(message);
    return null;
  }

  // Hidden by itself or an ancestor; the hidden attribute only, so that nothing reads layout.
  function isHidden(element) {
    for (let e = element; e; e = e.parentElement) if (e.hidden) return true;
    return false;
  }

  const templateIds = new Map(); // template name -> the ids its elements carry, with {n}
  function templateHas(template, id, instance) {
    if (!templateIds.has(template)) {
      const source = document.getElementById(`template-${template}`);
      templateIds.set(template, source ? [...source.content.querySelectorAll('[id]')].map((e) => e.id) : []);
    }
    return templateIds.get(template).some((pattern) => pattern.replaceAll('{n}', instance) === id);
  }

  // 'later' for a panel root to stamp when its place is shown and for its widgets, 'now' for the
  // rest. A waiting widget is checked against its template at once, so that a widget without an
  // element still stops the start ('missing').
  function whenToBind(creation) {
    const { id, parent, template, instance, name } = creation;
    if (!instance) return 'now';
    if (waiting.has(parent)) {
      if (templateHas(template, id, instance)) return 'later';
      missing(`The page has no element for the widget "${id}".`);
      return 'missing';
    }
    if (name !== template) return 'now';
    const holder = parent ? bound.get(parent)?.element : document.getElementById('app');
    return holder && isHidden(holder) && document.getElementById(`template-${template}`) ? 'later' : 'now';
  }

  // Stamps the waiting panels whose place is shown now, and gives them what changed meanwhile.
  function stampShown() {
    for (const [serial, { creation }] of waiting) {
      if (waiting.has(creation.parent) || !waiting.has(serial)) continue;
      const holder = creation.parent ? bound.get(creation.parent)?.element : document.getElementById('app');
      if (holder && isHidden(holder)) continue;
      // its widgets came after it, each after its parent
      const panel = new Set([serial]);
      for (const [other, { creation: c }] of waiting) if (panel.has(c.parent)) panel.add(other);
      for (const member of panel) {
        const { creation: c, changes } = waiting.get(member);
        waiting.delete(member);
        create(member, c);
        const entry = bound.get(member);
        if (entry) for (const [property, value] of changes) change(entry, property, value);
      }
    }
  }

  function elementFor(creation) {
    const { id, parent, template, instance, name } = creation;
    if (instance && name === template) {
      // the root of one instance of a repeated panel: stamp the page's template for it
      const source = document.getElementById(`template-${template}`);
      if (!source) return missing(`The page has no template "template-${template}" for the panel "${id}".`);
      const holder = parent ? bound.get(parent)?.element : document.getElementById('app');
      if (!holder) return missing(`The panel "${id}" has a parent the page does not show.`);
      const clone = source.content.cloneNode(true);
      fillInstance(clone, instance);
      holder.append(clone);
    }
    const element = document.getElementById(id);
    if (!element) return missing(`The page has no element for the widget "${id}".`);
    return element;
  }

  function create(serial, creation) {
    const element = elementFor(creation);
    if (!element) return;
    const entry = { element, id: creation.id, kind: creation.kind, enabled: true, interactable: true, text: null, stamped: Boolean(creation.instance && creation.name === creation.template) };
    bound.set(serial, entry);
    if (creation.kind === 'Button' || creation.kind === 'Toggle') {
      element.addEventListener('click', (event) => {
        event.preventDefault();
        press(serial);
      });
    }
  }

  function setText(entry, text) {
    if (entry.text === text) return;
    const first = entry.text === null;
    entry.text = text;
    const { element } = entry;
    // a text the sheet marks with .bumps (a mine's level) jumps once when it changes
    if (!first && element.classList.contains('bumps')) bump(element);
    // an element holding just an amount is kept on one line by the sheet, its length as
    // --chars to size its type to its place
    if (WholeAmount.test(text)) {
      element.classList.add('amount');
      element.style.setProperty('--chars', String(text.length));
      element.textContent = text;
      return;
    }
    if (element.classList.contains('amount')) {
      element.classList.remove('amount');
      element.style.removeProperty('--chars');
    }
    if (!text.includes('<sprite')) {
      if (text.search(SpacedAmount) < 0) element.textContent = text;
      else element.replaceChildren(...withAmounts(text));
      return;
    }
    // the one markup a text knows: a picture by name, when the page has that picture
    const parts = [];
    let last = 0;
    for (const match of text.matchAll(SpriteTag)) {
      const name = match[1];
      if (sprites && !sprites.has(name)) continue; // unknown: stays as literal text
      parts.push(...withAmounts(text.slice(last, match.index)));
      const picture = document.createElement('img');
      picture.className = 'sprite';
      picture.src = `${pictureBase}sprite/${name}.svg`;
      const [key, fallback] = SpriteNames[name] || [];
      picture.alt = key ? pageText(key, fallback) : '';
      if (key) picture.dataset.alt = key; // a later change of language names it again
      parts.push(picture);
      last = match.index + match[0].length;
    }
    parts.push(...withAmounts(text.slice(last)));
    element.replaceChildren(...parts);
  }

  // A text's nodes, each amount with a suffix in its own .amount, which the sheet keeps whole.
  function withAmounts(text) {
    const nodes = [];
    let last = 0;
    for (const match of text.matchAll(SpacedAmount)) {
      if (match.index > last) nodes.push(document.createTextNode(text.slice(last, match.index)));
      const amount = document.createElement('span');
      amount.className = 'amount';
      amount.textContent = match[0];
      nodes.push(amount);
      last = match.index + match[0].length;
    }
    if (last < text.length || nodes.length === 0) nodes.push(document.createTextNode(text.slice(last)));
    return nodes;
  }

  // A control turned off while it has the keyboard focus (a mine's button that its own press
  // starts a cycle on) stays focusable and only says it is unavailable, so that the focus is not
  // dropped to the page and Enter works again once it is back on; the game ignores its presses
  // meanwhile. Any other control that is off is plainly disabled, out of the Tab order.
  function setUsable(entry) {
    const { element } = entry;
    if (!('disabled' in element)) return;
    const usable = entry.enabled && entry.interactable;
    if (usable) {
      element.disabled = false;
      element.removeAttribute('aria-disabled');
    } else if (element === document.activeElement || element.getAttribute('aria-disabled') === 'true') {
      element.disabled = false;
      element.setAttribute('aria-disabled', 'true');
    } else {
      element.disabled = true;
    }
  }

  // A price the player cannot pay yet is said beside the button's name: the page's one
  // "not affordable yet" text joins its description (other descriptions stay).
  function describeUnaffordable(element, unaffordable) {
    const ids = (element.getAttribute('aria-describedby') || '').split(/\s+/).filter((id) => id && id !== UnaffordableId);
    if (unaffordable) ids.push(UnaffordableId);
    if (ids.length > 0) element.setAttribute('aria-describedby', ids.join(' '));
    else element.removeAttribute('aria-describedby');
  }

  function change(entry, property, value) {
    const { element } = entry;
    switch (property) {
      case 'Active':
        element.hidden = !value;
        break;
      case 'Enabled':
        entry.enabled = value;
        setUsable(entry);
        break;
      case 'Interactable':
        entry.interactable = value;
        setUsable(entry);
        break;
      case 'Position':
        element.style.setProperty('--x', round(value[0]));
        element.style.setProperty('--y', round(value[1]));
        break;
      case 'Scale':
        element.style.setProperty('--sx', round(value[0]));
        element.style.setProperty('--sy', round(value[1]));
        break;
      case 'Picture':
        if (element.tagName === 'IMG') {
          // The picture the page already shows stays (the site build may have put it in the page).
          if (value && element.dataset.picture !== value) element.src = `${pictureBase}${value}.svg`;
          element.dataset.picture = value;
        } else {
          element.dataset.picture = value;
          element.style.setProperty('--picture', value ? `url("${pictureBase}${value}.svg")` : 'none');
        }
        break;
      case 'Tint': {
        const [r, g, b, a] = value;
        element.style.setProperty('--tint', `rgb(${Math.round(r * 255)} ${Math.round(g * 255)} ${Math.round(b * 255)} / ${round(a)})`);
        break;
      }
      case 'Text':
        setText(entry, value);
        break;
      case 'Alpha':
        element.style.opacity = String(round(value));
        break;
      case 'Value':
        element.setAttribute('aria-checked', String(Boolean(value)));
        break;
      case 'Selected':
        element.setAttribute('aria-pressed', String(value));
        break;
      case 'Affordable':
        describeUnaffordable(element, !value);
        break;
      case 'Grew':
        bump(element);
        break;
      case 'Rect':
        element.style.setProperty('--u', round(value[0]));
        element.style.setProperty('--v', round(value[1]));
        element.style.setProperty('--uw', round(value[2]));
        element.style.setProperty('--vh', round(value[3]));
        break;
      default:
        break;
    }
  }

  return {
    apply(records) {
      let shown = false;
      for (const record of records) {
        if (record.kind === 'created') {
          const when = whenToBind(record.creation);
          if (when === 'later') waiting.set(record.serial, { creation: record.creation, changes: new Map() });
          else if (when === 'now') create(record.serial, record.creation);
        } else if (record.kind === 'changed') {
          const entry = bound.get(record.serial);
          if (entry) {
            change(entry, record.property, record.value);
            if (record.property === 'Active' && record.value) shown = true;
          } else {
            waiting.get(record.serial)?.changes.set(record.property, record.value);
          }
        } else if (record.kind === 'destroyed') {
          const entry = bound.get(record.serial);
          bound.delete(record.serial);
          waiting.delete(record.serial);
          if (entry?.stamped) entry.element.remove();
        }
      }
      if (shown && waiting.size > 0) stampShown();
    },
    // The element bound to a widget id, for tests.
    elementOf(id) {
      for (const entry of bound.values()) if (entry.id === id) return entry.element;
      return null;
    },
  };
}

// A stamped copy's attributes with {n} replaced by its instance.
function fillInstance(copy, instance) {
  for (const element of copy.querySelectorAll('*')) {
    for (const attribute of [...element.attributes]) {
      if (attribute.value.includes('{n}')) element.setAttribute(attribute.name, attribute.value.replaceAll('{n}', instance));
    }
  }
}

// The page's fixed repeats, stamped once at its start before its labels are filled in: a
// <template data-stamp="manager optimizer insider"> becomes one copy per name where it stands,
// {n} the name, an element marked data-only="insider" kept in that name's copy only. (A repeated
// panel of the game, a mine or a lock, is stamped by the renderer when the game makes it.)
export function stampFixedRepeats(document = globalThis.document) {
  for (const template of document.querySelectorAll('template[data-stamp]')) {
    for (const name of template.dataset.stamp.split(/\s+/).filter(Boolean)) {
      const copy = template.content.cloneNode(true);
      for (const element of copy.querySelectorAll('[data-only]')) {
        if (!element.dataset.only.split(/\s+/).includes(name)) element.remove();
      }
      fillInstance(copy, name);
      template.before(copy);
    }
    template.remove();
  }
}

function round(value) {
  return Math.round(value * 1000) / 1000;
}
