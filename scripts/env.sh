# Shared settings of ./play, ./test and the build helpers (sourced, not run).
TYCOON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TYCOON_BUILD="${TYCOON_BUILD:-$TYCOON_ROOT/build}"
TYCOON_JOBS="${TYCOON_JOBS:-$(nproc)}"
# Debian's emscripten needs node-acorn on node's path.
export NODE_PATH=/usr/share/nodejs

# Ninja starts a library's compiles beside those of the layers below it; make waited for each
# layer's library first and kept about five of the cores busy.
TYCOON_GENERATOR=Ninja

# tycoon_fresh_tree DIR: a build folder that another generator made (make, before) cannot switch
# in place, so its cache and objects go and it is configured afresh (its other files stay).
tycoon_fresh_tree() {
  local dir="$1"
  [ -f "$dir/CMakeCache.txt" ] || return 0
  grep -qx "CMAKE_GENERATOR:INTERNAL=$TYCOON_GENERATOR" "$dir/CMakeCache.txt" && return 0
  echo "$dir was made by another build tool: configuring it afresh for $TYCOON_GENERATOR"
  rm -f "$dir/CMakeCache.txt"
  find "$dir" -type d -name CMakeFiles -prune -exec rm -rf {} +
  find "$dir" -type f -name Makefile -delete
}

# configure DIR [cmake options...]; build DIR [targets...]
tycoon_configure() {
  local dir="$1"; shift
  tycoon_fresh_tree "$dir"
  cmake -G "$TYCOON_GENERATOR" -S "$TYCOON_ROOT" -B "$dir" \
    -DCMAKE_BUILD_TYPE="${TYCOON_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
}
tycoon_build() {
  local dir="$1"; shift
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$dir" -j "$TYCOON_JOBS" "${targets[@]}"
}
