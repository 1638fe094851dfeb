#!/usr/bin/env bash
# Fuzzes the image readers (BMP/DIB, ICO, PNG) with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh [seconds per target] [bmp|ico|png ...]   (default 60, all three)
# Builds with clang in build-fuzz/, seeds each target with small valid files
# and keeps the growing corpus in build-fuzz/fuzz-corpus/. A crash leaves its
# input in build-fuzz/fuzz-crashes/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds per target] [bmp|ico|png ...]" >&2
  exit 2
fi
readers=(bmp ico png)
if [ $# -gt 1 ]; then
  shift
  readers=("$@")
fi
for reader in "${readers[@]}"; do
  case "$reader" in
    bmp | ico | png) ;;
    *) echo "unknown reader: $reader (bmp, ico or png)" >&2; exit 2 ;;
  esac
done

bash scripts/deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DINSTRUMENTS_FUZZ=ON -DINSTRUMENTS_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target gdi_fuzz

bin="$build/platform/gdi"
seeds="$build/fuzz-seeds"
rm -rf "$seeds"
"$bin/gdi_fuzz_seeds" "$seeds"
mkdir -p "$build/fuzz-crashes"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for reader in "${readers[@]}"; do
  corpus="$build/fuzz-corpus/$reader"
  mkdir -p "$corpus"
  echo "== fuzzing the $reader reader for $seconds s"
  "$bin/gdi_fuzz_$reader" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-crashes/$reader-" \
    "$corpus" "$seeds/$reader"
done
