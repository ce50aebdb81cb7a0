// A pressed button that the game hides (a mine's open button once the mine is open) would drop
// the keyboard's place to the top of the page; it moves to the first control of the same panel.
import { focusables, isShown } from './shown.mjs';

export function startFocusPlace(document) {
  let lastFocused = null;
  document.addEventListener('focusin', (event) => { lastFocused = event.target; });
  // Called after the page changed.
  return function keep() {
    const active = document.activeElement;
    const lost = active && active !== document.body ? active : lastFocused;
    if (!lost || !lost.isConnected || isShown(lost)) return;
    if (active && active !== document.body && active !== lost) return;
    const panel = lost.closest('article, section, dialog');
    const next = panel && focusables(panel)[0];
    if (next) next.focus({ preventScroll: true });
  };
}
