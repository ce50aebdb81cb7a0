// The page's fixed labels in the player's language: every data-text (text), data-label
// (aria-label) and data-alt (alt) filled from the string table, in the page and in its templates,
// so that stamped panels come out translated.
let pageTexts = null;
const listeners = [];

export function localisePage(texts, root = document) {
  pageTexts = texts;
  const roots = [root, ...[...root.querySelectorAll('template')].map((t) => t.content)];
  for (const scope of roots) {
    for (const element of scope.querySelectorAll('[data-text]')) {
      element.textContent = texts.get(element.dataset.text, element.textContent);
    }
    for (const element of scope.querySelectorAll('[data-label]')) {
      element.setAttribute('aria-label', texts.get(element.dataset.label, element.getAttribute('aria-label') || ''));
    }
    for (const element of scope.querySelectorAll('[data-alt]')) {
      element.setAttribute('alt', texts.get(element.dataset.alt, element.getAttribute('alt') || ''));
    }
  }
  for (const listener of listeners) listener();
}

// A text of the page's table once it is known, else the fallback.
export function pageText(key, fallback) {
  return pageTexts ? pageTexts.get(key, fallback) : fallback;
}

// Called after every localisePage: names built from texts follow the language.
export function onLocalised(listener) {
  listeners.push(listener);
}
