// The game's sounds, made from numbers at start instead of shipped as recordings: five short
// effects and a looping music track. Each clip is rendered as plain samples, so the same code
// runs in the page (copied into an AudioBuffer) and under Node (written out as WAV to check).
//
//   import { renderClip, clipNameOf } from './sound/synth.mjs';
//   const clip = renderClip(clipNameOf('sounds/coin-drop.ogg'), 44100);
//   // clip.channels: [left, right] Float32Arrays; clip.loop: true for the music

export const CLIP_NAMES = ['click', 'switch', 'coin-drop', 'open', 'upgrade', 'music'];

// "sounds/coin-drop.ogg" -> "coin-drop"; a name the synthesiser does not make -> null.
export function clipNameOf(path) {
  const base = String(path).split('/').pop().replace(/\.[a-z0-9]+$/i, '');
  return CLIP_NAMES.includes(base) ? base : null;
}

export function renderClip(name, sampleRate = 44100) {
  const make = makers[name];
  if (!make) throw new Error(`no sound named ${name}`);
  return make(sampleRate);
}

// ---------- building blocks ----------

const TAU = Math.PI * 2;
const midi = (note) => 440 * 2 ** ((note - 69) / 12);

function buffer(seconds, rate, channels = 2) {
  const length = Math.max(1, Math.round(seconds * rate));
  return Array.from({ length: channels }, () => new Float32Array(length));
}

// A small deterministic noise source, so that every render is the same.
function noise(seed = 1) {
  let s = seed >>> 0 || 1;
  return () => {
    s ^= s << 13; s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5; s >>>= 0;
    return (s / 4294967296) * 2 - 1;
  };
}

// Adds a voice into the channels. `wave(phase, t)` gives the raw sample for a phase in turns.
// `at` and `length` in seconds; `pan` from -1 (left) to 1 (right). With `wrap`, samples past
// the end go round to the start (a seamless loop).
function addVoice(channels, rate, { at, length, freq, wave, gain, attack = 0.003, decay = 0.1, pan = 0, glide = 0, wrap = false }) {
  const total = channels[0].length;
  const start = Math.round(at * rate);
  const count = Math.round(length * rate);
  const left = gain * Math.cos(((pan + 1) * Math.PI) / 4);
  const right = gain * Math.sin(((pan + 1) * Math.PI) / 4);
  const attackSamples = Math.max(1, attack * rate);
  const fall = Math.exp(-1 / (decay * rate));
  const fadeSamples = 0.004 * rate;
  let phase = 0;
  let level = 0;
  for (let i = 0; i < count; i++) {
    let index = start + i;
    if (index >= total) {
      if (!wrap) break;
      index %= total;
    }
    if (i < attackSamples) level = i / attackSamples;
    else level *= fall;
    if (level < 1e-4 && i > attackSamples) break; // inaudible from here on
    const t = i / rate;
    phase += (freq * (1 + glide * (t / length))) / rate;
    // a short fade at the very end avoids a click when the voice stops
    const tail = count - i < fadeSamples ? (count - i) / fadeSamples : 1;
    const v = wave(phase, t) * level * tail;
    channels[0][index] += v * left;
    if (channels[1]) channels[1][index] += v * right;
  }
}

const sine = (p) => Math.sin(TAU * p);
const triangle = (p) => 1 - 4 * Math.abs((p % 1) - 0.5);
const softSquare = (p) => Math.tanh(3 * Math.sin(TAU * p)) * 0.8;
// a bell: a sine whose phase is bent by a second sine (frequency modulation)
const bell = (ratio, depth, fade) => (p, t) => Math.sin(TAU * p + depth * Math.exp(-t / fade) * Math.sin(TAU * p * ratio));
const pluck = (p, t) => Math.sin(TAU * p + 1.2 * Math.exp(-t / 0.08) * Math.sin(TAU * p * 2));

function addNoise(channels, rate, { at, length, gain, attack = 0.001, decay = 0.05, tone = 0.5, seed = 7, pan = 0, wrap = false }) {
  const random = noise(seed);
  let low = 0;
  addVoice(channels, rate, {
    at, length, freq: 1, gain, attack, decay, pan, wrap,
    // one-pole filter: tone 1 keeps it bright, 0 makes it dull
    wave: () => {
      low += (random() - low) * tone;
      return low;
    },
  });
}

// A light echo that makes short effects sound less dry. With `wrap` it runs round the buffer
// twice, so that the echo of a loop's end is heard at its start.
function echo(channels, rate, { delay = 0.09, feedback = 0.28, mix = 0.22, wrap = false }) {
  const d = Math.round(delay * rate);
  for (const channel of channels) {
    const n = channel.length;
    const dry = Float32Array.from(channel);
    const wet = new Float32Array(n);
    for (let pass = 0; pass < (wrap ? 2 : 1); pass++) {
      for (let i = 0; i < n; i++) {
        let j = i - d;
        if (j < 0) {
          if (!wrap) continue;
          j += n;
        }
        wet[i] = feedback * (dry[j] + wet[j]);
      }
    }
    for (let i = 0; i < n; i++) channel[i] = dry[i] + mix * wet[i];
  }
}

