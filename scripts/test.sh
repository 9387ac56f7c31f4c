#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer and the optimised flavours (presets asan and
# release, warnings as errors) and runs every test (unit tests, driver scenarios, the include
# floors) in both; the asan test preset carries the sanitizer options. Then the house ad
# network's threads run under ThreadSanitizer, and the fuzz targets each run for a few seconds.
# Last the web flavour: the page plays in headless Chromium (at pixel ratios 1, 2 and 3: painted,
# reloaded offline, paint kept; import, export, online services), and the driver scenarios run
# again against the WebAssembly build under node. Ends with CTest's
# summary of those scenarios.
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
# The house ad network's threads and the compositor's raster helpers under ThreadSanitizer: only
# the platform and engine tests are built there (the art decoded ahead runs with them).
echo "== thread sanitizer (ad network, raster helpers) =="
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUELEAF_TSAN=ON \
  -DHUELEAF_BUILD_BENCH=OFF > /dev/null
cmake --build "$root/build-tsan" -j "$jobs" --target hueleaf_platform_tests hueleaf_engine_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 HUELEAF_ASSETS="$root/build/assets" \
  "$root/build-tsan/tests/hueleaf_platform_tests" --gtest_filter='House*:Journal*:Services*'
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  "$root/build-tsan/tests/hueleaf_engine_tests" --gtest_filter='RasterWorkers*:Compositor*:RenderSystem*:SpritePreloader*:SpriteStore*'
# The fuzz targets (clang, libFuzzer): only the libraries they need and the targets themselves.
echo "== fuzz targets, a few seconds each =="
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DHUELEAF_FUZZ=ON -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUELEAF_BUILD_TESTS=OFF \
  -DHUELEAF_BUILD_BENCH=OFF > /dev/null
cmake --build "$root/build-fuzz" -j "$jobs"
ctest --test-dir "$root/build-fuzz" -j "$jobs" --output-on-failure
# The web flavour: its libraries are cached in the user's cache folder (scripts/web/build-deps.sh).
echo "== web flavour: the page in headless Chromium, the scenarios under node =="
web_start=$SECONDS
"$root/scripts/web/build.sh"
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error && node --test browser.test.mjs)
ctest --test-dir "$root/build-web" -j "$jobs" --output-on-failure
echo "web stage: $((SECONDS - web_start)) s"
