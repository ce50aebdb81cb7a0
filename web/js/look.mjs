// What the page does for its own look and for keyboard and screen-reader players, apart from
// the game: the fixed labels in the player's language, focus kept inside an open dialog with
// the rest of the page inert, and aria-pressed on the tabs and screen buttons from the picture
// the game gives them. It reads the page and never writes game state.

import { bump } from './bump.mjs';

const dialogSelector = '[role="dialog"][aria-modal="true"]';
const pressedFaces = [
  ['.tab', '.tab__face', 'ui/tab-selected'],
  ['.nav-button', '.nav-button__face', 'ui/bottom-button-selected'],
];

// Fills every data-text (text) and data-label (aria-label) and data-alt (alt) from the string
// table, in the page and in its templates, so that stamped panels come out translated.
export function localisePage(texts, root = document) {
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
}

// A dialog counts as open when neither it nor any ancestor is hidden.
function isShown(element) {
  for (let e = element; e; e = e.parentElement) if (e.hidden) return false;
  return true;
}

function focusables(container) {
  return [...container.querySelectorAll('button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])')]
    .filter((e) => !e.disabled && isShown(e) && e.getClientRects().length > 0);
}

export function startPageBehaviour(document = globalThis.document) {
  const openDialogs = []; // in the order they opened; the last one has the focus
  const returnTo = new Map();

  function topDialog() {
    return openDialogs[openDialogs.length - 1] || null;
  }

  function refreshDialogs() {
    const shown = [...document.querySelectorAll(dialogSelector)].filter(isShown);
    let focusBack = null;
    for (const dialog of [...openDialogs]) {
      if (!shown.includes(dialog)) {
        openDialogs.splice(openDialogs.indexOf(dialog), 1);
        focusBack = returnTo.get(dialog) || focusBack;
        returnTo.delete(dialog);
      }
    }
    const opened = shown.filter((dialog) => !openDialogs.includes(dialog));
    for (const dialog of opened) {
      returnTo.set(dialog, focusBack || document.activeElement);
      focusBack = null;
      openDialogs.push(dialog);
    }
    // what may be reached changes first: an inert element cannot take the focus
    applyInert(topDialog());
    const top = topDialog();
    if (opened.includes(top)) {
      const list = focusables(top);
      // the dialog's own choice first (data-autofocus), else its first control but the close button
      const first = list.find((e) => e.hasAttribute('data-autofocus')) || list.find((e) => !e.classList.contains('dialog__close')) || list[0];
      (first || top).focus({ preventScroll: true });
    } else if (focusBack && !top && focusBack.isConnected && isShown(focusBack)) {
      focusBack.focus({ preventScroll: true });
    } else if (top && !top.contains(document.activeElement)) {
      (focusables(top)[0] || top).focus({ preventScroll: true });
    }
  }

  // Everything beside the open dialog's branch is out of reach for pointer, keyboard and
  // reader; only what this module made inert is given back.
  const madeInert = new Set();
  function applyInert(top) {
    const wanted = new Set();
    for (let node = top; node && node.parentElement && node !== document.body; node = node.parentElement) {
      for (const sibling of node.parentElement.children) {
        if (sibling !== node && sibling.tagName !== 'SCRIPT' && sibling.tagName !== 'TEMPLATE') wanted.add(sibling);
      }
    }
    for (const element of [...madeInert]) {
      if (!wanted.has(element)) {
        element.inert = false;
        madeInert.delete(element);
      }
    }
    for (const element of wanted) {
      if (!element.inert) {
        element.inert = true;
        madeInert.add(element);
      }
    }
  }

  function refreshPressed() {
    for (const [buttonSelector, faceSelector, selected] of pressedFaces) {
      for (const button of document.querySelectorAll(buttonSelector)) {
        const face = button.querySelector(faceSelector);
        if (!face) continue;
        const name = face.dataset.picture || (face.getAttribute('src') || '').replace(/^.*art\//, '').replace(/\.svg$/, '');
        button.setAttribute('aria-pressed', String(name === selected));
      }
    }
  }

  // Tab stays inside the open dialog.
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab') return;
    const top = topDialog();
    if (!top) return;
    const list = focusables(top);
    if (list.length === 0) {
      event.preventDefault();
      return;
    }
    const first = list[0];
    const last = list[list.length - 1];
    if (event.shiftKey && (document.activeElement === first || !top.contains(document.activeElement))) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && (document.activeElement === last || !top.contains(document.activeElement))) {
      event.preventDefault();
      first.focus();
    }
  });

  // A balance that grows jumps once; a shrinking one (a purchase) stays still.
  const lastAmount = new Map();
  const amountOf = (text) => {
    const match = /([\d.,]+)\s*([A-Z]{0,2})/.exec(text || '');
    if (!match) return null;
    const suffixes = ['', 'K', 'M', 'B', 'T'];
    let rank = suffixes.indexOf(match[2]);
    if (rank < 0) rank = 5 + (match[2].charCodeAt(0) - 65) * 26 + (match[2].charCodeAt(1) - 65);
    return [rank, parseFloat(match[1].replace(',', '.'))];
  };
  const grew = (before, after) => before && after && (after[0] > before[0] || (after[0] === before[0] && after[1] > before[1]));
  const balanceWatcher = new MutationObserver((mutations) => {
    for (const mutation of mutations) {
      const element = mutation.target.nodeType === 1 ? mutation.target : mutation.target.parentElement;
      const value = element?.closest?.('.balance__value');
      if (!value) continue;
      const now = amountOf(value.textContent);
      if (grew(lastAmount.get(value), now)) bump(value);
      lastAmount.set(value, now);
    }
  });
  for (const value of document.querySelectorAll('.balance__value')) {
    lastAmount.set(value, amountOf(value.textContent));
    balanceWatcher.observe(value, { childList: true, characterData: true, subtree: true });
  }

  // A pressed button that the game hides (a mine's open button once the mine is open) would drop
  // the keyboard's place to the top of the page; it moves to the first control of the same panel.
  let lastFocused = null;
  document.addEventListener('focusin', (event) => { lastFocused = event.target; });
  function keepFocusPlace() {
    const active = document.activeElement;
    const lost = active && active !== document.body ? active : lastFocused;
    if (!lost || !lost.isConnected || isShown(lost)) return;
    if (active && active !== document.body && active !== lost) return;
    const panel = lost.closest('article, section, [role="dialog"]');
    const next = panel && focusables(panel)[0];
    if (next) next.focus({ preventScroll: true });
  }

  // A tap on a mine throws a few coins out of it (nothing when motion is to be reduced). The
  // click is the game's; this only adds the look, after it.
  const reduced = globalThis.matchMedia?.('(prefers-reduced-motion: reduce)');
  document.addEventListener('click', (event) => {
    const tap = event.target.closest?.('.mine__tap');
    if (!tap || tap.disabled || reduced?.matches) return;
    for (let i = 0; i < 5; i++) {
      const coin = document.createElement('img');
      coin.className = 'coin-pop';
      coin.src = 'art/currency/money.svg';
      coin.alt = '';
      coin.setAttribute('aria-hidden', 'true');
      const angle = (-150 + i * 30 + (i % 2) * 8) * (Math.PI / 180);
      coin.style.setProperty('--dx', `${Math.round(Math.cos(angle) * 46)}px`);
      coin.style.setProperty('--dy', `${Math.round(Math.sin(angle) * 46)}px`);
      coin.style.animationDelay = `${i * 25}ms`;
      coin.addEventListener('animationend', () => coin.remove(), { once: true });
      tap.append(coin);
    }
  });

  let scheduled = false;
  const observer = new MutationObserver(() => {
    if (scheduled) return;
    scheduled = true;
    queueMicrotask(() => {
      scheduled = false;
      refreshDialogs();
      refreshPressed();
      keepFocusPlace();
    });
  });
  // Shown and hidden anywhere, pictures swapped anywhere; elements added only where overlays
  // come (the page's own children): texts changing every frame inside the game do not wake it.
  observer.observe(document.body, { subtree: true, attributes: true, attributeFilter: ['hidden', 'src', 'data-picture'] });
  // (a second observe on the same node would replace the first one's options)
  const overlays = new MutationObserver(() => { refreshDialogs(); refreshPressed(); });
  overlays.observe(document.body, { childList: true });
  refreshDialogs();
  refreshPressed();
  return { refresh() { refreshDialogs(); refreshPressed(); }, stop() { observer.disconnect(); overlays.disconnect(); } };
}

if (typeof document !== 'undefined') {
  startPageBehaviour(document);
}
