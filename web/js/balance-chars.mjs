// The sheet sizes a long amount's type to its place by its length: each balance carries its
// text's length as --chars, kept up to date as the game writes it.
export function startBalanceChars(document) {
  const mark = (value) => value.style.setProperty('--chars', String(value.textContent.length));
  const watcher = new MutationObserver((mutations) => {
    for (const mutation of mutations) {
      const element = mutation.target.nodeType === 1 ? mutation.target : mutation.target.parentElement;
      const value = element?.closest?.('.balance__value');
      if (value) mark(value);
    }
  });
  for (const value of document.querySelectorAll('.balance__value')) {
    mark(value);
    watcher.observe(value, { childList: true, characterData: true, subtree: true });
  }
  return { stop() { watcher.disconnect(); } };
}
