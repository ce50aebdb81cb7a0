// Currencies, interface icons, button faces, backgrounds and the app icon.
import { svg, linear, radial, polygon, star, lighten, darken } from "./svg.mjs";

const V = "0 0 64 64";
const outline = "#1b1f3b";

// ---------- currencies ----------

const money = svg(V,
  `<defs>${radial("g", ["#7ef0a8", "#2fbf71", "#168a48"], { cx: 0.35, cy: 0.3, r: 0.8 })}</defs>` +
  `<circle cx="32" cy="34" r="28" fill="#0d5a2e" opacity="0.4"/><circle cx="32" cy="32" r="28" fill="url(#g)" stroke="#0f6b37" stroke-width="3"/>` +
  `<circle cx="32" cy="32" r="21" fill="none" stroke="#c8f7da" stroke-width="2" opacity="0.6"/>` +
  `<path d="M40 22 C37 19 25 18 25 25 C25 32 40 30 40 38 C40 45 27 45 23 41 M32 14 V50" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>` +
  `<path d="M14 24 A20 20 0 0 1 26 12" stroke="#fff" stroke-width="3" stroke-linecap="round" fill="none" opacity="0.6"/>`,
  { title: "money" });

const gold = svg(V,
  `<defs>${linear("t", ["#fff2a8", "#ffc83d"])}${linear("l", ["#ffb921", "#e08a00"])}${linear("r", ["#f59f1a", "#b86b00"])}</defs>` +
  `<polygon points="32,6 56,22 32,58 8,22" fill="#8a4f00" opacity="0.35" transform="translate(0 3)"/>` +
  `<polygon points="32,6 56,22 32,58 8,22" fill="url(#l)" stroke="#8a4f00" stroke-width="2.5" stroke-linejoin="round"/>` +
  `<polygon points="18,22 46,22 32,58" fill="url(#r)"/><polygon points="20,10 44,10 56,22 8,22" fill="url(#t)" stroke="#8a4f00" stroke-width="2.5" stroke-linejoin="round"/>` +
  `<polygon points="24,22 32,10 40,22" fill="#fff" opacity="0.55"/><path d="M14 24 L30 50" stroke="#fff" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>`,
  { title: "gold" });

const investors = svg(V,
  `<defs>${radial("g", ["#c7b0ff", "#7b4df2", "#4a22b8"], { cx: 0.4, cy: 0.3, r: 0.8 })}</defs>` +
  `<circle cx="32" cy="34" r="28" fill="#2a1070" opacity="0.4"/><circle cx="32" cy="32" r="28" fill="url(#g)" stroke="#3d1a9e" stroke-width="3"/>` +
  `<path d="M14 54 C14 42 22 37 32 37 C42 37 50 42 50 54z" fill="#fff"/><path d="M29 38 L32 48 L35 38z" fill="#7b4df2"/>` +
  `<circle cx="32" cy="26" r="9" fill="#fff"/><path d="M20 18 H44 L40 15 H24z M24 15 V8 H40 V15" fill="#2b1b5e"/>` +
  `<path d="M24 14 H40" stroke="#ffd23e" stroke-width="2"/>`,
  { title: "investors" });

// ---------- interface icons (white on a button, with a dark edge to read on any colour) ----------

const line = (d, { w = 6, fill = "none" } = {}) =>
  `<path d="${d}" fill="${fill}" stroke="${outline}" stroke-width="${w + 4}" stroke-linecap="round" stroke-linejoin="round" opacity="0.35" transform="translate(0 2)"/>` +
  `<path d="${d}" fill="${fill === "none" ? "none" : "#fff"}" stroke="#fff" stroke-width="${w}" stroke-linecap="round" stroke-linejoin="round"/>`;

const gearTeeth = Array.from({ length: 8 }, (_, i) => `<rect x="27" y="4" width="10" height="14" rx="3" transform="rotate(${i * 45} 32 32)"/>`).join("");
const settings = svg(V,
  `<g fill="${outline}" opacity="0.35" transform="translate(0 2)">${gearTeeth}<circle cx="32" cy="32" r="19"/></g>` +
  `<g fill="#fff">${gearTeeth}<circle cx="32" cy="32" r="19"/></g><circle cx="32" cy="32" r="8" fill="#5a6bd8"/>`,
  { title: "settings" });

