// The 36 mine pictures, one family per tab: struck coins (Coins), framed pixel portraits (NFT),
// hexagonal tokens (ICO) and buildings under a sky (Business). Indexed by the mine's save id.
import { svg, linear, radial, polygon, star, pixels, lighten, darken } from "./svg.mjs";

const V = "0 0 128 128";

// ---------- Coins: a coin with a rim, ridges and a struck emblem ----------

function coin(color, emblem, title) {
  const defs =
    `<defs>${linear("rim", [lighten(color, 0.35), darken(color, 0.35)])}` +
    `${radial("face", [lighten(color, 0.55), color, darken(color, 0.15)], { cx: 0.38, cy: 0.32, r: 0.75 })}</defs>`;
  const body =
    `<circle cx="64" cy="68" r="60" fill="${darken(color, 0.55)}" opacity="0.35"/>` +
    `<circle cx="64" cy="64" r="60" fill="url(#rim)"/>` +
    `<circle cx="64" cy="64" r="51" fill="url(#face)"/>` +
    `<circle cx="64" cy="64" r="55.5" fill="none" stroke="${lighten(color, 0.6)}" stroke-width="3" stroke-dasharray="2 5" opacity="0.7"/>` +
    `<circle cx="64" cy="64" r="45" fill="none" stroke="${darken(color, 0.25)}" stroke-width="2" opacity="0.45"/>` +
    `<g transform="translate(0 2)" fill="${darken(color, 0.5)}" stroke="${darken(color, 0.5)}" opacity="0.4">${emblem.shadow ?? emblem.art}</g>` +
    `<g>${emblem.art}</g>` +
    `<path d="M26 44 A44 44 0 0 1 60 20" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.55"/>`;
  return svg(V, defs + body, { title });
}

