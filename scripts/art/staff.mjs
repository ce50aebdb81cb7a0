// Staff portraits: one per offer record, made from a few parts chosen by the record's number,
// so that the 36 managers, optimizers and insiders all differ. Managers wear a suit and tie on
// blue, optimizers a hard hat or goggles on teal, insiders dark glasses and a hat on violet.
import { svg, linear, radial, lighten, darken } from "./svg.mjs";

const V = "0 0 96 96";
const skins = ["#f9d7b9", "#f1c29c", "#e0a878", "#c98b5b", "#a86b42", "#7d4a2a", "#5c3520"];
const hairs = ["#2b1b12", "#5a3620", "#a0522d", "#d9a441", "#f2d37a", "#1c1c24", "#8c8c96", "#c0392b", "#6d4bd1"];
const role = {
  manager: { bg: "#3d7bff", bg2: "#1d4fc9", cloth: ["#26324f", "#3b4a70", "#5a2e5e", "#1f5a4e"], accent: ["#e8364f", "#ffb020", "#2fbf71", "#ffffff"] },
  optimizer: { bg: "#1fbfa6", bg2: "#0f8a78", cloth: ["#f29b1d", "#2e7dd1", "#5c6a85", "#e2543b"], accent: ["#ffe14d", "#ffffff", "#ff7a1f", "#3dffb8"] },
  insider: { bg: "#8a5cf6", bg2: "#5a2fc7", cloth: ["#1b1f3b", "#3a2a5e", "#4a1f2e", "#203a3a"], accent: ["#ffd23e", "#ff5fa2", "#7fd6ff", "#ffffff"] },
};

// A small deterministic mixer, so that neighbours differ in more than one part.
function pick(n, salt, list) {
  let h = (n * 2654435761 + salt * 40503) >>> 0;
  h ^= h >>> 13;
  h = Math.imul(h, 0x5bd1e995) >>> 0;
  h ^= h >>> 15;
  return list[(h >>> 0) % list.length];
}

function hairBack(style, color) {
  switch (style) {
    case "long": return `<path d="M24 44 C22 22 74 22 72 44 V74 H62 V52 H34 V74 H24z" fill="${color}"/>`;
    case "bob": return `<path d="M25 46 C22 20 74 20 71 46 V62 H25z" fill="${color}"/>`;
    case "bun": return `<circle cx="48" cy="16" r="9" fill="${color}"/>`;
    default: return "";
  }
}

function hairFront(style, color) {
  switch (style) {
    case "short": return `<path d="M29 40 C28 22 68 20 67 40 C62 32 54 30 48 31 C40 30 33 33 29 40z" fill="${color}"/>`;
    case "side": return `<path d="M29 42 C26 20 70 18 67 40 C58 38 46 30 40 26 C38 32 33 36 29 42z" fill="${color}"/>`;
    case "curly": return `<g fill="${color}">${[30, 38, 46, 54, 62, 66].map((x, i) => `<circle cx="${x}" cy="${28 - (i % 2) * 3}" r="7"/>`).join("")}<circle cx="29" cy="36" r="5"/><circle cx="67" cy="36" r="5"/></g>`;
    case "long": case "bob": return `<path d="M29 42 C28 22 68 22 67 42 C60 34 40 32 29 42z" fill="${color}"/>`;
    case "bun": return `<path d="M29 40 C28 22 68 22 67 40 C58 33 38 33 29 40z" fill="${color}"/>`;
    case "crest": return `<path d="M40 30 C42 14 54 14 56 30 C52 28 44 28 40 30z" fill="${color}"/><path d="M30 38 C30 30 34 28 40 30 H56 C62 28 66 30 66 38 C58 33 38 33 30 38z" fill="${color}" opacity="0.6"/>`;
    default: return ""; // bald
  }
}

function face(skin, eyes) {
  const cheek = darken(skin, 0.08);
  return (
    `<rect x="42" y="54" width="12" height="12" fill="${darken(skin, 0.12)}"/>` +
    `<ellipse cx="48" cy="42" rx="19" ry="21" fill="${skin}"/>` +
    `<ellipse cx="29" cy="44" rx="3.5" ry="5" fill="${cheek}"/><ellipse cx="67" cy="44" rx="3.5" ry="5" fill="${cheek}"/>` +
    eyes +
    `<path d="M48 44 q2 4 0 5" stroke="${darken(skin, 0.25)}" stroke-width="1.6" fill="none" stroke-linecap="round"/>` +
    `<circle cx="37" cy="50" r="3" fill="#ff8a8a" opacity="0.35"/><circle cx="59" cy="50" r="3" fill="#ff8a8a" opacity="0.35"/>`
  );
}

