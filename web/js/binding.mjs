// Between the game's wasm and the page renderer (render.mjs): the batch of one frame's widget
// changes arrives as compact JSON (see WidgetChangeEncoder.h) in one call and is handed over as
// the renderer's records; presses go back to the game by the widget's serial.

const Kinds = ['Object', 'Button', 'Image', 'Text', 'Group', 'Toggle', 'RawImage'];
const Properties = ['Active', 'Position', 'Scale', 'Enabled', 'Interactable', 'Picture', 'Tint',
  'Text', 'Alpha', 'Value', 'Rect'];

export function createBinding({ createRenderer, document = globalThis.document, sprites, press, fail }) {
  const serialOf = new Map(); // widget id -> serial, for the tests
  let failure = null;
  const renderer = createRenderer({
    document,
    sprites,
    press,
    fail: (message) => { failure ??= message; },
  });

  return {
    // One frame's batch; false once a widget had no element (the page then says which).
    apply(batchJson) {
      const records = [];
      for (const entry of JSON.parse(batchJson)) {
        if (entry[0] === 0) {
          const [, serial, parent, kind, id, template, instance, name] = entry;
          serialOf.set(id, serial);
          records.push({ kind: 'created', serial, creation: { kind: Kinds[kind], id, parent, template, instance, name } });
        } else if (entry[0] === 1) {
          const value = typeof entry[3] === 'number' && (entry[2] === 0 || entry[2] === 3 || entry[2] === 4 || entry[2] === 9)
            ? entry[3] !== 0 : entry[3];
          records.push({ kind: 'changed', serial: entry[1], property: Properties[entry[2]], value });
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
