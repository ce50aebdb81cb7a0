// The preview of a save that would replace the game (a pasted or chosen text, or a backup):
// what it holds, then the replacement once confirmed. After a replacement the game has stopped
// and the page reloads onto the new save; a replacement that failed after stopping the game
// leaves only Reload.
import { coverPage } from './page-cover.mjs';
import { shownTime } from './save-time.mjs';

export function createSavePreview({ module, host, byId, say, texts, stop, document, reload, open, close }) {
  let pending = null; // what the preview would put in place: { text } or { backup }

  // Shows the answer of a check, or its message in messageId when the save was refused.
  function show(answer, what, messageId) {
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
      // Covered from here until the new page has drawn its first frame.
      coverPage(document);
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

  function cancel() {
    pending = null;
    close('saves-preview');
  }
  // A preview whose game has stopped waits for its Reload.
  const cancellable = () => !byId('saves-preview-cancel').hidden;

  byId('saves-preview-cancel').addEventListener('click', cancel);
  byId('saves-preview-confirm').addEventListener('click', confirm);
  byId('saves-preview-reload').addEventListener('click', () => reload());
  return { show, cancel, cancellable };
}
