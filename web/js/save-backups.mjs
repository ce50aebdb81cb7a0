// The rolling backups the game keeps, listed with their kind, time and amounts; a sound one is
// restored through the same preview as an imported save, a damaged one only says so.
import { shownTime } from './save-time.mjs';

export function createSaveBackups({ module, host, byId, say, texts, document, preview, open }) {
  function kindName(kind) {
    if (kind === 'kept') return say('page_saves_backup_kept_key', 'Before a replacement');
    if (kind === 'purchase') return say('page_saves_backup_purchase_key', 'Before investors');
    return say('page_saves_backup_auto_key', 'Automatic');
  }

  function itemOf(backup) {
    const item = document.createElement('li');
    item.className = 'saves__backup';
    item.dataset.backup = backup.name;
    const label = document.createElement('p');
    label.className = 'saves__backup-label';
    const kind = document.createElement('span');
    kind.className = 'saves__backup-kind';
    kind.textContent = kindName(backup.kind);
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
        preview.show(host.ask(module, 'check_backup', backup.name), { backup: backup.name },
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
    return item;
  }

  function show() {
    const list = byId('saves-backups-list');
    list.replaceChildren();
    const answer = host.ask(module, 'list');
    const backups = answer.ok ? answer.backups : [];
    byId('saves-backups-empty').hidden = backups.length > 0;
    for (const backup of backups) list.append(itemOf(backup));
    open('saves-backups');
  }

  byId('saves-backups-open').addEventListener('click', show);
  return { show };
}
