// The game's store in localStorage: a batch of changes lands whole or not at all wherever the
// page goes away, and one value that cannot be read costs that value only.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { finishJournal, keepAside, readAll, writeBatch } from '../../web/js/storage.mjs';
import { FakeStorage, PageWentAway } from './fake-storage.mjs';

const before = { 'tycoon/MoneyKey': 's500', 'tycoon/InvestorsKey': 's0', 'tycoon/LevelKey1': 'i7', 'other': 'kept' };
// An investor purchase in one commit: money spent, investors raised, the mine reset.
const purchase = [['MoneyKey', 's0'], ['InvestorsKey', 's3'], ['LevelKey1', 'i1'], ['IsOpenedKey2', 'i0']];
const under = (storage) => storage.under('tycoon/');
const oldSave = { MoneyKey: 's500', InvestorsKey: 's0', LevelKey1: 'i7' };
const newSave = { ...oldSave, ...Object.fromEntries(purchase) };

test('a batch interrupted after any one of its writes is found whole or not at all at the next start', () => {
  const counting = new FakeStorage(before);
  let writes = 0;
  counting.write = () => { writes++; };
  assert.equal(writeBatch(counting, 'tycoon/', JSON.stringify(purchase)), null);
  assert.deepEqual(under(counting), newSave);
  const outcomes = new Set();
  for (let n = 0; n <= writes; n++) {
    const storage = new FakeStorage(before);
    storage.writesLeft = n;
    try {
      writeBatch(storage, 'tycoon/', JSON.stringify(purchase));
    } catch (error) {
      if (!(error instanceof PageWentAway)) throw error;
    }
    storage.writesLeft = Infinity;
    const read = JSON.parse(readAll(storage, 'tycoon/'));
    const found = JSON.stringify(read);
    const whole = found === JSON.stringify(oldSave) ? 'old'
      : JSON.stringify(Object.entries(read).sort()) === JSON.stringify(Object.entries(newSave).sort()) ? 'new' : null;
    assert.ok(whole, `after write ${n}: ${found}`);
    outcomes.add(whole);
    assert.equal(storage.getItem('tycoon-journal'), null, `after write ${n}`);
    assert.equal(storage.getItem('other'), 'kept');
  }
  assert.deepEqual([...outcomes].sort(), ['new', 'old']);
});

test('a refused batch puts back what it wrote and leaves no journal', () => {
  const storage = new FakeStorage(before, { room: new FakeStorage(before).used() + 'tycoon-journal'.length + JSON.stringify(purchase).length + 10 });
  const reason = writeBatch(storage, 'tycoon/', JSON.stringify(purchase));
  assert.match(reason, /^QuotaExceededError: /);
  assert.deepEqual(under(storage), oldSave);
  assert.equal(storage.getItem('tycoon-journal'), null);
});

test('a journal cut short is dropped, and the keys stay as they were', () => {
  const storage = new FakeStorage({ ...before, 'tycoon-journal': '[["MoneyKey","s0"],["Inves' });
  finishJournal(storage, 'tycoon/');
  assert.deepEqual(under(storage), oldSave);
  assert.equal(storage.getItem('tycoon-journal'), null);
});

test('each value that is not well-formed text reads as missing alone; the others read as stored', () => {
  const cases = [
    // [stored value, reads as]
    ['s34500000000000', 's34500000000000'],
    ['s34500000000000\ud800', null], // a lone high surrogate at the end
    ['\udc00i8', null], // a lone low surrogate at the start
    ['s\ud83d\ude00', 's\ud83d\ude00'], // a pair is fine
  ];
  for (const [stored, expected] of cases) {
    const storage = new FakeStorage({ 'tycoon/MoneyKey': stored, 'tycoon/TutorialLevelKey': 'i8' });
    const read = JSON.parse(readAll(storage, 'tycoon/'));
    assert.equal(read.MoneyKey, expected, JSON.stringify(stored));
    assert.equal(read.TutorialLevelKey, 'i8');
    // Nothing is removed by reading.
    assert.equal(storage.getItem('tycoon/MoneyKey'), stored);
  }
  // A key that is not well-formed is skipped; its neighbours are read.
  const storage = new FakeStorage({ 'tycoon/Bad\ud800': 'i1', 'tycoon/LevelKey1': 'i4' });
  assert.deepEqual(JSON.parse(readAll(storage, 'tycoon/')), { LevelKey1: 'i4' });
});

test('a storage that cannot be read gives null, and its save can be moved aside whole', () => {
  const broken = new FakeStorage(before);
  broken.key = () => { throw new Error('SecurityError: access denied'); };
  assert.equal(readAll(broken, 'tycoon/'), null);
  const storage = new FakeStorage(before);
  assert.equal(keepAside(storage, 'tycoon/'), 3);
  assert.deepEqual(under(storage), {});
  assert.deepEqual(storage.under('tycoon-unreadable/'), oldSave);
  assert.equal(storage.getItem('other'), 'kept');
});
