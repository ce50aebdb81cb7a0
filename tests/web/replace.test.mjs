// Replacing a whole save in localStorage: whatever step the page dies at, the next start finds
// either the old save whole or the new one whole; a full storage leaves the old one as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { finishReplace, replaceSave } from '../../web/js/replace.mjs';
import { FakeStorage, PageWentAway } from './fake-storage.mjs';

const oldSave = { MoneyKey: 's10', LevelKey1: 'i3', OnlyInTheOld: 'i1' };
const newSave = [['MoneyKey', 's99999'], ['LevelKey1', 'i7'], ['OnlyInTheNew', 'shello']];
const others = { 'someone-else': 'kept', 'tycoon-backups/kept-1': 'TYCOON-SAVE-BEGIN...' };
const seeded = () => ({ ...Object.fromEntries(Object.entries(oldSave).map(([k, v]) => [`tycoon/${k}`, v])), ...others });

test('the new save replaces every key of the old one, and nothing else is touched', () => {
  const storage = new FakeStorage(seeded());
  assert.equal(replaceSave(storage, 'tycoon/', newSave), null);
  assert.deepEqual(storage.under('tycoon/'), Object.fromEntries(newSave));
  assert.equal(storage.getItem('someone-else'), 'kept');
  assert.equal(storage.getItem('tycoon-backups/kept-1'), others['tycoon-backups/kept-1']);
  assert.deepEqual(storage.under('tycoon-staging/'), {});
  assert.equal(storage.getItem('tycoon-replacing'), null);
});

test('the page going away at any write leaves the old save or the new one, whole, for the next start', () => {
  const full = new FakeStorage(seeded());
  let writes = 0;
  full.write = () => { writes++; };
  replaceSave(full, 'tycoon/', newSave);
  const outcomes = new Set();
  for (let n = 0; n < writes; n++) {
    const storage = new FakeStorage(seeded());
    storage.writesLeft = n;
    try {
      replaceSave(storage, 'tycoon/', newSave);
    } catch (error) {
      if (!(error instanceof PageWentAway)) throw error;
    }
    storage.writesLeft = Infinity;
    finishReplace(storage, 'tycoon/'); // the next start, before the game reads its keys
    const found = storage.under('tycoon/');
    const whole = JSON.stringify(found) === JSON.stringify(oldSave) ? 'old'
      : JSON.stringify(Object.entries(found).sort()) === JSON.stringify([...newSave].sort()) ? 'new' : null;
    assert.ok(whole, `after write ${n}: ${JSON.stringify(found)}`);
    outcomes.add(whole);
    assert.deepEqual(storage.under('tycoon-staging/'), {}, `after write ${n}`);
    assert.equal(storage.getItem('tycoon-replacing'), null, `after write ${n}`);
    assert.equal(storage.getItem('someone-else'), 'kept');
  }
  // Until the marker is written the old save stands; after it, the new one.
  assert.deepEqual([...outcomes].sort(), ['new', 'old']);
});

test('a storage too full to stage the new save leaves the old one as it was, and says why', () => {
  const storage = new FakeStorage(seeded(), { room: new FakeStorage(seeded()).used() + 30 });
  const reason = replaceSave(storage, 'tycoon/', newSave);
  assert.match(reason, /^QuotaExceededError: /);
  assert.deepEqual(storage.under('tycoon/'), oldSave);
  assert.deepEqual(storage.under('tycoon-staging/'), {});
  assert.equal(storage.getItem('tycoon-replacing'), null);
});

test('a new save that fits once the old one is gone still goes in', () => {
  // Room for the old save and the staged one side by side, and no more.
  const before = new FakeStorage(seeded()).used();
  const staged = newSave.reduce((n, [k, v]) => n + 'tycoon-staging/'.length + k.length + v.length, 0);
  const storage = new FakeStorage(seeded(), { room: before + staged + 'tycoon-replacing'.length + 'staged'.length });
  assert.equal(replaceSave(storage, 'tycoon/', newSave), null);
  assert.deepEqual(storage.under('tycoon/'), Object.fromEntries(newSave));
});

test('a save whose switch would run out of room is refused before anything changes', () => {
  // Room for the old save and the staged one, but not for the moment a large value is held
  // twice while it moves in.
  const large = [['MoneyKey', `s${'9'.repeat(2000)}`]];
  const before = new FakeStorage(seeded()).used();
  const staged = 'tycoon-staging/MoneyKey'.length + large[0][1].length;
  const storage = new FakeStorage(seeded(), { room: before + staged + 100 });
  const reason = replaceSave(storage, 'tycoon/', large);
  assert.match(reason, /^QuotaExceededError: /);
  assert.deepEqual(storage.under('tycoon/'), oldSave);
  assert.deepEqual(storage.under('tycoon-staging/'), {});
  assert.equal(storage.getItem('tycoon-replacing'), null);
  assert.equal(storage.getItem('tycoon-room'), null);
  // With the room for it the same save goes in, whole.
  const roomy = new FakeStorage(seeded(), { room: before + 2 * staged + 100 });
  assert.equal(replaceSave(roomy, 'tycoon/', large), null);
  assert.deepEqual(roomy.under('tycoon/'), Object.fromEntries(large));
});
