#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer and the optimised flavours and runs every test
# (unit tests and driver scenarios) in both, then builds the fuzz targets and runs each briefly.
# Ends with CTest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
"$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DHUELEAF_SANITIZE=ON -DHUELEAF_BUILD_BENCH=OFF
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The fuzz targets (clang, libFuzzer): only the libraries they need and the targets themselves.
"$root/scripts/build.sh" build-fuzz -DHUELEAF_FUZZ=ON -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUELEAF_BUILD_TESTS=OFF -DHUELEAF_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== sanitizer build =="
ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure
echo "== optimised build =="
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure
echo "== fuzz targets, a few seconds each =="
ctest --test-dir "$root/build-fuzz" -j "$jobs" --output-on-failure
