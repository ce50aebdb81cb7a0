// Renders one clip off the page's main thread (the music takes a few hundred milliseconds).
import { renderClip } from './synth.mjs';

self.onmessage = ({ data: { name, rate } }) => {
  const clip = renderClip(name, rate);
  self.postMessage(clip, clip.channels.map((channel) => channel.buffer));
};
