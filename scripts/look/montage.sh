#!/usr/bin/env bash
# Puts screenshots side by side in one picture: montage.sh OUT.png A.png B.png ...
set -euo pipefail
out="$1"; shift
html="$(mktemp --suffix=.html)"
{ echo '<!doctype html><style>body{margin:0;display:flex;gap:6px;background:#111}img{width:390px;height:844px}</style>'
  for f in "$@"; do echo "<img src=\"file://$(realpath "$f")\">"; done; } > "$html"
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --screenshot="$out" --window-size=$(( $# * 396 )),844 "file://$html" 2>/dev/null
rm -f "$html"