const plainEyes = (smile) =>
  `<ellipse cx="40" cy="41" rx="2.6" ry="3" fill="#1b1f3b"/><ellipse cx="56" cy="41" rx="2.6" ry="3" fill="#1b1f3b"/>` +
  `<circle cx="41" cy="40" r="0.9" fill="#fff"/><circle cx="57" cy="40" r="0.9" fill="#fff"/>` +
  `<path d="M36 35 q4 -2 8 0 M52 35 q4 -2 8 0" stroke="#1b1f3b" stroke-width="1.6" fill="none" stroke-linecap="round" opacity="0.7"/>` +
  smile;

const smiles = [
  `<path d="M41 53 q7 6 14 0" stroke="#7a2e2e" stroke-width="2.2" fill="none" stroke-linecap="round"/>`,
  `<path d="M41 52 q7 7 14 0z" fill="#7a2e2e"/><path d="M43 53 h10" stroke="#fff" stroke-width="1.5"/>`,
  `<path d="M43 54 q5 3 10 -1" stroke="#7a2e2e" stroke-width="2.2" fill="none" stroke-linecap="round"/>`,
];

function body(kind, cloth, accent, skin) {
  const base = `<path d="M14 96 C14 72 30 64 48 64 C66 64 82 72 82 96z" fill="${cloth}"/>`;
  if (kind === "manager") {
    return base +
      `<path d="M38 65 L48 80 L58 65 L54 64 L48 70 L42 64z" fill="#ffffff"/>` +
      `<path d="M46 70 h4 l2 4 l-2 16 h-4 l-2 -16z" fill="${accent}"/>` +
      `<path d="M34 66 L46 92 M62 66 L50 92" stroke="${darken(cloth, 0.35)}" stroke-width="2" fill="none"/>`;
  }
  if (kind === "optimizer") {
    return base +
      `<path d="M30 70 L40 96 M66 70 L56 96" stroke="${accent}" stroke-width="5"/>` +
      `<circle cx="62" cy="82" r="6" fill="${lighten(cloth, 0.3)}"/><path d="M59 82 h6 M62 79 v6" stroke="${darken(cloth, 0.4)}" stroke-width="2"/>`;
  }
  return base +
    `<path d="M30 70 L40 64 L48 78 L56 64 L66 70 L60 96 H36z" fill="${darken(cloth, 0.25)}"/>` +
    `<path d="M40 64 L48 78 L56 64" stroke="${accent}" stroke-width="2" fill="none"/>` +
    `<rect x="52" y="80" width="10" height="3" rx="1.5" fill="${accent}"/>`;
}

function headwear(kind, n, accent, hairColor) {
  if (kind === "optimizer") {
    if (n % 2 === 0) {
      return `<path d="M26 38 C26 16 70 16 70 38z" fill="#ffc53d"/><rect x="22" y="35" width="52" height="6" rx="3" fill="#f2a516"/><rect x="45" y="18" width="6" height="18" rx="3" fill="#fff3b0"/>`;
    }
    return `<rect x="28" y="34" width="40" height="7" rx="3.5" fill="${darken(accent, 0.5)}"/>` +
      `<circle cx="40" cy="38" r="7.5" fill="#bfefff" stroke="#2b3650" stroke-width="3"/><circle cx="56" cy="38" r="7.5" fill="#bfefff" stroke="#2b3650" stroke-width="3"/>` +
      `<path d="M36 36 l3 -2 M52 36 l3 -2" stroke="#fff" stroke-width="1.5"/>`;
  }
  if (kind === "insider") {
    const glasses = `<path d="M31 38 h34 v3 c0 6 -4 8 -8 8 c-5 0 -7 -3 -8 -7 h-2 c-1 4 -3 7 -8 7 c-4 0 -8 -2 -8 -8z" fill="#10121f"/><path d="M34 40 l4 -1" stroke="#fff" stroke-width="1.4" opacity="0.7"/>`;
    const hat = n % 3 === 0
      ? `<path d="M20 30 Q48 22 76 30 Q70 34 48 33 Q26 34 20 30z" fill="${darken(hairColor, 0.2)}"/><path d="M30 30 C30 12 66 12 66 30z" fill="#2a2440"/><rect x="30" y="25" width="36" height="4" fill="${accent}"/>`
      : n % 3 === 1
        ? `<path d="M26 40 C24 12 72 12 70 40 C66 28 30 28 26 40z" fill="#2a2440"/>`
        : "";
    return glasses + hat;
  }
  // managers: some wear a headset
  return n % 3 === 2
    ? `<path d="M28 42 C26 18 70 18 68 42" stroke="#2b3650" stroke-width="3" fill="none"/><rect x="24" y="38" width="7" height="12" rx="3" fill="#2b3650"/><path d="M27 50 q2 8 12 8" stroke="#2b3650" stroke-width="2" fill="none"/><circle cx="40" cy="58" r="2" fill="#2b3650"/>`
    : "";
}

