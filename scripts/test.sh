#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
#   scripts/test.sh             ordinary build in build/
#   scripts/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

build=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  flags=(-DINSTRUMENTS_SANITIZE=ON -DINSTRUMENTS_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  # intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 and Clang 14
  # takes a thread-local block of a loaded module that happens to start 16
  # bytes into a page for an old glibc header and reads two words before it,
  # which now and then makes the leak check's tracer fault at exit.
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fi

cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j "$(nproc)"
mkdir -p "$build/test-output"
if [ "$build" = build-asan ]; then
  ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300 -LE display
  ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
    ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300 -L display
else
  ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300
fi
