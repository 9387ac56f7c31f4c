#!/usr/bin/env bash
# Takes the two README screenshots of the game in a real window under a virtual X display: the
# start-up screen 3 seconds after launch (bar part-filled) and the lobby after 8 seconds.
#   docs/screenshots/take-screenshots.sh [OUTPUT_DIR]
# Builds the game as ./scripts/play.sh does; set HUELEAF_BUILD_DIR to use another build instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if [ "${1:-}" = "--inside-display" ]; then
  game="$2"; out="$3"
  data="$(mktemp -d)"
  "$game" --data-dir "$data" &
  pid=$!
  sleep 3; import -window Hueleaf "$out/startup.png"
  sleep 5; import -window Hueleaf "$out/lobby.png"
  kill "$pid"; wait "$pid" || true
  rm -rf "$data"
  exit 0
fi
out="$(mkdir -p "${1:-$root/docs/screenshots}" && cd "${1:-$root/docs/screenshots}" && pwd)"
build="${HUELEAF_BUILD_DIR:-}"
if [ -z "$build" ]; then
  "$root/scripts/setup.sh"
  "$root/scripts/build.sh" release
  build="$root/build"
fi
xvfb-run -a -s "-screen 0 1280x1024x24" "${BASH_SOURCE[0]}" --inside-display "$build/app/hueleaf" "$out"
echo "Screenshots in $out: startup.png, lobby.png"
