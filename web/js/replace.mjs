// Replacing the whole save in localStorage so that no failure can leave half of one: the new
// save is written under a staging prefix first (a full storage stops it there, the game's keys
// untouched), a marker then says it must replace the game, and the switch (the game's keys
// removed, the staged ones moved in one by one) is finished by whichever start comes next if the
// page goes away in the middle of it. Every step of the switch may be done twice.
//
// Staging also makes sure the switch will have room: each move holds one value twice for a
// moment, which the removed old save usually pays for; when the new save has a value larger than
// the whole old save, that room is tried out before anything is decided.

const baseOf = (prefix) => prefix.replace(/\/$/, '');
const stagingOf = (prefix) => `${baseOf(prefix)}-staging/`;
const markerOf = (prefix) => `${baseOf(prefix)}-replacing`;
const probeOf = (prefix) => `${baseOf(prefix)}-room`;

export function reasonOf(error) {
  return `${error && error.name ? error.name : 'Error'}: ${error && error.message ? error.message : error}`;
}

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

function sizeUnder(localStorage, prefix) {
  let size = 0;
  for (const key of keysUnder(localStorage, prefix)) size += key.length + localStorage.getItem(key).length;
  return size;
}

// Finishes a switch that was decided, or drops a staging that never was; called before the
// game's keys are read.
export function finishReplace(localStorage, prefix) {
  const staging = stagingOf(prefix);
  const marker = markerOf(prefix);
  const state = localStorage.getItem(marker);
  if (localStorage.getItem(probeOf(prefix)) !== null) localStorage.removeItem(probeOf(prefix));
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

// Writes the new save, pairs [key, stored text], beside the game's keys without deciding
// anything; returns null, or the browser's reason when it does not fit (nothing is then left
// of it, and the game's keys are untouched). The game may go on running until the switch.
export function stageSave(localStorage, prefix, pairs) {
  const staging = stagingOf(prefix);
  try {
    finishReplace(localStorage, prefix);
    let largest = 0;
    for (const [key, value] of pairs) {
      localStorage.setItem(staging + key, value);
      largest = Math.max(largest, prefix.length + key.length + value.length);
    }
    const extra = largest - sizeUnder(localStorage, prefix);
    if (extra > 0) {
      localStorage.setItem(probeOf(prefix), 'x'.repeat(extra));
      localStorage.removeItem(probeOf(prefix));
    }
    return null;
  } catch (error) {
    dropStaged(localStorage, prefix);
    return reasonOf(error);
  }
}

// Forgets a staged save that will not be switched to.
export function dropStaged(localStorage, prefix) {
  try {
    if (localStorage.getItem(probeOf(prefix)) !== null) localStorage.removeItem(probeOf(prefix));
    removeAll(localStorage, stagingOf(prefix));
  } catch {
    // Removing cannot need room; a next start drops what is left.
  }
}

// Decides the switch to the staged save and carries it out; returns null once it is finished,
// or the reason it stopped (decided: the next start finishes it). Only while no game runs on
// this storage.
export function switchToStaged(localStorage, prefix) {
  try {
    localStorage.setItem(markerOf(prefix), 'staged');
  } catch (error) {
    dropStaged(localStorage, prefix);
    return reasonOf(error);
  }
  try {
    finishReplace(localStorage, prefix);
    return null;
  } catch (error) {
    console.error(`[storage] the new save is staged; the switch ends at the next start: ${error}`);
    return reasonOf(error);
  }
}

// Replaces every key under the prefix by the pairs [key, stored text]: stages, then switches.
// Returns null, or the browser's reason (the game's keys untouched unless the switch was
// decided, which the next start then finishes).
export function replaceSave(localStorage, prefix, pairs) {
  return stageSave(localStorage, prefix, pairs) ?? switchToStaged(localStorage, prefix);
}