const ink = "#fffaf0";
const coins = [
  // 1 Pebble: three stacked stones
  ["#6f86d6", {
    art: `<ellipse cx="64" cy="84" rx="28" ry="11" fill="${ink}"/><ellipse cx="62" cy="66" rx="21" ry="9" fill="#e9edf5"/><ellipse cx="66" cy="50" rx="14" ry="7" fill="${ink}"/>` +
      `<ellipse cx="58" cy="82" rx="8" ry="3" fill="#fff" opacity="0.8"/>`,
  }],
  // 2 Driftwood: a log with its rings
  ["#b07a47", {
    art: `<rect x="30" y="52" width="62" height="26" rx="13" fill="#f3dcc0"/><ellipse cx="92" cy="65" rx="11" ry="13" fill="${ink}"/>` +
      `<ellipse cx="92" cy="65" rx="6" ry="7.5" fill="none" stroke="#b07a47" stroke-width="2.5"/><circle cx="92" cy="65" r="2" fill="#b07a47"/>` +
      `<path d="M38 60 h30 M44 70 h26" stroke="#c89a6a" stroke-width="3" stroke-linecap="round"/><path d="M52 52 l-6 -10" stroke="#f3dcc0" stroke-width="5" stroke-linecap="round"/>`,
  }],
  // 3 Lantern: a glowing lantern
  ["#e08a1e", {
    art: `<circle cx="64" cy="68" r="22" fill="#fff3b0" opacity="0.55"/><path d="M56 36 h16 l-3 -6 h-10z" fill="${ink}"/>` +
      `<rect x="48" y="40" width="32" height="8" rx="3" fill="${ink}"/><path d="M50 48 h28 l-4 34 h-20z" fill="#ffe27a"/>` +
      `<path d="M64 56 c6 8 6 14 0 20 c-6 -6 -6 -12 0 -20z" fill="#ff9a1f"/><rect x="46" y="82" width="36" height="8" rx="3" fill="${ink}"/>`,
  }],
  // 4 Copperleaf: a leaf and its veins
  ["#c8693a", {
    art: `<path d="M34 90 C30 54 58 30 94 32 C96 68 72 94 34 90z" fill="${ink}"/>` +
      `<path d="M38 86 L84 40 M52 72 l-2 -16 M62 62 l12 2 M66 58 l-2 -14 M48 76 l14 2" stroke="#c8693a" stroke-width="3.5" stroke-linecap="round" fill="none"/>`,
  }],
  // 5 Thistle: a spiky flower on its stem
  ["#8b5bd1", {
    art: `<path d="M64 96 V66" stroke="#d7f0c8" stroke-width="6" stroke-linecap="round"/><path d="M64 84 c-10 -2 -16 -8 -18 -14 c8 0 14 4 18 10z" fill="#d7f0c8"/>` +
      `<polygon points="${star(64, 46, 22, 12, 9)}" fill="#f4d6ff"/><circle cx="64" cy="50" r="12" fill="${ink}"/><path d="M52 62 h24 l-4 8 h-16z" fill="#d7f0c8"/>`,
  }],
  // 6 Marble: a swirl
  ["#5a8fd8", {
    art: `<circle cx="64" cy="64" r="28" fill="${ink}"/><path d="M64 64 m-4 0 a4 4 0 1 1 8 0 a8 8 0 1 1 -16 0 a12 12 0 1 1 24 0 a16 16 0 1 1 -32 0 a20 20 0 1 1 40 0" fill="none" stroke="#5a8fd8" stroke-width="4" stroke-linecap="round"/>`,
  }],
  // 7 Cobalt: a cut gem
  ["#2757c9", {
    art: `<polygon points="40,52 52,36 76,36 88,52 64,94" fill="${ink}"/><polygon points="40,52 88,52 64,94" fill="#c9d8ff"/>` +
      `<polygon points="52,36 58,52 70,52 76,36" fill="#ffffff"/><path d="M40 52 H88 M58 52 L64 94 L70 52 M52 36 L58 52 M76 36 L70 52" stroke="#2757c9" stroke-width="2" fill="none" stroke-linejoin="round"/>`,
  }],
  // 8 Saffron: a crocus with its red threads
  ["#d9a40f", {
    art: `<path d="M64 98 V70" stroke="#d7f0c8" stroke-width="5" stroke-linecap="round"/><path d="M64 72 C44 70 40 48 48 34 C56 44 60 56 64 72z" fill="#efe0ff"/>` +
      `<path d="M64 72 C84 70 88 48 80 34 C72 44 68 56 64 72z" fill="#efe0ff"/><path d="M64 72 C54 56 56 38 64 28 C72 38 74 56 64 72z" fill="${ink}"/>` +
      `<path d="M64 62 l-8 -22 M64 62 l8 -22 M64 62 v-26" stroke="#e2362b" stroke-width="3" stroke-linecap="round"/>`,
  }],
  // 9 Orbit: a planet with its ring
  ["#1f9fb0", {
    art: `<ellipse cx="64" cy="64" rx="40" ry="13" fill="none" stroke="#cffaff" stroke-width="5" transform="rotate(-20 64 64)"/>` +
      `<circle cx="64" cy="64" r="22" fill="${ink}"/><path d="M46 56 q18 6 36 0 M44 68 q20 6 40 0" stroke="#9fe6ef" stroke-width="3" fill="none"/>` +
      `<path d="M26 78 A40 13 -20 0 0 102 50" fill="none" stroke="#cffaff" stroke-width="5" transform="rotate(0)"/><circle cx="96" cy="36" r="4" fill="${ink}"/>`,
  }],
];

// ---------- NFT: a gallery frame around a pixel portrait ----------

