// What the page does for its own look and for keyboard and screen-reader players, apart from
// the game, started once on the page: the dialogs, what readers hear of swapped pictures, the
// balances' length for the sheet, the keyboard's place, the coins of a tapped mine. The page's
// changes wake them through one observer. (Which tab is chosen and which balance grew the game
// itself says, through its widgets.)
import { startBalanceChars } from './balance-chars.mjs';
import { startCoinPop } from './coin-pop.mjs';
import { startDialogs } from './dialogs.mjs';
import { startFocusPlace } from './focus-place.mjs';
import { onLocalised } from './localise.mjs';
import { refreshReaderNames } from './reader-names.mjs';

export function startPageBehaviour(document = globalThis.document) {
  const dialogs = startDialogs(document);
  const refresh = () => { dialogs.refresh(); refreshReaderNames(document); };
  const balances = startBalanceChars(document);
  const keepFocusPlace = startFocusPlace(document);
  startCoinPop(document);

  let scheduled = false;
  const observer = new MutationObserver(() => {
    if (scheduled) return;
    scheduled = true;
    queueMicrotask(() => {
      scheduled = false;
      refresh();
      keepFocusPlace();
    });
  });
  // Shown and hidden anywhere, pictures swapped anywhere; elements added only where overlays
  // come (the page's own children): texts changing every frame inside the game do not wake it.
  observer.observe(document.body, { subtree: true, attributes: true, attributeFilter: ['hidden', 'src', 'data-picture'] });
  // (a second observe on the same node would replace the first one's options)
  const overlays = new MutationObserver(refresh);
  overlays.observe(document.body, { childList: true });
  refresh();
  return {
    refresh,
    back: dialogs.back,
    onCancel: dialogs.onCancel,
    stop() { observer.disconnect(); overlays.disconnect(); balances.stop(); },
  };
}

const behaviour = typeof document !== 'undefined' ? startPageBehaviour(document) : null;
// Names built from texts follow the language.
onLocalised(() => behaviour?.refresh());

// For the app's back key: true when an open dialog took it.
export function backOnTopDialog() {
  return behaviour ? behaviour.back() : false;
}

// A close request the browser sent to the top dialog (a phone's back gesture) goes to `handler`.
export function onDialogCancel(handler) {
  behaviour?.onCancel(handler);
}