function portrait(kind, n, title) {
  const r = role[kind];
  const skin = pick(n, 1, skins);
  const hairColor = pick(n, 2, hairs);
  const styles = kind === "insider" ? ["short", "side", "long", "bob", "bald", "curly"] : ["short", "side", "curly", "long", "bun", "bald", "crest", "bob"];
  const style = pick(n, 3, styles);
  const cloth = pick(n, 4, r.cloth);
  const accent = pick(n, 5, r.accent);
  const smile = pick(n, 6, smiles);
  const eyes = kind === "insider" ? smile : plainEyes(smile);
  const defs = `<defs>${radial("bg", [lighten(r.bg, 0.25), r.bg, r.bg2], { cx: 0.5, cy: 0.35, r: 0.7 })}<clipPath id="round"><circle cx="48" cy="48" r="48"/></clipPath></defs>`;
  const art =
    `<g clip-path="url(#round)"><rect width="96" height="96" fill="url(#bg)"/>` +
    `<circle cx="48" cy="48" r="38" fill="#fff" opacity="0.1"/>` +
    hairBack(style, hairColor) + body(kind, cloth, accent, skin) + face(skin, eyes) + hairFront(style, hairColor) +
    headwear(kind, n, accent, hairColor) + `</g>`;
  return svg(V, defs + art, { title });
}

// The picture a staff button shows while nobody is hired: a silhouette with a plus.
function vacancy(kind) {
  const r = role[kind];
  const defs = `<defs>${linear("bg", [lighten(r.bg, 0.55), lighten(r.bg, 0.3)])}<clipPath id="round"><circle cx="48" cy="48" r="48"/></clipPath></defs>`;
  const shade = lighten(r.bg2, 0.15);
  const mark = kind === "manager"
    ? `<path d="M44 68 h8 l2 4 l-2 14 h-8 l-2 -14z" fill="#fff" opacity="0.8"/>`
    : kind === "optimizer"
      ? `<path d="M26 38 C26 16 70 16 70 38z" fill="#fff" opacity="0.55"/>`
      : `<path d="M31 38 h34 v3 c0 6 -4 8 -8 8 c-5 0 -7 -3 -8 -7 h-2 c-1 4 -3 7 -8 7 c-4 0 -8 -2 -8 -8z" fill="#fff" opacity="0.6"/>`;
  const art =
    `<g clip-path="url(#round)"><rect width="96" height="96" fill="url(#bg)"/>` +
    `<path d="M14 96 C14 72 30 64 48 64 C66 64 82 72 82 96z" fill="${shade}"/><ellipse cx="48" cy="40" rx="18" ry="20" fill="${shade}"/>${mark}</g>` +
    `<circle cx="74" cy="74" r="15" fill="#2fbf71" stroke="#fff" stroke-width="4"/><path d="M74 66 v16 M66 74 h16" stroke="#fff" stroke-width="4.5" stroke-linecap="round"/>`;
  return svg(V, defs + art, { title: `no ${kind} yet` });
}

export function staffPictures(mines) {
  const out = {};
  for (const kind of ["manager", "optimizer", "insider"]) {
    out[`staff/default-${kind}`] = vacancy(kind);
  }
  mines.forEach((mine) => {
    for (const kind of ["manager", "optimizer", "insider"]) {
      const offer = mine[kind];
      const picture = offer.picture;
      if (!picture.startsWith("staff/")) throw new Error(`mine ${mine.saveId}: ${kind} picture ${picture} is not under staff/`);
      const n = Number(picture.replace(/\D+/g, "")) + (kind === "optimizer" ? 101 : kind === "insider" ? 211 : 0);
      out[picture] = portrait(kind, n, offer.name);
    }
  });
  return out;
}
