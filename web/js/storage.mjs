// The wasm store's durable side: localStorage under a prefix. A batch is written whole or not at
// all, also when the page goes away in the middle of it: a batch of several keys is first
// written as one journal entry, which the next start carries out again if it is still there. A
// refused write (QuotaExceededError on a full storage) puts back what the batch had written and
// is reported to the game, which keeps its changes and tries again next frame.
// Replacing the whole save (an import, a restored backup) goes through replace.mjs; the backups
// live under their own prefix, apart from the save.
import { dropStaged, finishReplace, reasonOf, stageSave, switchToStaged } from './replace.mjs';

const baseOf = (prefix) => prefix.replace(/\/$/, '');
export const journalOf = (prefix) => `${baseOf(prefix)}-journal`;
export const asideOf = (prefix) => `${baseOf(prefix)}-unreadable/`;

// A text that holds a lone surrogate cannot travel to the game as UTF-8.
const LoneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;
export const wellFormed = (text) => (typeof text.isWellFormed === 'function'
  ? text.isWellFormed() : !LoneSurrogate.test(text));

// Carries out a batch that the page left half-written; a journal that does not read is one that
// was never finished being written, so the batch never began.
export function finishJournal(localStorage, prefix) {
  const journal = journalOf(prefix);
  const text = localStorage.getItem(journal);
  if (text === null) return;
  let batch = null;
  try {
    batch = JSON.parse(text);
  } catch {
    batch = null;
  }
  if (Array.isArray(batch)) {
    for (const [key, value] of batch) localStorage.setItem(prefix + key, value);
  }
  localStorage.removeItem(journal);
}

// Every entry under the prefix as a JSON object of key to stored text; a value that cannot be
// handed over is null (the game reads that key as missing and says so). Null when the storage
// cannot be read at all.
export function readAll(localStorage, prefix) {
  try {
    finishReplace(localStorage, prefix);
  } catch (error) {
    console.error(`[storage] a replaced save could not be finished: ${error}`);
  }
  try {
    finishJournal(localStorage, prefix);
  } catch (error) {
    console.error(`[storage] a half-written save could not be finished: ${error}`);
  }
  try {
    const all = {};
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (key === null || !key.startsWith(prefix)) continue;
      if (!wellFormed(key)) {
        console.warn(`[storage] ignoring a stored key that is not well-formed text: ${JSON.stringify(key)}`);
        continue;
      }
      const value = localStorage.getItem(key);
      all[key.slice(prefix.length)] = value !== null && wellFormed(value) ? value : null;
    }
    return JSON.stringify(all);
  } catch (error) {
    console.error(`[storage] the saved game could not be read: ${reasonOf(error)}`);
    return null;
  }
}

// Moves every key under the prefix aside, apart from the game's, so that a save the game could
// not read is not written over; returns how many were moved.
export function keepAside(localStorage, prefix) {
  const aside = asideOf(prefix);
  const keys = [];
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (key !== null && key.startsWith(prefix)) keys.push(key);
  }
  for (const key of keys) {
    localStorage.setItem(aside + key.slice(prefix.length), localStorage.getItem(key));
    localStorage.removeItem(key);
  }
  return keys.length;
}

export function writeBatch(localStorage, prefix, batchJson) {
  const batch = JSON.parse(batchJson);
  const journal = batch.length > 1 ? journalOf(prefix) : null;
  try {
    if (journal) localStorage.setItem(journal, batchJson);
  } catch (error) {
    const reason = reasonOf(error);
    console.error(`[storage] could not save ${batch.length} changes: ${reason}`);
    return reason;
  }
  const previous = [];
  try {
    for (const [key, value] of batch) {
      const full = prefix + key;
      previous.push([full, localStorage.getItem(full)]);
      localStorage.setItem(full, value);
    }
    if (journal) localStorage.removeItem(journal);
    return null;
  } catch (error) {
    for (const [full, old] of previous.reverse()) {
      try {
        if (old === null) localStorage.removeItem(full);
        else localStorage.setItem(full, old);
      } catch {
        // Putting an older, no longer value back cannot need more room.
      }
    }
    try {
      if (journal) localStorage.removeItem(journal);
    } catch {
      // Left behind, it is carried out at the next start: the batch whole, as meant.
    }
    const reason = reasonOf(error);
    console.error(`[storage] could not save ${batch.length} changes: ${reason}`);
    return reason;
  }
}

export function createStorage({ localStorage = globalThis.localStorage, notice } = {}) {
  return {
    readAll: (prefix) => readAll(localStorage, prefix),
    keepAside(prefix) {
      try {
        return keepAside(localStorage, prefix);
      } catch (error) {
        console.error(`[storage] the unreadable save could not be moved aside: ${reasonOf(error)}`);
        return -1;
      }
    },
    writeBatch: (prefix, batchJson) => writeBatch(localStorage, prefix, batchJson),

    // Replacing the save in two steps: staged while the game still runs (a save that does not
    // fit is refused before anything changes), switched to once it has stopped.
    stage: (prefix, pairsJson) => stageSave(localStorage, prefix, JSON.parse(pairsJson)),
    dropStaged: (prefix) => dropStaged(localStorage, prefix),
    switchToStaged: (prefix) => switchToStaged(localStorage, prefix),

    // One text under a key of its own (a backup); null when there is none.
    readText(key) {
      return localStorage.getItem(key);
    },

    // Returns null, or the browser's reason (the text under the key is then as it was).
    writeText(key, text) {
      try {
        localStorage.setItem(key, text);
        return null;
      } catch (error) {
        return reasonOf(error);
      }
    },

    showFailing(failing) {
      if (notice) notice(failing);
    },
  };
}
