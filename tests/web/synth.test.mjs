// The synthesised sounds: every clip the content names is made, plays at a sane level, and the
// music loops without a click at its seam.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { CLIP_NAMES, clipNameOf, renderClip } from '../../web/sound/synth.mjs';

const settings = JSON.parse(readFileSync(new URL('../../content/settings.json', import.meta.url)));

test('every sound the content names is one the synthesiser makes', () => {
  for (const [use, path] of Object.entries(settings.sounds)) {
    assert.ok(clipNameOf(path), `${use}: ${path} names no synthesised clip`);
  }
  assert.equal(clipNameOf('sounds/coin-drop.ogg'), 'coin-drop');
  assert.equal(clipNameOf('sounds/thunder.ogg'), null);
});

test('each clip is finite, audible and below full scale, the same on every render', () => {
  for (const name of CLIP_NAMES) {
    const clip = renderClip(name, 22050);
    assert.equal(clip.sampleRate, 22050);
    assert.equal(clip.channels.length, 2, name);
    let peak = 0;
    let energy = 0;
    for (const channel of clip.channels) {
      for (const v of channel) {
        assert.ok(Number.isFinite(v), `${name} has a sample that is not a number`);
        peak = Math.max(peak, Math.abs(v));
        energy += v * v;
      }
    }
    assert.ok(peak > 0.2 && peak <= 0.8, `${name}: peak ${peak}`);
    assert.ok(energy / clip.channels[0].length > 1e-4, `${name} is nearly silent`);
    assert.deepEqual(renderClip(name, 22050).channels[0], clip.channels[0], `${name} differs between renders`);
  }
});

test('only the music loops, and its end runs into its start as smoothly as any two samples do', () => {
  for (const name of CLIP_NAMES) assert.equal(renderClip(name, 8000).loop, name === 'music', name);
  const { channels } = renderClip('music', 22050);
  for (const channel of channels) {
    const steps = [];
    for (let i = 1; i < channel.length; i++) steps.push(Math.abs(channel[i] - channel[i - 1]));
    steps.sort((a, b) => a - b);
    const typical = steps[Math.floor(steps.length * 0.99)];
    const seam = Math.abs(channel[0] - channel[channel.length - 1]);
    assert.ok(seam <= typical, `seam jump ${seam} is larger than 99 % of steps (${typical})`);
  }
});

test('an effect is short and the music is a whole number of bars long', () => {
  for (const name of ['click', 'switch', 'coin-drop', 'open', 'upgrade']) {
    const seconds = renderClip(name, 8000).channels[0].length / 8000;
    assert.ok(seconds <= 1, `${name} lasts ${seconds} s`);
  }
  const beats = (renderClip('music', 8000).channels[0].length / 8000) / (60 / 112);
  assert.ok(Math.abs(beats - 32) < 0.01, `music is ${beats} beats`);
});
