#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer and the optimised flavours (presets asan and
# release, warnings as errors) and runs every test (unit tests, driver scenarios, the include
# floors) in both; the asan test preset carries the sanitizer options. Ends with CTest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
"$root/scripts/build.sh" asan -DHUELEAF_WERROR=ON
"$root/scripts/build.sh" release -DHUELEAF_WERROR=ON
cd "$root"
echo "== sanitizer build =="
ctest --preset asan -j "$jobs"
echo "== optimised build =="
ctest --preset release -j "$jobs"
