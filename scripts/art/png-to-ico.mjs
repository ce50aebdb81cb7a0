// Wraps PNG pictures into one .ico file (PNG-in-ICO, which every browser reads), for the
// /favicon.ico that browsers ask for on their own.
// Usage: node scripts/art/png-to-ico.mjs OUT.ico IN.png [IN.png ...]
import { readFileSync, writeFileSync } from 'node:fs';

const [out, ...inputs] = process.argv.slice(2);
if (!out || inputs.length === 0) {
  console.error('usage: png-to-ico.mjs OUT.ico IN.png [IN.png ...]');
  process.exit(2);
}
const pictures = inputs.map((path) => {
  const data = readFileSync(path);
  if (data.readUInt32BE(0) !== 0x89504e47) throw new Error(`${path} is not a PNG`);
  return { data, width: data.readUInt32BE(16), height: data.readUInt32BE(20) };
});
const header = Buffer.alloc(6);
header.writeUInt16LE(0, 0);
header.writeUInt16LE(1, 2); // an icon
header.writeUInt16LE(pictures.length, 4);
let offset = 6 + 16 * pictures.length;
const entries = pictures.map(({ data, width, height }) => {
  const entry = Buffer.alloc(16);
  entry.writeUInt8(width >= 256 ? 0 : width, 0); // 0 stands for 256
  entry.writeUInt8(height >= 256 ? 0 : height, 1);
  entry.writeUInt16LE(1, 4); // colour planes
  entry.writeUInt16LE(32, 6); // bits per pixel
  entry.writeUInt32LE(data.length, 8);
  entry.writeUInt32LE(offset, 12);
  offset += data.length;
  return entry;
});
writeFileSync(out, Buffer.concat([header, ...entries, ...pictures.map((p) => p.data)]));
