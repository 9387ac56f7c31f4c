#!/usr/bin/env bash
# Builds the web flavour in build-web: the libraries (cached, scripts/web/build-deps.sh), the
# assets from the desktop build folder (build/, only the asset targets are built there), then
# the page (build-web/site, published from build-web/bundle by platform/web/publish.mjs) and the node program (build-web/node/hueleaf.js).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
cd "$root"
prefix="$("$root/scripts/web/build-deps.sh")"
if [ ! -f build/build.ninja ]; then cmake --preset release > /dev/null; fi
cmake --build --preset assets -j "$(nproc)" > /dev/null
HUELEAF_WEB_PREFIX="$prefix" cmake --preset web "$@" > /dev/null
cmake --build --preset web -j "$(nproc)"