function nft(frame, sky, rows, palette, title) {
  const defs = `<defs>${linear("frame", [lighten(frame, 0.4), frame, darken(frame, 0.3)])}${linear("sky", [lighten(sky, 0.25), sky])}</defs>`;
  const body =
    `<rect x="6" y="10" width="116" height="116" rx="22" fill="${darken(frame, 0.6)}" opacity="0.35"/>` +
    `<rect x="6" y="6" width="116" height="116" rx="22" fill="url(#frame)"/>` +
    `<rect x="16" y="16" width="96" height="96" rx="12" fill="url(#sky)"/>` +
    `<g shape-rendering="crispEdges">${pixels(rows, palette, { x: 22, y: 22, size: 7 })}</g>` +
    `<path d="M18 40 V28 a10 10 0 0 1 10 -10 H44" stroke="#fff" stroke-width="4" stroke-linecap="round" fill="none" opacity="0.5"/>` +
    `<circle cx="104" cy="104" r="9" fill="${darken(frame, 0.35)}"/><path d="M100 104 l3 3 l6 -7" stroke="#fff" stroke-width="2.5" fill="none" stroke-linecap="round"/>`;
  return svg(V, defs + body, { title });
}

const nfts = [
  // 10 Pixel Moth
  ["#ff8fb1", "#2a1f5c", [
    "............",
    ".AA......AA.",
    "AABA....ABAA",
    "ABBBA..ABBBA",
    "ABCBAkkABCBA",
    "ABBBBkkBBBBA",
    ".ABBAkkABBA.",
    "..AABkkBAA..",
    "...ABkkBA...",
    "...AA..AA...",
    "............",
    "............",
  ], { A: "#ff5fa2", B: "#ffc2dc", C: "#ffee55", k: "#3b2a1a" }],
  // 11 Glass Heron
  ["#7fd6ff", "#12426b", [
    "......WW....",
    ".....WWWW...",
    ".....WkWWOOO",
    "......WWW...",
    "......WW....",
    ".....WWW....",
    "...WWWWWW...",
    "..WWLLWWWW..",
    "...WLLLWW...",
    ".....W.W....",
    ".....W.W....",
    "....WW.WW...",
  ], { W: "#e8f7ff", L: "#9fdcff", k: "#12202e", O: "#ffb23e" }],
  // 12 Velvet Fox
  ["#ff9a3c", "#3b1e55", [
    "..O......O..",
    ".OOO....OOO.",
    ".OPOO..OOPO.",
    ".OOOOOOOOOO.",
    "OOOOOOOOOOOO",
    "OOkOOOOOOkOO",
    "OOOOWWWWOOOO",
    ".OOWWWWWWOO.",
    "..WWWkkWWW..",
    "...WWWWWW...",
    "....WWWW....",
    "............",
  ], { O: "#ff7a1f", P: "#ffc7a1", W: "#fff3e6", k: "#24140c" }],
  // 13 Paper Whale
  ["#8ec5ff", "#0f5a8a", [
    "..........W.",
    "....W....W.W",
    "...W.W......",
    "............",
    "...BBBBBB...",
    "..BBBBBBBB.B",
    ".BkBBBBBBBBB",
    ".BBBBBBBBBB.",
    ".LLLLLLLLB..",
    "..LLLLLLL...",
    "............",
    "~~~~~~~~~~~~",
  ], { B: "#5fa8ff", L: "#dcefff", k: "#0b2340", W: "#bfe6ff", "~": "#2f87c9" }],
  // 14 Neon Lynx
  ["#3dffb8", "#1a1038", [
    ".G........G.",
    ".GG......GG.",
    ".GNG....GNG.",
    ".GNNGGGGNNG.",
    "GNNNNNNNNNNG",
    "GNYkNNNNYkNG",
    "GNNNNNNNNNNG",
    "GNNNNPPNNNNG",
    ".GNNNNNNNNG.",
    "..GGNNNNGG..",
    "....GGGG....",
    "............",
  ], { G: "#3dffb8", N: "#1f3f5a", Y: "#fff25c", k: "#000000", P: "#ff5fd2" }],
  // 15 Quartz Owl
  ["#d5b8ff", "#36245e", [
    "..Q......Q..",
    "..QQQQQQQQ..",
    ".QQQQQQQQQQ.",
    ".QWWQQQQWWQ.",
    ".WWkWQQWkWW.",
    ".QWWQOOQWWQ.",
    ".QQQQOOQQQQ.",
    ".QLQLQQLQLQ.",
    ".QQLQLLQLQQ.",
    "..QQQQQQQQ..",
    "...OO..OO...",
    "============",
  ], { Q: "#b79cff", W: "#ffffff", k: "#1c1230", O: "#ffb23e", L: "#e6dbff", "=": "#7a5230" }],
  // 16 Amber Stag
  ["#ffc24d", "#4a2a12", [
    "A.A....A.A..",
    ".AA....AA...",
    "..A.AA.A....",
    "...AAAAA....",
    "....SSSS....",
    "...SSSSSS...",
    "..SkSSSSkS..",
    "...SSSSSS...",
    "....SLLS....",
    "....SLLS....",
    ".....kk.....",
    "............",
  ], { A: "#ffd27a", S: "#c9722c", L: "#f3c79a", k: "#2a160a" }],
  // 17 Silk Dragon
  ["#ff5f5f", "#2b0f3a", [
    "H..........H",
    "HH........HH",
    ".HRR....RRH.",
    "..RRRRRRRR..",
    ".RRRRRRRRRR.",
    ".RYkRRRRkYR.",
    ".RRRRRRRRRR.",
    "..RRRLLRRR..",
    "..RLLLLLLR..",
    "..RLnLLnLR..",
    "...RLLLLR...",
    "....RRRR....",
  ], { R: "#ff4d4d", H: "#ffd23e", Y: "#fff25c", k: "#1a0000", L: "#ffb3a1", n: "#8a1c1c" }],
  // 18 Prism Tiger
  ["#ffe14d", "#1d2f6b", [
    ".TT......TT.",
    "TTTT....TTTT",
    "TTTTTTTTTTTT",
    "TkTTkTTkTTkT",
    "TTTTTTTTTTTT",
    "TTgTTTTTTgTT",
    "TkTTTTTTTTkT",
    "TTTTWWWWTTTT",
    ".TTWWPPWWTT.",
    "..TWWWWWWT..",
    "...TTTTTT...",
    "............",
  ], { T: "#ff9d1f", k: "#2b1600", W: "#fff7e8", g: "#4dffea", P: "#ff5fa2" }],
];
// The tiger's and lynx's eyes are drawn by letters shared with stripes; close enough at 84 px.

