// The game's audio sources over Web Audio. Browsers allow sound only after a user gesture: until
// the first press the sources only remember whether they should be playing, and at that press the
// looping music starts if it was asked for. The game's own clips are synthesised (sound/synth.mjs,
// the music in a worker); any other clip is fetched and decoded. Each is made once, on first use.
import { clipNameOf, renderClipLater, toAudioBuffer } from '../sound/synth.mjs';

export function createAudio({ window = globalThis } = {}) {
  const sources = [];
  let context = null;
  const buffers = new Map();

  function buffer(clip) {
    if (!buffers.has(clip)) {
      const name = clipNameOf(clip);
      const made = name
        ? renderClipLater(name, context.sampleRate).then((rendered) => toAudioBuffer(context, rendered))
        : fetch(clip)
          .then((response) => {
            if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
            return response.arrayBuffer();
          })
          .then((data) => context.decodeAudioData(data));
      buffers.set(clip, made
        .catch((error) => {
          console.warn(`[audio] cannot play ${clip}: ${error.message || error}`);
          return null;
        }));
    }
    return buffers.get(clip);
  }

  function start(source) {
    if (!context) return;
    const token = ++source.token;
    buffer(source.clip).then((data) => {
      if (!data || token !== source.token || !source.playing) return;
      const node = context.createBufferSource();
      node.buffer = data;
      node.loop = source.loop;
      node.connect(context.destination);
      node.onended = () => {
        if (source.node === node) {
          source.node = null;
          if (!source.loop) source.playing = false;
        }
      };
      source.node = node;
      node.start();
    });
  }

  function halt(source) {
    source.token++;
    if (source.node) {
      const node = source.node;
      source.node = null;
      try { node.stop(); } catch { /* already ended */ }
    }
  }

  function unlock() {
    if (context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    context = new Context();
    context.resume?.();
    for (const source of sources) if (source.playing && source.loop) start(source);
  }
  window.addEventListener('pointerdown', unlock, { capture: true });
  window.addEventListener('keydown', unlock, { capture: true });

  return {
    createSource(clip, loop) {
      sources.push({ clip, loop, playing: false, node: null, token: 0 });
      return sources.length - 1;
    },
    play(id) {
      const source = sources[id];
      halt(source);
      // Before the first gesture an effect is simply not heard; the music waits for it.
      source.playing = source.loop || context !== null;
      start(source);
    },
    stop(id) {
      const source = sources[id];
      halt(source);
      source.playing = false;
    },
    isPlaying(id) {
      return sources[id].playing;
    },
  };
}
