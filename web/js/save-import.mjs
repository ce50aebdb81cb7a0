// A save text brought in, pasted or chosen as a file, checked by the game and previewed before
// it replaces anything.
export function createSaveImport({ module, host, byId, preview }) {
  const maxText = module._tycoon_saves_max_text();
  const message = () => byId('saves-import-message');

  function checkText(text) {
    // Far more than a save can be is refused by the game as too long without copying it all.
    const sample = text.length > maxText ? text.slice(0, maxText + 1) : text;
    preview.show(host.ask(module, 'check', sample), { text: sample }, 'saves-import-message');
  }
  async function checkFile(file) {
    const text = await file.slice(0, maxText + 1).text();
    checkText(text);
  }

  byId('saves-check').addEventListener('click', () => checkText(byId('saves-paste').value));
  byId('saves-file').addEventListener('change', (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) checkFile(file);
  });
  return { clear() { message().textContent = ''; } };
}
