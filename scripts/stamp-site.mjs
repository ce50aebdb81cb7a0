// Finishes the assembled site: the list of pictures the page knows by name, the service
// worker's file list and version, so that a new build replaces what browsers have cached, and
// the Brotli and gzip forms of every file that compresses, which the server sends to browsers
// that take them. Source maps stay out of the worker's list: only developer tools ask for them.
// Usage: node scripts/stamp-site.mjs SITE_FOLDER
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, rmSync, statSync, writeFileSync, existsSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const site = process.argv[2];
if (!site) {
  console.error('usage: stamp-site.mjs SITE_FOLDER');
  process.exit(2);
}

function walk(folder) {
  const files = [];
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) files.push(...walk(path));
    else files.push(path);
  }
  return files;
}

const art = join(site, 'art');
if (existsSync(art)) {
  const names = walk(art)
    .map((path) => relative(art, path).split(sep).join('/'))
    .filter((name) => name.endsWith('.svg'))
    .map((name) => name.slice(0, -4));
  writeFileSync(join(art, 'index.json'), JSON.stringify(names) + '\n');
}

const worker = join(site, 'sw.js');
const workerSource = existsSync(worker) ? readFileSync(worker, 'utf8') : null;
if (workerSource !== null && (!workerSource.includes('/*@VERSION@*/') || !workerSource.includes('/*@FILES@*/'))) {
  console.error('sw.js lacks its /*@VERSION@*/ and /*@FILES@*/ marks');
  process.exit(1);
}

// Forms of an earlier stamp go first: the files they were made of may have changed since.
const compressedForm = /\.(br|gz)$/;
for (const path of walk(site)) {
  if (compressedForm.test(path)) rmSync(path);
}

const files = walk(site)
  .map((path) => relative(site, path).split(sep).join('/'))
  .filter((path) => path !== 'sw.js' && !path.endsWith('.map'));
const hash = createHash('sha256');
for (const file of files) {
  hash.update(file);
  hash.update(readFileSync(join(site, file)));
}
const version = hash.digest('hex').slice(0, 16);
if (workerSource !== null) {
  writeFileSync(worker, workerSource
    .replace('/*@VERSION@*/', JSON.stringify(version))
    .replace('/*@FILES@*/', JSON.stringify(['./', ...files])));
}
writeFileSync(join(site, 'version.txt'), version + '\n');

// Pictures in PNG are compressed already; everything else is text or wasm.
const compressible = /\.(html|js|mjs|css|json|webmanifest|svg|txt|wasm)$/;
let plainBytes = 0;
let brotliBytes = 0;
for (const path of walk(site).filter((file) => compressible.test(file))) {
  const data = readFileSync(path);
  const brotli = brotliCompressSync(data, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: data.length },
  });
  const gzip = gzipSync(data, { level: 9 });
  // A form no smaller than the file itself is not worth a Content-Encoding.
  if (brotli.length < data.length) writeFileSync(`${path}.br`, brotli);
  if (gzip.length < data.length) writeFileSync(`${path}.gz`, gzip);
  plainBytes += data.length;
  brotliBytes += Math.min(brotli.length, data.length);
}
console.log(`site ${site}: ${files.length} files, version ${version}; `
  + `text and wasm ${Math.round(plainBytes / 1024)} KB, ${Math.round(brotliBytes / 1024)} KB in Brotli`);
