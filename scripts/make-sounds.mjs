#!/usr/bin/env node
// Writes the game's synthesised sounds (web/sound/synth.mjs) as WAV files, to listen to them
// or look at them in an editor; the game itself renders them in the page.
//   node scripts/make-sounds.mjs [OUT_DIR]     (default build/sounds)
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { CLIP_NAMES, renderClip } from '../web/sound/synth.mjs';

const out = process.argv[2] || 'build/sounds';
mkdirSync(out, { recursive: true });
for (const name of CLIP_NAMES) {
  const started = performance.now();
  const { channels, sampleRate, loop } = renderClip(name, 44100);
  const ms = performance.now() - started;
  const frames = channels[0].length;
  const data = Buffer.alloc(44 + frames * channels.length * 2);
  data.write('RIFF', 0); data.writeUInt32LE(36 + frames * channels.length * 2, 4); data.write('WAVE', 8);
  data.write('fmt ', 12); data.writeUInt32LE(16, 16); data.writeUInt16LE(1, 20); data.writeUInt16LE(channels.length, 22);
  data.writeUInt32LE(sampleRate, 24); data.writeUInt32LE(sampleRate * channels.length * 2, 28); data.writeUInt16LE(channels.length * 2, 32);
  data.writeUInt16LE(16, 34); data.write('data', 36); data.writeUInt32LE(frames * channels.length * 2, 40);
  let peak = 0;
  let offset = 44;
  for (let i = 0; i < frames; i++) {
    for (const channel of channels) {
      const v = Math.max(-1, Math.min(1, channel[i]));
      peak = Math.max(peak, Math.abs(v));
      data.writeInt16LE(Math.round(v * 32767), offset);
      offset += 2;
    }
  }
  writeFileSync(join(out, `${name}.wav`), data);
  console.log(`${name}: ${(frames / sampleRate).toFixed(2)} s${loop ? ' loop' : ''}, peak ${peak.toFixed(2)}, rendered in ${ms.toFixed(0)} ms`);
}
