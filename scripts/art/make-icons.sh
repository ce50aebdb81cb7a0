#!/usr/bin/env bash
# Renders the app icon (web/art/app/*.svg, made by make-art.mjs) as the PNG sizes an installed
# web app wants, with Debian's chromium. The output is committed; run again after changing the
# icon.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/web/icons"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
render() { # SVG SIZE PNG
  printf '<!doctype html><style>html,body{margin:0;background:transparent}img{display:block;width:%spx;height:%spx}</style><img src="file://%s">' \
    "$2" "$2" "$1" > "$tmp/page.html"
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --default-background-color=00000000 \
    --force-device-scale-factor=1 --window-size="$2,$2" --screenshot="$3" "file://$tmp/page.html" 2>/dev/null
}
render "$root/web/art/app/icon.svg" 192 "$out/icon-192.png"
render "$root/web/art/app/icon.svg" 512 "$out/icon-512.png"
render "$root/web/art/app/icon-maskable.svg" 192 "$out/icon-maskable-192.png"
render "$root/web/art/app/icon-maskable.svg" 512 "$out/icon-maskable-512.png"
# /favicon.ico, which browsers ask for whatever the page links
render "$root/web/art/app/icon.svg" 32 "$tmp/icon-32.png"
render "$root/web/art/app/icon.svg" 48 "$tmp/icon-48.png"
node "$root/scripts/art/png-to-ico.mjs" "$root/web/favicon.ico" "$tmp/icon-32.png" "$tmp/icon-48.png"
ls -l "$out"
