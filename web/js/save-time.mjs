// A save text's export time: read from the text, shown in the player's own words and time zone,
// and made into a file name.

// The time the text says it was exported, else now.
export function exportedAtOf(text, now = Date.now()) {
  const match = /exported:\s*([0-9-]+ [0-9:]+Z)/.exec(text);
  return match ? match[1] : new Date(now).toISOString();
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
