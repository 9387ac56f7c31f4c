#!/usr/bin/env bash
# Shoots every screen and dialog of the game headless into docs/screenshots/screens/ (or the
# folder given as the first argument): the portrait screens with the driver script
# tests/scenarios/every_screen_screenshots.script (screen-*.png), and the wide-window layout with
# tests/scenarios/landscape_screenshots.script at the size its "#options" line names
# (landscape-*.png). Uses the optimised build in build/ unless HUELEAF names a binary.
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
for name in every_screen_screenshots landscape_screenshots; do
  script="$root/tests/scenarios/$name.script"
  # The script's own game options, as the scenario tests take them.
  read -r first < "$script"
  options=()
  [[ "$first" == "#options "* ]] && read -r -a options <<< "${first#\#options }"
  # A region that asks no consent question, as the scenario tests take it: the shots must not
  # depend on the machine's locale and time zone.
  "$game" --headless --seed 1 --consent-region US --data-dir "$work/$name/data" --album-dir "$work/$name/album" "${options[@]}" \
    --script "$script" > "$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; exit 1; }
done
ls "$out"/screen-*.png "$out"/landscape-*.png
