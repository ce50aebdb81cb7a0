// Every dialog the game or the page shows, opened as the platform's modal dialog (focus kept
// inside, the rest of the page out of reach), one at a time for those that open by themselves,
// and the back key on the top one. It never writes game state: a dialog goes only when the game
// or the page hides it.
import { focusables, isShown, takesFocus } from './shown.mjs';

export function startDialogs(document) {
  const openDialogs = []; // opened as modal, in order: the last one is on top
  const waiting = []; // shown, but waiting until no other dialog is open
  const returnTo = new Map();
  let onCancel = () => {};
  const watched = new WeakSet();

  function topDialog() {
    return openDialogs[openDialogs.length - 1] || null;
  }

  // Where a keyboard player goes once a dialog that no press opened has closed (the consent, the
  // offline income at a start): to the control a tutorial arrow points at, else to the screen's
  // main action, the first one of its mines it can reach (open, run a cycle, level up), else to
  // the screen's first control.
  function nextPlace() {
    for (const arrow of document.querySelectorAll('[data-points]')) {
      const target = isShown(arrow) && document.getElementById(arrow.dataset.points);
      if (target && takesFocus(target)) return target;
    }
    const screen = [...document.querySelectorAll('main .screen')].find(isShown);
    if (!screen) return null;
    return [...screen.querySelectorAll('[data-main]')].find(takesFocus) || focusables(screen)[0] || null;
  }

  function open(dialog, focusBack) {
    returnTo.set(dialog, focusBack || document.activeElement);
    if (!dialog.open) dialog.showModal();
    openDialogs.push(dialog);
    const list = focusables(dialog);
    // the dialog's own choice first (data-autofocus), else its first control but the close button
    const first = list.find((e) => e.hasAttribute('data-autofocus')) || list.find((e) => !e.classList.contains('dialog__close')) || list[0];
    (first || dialog).focus({ preventScroll: true });
  }

  function watch(dialog) {
    if (watched.has(dialog)) return;
    watched.add(dialog);
    // A close request (Escape, a phone's back gesture) is the back key: the game decides.
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      onCancel();
    });
    // The browser may still close a dialog on its own; while the game shows it, it comes back.
    dialog.addEventListener('close', () => {
      if (!openDialogs.includes(dialog)) return;
      openDialogs.splice(openDialogs.indexOf(dialog), 1);
      queueMicrotask(refresh);
    });
  }

  function refresh() {
    const shown = [...document.querySelectorAll('dialog')].filter(isShown);
    let focusBack = null;
    const backs = []; // where each dialog closed now was opened from, the top one first
    for (const dialog of [...openDialogs]) {
      if (!shown.includes(dialog)) {
        openDialogs.splice(openDialogs.indexOf(dialog), 1);
        if (dialog.open) dialog.close();
        backs.unshift(returnTo.get(dialog) || document.body);
        focusBack = returnTo.get(dialog) || focusBack;
        returnTo.delete(dialog);
      }
    }
    for (const dialog of [...waiting]) {
      if (!shown.includes(dialog)) waiting.splice(waiting.indexOf(dialog), 1);
    }
    // A dialog that opens by itself (data-waits: consent, offline income, the save reminder) waits
    // until no other is open, the lowest number first; any other opens on top at once, since only
    // a press in the top dialog can have opened it.
    let opened = false;
    for (const dialog of shown) {
      if (openDialogs.includes(dialog) || waiting.includes(dialog)) continue;
      watch(dialog);
      if (dialog.hasAttribute('data-waits')) {
        waiting.push(dialog);
      } else {
        open(dialog, focusBack);
        focusBack = null;
        opened = true;
      }
    }
    waiting.sort((a, b) => Number(a.dataset.waits) - Number(b.dataset.waits));
    // One that came first but ranks after (the save reminder before the offline income) steps
    // back behind it while nothing else is open over it.
    const alone = openDialogs.length === 1 ? openDialogs[0] : null;
    if (alone && alone.hasAttribute('data-waits') && waiting.length > 0
        && Number(waiting[0].dataset.waits) < Number(alone.dataset.waits)) {
      openDialogs.length = 0;
      alone.close();
      waiting.push(alone);
      focusBack = returnTo.get(alone) || focusBack;
      waiting.sort((a, b) => Number(a.dataset.waits) - Number(b.dataset.waits));
    }
    if (openDialogs.length === 0 && waiting.length > 0) {
      open(waiting.shift(), focusBack);
      focusBack = null;
      opened = true;
    }
    const top = topDialog();
    if (opened) return;
    if (backs.length > 0 && !top) {
      // Back to the control that opened them, the top one's first while it is still there (it
      // may lie in a dialog that closed with it). When none did, on to the next place; when the
      // one that did is gone, focus-place.mjs finds its panel's next control.
      const pressed = backs.filter((e) => e !== document.body);
      const back = pressed.find((e) => e.isConnected && isShown(e));
      (back || (pressed.length === 0 ? nextPlace() : null))?.focus({ preventScroll: true });
    } else if (top && !top.contains(document.activeElement)) {
      (focusables(top)[0] || top).focus({ preventScroll: true });
    }
  }

  // The back key on an open dialog presses its way to close (its close, OK or No button,
  // marked data-back); a dialog without one stays. True when a dialog was open.
  function back() {
    const top = topDialog();
    if (!top) return waiting.length > 0;
    const button = [...top.querySelectorAll('[data-back]')]
      .find((e) => isShown(e) && !e.disabled && e.getAttribute('aria-disabled') !== 'true' && e.getClientRects().length > 0);
    button?.click();
    return true;
  }

  // Escape is the back key, heard on its release by the app: its press must not also close the
  // top dialog by itself.
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && topDialog()) event.preventDefault();
  }, true);

  return {
    refresh,
    back,
    onCancel(handler) { onCancel = handler; },
  };
}
