// localStorage as the browser has it, for the page's storage modules: a room limit and a page that
// goes away after a number of writes.
export class PageWentAway extends Error {}

// The room counts characters of keys and values.
export class FakeStorage {
  constructor(entries = {}, { room = Infinity } = {}) {
    this.map = new Map(Object.entries(entries));
    this.room = room;
    this.writesLeft = Infinity;
  }
  get length() { return this.map.size; }
  key(i) { return [...this.map.keys()][i] ?? null; }
  getItem(key) { return this.map.has(key) ? this.map.get(key) : null; }
  used() { let n = 0; for (const [k, v] of this.map) n += k.length + v.length; return n; }
  write() {
    if (this.writesLeft-- <= 0) throw new PageWentAway();
  }
  setItem(key, value) {
    this.write();
    const old = this.map.has(key) ? key.length + this.map.get(key).length : 0;
    if (this.used() - old + key.length + value.length > this.room) {
      const error = new Error('the quota has been exceeded');
      error.name = 'QuotaExceededError';
      throw error;
    }
    this.map.set(key, String(value));
  }
  removeItem(key) {
    this.write();
    this.map.delete(key);
  }
  under(prefix) {
    return Object.fromEntries([...this.map].filter(([k]) => k.startsWith(prefix)).map(([k, v]) => [k.slice(prefix.length), v]));
  }
}

