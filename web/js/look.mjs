// What the page does for its own look and for keyboard and screen-reader players, apart from
// the game: the fixed labels in the player's language, every dialog the game or the page shows
// opened as the platform's modal dialog (focus kept inside, the rest of the page out of reach),
// one at a time for those that open by themselves, and the back key on the top dialog. It never
// writes game state: a dialog goes only when the game or the page hides it. (Which tab is chosen
// and which balance grew the game itself says, through its widgets.)

// Fills every data-text (text) and data-label (aria-label) and data-alt (alt) from the string
// table, in the page and in its templates, so that stamped panels come out translated.
let pageTexts = null;
let behaviour = null; // the page's one, started below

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
  // names built from texts and pictures follow the language
  behaviour?.refresh();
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
  const openDialogs = []; // opened as modal, in order: the last one is on top
  const waiting = []; // shown, but waiting until no other dialog is open
  const returnTo = new Map();
  let onCancel = () => {};
  const watched = new WeakSet();

  function topDialog() {
    return openDialogs[openDialogs.length - 1] || null;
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
      queueMicrotask(refreshDialogs);
    });
  }

  function refreshDialogs() {
    const shown = [...document.querySelectorAll('dialog')].filter(isShown);
    let focusBack = null;
    for (const dialog of [...openDialogs]) {
      if (!shown.includes(dialog)) {
        openDialogs.splice(openDialogs.indexOf(dialog), 1);
        if (dialog.open) dialog.close();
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
    if (focusBack && !top && focusBack.isConnected && isShown(focusBack)) {
      focusBack.focus({ preventScroll: true });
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

  // What a reader hears of a picture the game swaps: the currency of a price, and whether a
  // mine's staff member is hired (the default picture stands for nobody yet).
  const say = (key, fallback) => (pageTexts ? pageTexts.get(key, fallback) : fallback);
  function refreshNames() {
    for (const icon of document.querySelectorAll('img[data-currency-name]')) {
      const gold = /currency\/gold/.test(icon.dataset.picture || icon.getAttribute('src') || '');
      icon.alt = gold ? say('page_gold_name_key', 'Gold') : say('page_money_name_key', 'Money');
    }
    for (const button of document.querySelectorAll('.staff-button')) {
      const face = button.querySelector('img');
      if (!face || !button.dataset.label) continue;
      const hired = !/default-/.test(face.dataset.picture || face.getAttribute('src') || '');
      const name = say(button.dataset.label, button.dataset.label);
      button.setAttribute('aria-label', `${name}: ${hired ? say('page_hired_key', 'Hired') : say('page_not_hired_key', 'Not hired yet')}`);
    }
    // An opening or an unlock the game shows as out of reach (its "off" picture) says so.
    for (const button of document.querySelectorAll('button[data-price]')) {
      const face = button.querySelector('.pill__face');
      const off = /(open-disabled|unlock-button-off)/.test(face?.dataset.picture || face?.getAttribute('src') || '');
      if (off) button.setAttribute('aria-describedby', 'page-unaffordable');
      else button.removeAttribute('aria-describedby');
    }
  }

  function refreshPressed() {
    refreshNames();
  }

  // The sheet sizes a long amount's type to its place by its length.
  const balanceWatcher = new MutationObserver((mutations) => {
    for (const mutation of mutations) {
      const element = mutation.target.nodeType === 1 ? mutation.target : mutation.target.parentElement;
      const value = element?.closest?.('.balance__value');
      if (value) value.style.setProperty('--chars', String(value.textContent.length));
    }
  });
  for (const value of document.querySelectorAll('.balance__value')) {
    value.style.setProperty('--chars', String(value.textContent.length));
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
    const panel = lost.closest('article, section, dialog');
    const next = panel && focusables(panel)[0];
    if (next) next.focus({ preventScroll: true });
  }

  // A tap on a mine throws a few coins out of it (nothing when motion is to be reduced). The
  // click is the game's; this only adds the look, after it.
  const reduced = globalThis.matchMedia?.('(prefers-reduced-motion: reduce)');
  document.addEventListener('click', (event) => {
    const tap = event.target.closest?.('.mine__tap');
    if (!tap || tap.disabled || tap.getAttribute('aria-disabled') === 'true' || reduced?.matches) return;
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
  return {
    refresh() { refreshDialogs(); refreshPressed(); },
    back,
    onCancel(handler) { onCancel = handler; },
    stop() { observer.disconnect(); overlays.disconnect(); },
  };
}

if (typeof document !== 'undefined') behaviour = startPageBehaviour(document);

// For the app's back key: true when an open dialog took it.
export function backOnTopDialog() {
  return behaviour ? behaviour.back() : false;
}

// A close request the browser sent to the top dialog (a phone's back gesture) goes to `handler`.
export function onDialogCancel(handler) {
  behaviour?.onCancel(handler);
}
