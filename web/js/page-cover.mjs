// A page loaded again to play on (a save replaced, a game brought back from another tab) stays
// under its loading cover until the game's first frame has been drawn, so that the page as the
// HTML has it, untranslated and without the game's values, is never seen. index.html's first
// script puts the cover on before the first paint, when it finds the tabs' take-over flag
// (tabs.mjs) that every such reload sets; the page that goes puts it on as it stops.

export function coverPage(document = globalThis.document) {
  document.documentElement.dataset.starting = 'again';
}

export function uncoverPage(document = globalThis.document) {
  delete document.documentElement.dataset.starting;
}
