// The saves dialogs: the whole game exported as a save text (copied, downloaded as a file, or
// handed to the phone's share sheet where the browser shares files),
// a pasted or chosen text checked by the game and previewed before it replaces anything, the
// rolling backups with the same preview, whether the browser keeps the game's data, and a
// reminder for a player back after days away while it might not. The game does the saves
// themselves (tycoon_saves_* calls, one JSON answer each); this module only shows them, always
// as text.

const DayMs = 24 * 60 * 60 * 1000;
export const ReminderAfterMs = 5 * DayMs;
export const LastSeenKey = 'tycoon-page/last-seen';

// Hands a text to the game and takes its one answer back, over Module.host.saves.
export function createSavesHost() {
  let input = '';
  let answer = null;
  return {
    input: () => input,
    answer: (json) => { answer = JSON.parse(json); },
    ask(module, call, text = '') {
      input = text;
      answer = null;
      try {
        module[`_tycoon_saves_${call}`]();
      } finally {
        input = '';
      }
      return answer || { ok: false, message: 'The game gave no answer.' };
    },
  };
}

// "2026-12-24 06:50:00Z" in the player's own words and time zone.
export function shownTime(exportedAt, locale) {
  const when = new Date(String(exportedAt).replace(' ', 'T'));
  if (Number.isNaN(when.getTime())) return String(exportedAt);
  try {
    return when.toLocaleString(locale, { dateStyle: 'medium', timeStyle: 'short' });
  } catch {
    return when.toLocaleString();
  }
}

// A file name for a download: the game and the time, nothing a file system minds.
export function fileNameOf(exportedAt) {
  return `idle-tycoon-save-${String(exportedAt).replace(/[^0-9]/g, '').slice(0, 12)}.txt`;
}

