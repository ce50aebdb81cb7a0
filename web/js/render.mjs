// The page side of the renderer: applies the widget tree's changes of one frame to the elements
// of index.html. It knows the page's conventions (see the comment at the top of index.html and
// style.css) and nothing of the game; how the batch crosses from wasm is the caller's business.
//
//   const renderer = createRenderer({ document, press: (id) => game.press(id), fail });
//   renderer.apply([
//     { kind: 'created', serial: 7, creation: { kind: 'Button', id: 'mine-12/level-button',
//       parent: 6, template: 'mine', instance: '12', name: 'level-button' } },
//     { kind: 'changed', serial: 7, property: 'Enabled', value: false },
//   ]);
//
// Values: booleans, numbers, strings; a colour is [r, g, b, a] on a 0-1 scale, a vector
// [x, y, z], a texture rectangle [x, y, width, height]. Property names are WidgetProperty's.

const SpriteTag = /<sprite name="([^"<>]+)">/g;

export function createRenderer({ document = globalThis.document, press, fail, sprites = null, pictureBase = 'art/' }) {
  const bound = new Map(); // serial -> { element, id, kind, enabled, interactable, text, stamped }

  function missing(message) {
    fail(message);
    return null;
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
      for (const element of clone.querySelectorAll('*')) {
        for (const attribute of [...element.attributes]) {
          if (attribute.value.includes('{n}')) element.setAttribute(attribute.name, attribute.value.replaceAll('{n}', instance));
        }
      }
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
        press(creation.id);
      });
    }
  }

  function setText(entry, text) {
    if (entry.text === text) return;
    const first = entry.text === null;
    entry.text = text;
    const { element } = entry;
    // a text the sheet marks with .bumps (a mine's level) jumps once when it changes
    if (!first && element.classList.contains('bumps')) {
      element.classList.remove('bump');
      void element.offsetWidth; // restarts the animation
      element.classList.add('bump');
    }
    if (!text.includes('<sprite')) {
      element.textContent = text;
      return;
    }
    // the one markup a text knows: a picture by name, when the page has that picture
    const parts = [];
    let last = 0;
    for (const match of text.matchAll(SpriteTag)) {
      const name = match[1];
      if (sprites && !sprites.has(name)) continue; // unknown: stays as literal text
      parts.push(document.createTextNode(text.slice(last, match.index)));
      const picture = document.createElement('img');
      picture.className = 'sprite';
      picture.src = `${pictureBase}sprite/${name}.svg`;
      picture.alt = spriteAlt(name);
      parts.push(picture);
      last = match.index + match[0].length;
    }
    parts.push(document.createTextNode(text.slice(last)));
    element.replaceChildren(...parts);
  }

  function change(entry, property, value) {
    const { element } = entry;
    switch (property) {
      case 'Active':
        element.hidden = !value;
        break;
      case 'Enabled':
        entry.enabled = value;
        if ('disabled' in element) element.disabled = !(entry.enabled && entry.interactable);
        break;
      case 'Interactable':
        entry.interactable = value;
        if ('disabled' in element) element.disabled = !(entry.enabled && entry.interactable);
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
        element.dataset.picture = value;
        if (element.tagName === 'IMG') {
          if (value) element.src = `${pictureBase}${value}.svg`;
        } else {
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
      for (const record of records) {
        if (record.kind === 'created') {
          create(record.serial, record.creation);
        } else if (record.kind === 'changed') {
          const entry = bound.get(record.serial);
          if (entry) change(entry, record.property, record.value);
        } else if (record.kind === 'destroyed') {
          const entry = bound.get(record.serial);
          bound.delete(record.serial);
          if (entry?.stamped) entry.element.remove();
        }
      }
    },
    // The element bound to a widget id, for tests.
    elementOf(id) {
      for (const entry of bound.values()) if (entry.id === id) return entry.element;
      return null;
    },
  };
}

function spriteAlt(name) {
  if (name === 'CurrencyIcon') return '$';
  if (name === 'GoldIcon') return 'gold';
  if (name === 'InvestorIcon') return 'investors';
  return '';
}

function round(value) {
  return Math.round(value * 1000) / 1000;
}
