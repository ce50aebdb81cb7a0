// The simulated video's page options: only a sensible number is taken, anything else falls back
// with a warning instead of a countdown that never ends or a video that never loads.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { numberOption } from '../../web/js/ads.mjs';

test('a page option is a number in its range, or the fallback with a warning', () => {
  const cases = [
    // [query value, expected, warned]
    [null, 5, false],
    ['', 5, false],
    ['2', 2, false],
    ['600', 600, false],
    ['NaN', 5, true],
    ['abc', 5, true],
    ['1e309', 5, true], // Infinity
    ['-3', 5, true],
    ['0', 5, true],
    ['601', 5, true],
  ];
  for (const [text, expected, warned] of cases) {
    const params = new URLSearchParams(text === null ? '' : `adSeconds=${encodeURIComponent(text)}`);
    const warnings = [];
    assert.equal(numberOption(params, 'adSeconds', 5, 1, 600, (line) => warnings.push(line)), expected, text);
    assert.equal(warnings.length, warned ? 1 : 0, text);
    if (warned) assert.match(warnings[0], /adSeconds/);
  }
  const params = new URLSearchParams('adLoadMs=1e10');
  assert.equal(numberOption(params, 'adLoadMs', 800, 0, 60000, () => {}), 800);
});
