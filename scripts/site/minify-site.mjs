// Minifies the assembled site with esbuild: each page's module scripts become one bundle, its
// style sheet one minified sheet, both named after their content (js/index.0123abcd.js,
// style.89abcdef.css) and with source maps beside them (the sheet and pictures marked data-inline
// go into the page itself instead, so that its first paint waits on no download); the page's own pictures load lazily
// unless marked otherwise; the sound worker's modules are minified where they stand, since the
// worker loads them by address. The readable modules leave the site (the maps carry them); web/
// keeps them as they are for developers and the page tests.
// Usage: node scripts/site/minify-site.mjs SITE_FOLDER
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import * as esbuild from 'esbuild';

const site = process.argv[2];
if (!site) {
  console.error('usage: minify-site.mjs SITE_FOLDER');
  process.exit(2);
}

const target = ['chrome100', 'firefox100', 'safari15'];

function contentName(stem, code, extension) {
  return `${stem}.${createHash('sha256').update(code).digest('hex').slice(0, 8)}.${extension}`;
}

// Writes code and its map under a name carrying the code's hash; returns that name.
function writeHashed(folder, stem, extension, code, map) {
  const name = contentName(stem, code, extension);
  writeFileSync(join(folder, name), `${code}${extension === 'css' ? `/*# sourceMappingURL=${name}.map */` : `//# sourceMappingURL=${name}.map`}\n`);
  writeFileSync(join(folder, `${name}.map`), map);
  return name;
}

const scriptTag = /<script type="module" src="([^"]+)"><\/script>\n?/g;
const sheetTag = /<link rel="stylesheet" href="style\.css">/g;
// The game page's first paint waits on no download: its sheet and its largest picture, marked
// data-inline, go into the page itself.
const inlineSheetTag = /<link rel="stylesheet" href="style\.css" data-inline>/g;
const inlinePicture = /(<img [^>]*?)src="([^"]+\.svg)"([^>]*\bdata-inline\b[^>]*>)/g;

let sheet = null;
let sheetCode = null;
const pages = readdirSync(site).filter((name) => name.endsWith('.html')).sort();
for (const page of pages) {
  const path = join(site, page);
  let html = readFileSync(path, 'utf8');
  const sources = [...html.matchAll(scriptTag)].map((match) => match[1]);
  if (sources.length > 0) {
    const result = await esbuild.build({
      stdin: {
        contents: sources.map((source) => `import ${JSON.stringify(`./${source}`)};`).join('\n'),
        resolveDir: site,
        sourcefile: page,
      },
      bundle: true,
      format: 'esm',
      minify: true,
      sourcemap: 'external',
      target,
      // The sound worker imports these by address too: one copy, loaded where it stands.
      external: ['../sound/*'],
      outfile: join(site, 'js', `${basename(page, '.html')}.js`),
      write: false,
      logLevel: 'warning',
    });
    const code = result.outputFiles.find((file) => file.path.endsWith('.js')).text.trimEnd();
    const map = result.outputFiles.find((file) => file.path.endsWith('.map')).text;
    const name = writeHashed(join(site, 'js'), basename(page, '.html'), 'js', code, map);
    let first = true;
    html = html.replace(scriptTag, () => {
      if (!first) return '';
      first = false;
      return `<script type="module" src="js/${name}"></script>\n`;
    });
  }
  if (html.search(sheetTag) >= 0 || html.search(inlineSheetTag) >= 0) {
    if (!sheet) {
      const css = readFileSync(join(site, 'style.css'), 'utf8');
      const result = await esbuild.transform(css, { loader: 'css', minify: true, sourcemap: 'external', sourcefile: 'style.css', target });
      sheetCode = result.code.trimEnd();
      sheet = writeHashed(site, 'style', 'css', sheetCode, result.map);
    }
    html = html.replace(sheetTag, `<link rel="stylesheet" href="${sheet}">`);
    if (sheetCode.includes('</style')) throw new Error('the sheet cannot go into a page: it holds "</style"');
    html = html.replace(inlineSheetTag, () => `<style>${sheetCode}</style>`);
  }
  html = html.replace(inlinePicture, (_, before, source, after) => {
    const svg = readFileSync(join(site, source), 'utf8').trim();
    return `${before}src="data:image/svg+xml,${encodeURIComponent(svg)}"${after}`;
  });
  // A picture loads when it comes near the screen: those of dialogs and of the other screen wait
  // until they are shown. One that says how it loads is left so, and so are the templates' (a
  // panel is stamped only when its tab is shown, and the first tab's mines are the largest
  // pictures of the first screen).
  html = html.split(/(<template id="[^"]*">[\s\S]*?<\/template>)/).map((part) => (part.startsWith('<template')
    ? part : part.replace(/<img (?![^>]*\bloading=)/g, '<img loading="lazy" '))).join('');
  writeFileSync(path, html);
}

// Every module of js/ went into the bundles, and the glue with them.
for (const name of readdirSync(join(site, 'js'))) {
  if (name.endsWith('.mjs')) rmSync(join(site, 'js', name));
}
rmSync(join(site, 'tycoon.js'), { force: true });
if (sheet) rmSync(join(site, 'style.css'));

const sound = join(site, 'sound');
if (existsSync(sound)) {
  for (const name of readdirSync(sound).filter((file) => file.endsWith('.mjs'))) {
    const path = join(sound, name);
    const result = await esbuild.transform(readFileSync(path, 'utf8'), {
      loader: 'js', format: 'esm', minify: true, sourcemap: 'external', sourcefile: name, target,
    });
    writeFileSync(path, `${result.code.trimEnd()}\n//# sourceMappingURL=${name}.map\n`);
    writeFileSync(`${path}.map`, result.map);
  }
}
console.log(`minified ${pages.length} pages${sheet ? `, ${sheet}` : ''}`);
