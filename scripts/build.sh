#!/usr/bin/env bash
# Configures and builds one flavour of CMakePresets.json: build.sh PRESET [extra cmake arguments]
# (asan in build-asan, release in build).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="$1"; shift
cd "$root"
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
