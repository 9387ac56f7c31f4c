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
# The house ad network's threads under ThreadSanitizer: only the platform tests are built there.
echo "== thread sanitizer (ad network) =="
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUELEAF_TSAN=ON \
  -DHUELEAF_BUILD_BENCH=OFF > /dev/null
cmake --build "$root/build-tsan" -j "$jobs" --target hueleaf_platform_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 HUELEAF_ASSETS="$root/build/assets" \
  "$root/build-tsan/tests/hueleaf_platform_tests" --gtest_filter='House*:Journal*:Services*'
