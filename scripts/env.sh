# Shared settings of ./play, ./test and the build helpers (sourced, not run).
TYCOON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TYCOON_BUILD="${TYCOON_BUILD:-$TYCOON_ROOT/build}"
TYCOON_JOBS="${TYCOON_JOBS:-$(nproc)}"
# Debian's emscripten needs node-acorn on node's path.
export NODE_PATH=/usr/share/nodejs

# configure DIR [cmake options...]; build DIR [targets...]
tycoon_configure() {
  local dir="$1"; shift
  cmake -S "$TYCOON_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="${TYCOON_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
}
tycoon_build() {
  local dir="$1"; shift
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$dir" -j "$TYCOON_JOBS" "${targets[@]}"
}
