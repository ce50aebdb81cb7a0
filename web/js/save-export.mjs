// The whole game out as a save text: copied (or shown to copy by hand where there is no
// clipboard), downloaded as a file, or handed to the phone's share sheet where the browser
// shares files.
import { exportedAtOf, fileNameOf } from './save-time.mjs';

export function createSaveExport({ module, host, byId, say, document, window, navigator, now }) {
  const status = () => byId('saves-export-status');

  function exported() {
    const answer = host.ask(module, 'export');
    if (!answer.ok) status().textContent = answer.message;
    return answer.ok ? answer.text : null;
  }
  const nameOf = (text) => fileNameOf(exportedAtOf(text, now()));

  async function copy() {
    const text = exported();
    if (text === null) return;
    byId('saves-export-shown').hidden = true;
    try {
      await navigator.clipboard.writeText(text);
      status().textContent = say('page_saves_copied_key', 'Copied. Paste it wherever you keep it.');
    } catch {
      // No clipboard here (an old browser, a refused permission): the text to copy by hand.
      status().textContent = '';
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
    const name = nameOf(text);
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    window.setTimeout(() => URL.revokeObjectURL(url), 10000);
    status().textContent = `${say('page_saves_downloaded_key', 'Downloaded as')} ${name}`;
  }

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
    try {
      const file = new File([text], nameOf(text), { type: 'text/plain' });
      await navigator.share({ files: [file], title: say('page_saves_title_key', 'Save and backups') });
      status().textContent = say('page_saves_shared_key', 'Shared.');
    } catch (error) {
      // The player closing the sheet is no failure.
      status().textContent = error?.name === 'AbortError'
        ? ''
        : say('page_saves_share_failed_key', 'Sharing did not work here. Copy or download your save instead.');
    }
  }

  byId('saves-copy').addEventListener('click', copy);
  byId('saves-download').addEventListener('click', download);
  byId('saves-share').hidden = !canShareFiles();
  byId('saves-share').addEventListener('click', share);
  return { clear() { status().textContent = ''; } };
}
