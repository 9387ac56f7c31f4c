#!/usr/bin/env bash
# cmake --install lays the game out as a desktop application, and the installed game reads its
# assets from under the prefix.
set -euo pipefail
build="$1"
app_id="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/hueleaf share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$app_id.svg share/hueleaf/assets/catalogues/pictures.json \
            share/hueleaf/assets/notifications/config.json share/hueleaf/assets/notifications/texts.json \
            share/hueleaf/assets/notifications/reminder_small.png; do
  [ -f "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || { echo "missing icon size $size"; exit 1; }
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || { echo "icon $icon is not $size x $size"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app_id.metainfo.xml"
env -u HUELEAF_ASSETS "$prefix/bin/hueleaf" --help | grep -qF "Assets are read from $prefix/share/hueleaf/assets" ||
  { echo "the installed game does not read its assets from the prefix"; exit 1; }
printf 'advance 8\nexpect /scene "Lobby"\n' > "$prefix/run.script"
env -u HUELEAF_ASSETS "$prefix/bin/hueleaf" --headless --data-dir "$prefix/data" --script "$prefix/run.script"
echo "installed and validated under $prefix"
