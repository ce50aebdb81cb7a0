#!/usr/bin/env node
// Writes every picture of the game into web/art/ (run again after changing a maker; the
// output is committed, so the build needs nothing of this).
//   node scripts/art/make-art.mjs            writes web/art/...
//   node scripts/art/make-art.mjs --sheet F  also writes a contact sheet page F to look at
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { minePictures } from "./mines.mjs";
import { staffPictures } from "./staff.mjs";
import { iconPictures } from "./icons.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const artDir = join(root, "web", "art");
const mines = JSON.parse(readFileSync(join(root, "content", "mines.json"), "utf8")).mines;

const pictures = { ...iconPictures(), ...minePictures(mines), ...staffPictures(mines) };

for (const [name, text] of Object.entries(pictures)) {
  const file = join(artDir, `${name}.svg`);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, text);
}
console.log(`wrote ${Object.keys(pictures).length} pictures to ${relative(process.cwd(), artDir) || "."}`);

const sheetAt = process.argv.indexOf("--sheet");
if (sheetAt > 0) {
  const sheet = process.argv[sheetAt + 1];
  const cells = Object.keys(pictures)
    .map((n) => `<figure><img src="${relative(dirname(sheet), join(artDir, n + ".svg"))}"><figcaption>${n}</figcaption></figure>`)
    .join("");
  writeFileSync(sheet, `<!doctype html><style>body{margin:8px;background:#2f5fe0;font:10px sans-serif;color:#fff;display:flex;flex-wrap:wrap;gap:6px}figure{margin:0;width:84px;text-align:center}img{width:80px;height:80px}</style>${cells}`);
}
