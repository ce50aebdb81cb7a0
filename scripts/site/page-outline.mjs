// Reads the outline of our own page without a browser: every element with its tag, attributes,
// parent and the <template> it lies in. The page is well-formed markup we write (quoted
// attributes, closed elements), which is all this reads.
//
//   const { elements, byId } = readOutline(stampRepeats(html));
//   byId.get('top-panel/money-text').tag        // 'span'
//
// stampRepeats stamps the page's fixed repeats as the page does at its start (web/js/render.mjs,
// stampFixedRepeats): a <template data-stamp="manager optimizer insider"> becomes one copy per
// name where it stands, {n} replaced by the name, and an element marked data-only="insider" kept
// in that name's copy only.

const VoidTags = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr']);
const RawTextTags = new Set(['script', 'style', 'textarea', 'title']);
const Token = /<!--[\s\S]*?-->|<!doctype[^>]*>|<\/([a-zA-Z][\w-]*)\s*>|<([a-zA-Z][\w-]*)((?:\s+[^\s"'>/=]+(?:\s*=\s*(?:"[^"]*"|'[^']*'|[^\s"'=<>`]+))?)*)\s*\/?>/gi;
const Attribute = /([^\s"'>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;

function readAttributes(source) {
  const attributes = {};
  for (const [, name, double, single, bare] of source.matchAll(Attribute)) {
    attributes[name.toLowerCase()] = double ?? single ?? bare ?? '';
  }
  return attributes;
}

// elements in document order; each { tag, id, attributes, parent, template, start, openEnd,
// closeStart, end }: template is the id of the <template> whose content holds it, or null.
export function readOutline(html) {
  const elements = [];
  const open = [];
  Token.lastIndex = 0;
  for (let match; (match = Token.exec(html)) !== null;) {
    const [whole, closing, opening, attributeSource] = match;
    if (closing) {
      const tag = closing.toLowerCase();
      const at = open.findLastIndex((element) => element.tag === tag);
      if (at < 0) continue;
      for (const element of open.splice(at)) {
        element.closeStart = match.index;
        element.end = match.index + whole.length;
      }
      continue;
    }
    if (!opening) continue;
    const tag = opening.toLowerCase();
    const parent = open.at(-1) ?? null;
    const attributes = readAttributes(attributeSource);
    const template = parent ? (parent.tag === 'template' ? parent.id : parent.template) : null;
    const element = {
      tag, id: attributes.id ?? null, attributes, parent, template,
      start: match.index, openEnd: match.index + whole.length, closeStart: null, end: null,
    };
    elements.push(element);
    if (VoidTags.has(tag)) {
      element.closeStart = element.end = element.openEnd;
    } else if (RawTextTags.has(tag)) {
      const close = html.toLowerCase().indexOf(`</${tag}`, element.openEnd);
      const closeEnd = close < 0 ? html.length : html.indexOf('>', close) + 1;
      element.closeStart = close < 0 ? html.length : close;
      element.end = closeEnd;
      Token.lastIndex = closeEnd;
    } else {
      open.push(element);
    }
  }
  const byId = new Map();
  for (const element of elements) if (element.id !== null && !byId.has(element.id)) byId.set(element.id, element);
  return { elements, byId };
}

// Whether element lies inside ancestor (or is it).
export function isWithin(element, ancestor) {
  for (let e = element; e; e = e.parent) if (e === ancestor) return true;
  return false;
}

// One name's copy of a fixed repeat's content.
function copyFor(body, name) {
  const cuts = [];
  for (const element of readOutline(body).elements) {
    const only = element.attributes['data-only'];
    if (only === undefined || only.split(/\s+/).includes(name)) continue;
    if (cuts.some(([from, to]) => element.start >= from && element.end <= to)) continue;
    cuts.push([element.start, element.end]);
  }
  let copy = body;
  for (const [from, to] of cuts.reverse()) copy = copy.slice(0, from) + copy.slice(to);
  return copy.replaceAll('{n}', name);
}

export function stampRepeats(html) {
  const repeats = readOutline(html).elements
    .filter((element) => element.tag === 'template' && element.attributes['data-stamp'] !== undefined);
  let stamped = html;
  for (const repeat of repeats.reverse()) {
    const body = html.slice(repeat.openEnd, repeat.closeStart);
    const names = repeat.attributes['data-stamp'].split(/\s+/).filter(Boolean);
    stamped = stamped.slice(0, repeat.start) + names.map((name) => copyFor(body, name)).join('') + stamped.slice(repeat.end);
  }
  return stamped;
}