const sound = svg(V, line("M10 26 H20 L32 14 V50 L20 38 H10z", { w: 4, fill: "#fff" }) + line("M42 22 C48 28 48 36 42 42 M48 14 C58 24 58 40 48 50", { w: 5 }), { title: "sound" });
const music = svg(V, line("M24 46 V14 L50 8 V40", { w: 5 }) + `<ellipse cx="18" cy="46" rx="8" ry="6.5" fill="#fff" stroke="${outline}" stroke-opacity="0.35" stroke-width="2"/><ellipse cx="44" cy="40" rx="8" ry="6.5" fill="#fff" stroke="${outline}" stroke-opacity="0.35" stroke-width="2"/>`, { title: "music" });
const video = svg(V,
  `<rect x="6" y="14" width="52" height="38" rx="10" fill="${outline}" opacity="0.35"/><rect x="6" y="12" width="52" height="38" rx="10" fill="#fff"/>` +
  `<path d="M27 22 L42 31 L27 40z" fill="#e8365d" stroke="#e8365d" stroke-width="3" stroke-linejoin="round"/>`,
  { title: "video" });
const close = svg(V, `<path d="M16 16 L48 48 M48 16 L16 48" stroke="#4a5178" stroke-width="8" stroke-linecap="round"/>`, { title: "close" });
const lock = svg(V,
  `<defs>${linear("b", ["#ffd35c", "#e89a10"])}</defs>` +
  `<path d="M18 28 V20 a14 14 0 0 1 28 0 V28" fill="none" stroke="#c9d1de" stroke-width="7"/><path d="M18 28 V20 a14 14 0 0 1 28 0 V28" fill="none" stroke="#8b93a8" stroke-width="2" opacity="0.5"/>` +
  `<rect x="10" y="27" width="44" height="32" rx="8" fill="url(#b)" stroke="#9a5d00" stroke-width="2.5"/>` +
  `<circle cx="32" cy="40" r="5" fill="#5a3400"/><rect x="29.5" y="42" width="5" height="9" rx="2" fill="#5a3400"/><path d="M15 33 h34" stroke="#fff" stroke-width="2" opacity="0.5"/>`,
  { title: "lock" });
const accelerator = svg(V,
  `<defs>${linear("b", ["#fff37a", "#ffb020"])}</defs>` +
  `<polygon points="36,4 12,36 30,36 26,60 52,24 34,24 40,4" fill="${outline}" opacity="0.35" transform="translate(0 2)"/>` +
  `<polygon points="36,4 12,36 30,36 26,60 52,24 34,24 40,4" fill="url(#b)" stroke="#b86b00" stroke-width="2.5" stroke-linejoin="round"/>` +
  `<path d="M34 10 L20 32" stroke="#fff" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>`,
  { title: "accelerator" });
const future = svg(V,
  `<circle cx="32" cy="34" r="25" fill="${outline}" opacity="0.3"/><circle cx="32" cy="32" r="25" fill="#fff"/><circle cx="32" cy="32" r="20" fill="#dff7e9"/>` +
  `<path d="M32 18 V32 L42 38" stroke="#137a3f" stroke-width="5" stroke-linecap="round" fill="none"/>` +
  `<path d="M50 10 l4 -4 M56 18 h5" stroke="#fff" stroke-width="4" stroke-linecap="round"/>` +
  `<circle cx="48" cy="48" r="12" fill="#2fbf71" stroke="#fff" stroke-width="3"/><path d="M48 42 v12 M42 48 h12" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>`,
  { title: "future income" });
