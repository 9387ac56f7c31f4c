#!/usr/bin/env bash
# Shoots the screens of a new player's first hour that docs/screenshots/first-hour/ shows, with
# the game GAME (default: the optimised build) into this folder, each file named SUFFIX.png
# (default "after"); run it with an older build and "before" for the pictures of the faults.
#   docs/screenshots/first-hour/shoot.sh [GAME] [SUFFIX]
# A script step an older build does not know ends that shot's run early; what was shot stays.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
game="$(realpath -m "${1:-$root/build/app/hueleaf}")"
suffix="${2:-after}"
[[ -x "$game" ]] || { echo "no game at $game: build it first (scripts/build.sh release)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
done_tutorial='kv-set GAME_DATA {"PictureDatas":[],"MyWorkDatas":[],"IsMusicOn":true,"IsSoundOn":true,"IsVibrationOn":true,"IsCompleteTutorial":true,"IsFirstOpen":true}'
shoot() {  # NAME OPTIONS... -- SCRIPT LINES
  local name="$1"; shift
  local options=()
  while [[ "$1" != "--" ]]; do options+=("$1"); shift; done
  shift
  printf '%s\n' "$@" > "$work/$name.script"
  (cd "$here" && "$game" --headless --seed 5 --data-dir "$work/$name" "${options[@]}" --script "$work/$name.script" \
     > "$work/$name.log" 2>&1) || echo "$name: stopped early (see the script's steps): $(grep -m1 'script:' "$work/$name.log")"
}
# A fresh install with the house ads: what follows the start-up bar.
shoot first-launch --ads house -- "advance 8" "screenshot first-launch-$suffix.png"
# The same first launch in a wide window.
shoot first-open-landscape --ads house --size 1600x900 -- "advance 8" "screenshot first-open-landscape-$suffix.png"
# Back in the lobby after leaving the tutorial half-way: the first-open screen and its way on.
shoot first-open -- "advance 7" "frames 1" "tap FirstOpenView/StarterCell[0]" "advance 1.5" \
  "tap GameplayController/TopBar/BackButton" "advance 1.5" "screenshot first-open-$suffix.png"
# Leaving a picture chosen far down the gallery.
shoot back-from-picture -- "$done_tutorial" "advance 7" "frames 2" "tap HomeView/ColoringButton" "frames 3" \
  "scroll PictureSelectView/GalleryPanel/PictureScroll 0 0.4" "frames 2" \
  "tap PictureSelectView/GalleryPanel/PictureScroll/Content/PictureItem[18]" "advance 1.5" \
  "tap GameplayController/TopBar/BackButton" "advance 1.5" "screenshot back-from-picture-$suffix.png"
# Calm mode switched on in an earlier run: the gallery.
shoot calm-mode --ads house --ad-fill 1 -- "kv-set NoAds 1" "$done_tutorial" "advance 8" \
  "tap HomeView/ColoringButton" "advance 3" "screenshot calm-mode-gallery-$suffix.png"
# Deleting one of the player's own pictures, coloured and kept among the works: the question, then
# where the player is left. (Esc after the completion screen: home, wherever the lobby opened.)
shoot delete -- "$done_tutorial" "advance 7" "frames 2" "import $root/tests/fixtures/lineart/three-rings.svg" "advance 1" \
  "tap HomeView/ColoringButton" "frames 3" "tap PictureSelectView/GalleryPanel/ThemeRow/MineTheme" "frames 3" \
  "tap PictureSelectView/GalleryPanel/PictureScroll/Content/PictureItem[33]" "advance 1.5" "tap-layer 1" \
  "tap GameplayController/TopBar/SaveButton" "advance 1" "tap CompleteView/GalleryButton" "advance 1.5" \
  "key Escape" "frames 2" "tap HomeView/ColoringButton" "frames 3" \
  "tap PictureSelectView/GalleryPanel/ThemeRow/MineTheme" "frames 3" \
  "tap PictureSelectView/GalleryPanel/PictureScroll/Content/PictureItem[33]/DeleteButton" "frames 2" \
  "screenshot delete-question-$suffix.png" "tap DeleteAskView/Panel/YesButton" "advance 1" "screenshot deleted-$suffix.png"
ls "$here"/*-"$suffix".png