// ---------- ICO: a hexagonal token with a glyph ----------

function token(color, glyph, title) {
  const defs =
    `<defs>${linear("edge", [lighten(color, 0.45), darken(color, 0.4)])}` +
    `${linear("face", [lighten(color, 0.3), color, darken(color, 0.2)], { x1: 0, y1: 0, x2: 1, y2: 1 })}</defs>`;
  const body =
    `<polygon points="${polygon(64, 68, 60, 6)}" fill="${darken(color, 0.6)}" opacity="0.35"/>` +
    `<polygon points="${polygon(64, 64, 60, 6)}" fill="url(#edge)" stroke="${darken(color, 0.45)}" stroke-width="2" stroke-linejoin="round"/>` +
    `<polygon points="${polygon(64, 64, 49, 6)}" fill="url(#face)"/>` +
    `<polygon points="${polygon(64, 64, 43, 6)}" fill="none" stroke="#fff" stroke-width="1.5" opacity="0.35"/>` +
    `<g fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round">${glyph}</g>` +
    `<path d="M34 40 L62 24" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.5"/>`;
  return svg(V, defs + body, { title });
}

const tokens = [
  // 19 Cloudmint
  ["#27b39a", `<path d="M42 80 h42 a12 12 0 0 0 0 -24 a16 16 0 0 0 -30 -4 a12 12 0 0 0 -12 28z" fill="#fff" stroke="none"/><path d="M62 72 c0 -10 8 -16 16 -16 c0 10 -8 16 -16 16z M62 72 v8" stroke="#27b39a" stroke-width="3.5"/>`],
  // 20 Hashgrove
  ["#4f6fe8", `<path d="M54 38 L48 90 M78 38 L72 90 M40 54 H88 M38 74 H86"/>`],
  // 21 Tokenreef
  ["#ff6f61", `<path d="M64 94 V60 M64 72 L46 56 V42 M64 66 L82 50 V38 M46 56 L36 50 M82 50 L92 56 M64 60 V44"/>`],
  // 22 Ledgerpine
  ["#2e9e5b", `<path d="M64 32 L84 58 H72 L88 78 H40 L56 58 H44z" fill="#fff" stroke-width="4"/><path d="M64 78 V94"/>`],
  // 23 Blockmoor
  ["#8a5cf6", `<path d="M64 36 L84 47 L64 58 L44 47z M44 47 V69 L64 80 V58 M84 47 V69 L64 80" stroke-width="5"/><path d="M40 78 L54 86 L40 94 L26 86z M88 78 L102 86 L88 94 L74 86z" stroke-width="4"/>`],
  // 24 Chainvale
  ["#3a8fd0", `<rect x="30" y="52" width="40" height="24" rx="12" transform="rotate(-30 50 64)"/><rect x="58" y="52" width="40" height="24" rx="12" transform="rotate(-30 78 64)"/>`],
  // 25 Nodecrest
  ["#e0529c", `<path d="M44 44 L84 52 L60 84z M44 44 L60 84 M84 52 L60 84" stroke-width="4"/><circle cx="44" cy="44" r="7" fill="#fff"/><circle cx="84" cy="52" r="7" fill="#fff"/><circle cx="60" cy="84" r="7" fill="#fff"/>`],
  // 26 Forkhaven
  ["#f29b1d", `<path d="M64 94 V66 C64 54 50 52 46 40 M64 66 C64 54 78 52 82 40 M40 46 L46 38 L54 44 M88 46 L82 38 L74 44"/>`],
  // 27 Meshpeak
  ["#5563a8", `<path d="M30 88 L54 44 L66 64 L78 48 L98 88z M54 44 L58 88 M66 64 L42 88 M66 64 L86 88 M78 48 L74 88" stroke-width="4"/><path d="M48 56 L54 44 L60 55" stroke-width="4" fill="#fff"/>`],
];