const arrowUp = svg(V, `<path d="M32 10 L52 32 H40 V54 H24 V32 H12z" fill="#fff" stroke="${outline}" stroke-width="3" stroke-linejoin="round" stroke-opacity="0.4"/>`, { title: "level up" });
const check = svg(V, line("M14 34 L26 46 L50 20", { w: 8 }), { title: "done" });
const checkBadge = svg(V,
  `<circle cx="32" cy="34" r="28" fill="#0d5a2e" opacity="0.3"/><circle cx="32" cy="32" r="28" fill="#2fbf71" stroke="#137a3f" stroke-width="3"/>` +
  `<path d="M18 33 L28 43 L47 22" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>`,
  { title: "already here" });
const spinner = svg(V,
  Array.from({ length: 8 }, (_, i) => `<rect x="29" y="4" width="6" height="16" rx="3" fill="currentColor" style="color:#fff" opacity="${(0.25 + (i / 8) * 0.75).toFixed(2)}" transform="rotate(${i * 45} 32 32)"/>`).join(""),
  { title: "loading" });
const spinnerDark = spinner.replaceAll("#fff", "#4a5178");
const hintArrow = svg(V,
  `<defs>${linear("a", ["#fff37a", "#ffb020"])}</defs>` +
  `<path d="M22 4 H42 V30 H56 L32 60 L8 30 H22z" fill="url(#a)" stroke="#7a3d00" stroke-width="3.5" stroke-linejoin="round"/>` +
  `<path d="M27 9 V34" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>`,
  { title: "look here" });
const assets = svg(V,
  `<circle cx="22" cy="42" r="14" fill="#ffc83d" stroke="#9a5d00" stroke-width="3"/><circle cx="42" cy="46" r="14" fill="#ffd35c" stroke="#9a5d00" stroke-width="3"/>` +
  `<path d="M42 40 v12 M38 43 q4 -3 8 0" stroke="#9a5d00" stroke-width="2.5" fill="none" stroke-linecap="round"/>` +
  `<path d="M14 22 L40 8 M34 4 L46 14 L40 8 L26 30" stroke="#fff" stroke-width="5" stroke-linecap="round" fill="none"/>`,
  { title: "assets" });
const gift = svg(V,
  `<rect x="10" y="26" width="44" height="32" rx="5" fill="#ff5f7e"/><rect x="6" y="18" width="52" height="12" rx="4" fill="#ff8aa0"/>` +
  `<rect x="28" y="18" width="8" height="40" fill="#ffd23e"/><path d="M32 18 C22 6 12 14 20 18 M32 18 C42 6 52 14 44 18" stroke="#ffd23e" stroke-width="4" fill="none"/>`,
  { title: "reward" });
const offline = svg(V,
  `<circle cx="32" cy="32" r="30" fill="#3a2a8a"/><circle cx="32" cy="32" r="26" fill="#4b3bb0"/>` +
  `<path d="M8 40 C8 30 18 24 26 28 C28 16 44 14 48 26 C58 26 60 40 52 42 H12 C8 42 8 40 8 40z" fill="#fff"/>` +
  `<path d="M40 8 a12 12 0 1 0 14 14 a10 10 0 0 1 -14 -14z" fill="#ffe14d"/>` +
  `<g fill="#ffc83d" stroke="#9a5d00" stroke-width="2"><ellipse cx="32" cy="54" rx="14" ry="5"/><ellipse cx="32" cy="49" rx="14" ry="5"/></g>`,
  { title: "while you were away" });

const notEnough = svg(V,
  `<g stroke="#0f6b37" stroke-width="2.5">` +
  [46, 38, 30].map((y) => `<ellipse cx="26" cy="${y + 4}" rx="18" ry="6" fill="#137a3f"/><ellipse cx="26" cy="${y}" rx="18" ry="6" fill="#2fbf71"/>`).join("") +
  `</g><path d="M18 28 h16" stroke="#c8f7da" stroke-width="2.5" stroke-linecap="round"/>` +
  `<circle cx="46" cy="20" r="14" fill="#e8365d" stroke="#fff" stroke-width="3.5"/>` +
  `<path d="M46 12 V22" stroke="#fff" stroke-width="5" stroke-linecap="round"/><circle cx="46" cy="28.5" r="2.8" fill="#fff"/>`,
  { title: "not enough" });
