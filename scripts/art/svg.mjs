// Small helpers shared by the picture makers: every picture is an SVG document of its own,
// so gradient ids only need to be unique within one file.

export function svg(viewBox, body, { title } = {}) {
  const label = title ? `<title>${escapeText(title)}</title>` : "";
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${viewBox}">${label}${body}</svg>\n`;
}

export function linear(id, stops, { x1 = 0, y1 = 0, x2 = 0, y2 = 1 } = {}) {
  return `<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">${stopList(stops)}</linearGradient>`;
}

export function radial(id, stops, { cx = 0.5, cy = 0.5, r = 0.5, fx, fy } = {}) {
  const focus = fx !== undefined ? ` fx="${fx}" fy="${fy}"` : "";
  return `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}"${focus}>${stopList(stops)}</radialGradient>`;
}

function stopList(stops) {
  return stops
    .map((stop, i) => {
      const [color, offset] = Array.isArray(stop) ? stop : [stop, i / Math.max(1, stops.length - 1)];
      return `<stop offset="${offset}" stop-color="${color}"/>`;
    })
    .join("");
}

export function escapeText(text) {
  return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

// A regular polygon's points, first corner straight up (or rotated by `turn` degrees).
export function polygon(cx, cy, r, corners, turn = 0) {
  const points = [];
  for (let i = 0; i < corners; i++) {
    const a = ((turn - 90 + (360 / corners) * i) * Math.PI) / 180;
    points.push(`${round(cx + r * Math.cos(a))},${round(cy + r * Math.sin(a))}`);
  }
  return points.join(" ");
}

// A star's points: `spikes` outer corners at r1, inner at r2.
export function star(cx, cy, r1, r2, spikes, turn = 0) {
  const points = [];
  for (let i = 0; i < spikes * 2; i++) {
    const r = i % 2 === 0 ? r1 : r2;
    const a = ((turn - 90 + (180 / spikes) * i) * Math.PI) / 180;
    points.push(`${round(cx + r * Math.cos(a))},${round(cy + r * Math.sin(a))}`);
  }
  return points.join(" ");
}

export function round(value) {
  return Math.round(value * 100) / 100;
}

// Mixes two #rrggbb colours; t = 0 gives a, 1 gives b.
export function mix(a, b, t) {
  const pa = parse(a);
  const pb = parse(b);
  const c = pa.map((v, i) => Math.round(v + (pb[i] - v) * t));
  return `#${c.map((v) => v.toString(16).padStart(2, "0")).join("")}`;
}
export const lighten = (c, t) => mix(c, "#ffffff", t);
export const darken = (c, t) => mix(c, "#000000", t);

function parse(hex) {
  const h = hex.replace("#", "");
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16));
}

// Pixel art: rows of characters, each a colour from `palette` ('.' is empty), merged into one
// rect per horizontal run so that the file stays small.
export function pixels(rows, palette, { x = 0, y = 0, size = 1 } = {}) {
  let out = "";
  rows.forEach((row, j) => {
    let i = 0;
    while (i < row.length) {
      const ch = row[i];
      let k = i;
      while (k < row.length && row[k] === ch) k++;
      if (ch !== "." && ch !== " ") {
        const fill = palette[ch];
        if (!fill) throw new Error(`pixel colour '${ch}' has no palette entry`);
        out += `<rect x="${round(x + i * size)}" y="${round(y + j * size)}" width="${round((k - i) * size)}" height="${round(size)}" fill="${fill}"/>`;
      }
      i = k;
    }
  });
  return out;
}
