#!/usr/bin/env bash
# The game's real window under a private X display: its WM_CLASS is the one the menu entry names
# (StartupWMClass) and it carries an icon; a drawing the game was opened with becomes one of the
# player's pictures, and a second drawing opened while it runs goes to the running game (the
# second start exits); and with timer programs that never answer on PATH (a session whose user
# manager hangs) the game is gone within a second of SIGTERM. Skips (exit 77) without the tools.
set -euo pipefail
game="$1"
desktop_entry="$2"
drawing="$3"
second_drawing="$4"
# shellcheck source=require-tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/require-tools.sh"
require_tools "xvfb x11-utils" xvfb-run xprop
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/bin"
mkdir -m 700 "$work/run"
for program in systemd-run systemctl; do
  printf '#!/bin/sh\nexec sleep 60\n' > "$work/bin/$program"
  chmod +x "$work/bin/$program"
done
wm_class="$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")"
cat > "$work/inside.sh" <<INSIDE
#!/usr/bin/env bash
set -u
export PATH="$work/bin:\$PATH" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
"$game" --data-dir "$work/data" --consent-region US --ads off "$drawing" > "$work/game.log" 2>&1 &
pid=\$!
for i in \$(seq 200); do
  xprop -name Hueleaf WM_CLASS > "$work/class" 2>/dev/null && break
  sleep 0.1
done
# The icon's width and height, its first two numbers (xprop does not draw one this large).
for i in \$(seq 100); do
  xprop -name Hueleaf -notype -len 16 -f _NET_WM_ICON 32c ' = \$0 x \$1' _NET_WM_ICON > "$work/icon" 2>&1
  grep -qE "= [0-9]+ x [0-9]+" "$work/icon" && break
  sleep 0.1
done
for i in \$(seq 300); do
  grep -q '"ID"' "$work/data/pictures/catalogue.json" 2>/dev/null && break
  sleep 0.1
done
timeout 10 "$game" --data-dir "$work/data" "$second_drawing" > "$work/second.log" 2>&1
echo \$? > "$work/second_status"
for i in \$(seq 300); do
  [ "\$(grep -c '"ID"' "$work/data/pictures/catalogue.json" 2>/dev/null)" -ge 2 ] && break
  sleep 0.1
done
start=\$(date +%s%N)
kill -TERM \$pid
wait \$pid
echo \$(( (\$(date +%s%N) - start) / 1000000 )) > "$work/quit_ms"
INSIDE
chmod +x "$work/inside.sh"
timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" "$work/inside.sh"
fail() { echo "$1"; cat "$work/game.log" 2>/dev/null | tail -20; exit 1; }
grep -qF "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" "$work/class" ||
  fail "WM_CLASS is not the entry's StartupWMClass \"$wm_class\": $(cat "$work/class" 2>/dev/null)"
grep -qE "_NET_WM_ICON = (16|24|32|48|64|128|256) x (16|24|32|48|64|128|256)$" "$work/icon" || fail "the window has no icon: $(cat "$work/icon")"
grep -q '"ID"' "$work/data/pictures/catalogue.json" 2>/dev/null || fail "the drawing the game was opened with was not imported"
[ "$(cat "$work/second_status")" = 0 ] || fail "the second start did not hand its drawing over: $(cat "$work/second.log")"
[ "$(grep -c '"ID"' "$work/data/pictures/catalogue.json")" -ge 2 ] || fail "the running game did not import the second drawing"
quit_ms="$(cat "$work/quit_ms")"
[ "$quit_ms" -lt 1000 ] || fail "quitting took $quit_ms ms with stalled timer programs"
echo "WM_CLASS $wm_class, an icon of $(sed "s/.*= //" "$work/icon"), both drawings imported (the second by the running game), gone $quit_ms ms after SIGTERM"
