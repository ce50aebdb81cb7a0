// Finishes the assembled site: the list of pictures the page knows by name, and the service
// worker's file list and version, so that a new build replaces what browsers have cached.
// Usage: node scripts/stamp-site.mjs SITE_FOLDER
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync, existsSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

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
const files = walk(site)
  .map((path) => relative(site, path).split(sep).join('/'))
  .filter((path) => path !== 'sw.js');
const hash = createHash('sha256');
for (const file of files) {
  hash.update(file);
  hash.update(readFileSync(join(site, file)));
}
const version = hash.digest('hex').slice(0, 16);
if (existsSync(worker)) {
  const source = readFileSync(worker, 'utf8');
  if (!source.includes('/*@VERSION@*/') || !source.includes('/*@FILES@*/')) {
    console.error('sw.js lacks its /*@VERSION@*/ and /*@FILES@*/ marks');
    process.exit(1);
  }
  writeFileSync(worker, source
    .replace('/*@VERSION@*/', JSON.stringify(version))
    .replace('/*@FILES@*/', JSON.stringify(['./', ...files])));
}
writeFileSync(join(site, 'version.txt'), version + '\n');
console.log(`site ${site}: ${files.length} files, version ${version}`);
