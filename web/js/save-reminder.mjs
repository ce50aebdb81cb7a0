// The reminder to keep a copy of the save, for a player back after days away while the browser
// might delete the game's data on its own. The last visit is written once a minute and when the
// page is hidden; the check runs at start and whenever the page is shown again.
const DayMs = 24 * 60 * 60 * 1000;
export const ReminderAfterMs = 5 * DayMs;
export const LastSeenKey = 'tycoon-page/last-seen';

export function startSaveReminder({ document, window, localStorage, now, atRisk, open, close, openSaves, persisted }) {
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
    const remind = away && await atRisk();
    if (remind) open('saves-reminder');
    document.body.dataset.reminder = remind ? 'shown' : 'none';
  }

  document.getElementById('saves-reminder-later').addEventListener('click', () => close('saves-reminder'));
  document.getElementById('saves-reminder-export').addEventListener('click', () => { close('saves-reminder'); openSaves(); });

  Promise.resolve(persisted).catch(() => false).then(() => atRisk()).then(() => remindIfAway());
  const seen = window.setInterval(rememberSeen, 60 * 1000);
  const visibility = () => {
    if (document.visibilityState === 'hidden') rememberSeen();
    else remindIfAway();
  };
  document.addEventListener('visibilitychange', visibility);
  return {
    stop() {
      window.clearInterval(seen);
      document.removeEventListener('visibilitychange', visibility);
    },
  };
}
