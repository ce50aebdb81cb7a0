// Between the game's wasm and the page renderer (render.mjs): the batch of one frame's widget
// changes arrives as compact JSON (see WidgetChangeEncoder.h) in one call and is handed over as
// the renderer's records; presses go back to the game by the widget's serial. What the batch's
// numbers mean (the widget kinds, the property names and their values' kinds) the game tells
// once, before its first batch.

import { nextTask } from './next-task.mjs';

// "raw-image" -> "RawImage": the renderer's names for the game's.
const pascal = (name) => name.replace(/(^|-)([a-z])/g, (_, __, letter) => letter.toUpperCase());

// The first batch fills the whole page, far more work than a frame's: it is applied in slices of
// about `sliceMs`, the browser taking its turn between them, instead of as one long task at the
// game's start. Batches that come meanwhile wait behind it, in order; settled() says when all is
// on the page.
export function createBinding({ createRenderer, document = globalThis.document, sprites, press, fail,
  sliceMs = 10, yieldToBrowser = nextTask }) {
  const serialOf = new Map(); // widget id -> serial, for the tests
  let kinds = [];
  let properties = []; // [name, value kind]
  let failure = null;
  let reported = false;
  let first = true;
  const waiting = []; // batches not yet applied, in order
  let draining = Promise.resolve();
  const renderer = createRenderer({
    document,
    sprites,
    press,
    fail: (message) => { failure ??= message; },
  });

  function recordsOf(batchJson) {
    const records = [];
    for (const entry of JSON.parse(batchJson)) {
      if (entry[0] === 0) {
        const [, serial, parent, kind, id, template, instance, name] = entry;
        serialOf.set(id, serial);
        records.push({ kind: 'created', serial, creation: { kind: kinds[kind], id, parent, template, instance, name } });
      } else if (entry[0] === 1) {
        const [property, valueKind] = properties[entry[2]] ?? [];
        const value = valueKind === 'bool' ? entry[3] !== 0 : entry[3];
        records.push({ kind: 'changed', serial: entry[1], property, value });
      } else if (entry[0] === 2) {
        for (const [id, serial] of serialOf) if (serial === entry[1]) serialOf.delete(id);
        records.push({ kind: 'destroyed', serial: entry[1] });
      }
    }
    return records;
  }

  // False once a widget had no element; the page is told once.
  function checked() {
    if (failure === null) return true;
    if (!reported) fail(failure);
    reported = true;
    return false;
  }

  async function drain() {
    await yieldToBrowser();
    let begin = performance.now();
    while (waiting.length > 0 && failure === null) {
      const records = recordsOf(waiting[0]);
      for (let at = 0; at < records.length && failure === null; at += 100) {
        renderer.apply(records.slice(at, at + 100));
        if (performance.now() - begin >= sliceMs) {
          await yieldToBrowser();
          begin = performance.now();
        }
      }
      waiting.shift();
    }
    waiting.length = 0;
    checked();
  }

  return {
    schema(schemaJson) {
      const schema = JSON.parse(schemaJson);
      kinds = schema.kinds.map(pascal);
      properties = schema.properties.map(([name, kind]) => [pascal(name), kind]);
    },
    // One frame's batch; false once a widget had no element (the page then says which).
    apply(batchJson) {
      if (failure !== null) return false;
      if (first || waiting.length > 0) {
        first = false;
        waiting.push(batchJson);
        if (waiting.length === 1) draining = drain();
        return true;
      }
      renderer.apply(recordsOf(batchJson));
      return checked();
    },
    // Resolves once every batch so far is on the page (or a widget had no element).
    settled: () => draining,
    // Every widget id bound so far, for the tests.
    boundIds() {
      return [...serialOf.keys()].filter((id) => renderer.elementOf(id) !== null);
    },
    elementOf: (id) => renderer.elementOf(id),
  };
}