export function startSaves({ module, host, texts, stop, persisted, document = globalThis.document,
  window = globalThis.window, navigator = globalThis.navigator,
  localStorage = globalThis.localStorage, reload = () => window.location.reload(),
  now = () => Date.now() }) {
  const byId = (id) => document.getElementById(id);
  const say = (key, fallback) => texts.get(key, fallback);
  const maxText = module._tycoon_saves_max_text();
  const dialogs = ['saves-reminder', 'saves-preview', 'saves-backups', 'saves-dialog'];
  let pending = null; // what the preview would put in place: { text } or { backup }

  const open = (id) => { byId(id).hidden = false; };
  const close = (id) => { byId(id).hidden = true; };
  const topOpen = () => dialogs.find((id) => !byId(id).hidden) || null;

  // --- whether the browser keeps the game's data ---
  const installed = () => Boolean(window.matchMedia?.('(display-mode: standalone)').matches
    || navigator.standalone === true);
  let kept = false;
  async function refreshStorage() {
    try {
      kept = Boolean(await (navigator.storage?.persisted?.() ?? false));
    } catch {
      kept = false;
    }
    const atRisk = !kept && !installed();
    byId('saves-risk').hidden = !atRisk;
    byId('saves-storage').textContent = kept
      ? say('page_saves_storage_kept_key', 'This browser keeps the game\'s data: it does not delete it on its own.')
      : installed()
        ? say('page_saves_storage_installed_key', 'The game is installed: its data stays with the app.')
        : say('page_saves_storage_risk_key', 'This browser may delete the game\'s data on its own, after some days without a visit or when space runs short. Keep a copy of your save.');
    byId('saves-storage').dataset.risk = String(atRisk);
    return atRisk;
  }

  // --- export ---
  function exported() {
    const answer = host.ask(module, 'export');
    if (!answer.ok) byId('saves-export-status').textContent = answer.message;
    return answer.ok ? answer.text : null;
  }
  function exportedAtOf(text) {
    const match = /exported:\s*([0-9-]+ [0-9:]+Z)/.exec(text);
    return match ? match[1] : new Date(now()).toISOString();
  }
  async function copy() {
    const text = exported();
    if (text === null) return;
    byId('saves-export-shown').hidden = true;
    try {
      await navigator.clipboard.writeText(text);
      byId('saves-export-status').textContent = say('page_saves_copied_key', 'Copied. Paste it wherever you keep it.');
    } catch {
      // No clipboard here (an old browser, a refused permission): the text to copy by hand.
      byId('saves-export-status').textContent = '';
      const area = byId('saves-export-text');
      area.value = text;
      byId('saves-export-shown').hidden = false;
      area.focus();
      area.select();
    }
  }
  function download() {
    const text = exported();
    if (text === null) return;
    const name = fileNameOf(exportedAtOf(text));
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    window.setTimeout(() => URL.revokeObjectURL(url), 10000);
    byId('saves-export-status').textContent = `${say('page_saves_downloaded_key', 'Downloaded as')} ${name}`;
  }

  // The phone's share sheet for the save file, where the browser can share files.
  const shareFile = (text) => new File([text], fileNameOf(exportedAtOf(text)), { type: 'text/plain' });
  const canShareFiles = () => {
    try {
      return typeof navigator.share === 'function' && typeof navigator.canShare === 'function' &&
        navigator.canShare({ files: [new File([''], 'save.txt', { type: 'text/plain' })] });
    } catch {
      return false;
    }
  };
  async function share() {
    const text = exported();
    if (text === null) return;
    const status = byId('saves-export-status');
    try {
      await navigator.share({ files: [shareFile(text)], title: say('page_saves_title_key', 'Save and backups') });
      status.textContent = say('page_saves_shared_key', 'Shared.');
    } catch (error) {
      // The player closing the sheet is no failure.
      status.textContent = error?.name === 'AbortError'
        ? ''
        : say('page_saves_share_failed_key', 'Sharing did not work here. Copy or download your save instead.');
    }
  }

  // --- preview and replacement ---
  function showPreview(answer, what, messageId) {
    if (!answer.ok) {
      byId(messageId).textContent = answer.message;
      return;
    }
    byId(messageId).textContent = '';
    const p = answer.preview;
    byId('saves-preview-money').textContent = p.money;
    byId('saves-preview-gold').textContent = p.gold;
    byId('saves-preview-investors').textContent = p.investors;
    byId('saves-preview-mines').textContent = `${p.minesOpen} ${say('page_saves_mines_of_key', 'of')} ${p.mines}`;
    byId('saves-preview-time').textContent = shownTime(p.exportedAt, texts.locale);
    byId('saves-preview-message').textContent = '';
    byId('saves-preview-confirm').hidden = false;
    byId('saves-preview-cancel').hidden = false;
    byId('saves-preview-reload').hidden = true;
    pending = what;
    open('saves-preview');
  }
  function checkText(text) {
    // Far more than a save can be is refused by the game as too long without copying it all.
    const sample = text.length > maxText ? text.slice(0, maxText + 1) : text;
    showPreview(host.ask(module, 'check', sample), { text: sample }, 'saves-import-message');
  }
  async function checkFile(file) {
    const text = await file.slice(0, maxText + 1).text();
    checkText(text);
  }
  function confirm() {
    if (!pending) return;
    const answer = pending.backup !== undefined
      ? host.ask(module, 'restore', pending.backup)
      : host.ask(module, 'import', pending.text);
    pending = null;
    if (answer.ok) {
      // The game has stopped and its save is replaced: it starts again on the new one.
      stop();
      document.body.dataset.state = 'replaced';
      reload();
      return;
    }
    byId('saves-preview-message').textContent = answer.message;
    byId('saves-preview-confirm').hidden = true;
    if (answer.stopped) {
      stop();
      byId('saves-preview-cancel').hidden = true;
      byId('saves-preview-reload').hidden = false;
    }
  }

  // --- backups ---
  function showBackups() {
    const list = byId('saves-backups-list');
    list.replaceChildren();
    const answer = host.ask(module, 'list');
    const backups = answer.ok ? answer.backups : [];
    byId('saves-backups-empty').hidden = backups.length > 0;
    for (const backup of backups) {
      const item = document.createElement('li');
      item.className = 'saves__backup';
      item.dataset.backup = backup.name;
      const label = document.createElement('p');
      label.className = 'saves__backup-label';
      const kind = document.createElement('span');
      kind.className = 'saves__backup-kind';
      kind.textContent = backup.kind === 'kept'
        ? say('page_saves_backup_kept_key', 'Before a replacement')
        : backup.kind === 'purchase'
          ? say('page_saves_backup_purchase_key', 'Before investors')
          : say('page_saves_backup_auto_key', 'Automatic');
      label.append(kind);
      if (backup.preview) {
        const when = document.createElement('span');
        when.className = 'saves__backup-time';
        when.textContent = shownTime(backup.preview.exportedAt, texts.locale);
        const what = document.createElement('span');
        what.textContent = `${say('page_money_name_key', 'Money')} ${backup.preview.money} · `
          + `${say('page_investors_name_key', 'Investors')} ${backup.preview.investors}`;
        label.append(when, what);
        const restore = document.createElement('button');
        restore.type = 'button';
        restore.className = 'big-button saves__restore';
        restore.textContent = say('page_saves_restore_key', 'Restore');
        restore.addEventListener('click', () => {
          showPreview(host.ask(module, 'check_backup', backup.name), { backup: backup.name },
            'saves-preview-message');
        });
        item.append(label, restore);
      } else {
        item.classList.add('saves__backup--damaged');
        const damaged = document.createElement('span');
        damaged.className = 'saves__backup-damaged';
        damaged.textContent = say('page_saves_backup_damaged_key', 'Damaged: it cannot be restored.');
        label.append(damaged);
        item.append(label);
      }
      list.append(item);
    }
    open('saves-backups');
  }

  // --- the reminder for a player back after days away ---
  function rememberSeen() {
    try {
      localStorage.setItem(LastSeenKey, String(now()));
    } catch {
      // A full storage: the game's own notice says so.
    }
  }
  async function remindIfAway() {
    const last = Number(localStorage.getItem(LastSeenKey));
    rememberSeen();
    const away = last && now() - last > ReminderAfterMs;
    const remind = away && await refreshStorage();
    if (remind) open('saves-reminder');
    document.body.dataset.reminder = remind ? 'shown' : 'none';
  }

  const openSaves = () => {
    byId('saves-export-status').textContent = '';
    byId('saves-import-message').textContent = '';
    refreshStorage();
    open('saves-dialog');
  };
  byId('saves-open').addEventListener('click', openSaves);
  byId('saves-close').addEventListener('click', () => close('saves-dialog'));
  byId('saves-copy').addEventListener('click', copy);
  byId('saves-download').addEventListener('click', download);
  byId('saves-share').hidden = !canShareFiles();
  byId('saves-share').addEventListener('click', share);
  byId('saves-check').addEventListener('click', () => checkText(byId('saves-paste').value));
  byId('saves-file').addEventListener('change', (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) checkFile(file);
  });
  byId('saves-backups-open').addEventListener('click', showBackups);
  byId('saves-backups-close').addEventListener('click', () => close('saves-backups'));
  byId('saves-preview-cancel').addEventListener('click', () => { pending = null; close('saves-preview'); });
  byId('saves-preview-confirm').addEventListener('click', confirm);
  byId('saves-preview-reload').addEventListener('click', () => reload());
  byId('saves-reminder-later').addEventListener('click', () => close('saves-reminder'));
  byId('saves-reminder-export').addEventListener('click', () => { close('saves-reminder'); openSaves(); });

  // The back key (Escape, the browser's back) closes these dialogs first; true when it did.
  function back() {
    const top = topOpen();
    if (!top) return false;
    // A preview whose game has stopped waits for its Reload.
    if (top !== 'saves-preview' || !byId('saves-preview-cancel').hidden) {
      if (top === 'saves-preview') pending = null;
      close(top);
    }
    return true;
  }

  Promise.resolve(persisted).catch(() => false).then(() => refreshStorage()).then(() => remindIfAway());
  const seen = window.setInterval(rememberSeen, 60 * 1000);
  const visibility = () => {
    if (document.visibilityState === 'hidden') rememberSeen();
    else remindIfAway();
  };
  document.addEventListener('visibilitychange', visibility);
  return {
    back,
    stop() {
      window.clearInterval(seen);
      document.removeEventListener('visibilitychange', visibility);
    },
  };
}
