// The saves dialogs put together: the dialog itself (export, import, whether the browser keeps
// the data), the backups, the preview before a replacement and the reminder, which of them is
// open, and the back key on them. Each part lives in its own module.
import { createDataKept } from './data-kept.mjs';
import { createSaveBackups } from './save-backups.mjs';
import { createSaveExport } from './save-export.mjs';
import { createSaveImport } from './save-import.mjs';
import { createSavePreview } from './save-preview.mjs';
import { startSaveReminder } from './save-reminder.mjs';

export { createSavesHost } from './save-host.mjs';

export function startSaves({ module, host, texts, stop, persisted, document = globalThis.document,
  window = globalThis.window, navigator = globalThis.navigator,
  localStorage = globalThis.localStorage, reload = () => window.location.reload(),
  now = () => Date.now() }) {
  const byId = (id) => document.getElementById(id);
  const say = (key, fallback) => texts.get(key, fallback);
  const dialogs = ['saves-reminder', 'saves-preview', 'saves-backups', 'saves-dialog'];
  const open = (id) => { byId(id).hidden = false; };
  const close = (id) => { byId(id).hidden = true; };
  const topOpen = () => dialogs.find((id) => !byId(id).hidden) || null;

  const kept = createDataKept({ byId, say, window, navigator });
  const saveExport = createSaveExport({ module, host, byId, say, document, window, navigator, now });
  const preview = createSavePreview({ module, host, byId, say, texts, stop, document, reload, open, close });
  const saveImport = createSaveImport({ module, host, byId, preview });
  createSaveBackups({ module, host, byId, say, texts, document, preview, open });

  const openSaves = () => {
    saveExport.clear();
    saveImport.clear();
    kept.refresh();
    open('saves-dialog');
  };
  byId('saves-open').addEventListener('click', openSaves);
  byId('saves-close').addEventListener('click', () => close('saves-dialog'));
  byId('saves-backups-close').addEventListener('click', () => close('saves-backups'));
  const reminder = startSaveReminder({ document, window, localStorage, now, atRisk: kept.refresh,
    open, close, openSaves, persisted });

  // The back key (Escape, the browser's back) closes these dialogs first; true when it did.
  function back() {
    const top = topOpen();
    if (!top) return false;
    if (top === 'saves-preview') {
      if (preview.cancellable()) preview.cancel();
    } else {
      close(top);
    }
    return true;
  }

  return { back, stop: reminder.stop };
}
