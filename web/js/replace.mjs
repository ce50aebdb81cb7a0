// Replacing the whole save in localStorage so that no failure can leave half of one: the new
// save is written under a staging prefix first (a full storage stops it there, the game's keys
// untouched), a marker then says it must replace the game, and the switch (the game's keys
// removed, the staged ones moved in one by one) is finished by whichever start comes next if the
// page goes away in the middle of it. Every step of the switch may be done twice.

const stagingOf = (prefix) => `${prefix.replace(/\/$/, '')}-staging/`;
const markerOf = (prefix) => `${prefix.replace(/\/$/, '')}-replacing`;

function keysUnder(localStorage, prefix) {
  const keys = [];
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (key !== null && key.startsWith(prefix)) keys.push(key);
  }
  return keys;
}

function removeAll(localStorage, prefix) {
  for (const key of keysUnder(localStorage, prefix)) localStorage.removeItem(key);
}

// Finishes a switch that was decided, or drops a staging that never was; called before the
// game's keys are read.
export function finishReplace(localStorage, prefix) {
  const staging = stagingOf(prefix);
  const marker = markerOf(prefix);
  const state = localStorage.getItem(marker);
  if (state === null) {
    removeAll(localStorage, staging); // written half, never decided
    return;
  }
  if (state === 'staged') {
    removeAll(localStorage, prefix);
    localStorage.setItem(marker, 'moving');
  }
  // Each move frees the room it takes, so it fits where the old save and the staged one did.
  for (const key of keysUnder(localStorage, staging)) {
    localStorage.setItem(prefix + key.slice(staging.length), localStorage.getItem(key));
    localStorage.removeItem(key);
  }
  localStorage.removeItem(marker);
}

// Replaces every key under the prefix by the pairs [key, stored text]; returns null, or the
// browser's reason when the new save could not even be staged (the game's keys then untouched).
export function replaceSave(localStorage, prefix, pairs) {
  const staging = stagingOf(prefix);
  try {
    finishReplace(localStorage, prefix);
    for (const [key, value] of pairs) localStorage.setItem(staging + key, value);
    localStorage.setItem(markerOf(prefix), 'staged');
  } catch (error) {
    try {
      removeAll(localStorage, staging);
    } catch {
      // Removing cannot need room; a next start drops what is left.
    }
    return `${error && error.name ? error.name : 'Error'}: ${error && error.message ? error.message : error}`;
  }
  try {
    finishReplace(localStorage, prefix);
  } catch (error) {
    // Decided: the next start finishes it.
    console.error(`[storage] the new save is staged; the switch ends at the next start: ${error}`);
  }
  return null;
}