// ---------- Business: a building under a sky ----------

function building(sky, art, title) {
  const defs = `<defs>${linear("sky", [lighten(sky, 0.35), sky])}${linear("ground", ["#58c46b", "#2f8f45"])}</defs>`;
  const body =
    `<rect x="6" y="10" width="116" height="116" rx="26" fill="${darken(sky, 0.6)}" opacity="0.35"/>` +
    `<clipPath id="tile"><rect x="6" y="6" width="116" height="116" rx="26"/></clipPath>` +
    `<g clip-path="url(#tile)"><rect x="6" y="6" width="116" height="116" fill="url(#sky)"/>` +
    `<circle cx="98" cy="30" r="12" fill="#fff6c7" opacity="0.9"/>` +
    `<path d="M14 44 h22 a6 6 0 0 0 0 -12 a9 9 0 0 0 -16 2 a6 6 0 0 0 -6 10z" fill="#fff" opacity="0.8"/>` +
    `${art}<rect x="6" y="104" width="116" height="18" fill="url(#ground)"/></g>` +
    `<rect x="6" y="6" width="116" height="116" rx="26" fill="none" stroke="#fff" stroke-width="4" opacity="0.7"/>`;
  return svg(V, defs + body, { title });
}

const win = (x, y, w = 8, h = 8, c = "#ffe27a") => `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="1.5" fill="${c}"/>`;
const buildings = [
  // 28 Harbor Works: a crane over the water and a cargo ship
  ["#4aa8ff", `<rect x="6" y="92" width="116" height="14" fill="#2a6fd1"/><path d="M30 104 V36 M30 40 H96 M30 56 L46 40 M86 40 V64" stroke="#ffb020" stroke-width="6" stroke-linecap="round" fill="none"/>` +
    `<rect x="78" y="64" width="16" height="10" fill="#e8364f"/><path d="M52 88 H110 L102 100 H58z" fill="#26324f"/><rect x="60" y="76" width="14" height="12" fill="#1fa37a"/><rect x="76" y="76" width="14" height="12" fill="#e8364f"/><rect x="92" y="78" width="10" height="10" fill="#ffb020"/>`],
  // 29 Summit Foundry: a factory with chimneys
  ["#ff9f6b", `<path d="M90 26 c8 -6 18 -2 18 6 c6 0 8 8 2 10 h-20 c-6 -2 -6 -12 0 -16z" fill="#f1f1f4" opacity="0.9"/><rect x="84" y="40" width="12" height="64" fill="#7a4b3a"/><rect x="100" y="52" width="10" height="52" fill="#8d5846"/>` +
    `<path d="M18 104 V70 L38 58 V70 L58 58 V70 L78 58 V104z" fill="#c0563f"/>${win(26, 80, 10, 10)}${win(46, 80, 10, 10)}${win(66, 80, 10, 10)}<rect x="40" y="94" width="14" height="10" fill="#5b2e22"/>`],
  // 30 Riverstone Labs: a flask in a glass house
  ["#7fe0d0", `<rect x="20" y="52" width="88" height="52" rx="6" fill="#e9fbff" opacity="0.9"/><path d="M20 52 L64 30 L108 52" fill="#c8f3ff" stroke="#8ad8e8" stroke-width="3"/>` +
    `<path d="M56 56 h16 M60 56 v14 L46 96 h36 L68 70 V56" fill="#fff" stroke="#3b7a8a" stroke-width="4" stroke-linejoin="round"/><path d="M52 86 h24 l5 10 h-34z" fill="#8a5cf6"/><circle cx="60" cy="80" r="3" fill="#8a5cf6"/><circle cx="68" cy="74" r="2" fill="#8a5cf6"/>`],
  // 31 Ironbell Yards: a bell tower over a shipyard
  ["#8fb3d9", `<rect x="46" y="40" width="36" height="64" fill="#5d6b85"/><path d="M42 42 L64 22 L86 42z" fill="#3f4a60"/>` +
    `<path d="M54 52 c0 -8 20 -8 20 0 v14 l4 6 h-28 l4 -6z" fill="#ffc53d"/><circle cx="64" cy="76" r="3.5" fill="#ffc53d"/>${win(52, 88, 8, 10, "#2a3142")}${win(68, 88, 8, 10, "#2a3142")}` +
    `<rect x="14" y="84" width="28" height="20" fill="#a7b4c8"/><rect x="88" y="78" width="26" height="26" fill="#a7b4c8"/>`],
  // 32 Skyreach Holdings: a glass skyscraper
  ["#5b8cff", `<path d="M48 104 V34 L64 20 L80 34 V104z" fill="#2d3f7a"/><path d="M64 20 L80 34 V104 H64z" fill="#23336a"/><path d="M64 20 V6" stroke="#2d3f7a" stroke-width="3"/>` +
    Array.from({ length: 7 }, (_, i) => win(52, 40 + i * 9, 8, 5, i % 2 ? "#9fd2ff" : "#ffe27a") + win(68, 40 + i * 9, 8, 5, i % 3 ? "#7fb2f0" : "#ffe27a")).join("") +
    `<rect x="22" y="66" width="20" height="38" fill="#4361a8"/><rect x="86" y="58" width="22" height="46" fill="#4361a8"/>${win(27, 72, 10, 5, "#9fd2ff")}${win(27, 84, 10, 5, "#ffe27a")}${win(91, 66, 12, 5, "#ffe27a")}${win(91, 78, 12, 5, "#9fd2ff")}`],
  // 33 Deepwell Trust: a vault door
  ["#6fcf97", `<rect x="22" y="40" width="84" height="64" rx="6" fill="#596579"/><circle cx="64" cy="72" r="26" fill="#c9d1de" stroke="#3f4857" stroke-width="4"/>` +
    `<circle cx="64" cy="72" r="16" fill="#aab4c4"/><path d="M64 60 V84 M52 72 H76 M56 64 L72 80 M72 64 L56 80" stroke="#3f4857" stroke-width="3.5" stroke-linecap="round"/><circle cx="64" cy="72" r="5" fill="#ffc53d"/>`],
  // 34 Starforge Group: an anvil under a star
  ["#b58cff", `<polygon points="${star(64, 40, 18, 8, 5)}" fill="#ffe14d" stroke="#ff9d1f" stroke-width="2"/>` +
    `<path d="M30 66 H92 C92 76 84 80 76 80 L72 92 H84 V104 H44 V92 H56 L52 80 H44 C36 80 30 74 30 66z" fill="#3a3f55"/><path d="M92 66 L106 66 L92 74z" fill="#3a3f55"/><path d="M40 70 H80" stroke="#6c7390" stroke-width="3"/>`],
  // 35 Evermarsh Capital: a bank with columns by the reeds
  ["#ffc96b", `<path d="M24 50 L64 30 L104 50z" fill="#f7f1e3"/><rect x="26" y="50" width="76" height="6" fill="#e3d7bd"/>` +
    [34, 50, 66, 82].map((x) => `<rect x="${x}" y="58" width="10" height="38" fill="#f7f1e3"/>`).join("") +
    `<rect x="22" y="96" width="84" height="8" fill="#e3d7bd"/><circle cx="64" cy="42" r="5" fill="#e8a317"/><path d="M110 104 V80 M116 104 V86 M12 104 V84 M18 104 V90" stroke="#2f8f45" stroke-width="3"/>`],
  // 36 Zenith Consortium: a tower crowned with a halo
  ["#ff7eb6", `<circle cx="64" cy="30" r="16" fill="none" stroke="#fff3a3" stroke-width="5"/><path d="M56 104 L58 46 H70 L72 104z" fill="#4b2d73"/><path d="M52 46 H76 L64 30z" fill="#6a3fa0"/>` +
    `${win(61, 54, 6, 6)}${win(61, 66, 6, 6)}${win(61, 78, 6, 6)}<rect x="26" y="74" width="24" height="30" fill="#7a4fb0"/><rect x="78" y="68" width="26" height="36" fill="#7a4fb0"/>${win(31, 80, 6, 6)}${win(39, 80, 6, 6)}${win(84, 76, 6, 6)}${win(94, 76, 6, 6)}${win(84, 88, 6, 6)}`],
];

export function minePictures(mines) {
  const out = {};
  const byTab = { Coins: coins, NFT: nfts, ICO: tokens, Business: buildings };
  const seen = { Coins: 0, NFT: 0, ICO: 0, Business: 0 };
  for (const mine of mines) {
    const family = byTab[mine.tab];
    if (!family) throw new Error(`mine ${mine.saveId}: no picture family for tab ${mine.tab}`);
    const entry = family[seen[mine.tab]++ % family.length];
    const title = mine.nameKey.replace(/^MineName_/, "").replace(/([a-z])([A-Z])/g, "$1 $2");
    let file;
    if (mine.tab === "Coins") file = coin(entry[0], entry[1], title);
    else if (mine.tab === "NFT") file = nft(entry[0], entry[1], entry[2], entry[3], title);
    else if (mine.tab === "ICO") file = token(entry[0], entry[1], title);
    else file = building(entry[0], entry[1], title);
    out[`mine/mine-${mine.saveId}`] = file;
  }
  return out;
}
