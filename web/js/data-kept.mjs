// Whether the browser keeps the game's data: kept (persistent storage granted), installed (the
// data stays with the app), or at risk of being deleted by the browser on its own. Shown in the
// saves dialog; the reminder asks it too.
export function createDataKept({ byId, say, window, navigator }) {
  const installed = () => Boolean(window.matchMedia?.('(display-mode: standalone)').matches
    || navigator.standalone === true);
  // Resolves to true when the data is at risk.
  async function refresh() {
    let kept = false;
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
  return { refresh };
}