// The same stack in gold, for a price in gold.
const notEnoughGold = notEnough
  .replaceAll("#0f6b37", "#9a5d00").replaceAll("#137a3f", "#e89a10")
  .replaceAll("#2fbf71", "#ffd35c").replaceAll("#c8f7da", "#fff3c4")
  .replace("<title>not enough</title>", "<title>not enough gold</title>");

// ---------- button faces (stretched to their button; the element's radius clips them) ----------

const face = (top, bottom, edge) =>
  `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 40" preserveAspectRatio="none">` +
  `<defs>${linear("f", [top, bottom])}</defs><rect width="100" height="40" fill="url(#f)"/>` +
  `<rect y="34" width="100" height="6" fill="${edge}" opacity="0.55"/><rect y="0" width="100" height="3" fill="#fff" opacity="0.35"/></svg>\n`;

// ---------- backgrounds ----------

const bgAssets = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 390 844" preserveAspectRatio="xMidYMid slice">` +
  `<defs>${linear("s", ["#4b2fb8", "#2f5fe0", "#15a0d8"])}${radial("glow", ["#ffffff", "#ffffff00"], { cx: 0.5, cy: 0.5, r: 0.5 })}</defs>` +
  `<rect width="390" height="844" fill="url(#s)"/>` +
  `<circle cx="330" cy="120" r="140" fill="url(#glow)" opacity="0.25"/><circle cx="40" cy="560" r="180" fill="url(#glow)" opacity="0.15"/>` +
  `<path d="M0 700 C90 650 160 720 250 680 C320 650 360 670 390 660 V844 H0z" fill="#0f7fb8" opacity="0.5"/>` +
  `<path d="M0 760 C80 730 170 790 260 750 C330 720 370 740 390 735 V844 H0z" fill="#0a6aa0" opacity="0.6"/></svg>\n`;
const bgInvestors = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 390 844" preserveAspectRatio="xMidYMid slice">` +
  `<defs>${linear("s", ["#3a1c71", "#7b2f9e", "#d0457f"])}${radial("glow", ["#ffffff", "#ffffff00"], { cx: 0.5, cy: 0.5, r: 0.5 })}</defs>` +
  `<rect width="390" height="844" fill="url(#s)"/><circle cx="195" cy="260" r="220" fill="url(#glow)" opacity="0.2"/>` +
  Array.from({ length: 9 }, (_, i) => `<rect x="${i * 46 - 6}" y="${600 - (i % 3) * 60 - (i % 2) * 30}" width="38" height="400" fill="#2a0f4d" opacity="0.35"/>`).join("") +
  `</svg>\n`;
const pattern = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">` +
  `<g fill="none" stroke="#ffffff" stroke-width="3" opacity="0.22">` +
  `<circle cx="40" cy="40" r="14"/><path d="M36 34 q4 -3 8 0 M40 32 v16" /><polygon points="${polygon(170, 70, 18, 6)}"/>` +
  `<path d="M100 150 l10 -18 l10 18z"/><circle cx="220" cy="190" r="12"/><rect x="40" y="180" width="26" height="26" rx="6"/>` +
  `<polygon points="${star(150, 220, 12, 5, 5)}"/><path d="M200 120 h20 M210 110 v20"/><path d="M80 90 h14 M87 83 v14"/></g></svg>\n`;

// ---------- the app icon: a gold coin with a rising arrow on violet ----------

