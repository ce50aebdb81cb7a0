#!/usr/bin/env node
// Screenshots of the mock page (mock.html) at phone size, for judging the look.
//   node scripts/look/shoot.mjs OUT_DIR [scene ...]    scenes: main, manager, offline, ...
import { createServer } from 'node:http';
import { createReadStream, existsSync, mkdirSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve, dirname } from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const [out = join(root, 'build', 'look'), ...scenes] = process.argv.slice(2);
const types = { '.html': 'text/html', '.mjs': 'text/javascript', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml', '.json': 'application/json' };
const server = createServer((req, res) => {
  const file = normalize(join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname)));
  if (!file.startsWith(root) || !existsSync(file) || statSync(file).isDirectory()) { res.writeHead(404).end(); return; }
  res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
  createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const port = server.address().port;
mkdirSync(out, { recursive: true });
const width = Number(process.env.LOOK_WIDTH || 390);
const height = Number(process.env.LOOK_HEIGHT || 844);
for (const scene of scenes.length ? scenes : ['main']) {
  const lang = process.env.LOOK_LANG || 'en';
  const file = join(out, `${scene.replaceAll(',', '+')}-${width}${lang === 'en' ? '' : '-' + lang}.png`);
  await new Promise((done) => {
    import('node:child_process').then(({ execFile }) => execFile('chromium', [
      '--headless', '--no-sandbox', '--disable-gpu', '--hide-scrollbars', `--screenshot=${file}`,
      `--window-size=${width},${height}`, '--virtual-time-budget=4000',
      ...(process.env.LOOK_REDUCED ? ['--force-prefers-reduced-motion'] : []),
      `http://127.0.0.1:${port}/scripts/look/mock.html?scene=${scene}&lang=${lang}`,
    ], () => done()));
  });
  console.log(file);
}
server.close();
