// The wasm store's durable side: localStorage under a prefix. A batch is written whole or not at
// all; a refused write (QuotaExceededError on a full storage) puts back what the batch had
// written and is reported to the game, which keeps its changes and tries again next frame.
// Replacing the whole save (an import, a restored backup) goes through replace.mjs; the backups
// live under their own prefix, apart from the save.
import { finishReplace, replaceSave } from './replace.mjs';

export function createStorage({ localStorage = globalThis.localStorage, notice } = {}) {
  return {
    readAll(prefix) {
      try {
        finishReplace(localStorage, prefix);
      } catch (error) {
        console.error(`[storage] a replaced save could not be finished: ${error}`);
      }
      const all = {};
      for (let i = 0; i < localStorage.length; i++) {
        const key = localStorage.key(i);
        if (key !== null && key.startsWith(prefix)) {
          all[key.slice(prefix.length)] = localStorage.getItem(key);
        }
      }
      return JSON.stringify(all);
    },

    writeBatch(prefix, batchJson) {
      const batch = JSON.parse(batchJson);
      const previous = [];
      try {
        for (const [key, value] of batch) {
          const full = prefix + key;
          previous.push([full, localStorage.getItem(full)]);
          localStorage.setItem(full, value);
        }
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
        const reason = `${error && error.name ? error.name : 'Error'}: ${error && error.message ? error.message : error}`;
        console.error(`[storage] could not save ${batch.length} changes: ${reason}`);
        return reason;
      }
    },

    replaceAll(prefix, pairsJson) {
      return replaceSave(localStorage, prefix, JSON.parse(pairsJson));
    },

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
        return `${error && error.name ? error.name : 'Error'}: ${error && error.message ? error.message : error}`;
      }
    },

    showFailing(failing) {
      if (notice) notice(failing);
    },
  };
}
