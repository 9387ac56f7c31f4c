#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer and the optimised flavours and runs every test
# (unit tests and driver scenarios) in both. Ends with CTest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
"$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DHUELEAF_SANITIZE=ON -DHUELEAF_BUILD_BENCH=OFF
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== sanitizer build =="
ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure
echo "== optimised build =="
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure
# The house ad network's threads under ThreadSanitizer: only the platform tests are built there.
echo "== thread sanitizer (ad network) =="
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUELEAF_TSAN=ON \
  -DHUELEAF_BUILD_BENCH=OFF > /dev/null
cmake --build "$root/build-tsan" -j "$jobs" --target hueleaf_platform_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 HUELEAF_ASSETS="$root/build/assets" \
  "$root/build-tsan/tests/hueleaf_platform_tests" --gtest_filter='House*:Journal*:Services*'