function appIcon({ maskable }) {
  const pad = maskable ? 0 : 28;
  const radius = maskable ? 0 : 110;
  const scale = maskable ? 0.72 : 1;
  const size = 512 - pad * 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">` +
    `<defs>${linear("bg", ["#6a4be0", "#2f5fe0", "#15a0d8"], { x1: 0, y1: 0, x2: 1, y2: 1 })}` +
    `${radial("coin", ["#fff2a8", "#ffc83d", "#e08a00"], { cx: 0.38, cy: 0.32, r: 0.75 })}</defs>` +
    `<rect x="${pad}" y="${pad}" width="${size}" height="${size}" rx="${radius}" fill="url(#bg)"/>` +
    `<g transform="translate(256 256) scale(${scale}) translate(-256 -256)">` +
    `<circle cx="256" cy="272" r="150" fill="#1b1f3b" opacity="0.3"/>` +
    `<circle cx="256" cy="256" r="150" fill="url(#coin)" stroke="#9a5d00" stroke-width="14"/>` +
    `<circle cx="256" cy="256" r="118" fill="none" stroke="#fff3b0" stroke-width="8" stroke-dasharray="6 18" opacity="0.8"/>` +
    `<path d="M176 316 L236 256 L270 290 L340 204" fill="none" stroke="#1b6b3a" stroke-width="34" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="M300 196 H348 V244" fill="none" stroke="#1b6b3a" stroke-width="34" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="M176 316 L236 256 L270 290 L340 204" fill="none" stroke="#3ee08a" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="M300 196 H348 V244" fill="none" stroke="#3ee08a" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>` +
    `<path d="M150 200 A120 120 0 0 1 230 134" stroke="#fff" stroke-width="16" stroke-linecap="round" fill="none" opacity="0.6"/></g></svg>\n`;
}

export function iconPictures() {
  return {
    "currency/money": money,
    "currency/gold": gold,
    "currency/investors": investors,
    // the names the text tag <sprite name="..."> uses
    "sprite/CurrencyIcon": money,
    "sprite/GoldIcon": gold,
    "sprite/InvestorIcon": investors,
    "ui/settings": settings,
    "ui/sound": sound,
    "ui/music": music,
    "ui/video": video,
    "ui/close": close,
    "ui/lock": lock,
    "ui/accelerator": accelerator,
    "ui/future": future,
    "ui/arrow-up": arrowUp,
    "ui/check": check,
    "ui/check-badge": checkBadge,
    "ui/spinner": spinner,
    "ui/spinner-dark": spinnerDark,
    "ui/hint-arrow": hintArrow,
    "ui/assets": assets,
    "ui/gift": gift,
    "ui/not-enough": notEnough,
    "ui/not-enough-gold": notEnoughGold,
    "ui/offline": offline,
    "ui/open-enabled": face("#1fa35a", "#0f6e38", "#0a4a26"),
    "ui/open-disabled": face("#8d93a8", "#636a80", "#3c4152"),
    "ui/unlock-available": face("#ffd35c", "#e89a10", "#8a4f00"),
    "ui/unlock-unavailable": face("#8d93a8", "#636a80", "#3c4152"),
    "ui/tab-selected": face("#ffffff", "#e6e9fb", "#9aa3d6"),
    "ui/tab-unselected": face("#5a6fe0", "#3a4fc0", "#22307e"),
    "ui/nav-selected": face("#ffcf4d", "#f29b1d", "#9a5d00"),
    "ui/nav-unselected": face("#5b5f9e", "#3b3f7a", "#22254f"),
    "ui/music-dark": music.replaceAll("#fff", "#4a5178"),
    "ui/sound-dark": sound.replaceAll("#fff", "#4a5178"),
    // the names the screens' content and the views use
    "ui/tab": face("#5a6fe0", "#3a4fc0", "#22307e"),
    "ui/bottom-button-selected": face("#ffcf4d", "#f29b1d", "#9a5d00"),
    "ui/bottom-button": face("#5b5f9e", "#3b3f7a", "#22254f"),
    "ui/unlock-button": face("#ffd35c", "#e89a10", "#8a4f00"),
    "ui/unlock-button-off": face("#8d93a8", "#636a80", "#3c4152"),
    "ui/gold": gold,
    "ui/ad-badge": face("#1b1f3b", "#1b1f3b", "#000000"),
    "ui/ad-loading": spinner,
    "ui/accelerator-on": accelerator,
    "backgrounds/assets": bgAssets,
    "backgrounds/investors": bgInvestors,
    "bg/assets": bgAssets,
    "bg/investors": bgInvestors,
    "bg/pattern": pattern,
    "app/icon": appIcon({ maskable: false }),
    "app/icon-maskable": appIcon({ maskable: true }),
  };
}
