// Between the game's wasm and the page renderer (render.mjs): the batch of one frame's widget
// changes arrives as compact JSON (see WidgetChangeEncoder.h) in one call and is handed over as
// the renderer's records; presses go back to the game by the widget's serial. What the batch's
// numbers mean (the widget kinds, the property names and their values' kinds) the game tells
// once, before its first batch.

// "raw-image" -> "RawImage": the renderer's names for the game's.
const pascal = (name) => name.replace(/(^|-)([a-z])/g, (_, __, letter) => letter.toUpperCase());

export function createBinding({ createRenderer, document = globalThis.document, sprites, press, fail }) {
  const serialOf = new Map(); // widget id -> serial, for the tests
  let kinds = [];
  let properties = []; // [name, value kind]
  let failure = null;
  const renderer = createRenderer({
    document,
    sprites,
    press,
    fail: (message) => { failure ??= message; },
  });

  return {
    schema(schemaJson) {
      const schema = JSON.parse(schemaJson);
      kinds = schema.kinds.map(pascal);
      properties = schema.properties.map(([name, kind]) => [pascal(name), kind]);
    },
    // One frame's batch; false once a widget had no element (the page then says which).
    apply(batchJson) {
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
      renderer.apply(records);
      if (failure !== null) {
        fail(failure);
        return false;
      }
      return true;
    },
    // Every widget id bound so far, for the tests.
    boundIds() {
      return [...serialOf.keys()].filter((id) => renderer.elementOf(id) !== null);
    },
    elementOf: (id) => renderer.elementOf(id),
  };
}