// Keeps the loudest sample at `peak`, so that every clip plays at a known level.
function normalise(channels, peak) {
  let max = 0;
  for (const channel of channels) for (const v of channel) max = Math.max(max, Math.abs(v));
  if (max === 0) return channels;
  const k = peak / max;
  for (const channel of channels) for (let i = 0; i < channel.length; i++) channel[i] *= k;
  return channels;
}

function clip(channels, loop = false) {
  return { channels, loop, sampleRate: undefined };
}

// ---------- the five effects ----------

const makers = {
  // a crisp, short tap
  click(rate) {
    const ch = buffer(0.06, rate);
    addVoice(ch, rate, { at: 0, length: 0.05, freq: 2100, wave: sine, gain: 0.6, attack: 0.0008, decay: 0.012, glide: -0.35 });
    addNoise(ch, rate, { at: 0, length: 0.02, gain: 0.35, decay: 0.004, tone: 0.9 });
    return finish(clip(normalise(ch, 0.5)), rate);
  },

  // two soft notes, low then high, for changing tabs and screens
  switch(rate) {
    const ch = buffer(0.16, rate);
    addVoice(ch, rate, { at: 0, length: 0.07, freq: midi(79), wave: triangle, gain: 0.5, attack: 0.002, decay: 0.03, pan: -0.2 });
    addVoice(ch, rate, { at: 0.05, length: 0.1, freq: midi(86), wave: triangle, gain: 0.55, attack: 0.002, decay: 0.04, pan: 0.2 });
    addNoise(ch, rate, { at: 0, length: 0.015, gain: 0.12, decay: 0.004, tone: 0.7 });
    return finish(clip(normalise(ch, 0.5)), rate);
  },

  // a coin landing: a bright two-note ping with a metallic shimmer
  'coin-drop'(rate) {
    const ch = buffer(0.5, rate);
    addVoice(ch, rate, { at: 0, length: 0.09, freq: midi(83), wave: softSquare, gain: 0.35, attack: 0.001, decay: 0.05 });
    addVoice(ch, rate, { at: 0.07, length: 0.4, freq: midi(88), wave: softSquare, gain: 0.4, attack: 0.001, decay: 0.12 });
    addVoice(ch, rate, { at: 0.07, length: 0.4, freq: midi(88) * 2.76, wave: bell(1.4, 2, 0.05), gain: 0.12, attack: 0.001, decay: 0.08, pan: 0.3 });
    addNoise(ch, rate, { at: 0.07, length: 0.03, gain: 0.1, decay: 0.008, tone: 1 });
    echo(ch, rate, { delay: 0.07, feedback: 0.3, mix: 0.25 });
    return finish(clip(normalise(ch, 0.55)), rate);
  },

  // something opens: a rising bell arpeggio over a soft whoosh
  open(rate) {
    const ch = buffer(0.9, rate);
    [72, 76, 79, 84].forEach((note, i) => {
      addVoice(ch, rate, { at: i * 0.075, length: 0.6, freq: midi(note), wave: bell(2, 1.6, 0.15), gain: 0.32, attack: 0.003, decay: 0.22, pan: -0.4 + i * 0.27 });
    });
    addNoise(ch, rate, { at: 0, length: 0.35, gain: 0.16, attack: 0.12, decay: 0.08, tone: 0.15 });
    echo(ch, rate, { delay: 0.11, feedback: 0.32, mix: 0.3 });
    return finish(clip(normalise(ch, 0.6)), rate);
  },

  // a level bought: a quick upward sweep and a bright major chord
  upgrade(rate) {
    const ch = buffer(0.8, rate);
    addVoice(ch, rate, { at: 0, length: 0.16, freq: midi(67), wave: triangle, gain: 0.3, attack: 0.004, decay: 0.2, glide: 1 });
    [79, 83, 86].forEach((note, i) => {
      addVoice(ch, rate, { at: 0.13, length: 0.6, freq: midi(note), wave: pluck, gain: 0.28, attack: 0.002, decay: 0.2, pan: (i - 1) * 0.4 });
    });
    addVoice(ch, rate, { at: 0.13, length: 0.6, freq: midi(91), wave: bell(3, 1, 0.1), gain: 0.12, attack: 0.002, decay: 0.15 });
    echo(ch, rate, { delay: 0.1, feedback: 0.3, mix: 0.25 });
    return finish(clip(normalise(ch, 0.6)), rate);
  },

  // ---------- the music: eight bars that loop without a seam ----------
  music(rate) {
    const bpm = 112;
    const beat = 60 / bpm;
    const bars = 8;
    const seconds = bars * 4 * beat;
    const ch = buffer(seconds, rate);
    const wrap = true;
    // I - V - vi - IV, twice, in F major; each chord as root plus triad notes
    const chords = [
      [53, [65, 69, 72]], [60, [64, 67, 72]], [62, [65, 69, 74]], [58, [65, 70, 74]],
      [53, [65, 69, 72]], [60, [64, 67, 72]], [62, [65, 69, 74]], [58, [62, 65, 70]],
    ];
    const melody = [
      // [bar, beat, note, beats long]
      [0, 0, 77, 1], [0, 1, 76, 0.5], [0, 1.5, 74, 0.5], [0, 2, 72, 1.5],
      [1, 0, 74, 1], [1, 1, 76, 1], [1, 2, 79, 2],
      [2, 0, 81, 1], [2, 1, 79, 0.5], [2, 1.5, 77, 0.5], [2, 2, 76, 1], [2, 3, 74, 1],
      [3, 0, 77, 3],
      [4, 0, 77, 1], [4, 1, 79, 0.5], [4, 1.5, 81, 0.5], [4, 2, 84, 1.5],
      [5, 0, 83, 1], [5, 1, 81, 1], [5, 2, 79, 2],
      [6, 0, 81, 0.5], [6, 0.5, 79, 0.5], [6, 1, 77, 1], [6, 2, 74, 1], [6, 3, 76, 1],
      [7, 0, 77, 2], [7, 2, 72, 1], [7, 3, 74, 1],
    ];
    chords.forEach(([root, triad], bar) => {
      const t0 = bar * 4 * beat;
      // bass on every beat, octave jump on the off-beat
      for (let b = 0; b < 4; b++) {
        addVoice(ch, rate, { at: t0 + b * beat, length: beat * 0.9, freq: midi(root - 12), wave: triangle, gain: 0.36, attack: 0.005, decay: 0.25, wrap });
        addVoice(ch, rate, { at: t0 + (b + 0.5) * beat, length: beat * 0.45, freq: midi(root), wave: triangle, gain: 0.16, attack: 0.005, decay: 0.12, wrap });
      }
      // a soft pad holding the chord
      triad.forEach((note, i) => {
        addVoice(ch, rate, { at: t0, length: 4 * beat, freq: midi(note - 12), wave: (p) => 0.6 * sine(p) + 0.25 * sine(2 * p), gain: 0.07, attack: 0.35, decay: 3, pan: (i - 1) * 0.5, wrap });
      });
      // a plucked arpeggio in eighths
      for (let e = 0; e < 8; e++) {
        const note = triad[[0, 1, 2, 1, 0, 1, 2, 1][e]] + (e >= 4 ? 12 : 0);
        addVoice(ch, rate, { at: t0 + (e * beat) / 2, length: beat * 0.6, freq: midi(note), wave: pluck, gain: 0.07, attack: 0.002, decay: 0.12, pan: e % 2 ? 0.45 : -0.45, wrap });
      }
      // drums: kick on 1 and 3, a soft snare on 2 and 4, hats on the eighths
      for (const b of [0, 2]) {
        addVoice(ch, rate, { at: t0 + b * beat, length: 0.25, freq: 110, wave: sine, gain: 0.5, attack: 0.001, decay: 0.09, glide: -0.6, wrap });
      }
      for (const b of [1, 3]) addNoise(ch, rate, { at: t0 + b * beat, length: 0.18, gain: 0.16, attack: 0.001, decay: 0.05, tone: 0.45, seed: 11 + bar * 4 + b, wrap });
      for (let e = 0; e < 8; e++) addNoise(ch, rate, { at: t0 + (e * beat) / 2, length: 0.05, gain: e % 2 ? 0.05 : 0.035, decay: 0.012, tone: 0.95, seed: 101 + bar * 8 + e, pan: 0.3, wrap });
    });
    for (const [bar, at, note, beats] of melody) {
      addVoice(ch, rate, { at: (bar * 4 + at) * beat, length: beats * beat, freq: midi(note), wave: bell(1, 0.9, 0.2), gain: 0.14, attack: 0.01, decay: beats * beat * 0.8, pan: 0.1, wrap });
    }
    echo(ch, rate, { delay: beat * 0.75, feedback: 0.25, mix: 0.18, wrap });
    // quieter than the effects, so that a tap is heard over it
    return finish(clip(normalise(ch, 0.32), true), rate);
  },
};

function finish(result, rate) {
  result.sampleRate = rate;
  return result;
}

// The same as renderClip, in a worker where the page has one, so that the music does not hold
// up a frame; falls back to rendering here.
export function renderClipLater(name, sampleRate = 44100) {
  if (typeof Worker === 'undefined') return Promise.resolve().then(() => renderClip(name, sampleRate));
  return new Promise((resolve, reject) => {
    let worker;
    const here = () => {
      worker?.terminate();
      try {
        resolve(renderClip(name, sampleRate));
      } catch (error) {
        reject(error);
      }
    };
    try {
      worker = new Worker(new URL('./synth-worker.mjs', import.meta.url), { type: 'module' });
    } catch {
      here();
      return;
    }
    worker.onmessage = ({ data }) => {
      worker.terminate();
      resolve(data);
    };
    worker.onerror = (event) => {
      event.preventDefault?.();
      here();
    };
    worker.postMessage({ name, rate: sampleRate });
  });
}

// Copies a rendered clip into an AudioBuffer of the given context.
export function toAudioBuffer(context, { channels, sampleRate }) {
  const audio = context.createBuffer(channels.length, channels[0].length, sampleRate);
  channels.forEach((channel, i) => audio.copyToChannel(channel, i));
  return audio;
}
