#!/usr/bin/env bash
# Builds the browser flavour and serves it on http://127.0.0.1:PORT/ (play-web.sh [PORT], 8080
# unless given); open that address in a browser. Stop with Ctrl-C.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port="${1:-8080}"
"$root/scripts/setup.sh"
"$root/scripts/web/build.sh"
echo "Open the address below in a browser (Chromium, Firefox); Ctrl-C stops the server."
exec node "$root/platform/web/serve.mjs" "$root/build-web/site" "$port"
