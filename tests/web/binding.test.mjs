// The binding between the game's batches and the page renderer: the first batch comes onto the
// page in slices with the browser's turns between them, and whatever the game sends meanwhile
// follows it in order; a widget without its element stops it all, told once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createBinding } from '../../web/js/binding.mjs';

const schema = JSON.stringify({ kinds: ['object', 'text'], properties: [['text', 'string'], ['active', 'bool']] });
const created = (serial, id) => [0, serial, 0, 1, id, '', '', id];
const text = (serial, value) => [1, serial, 0, value];

// A binding over a renderer that keeps what it is given and fails on a widget named "missing".
function bound({ sliceMs = 0 } = {}) {
  const applied = [];
  const failures = [];
  let turns = 0;
  const binding = createBinding({
    createRenderer: ({ fail }) => ({
      apply(records) {
        for (const record of records) {
          if (record.creation?.id === 'missing') fail('The page has no element for the widget "missing".');
          applied.push(record.kind === 'created' ? `+${record.creation.id}` : `${record.serial}=${record.value}`);
        }
      },
      elementOf: () => null,
    }),
    sprites: new Set(),
    press: () => {},
    fail: (message) => failures.push(message),
    sliceMs,
    yieldToBrowser: async () => { turns++; },
  });
  binding.schema(schema);
  return { binding, applied, failures, turns: () => turns };
}

test('the first batch waits for the browser\'s turn, later ones follow it in order, then each applies at once', async () => {
  const { binding, applied, turns } = bound();
  const first = [created(1, 'a'), text(1, 'one'), ...Array.from({ length: 250 }, (_, i) => text(1, `n${i}`))];
  assert.equal(binding.apply(JSON.stringify(first)), true);
  assert.equal(binding.apply(JSON.stringify([text(1, 'second')])), true);
  assert.deepEqual(applied, [], 'nothing of the start in the game\'s own task');
  await binding.settled();
  assert.equal(applied.length, first.length + 1);
  assert.deepEqual(applied.slice(0, 2), ['+a', '1=one']);
  assert.equal(applied.at(-2), '1=n249');
  assert.equal(applied.at(-1), '1=second');
  assert.ok(turns() >= 3, `${turns()} turns for ${first.length} changes in slices of no time`);
  assert.equal(binding.apply(JSON.stringify([text(1, 'third')])), true);
  assert.equal(applied.at(-1), '1=third');
});

test('a widget without its element stops the slices and what waits behind them, told once', async () => {
  const cases = [
    { name: 'in the first batch', batches: [[created(1, 'missing'), text(1, 'lost')], [text(1, 'after')]] },
    { name: 'in a batch that waited', batches: [[created(1, 'a')], [created(2, 'missing')], [text(1, 'after')]] },
  ];
  for (const { name, batches } of cases) {
    const { binding, applied, failures } = bound();
    for (const batch of batches) binding.apply(JSON.stringify(batch));
    await binding.settled();
    assert.deepEqual(failures, ['The page has no element for the widget "missing".'], name);
    assert.ok(!applied.includes('1=after'), `${name}: ${applied}`);
    assert.equal(binding.apply(JSON.stringify([text(1, 'later')])), false, name);
    assert.ok(!applied.includes('1=later'), name);
    assert.equal(failures.length, 1, name);
  }
});
