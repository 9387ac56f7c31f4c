#!/usr/bin/env bash
# Times the same headless driver scenarios, with the same seed, in the desktop program and in the
# WebAssembly build under node, in one run: scenario-wasm-vs-native.sh [ROUNDS] [SCRIPT...]
# (3 rounds of gameplay_paint_and_return and lobby_my_works unless given). Prints one line per
# script: the best wall time of each and their ratio. Build both first (scripts/build.sh release,
# scripts/web/build.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
rounds="${1:-3}"; shift || true
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=(gameplay_paint_and_return lobby_my_works)
native="$root/build/app/hueleaf"
wasm="$root/build-web/node/hueleaf"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Best wall time in seconds of ROUNDS runs of PROGRAM on SCRIPT, each in a fresh data folder.
best() {
  local program="$1" script="$2" best="" options
  options="$(sed -n '1s/^#options //p' "$script")"
  for ((i = 0; i < rounds; i++)); do
    rm -rf "$work/data" "$work/album"
    local start end
    start=$(date +%s.%N)
    # shellcheck disable=SC2086
    "$program" --headless --data-dir "$work/data" --album-dir "$work/album" $options --script "$script" > /dev/null 2>&1
    end=$(date +%s.%N)
    best=$(echo "$start $end $best" | awk '{t = $2 - $1; if ($3 == "" || t < $3) print t; else print $3}')
  done
  echo "$best"
}

printf '%-28s %10s %10s %8s\n' scenario native_s wasm_s ratio
for name in "${scripts[@]}"; do
  script="$root/tests/scenarios/$name.script"
  n=$(best "$native" "$script")
  w=$(best "$wasm" "$script")
  printf '%-28s %10.2f %10.2f %8.2f\n' "$name" "$n" "$w" "$(echo "$n $w" | awk '{print $2 / $1}')"
done
