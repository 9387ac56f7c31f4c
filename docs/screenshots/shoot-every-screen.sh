#!/usr/bin/env bash
# Shoots every screen and dialog of the game headless, with the driver script
# tests/scenarios/every_screen_screenshots.script, into docs/screenshots/screens/ (or the folder
# given as the first argument). Uses the optimised build in build/ unless HUELEAF names a binary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:-$root/docs/screenshots/screens}"
game="${HUELEAF:-$root/build/app/hueleaf}"
game="$(realpath -m "$game")"
[[ -x "$game" ]] || { echo "no game at $game: build it first (scripts/build.sh release)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cd "$out"
"$game" --headless --seed 1 --data-dir "$work/data" --album-dir "$work/album" \
  --script "$root/tests/scenarios/every_screen_screenshots.script" > "$work/log" 2>&1 ||
  { cat "$work/log" >&2; exit 1; }
ls "$out"/screen-*.png
