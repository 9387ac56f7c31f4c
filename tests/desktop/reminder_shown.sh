#!/usr/bin/env bash
# A recorded reminder posted "now" (hueleaf --post-reminder) reaches a notification service:
# a private X display and session bus, dunst as the service, and a dunst rule that writes what it
# received. Nothing here talks to the real user's session. Skips (exit 77) without the tools.
set -euo pipefail
game="$1"
# shellcheck source=require-tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/require-tools.sh"
require_tools "xvfb dbus-bin dunst" xvfb-run dbus-run-session dunst dbus-send
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cat > "$work/seed.script" <<'SCRIPT'
kv-set reminders {"on":true,"nextId":3,"pending":[{"id":2,"title":"Hueleaf","body":"A picture is waiting for a splash of colour.","channel":"default_channel","time":"2026-03-07T19:00:00","smallIcon":"reminder_small","largeIcon":"reminder_large"}]}
SCRIPT
"$game" --headless --data-dir "$work/data" --script "$work/seed.script"
cat > "$work/record.sh" <<RECORD
#!/bin/sh
printf '%s|%s|%s|%s\n' "\$1" "\$2" "\$3" "\$DUNST_CATEGORY" >> "$work/received"
RECORD
chmod +x "$work/record.sh"
cat > "$work/dunstrc" <<CONFIG
[global]
    monitor = 0
[urgency_normal]
    timeout = 1
[record]
    appname = "*"
    script = $work/record.sh
CONFIG
cat > "$work/inside.sh" <<INSIDE
#!/bin/sh
dunst -config "$work/dunstrc" > "$work/dunst.log" 2>&1 &
for i in \$(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q true && break
  sleep 0.1
done
"$game" --data-dir "$work/data" --post-reminder 2
status=\$?
kill %1 2>/dev/null
exit \$status
INSIDE
chmod +x "$work/inside.sh"
timeout 60 xvfb-run -a dbus-run-session -- "$work/inside.sh"
expected="Hueleaf|Hueleaf|A picture is waiting for a splash of colour.|x-hueleaf.reminder"
if ! grep -qxF "$expected" "$work/received" 2>/dev/null; then
  echo "the notification service did not receive the reminder; got:"
  cat "$work/received" 2>/dev/null || echo "(nothing)"
  cat "$work/dunst.log" 2>/dev/null || true
  exit 1
fi
# Shown and closed again: the poster forgets it, so nothing is left to take off the screen.
if "$game" --data-dir "$work/data" --kv-get reminders.shown.2 > /dev/null 2>&1; then
  echo "the shown reminder was not forgotten after it closed"
  exit 1
fi
echo "received: $expected"
