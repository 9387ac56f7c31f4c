#!/usr/bin/env bash
# A second start on a data folder whose game runs in a window: it exits saying the game is already
# running, and the running game's window comes to the top of the stack, over a window that had
# covered it. The private X display has no window manager, so the check is the server's own
# stacking order (what the game's raise asks of the server), not a manager's focus or
# _NET_ACTIVE_WINDOW. Skips (exit 77) without the tools.
set -euo pipefail
game="$1"
# shellcheck source=require-tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/require-tools.sh"
require_tools "xvfb x11-utils" xvfb-run xprop xwininfo xmessage
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
mkdir -m 700 "$work/run"
cat > "$work/inside.sh" <<INSIDE
#!/usr/bin/env bash
set -u
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
# The id and name of the topmost mapped top-level window (xwininfo lists the top first).
topmost() { xwininfo -root -children | grep -E '^ +0x[0-9a-f]+ ' | while read -r id name rest; do
    xwininfo -id "\$id" | grep -q 'Map State: IsViewable' && { echo "\$id \$name"; break; }; done; }
"$game" --data-dir "$work/data" --consent-region US --ads off > "$work/game.log" 2>&1 &
pid=\$!
for i in \$(seq 200); do
  xprop -name Hueleaf WM_CLASS > /dev/null 2>&1 && break
  sleep 0.1
done
xwininfo -name Hueleaf | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' > "$work/game_window"
xmessage -geometry 1280x1024+0+0 "covering the game" &
cover=\$!
for i in \$(seq 100); do
  topmost | grep -q xmessage && break
  sleep 0.1
done
topmost > "$work/top_before"
timeout 10 "$game" --data-dir "$work/data" > "$work/second.log" 2>&1
echo \$? > "$work/second_status"
for i in \$(seq 50); do
  topmost | grep -q Hueleaf && break
  sleep 0.1
done
topmost > "$work/top_after"
kill -TERM \$cover \$pid
# How the game ends on SIGTERM is not this test's question (window_identity.sh times it).
wait \$pid || true
INSIDE
chmod +x "$work/inside.sh"
timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" "$work/inside.sh"
fail() { echo "$1"; tail -20 "$work/game.log" 2>/dev/null; exit 1; }
[ -s "$work/game_window" ] || fail "the game opened no window named Hueleaf"
grep -q xmessage "$work/top_before" || fail "the covering window never came over the game: $(cat "$work/top_before")"
[ "$(cat "$work/second_status")" = 1 ] || fail "the second start did not exit with 1: $(cat "$work/second.log")"
grep -q "the game is already running with the data folder $work/data; its window was asked to come forward" \
  "$work/second.log" || fail "the second start did not say the game is already running: $(cat "$work/second.log")"
grep -q "Hueleaf" "$work/top_after" || fail "the running game's window was not raised: on top is $(cat "$work/top_after")"
echo "second start: $(cat "$work/second.log"); on top before: $(cat "$work/top_before"), after: $(cat "$work/top_after")"
