#!/usr/bin/env bash
# Installs what is missing, then runs the test stages, each one `cmake --workflow --preset STAGE`
# (CMakePresets.json):
#   asan     clang with address and undefined-behaviour sanitizers: every test, then each fuzz
#            target for a few seconds (the libraries carry the fuzzer's coverage)
#   release  gcc, optimised, warnings as errors: every test, the benchmarks built
#   tsan     the engine's and the platform's threads (house ad network, raster helpers) under
#            ThreadSanitizer
#   web      the WebAssembly build: the page in headless Chromium, the scenarios under node; it
#            takes the assets of the release preset (build/assets, built here if missing) and its
#            libraries from scripts/web/build-deps.sh (cached)
#
#   test.sh [STAGE...]   all stages by default, in the order above
#
# Every stage runs even after one fails; each prints its seconds, and the end names the stages
# that failed (exit status 1). HUELEAF_CCACHE=1 builds through ccache (it pays from the second
# run on; on a cold machine it only costs, so it is off by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
all=(asan release tsan web)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all[@]}")
for stage in "${stages[@]}"; do
  [[ " ${all[*]} " == *" $stage "* ]] || { echo "test.sh: no stage $stage (stages: ${all[*]})" >&2; exit 2; }
done
start=$SECONDS
"$root/scripts/setup.sh"
echo "== packages ready in $((SECONDS - start)) s =="
cd "$root"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
if [ "${HUELEAF_CCACHE:-0}" = 1 ]; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

stage_web() {
  echo "web: the assets come from the release preset's build (build/assets)"
  [ -f build/build.ninja ] || cmake --preset release > /dev/null
  cmake --build --preset assets > /dev/null
  HUELEAF_WEB_PREFIX="$("$root/scripts/web/build-deps.sh")"
  export HUELEAF_WEB_PREFIX
  cmake --workflow --preset web
}

failed=()
times=()
for stage in "${stages[@]}"; do
  echo "== $stage =="
  start=$SECONDS
  set +e
  (
    set -e
    if [ "$stage" = web ]; then stage_web; else cmake --workflow --preset "$stage"; fi
  )
  status=$?
  set -e
  if [ $status -eq 0 ]; then result=passed; else result=FAILED; failed+=("$stage"); fi
  echo "== $stage $result in $((SECONDS - start)) s =="
  times+=("$stage $((SECONDS - start)) s $result")
done
summary="$(printf '%s, ' "${times[@]}")"
echo "test.sh: ${summary%, }"
if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: failed stages: ${failed[*]}" >&2
  exit 1
fi
echo "test.sh: all stages passed (${stages[*]})"
