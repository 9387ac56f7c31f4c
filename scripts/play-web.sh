#!/usr/bin/env bash
# Builds the browser flavour and serves it on http://127.0.0.1:PORT/ (play-web.sh [PORT], 8080
# unless given) as a production server would: the isolation headers, compressed twins, hashed
# names cached for good and validators on the rest (platform/web/serve.mjs says which). Open
# that address in a browser (Chromium, Firefox). Stop with Ctrl-C.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port="${1:-8080}"
"$root/scripts/setup.sh"
"$root/scripts/web/build.sh"
echo "Open the address below in a browser (Chromium, Firefox); Ctrl-C stops the server."
exec node "$root/platform/web/serve.mjs" "$root/build-web/site" "$port"
