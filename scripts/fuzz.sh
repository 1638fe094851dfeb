#!/usr/bin/env bash
# Fuzzes every libFuzzer target of the project under AddressSanitizer and
# UndefinedBehaviorSanitizer, each for a bounded time.
#   scripts/fuzz.sh [seconds per target] [target name ...]   (default 60 s, all targets)
# Builds with clang in build-fuzz/; the targets are listed in
# build-fuzz/fuzz-targets.txt (see instruments_fuzz_target). Each target keeps
# its growing corpus in build-fuzz/fuzz-corpus/<name>; a crash leaves its input
# in build-fuzz/fuzz-crashes/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds per target] [target name ...]" >&2
  exit 2
fi
shift || true
wanted=("$@")

bash scripts/deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DINSTRUMENTS_FUZZ=ON -DINSTRUMENTS_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz

mkdir -p "$build/fuzz-crashes"
# A small quarantine, and freed memory handed back soon: otherwise what the
# large bitmaps of one input freed counts against the limit of the next.
# intercept_tls_get_addr=0: see scripts/test.sh.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:quarantine_size_mb=16:allocator_release_to_os_interval_ms=100:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
ran=0
while IFS='|' read -r name binary seeds; do
  [ -n "$name" ] || continue
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $name " ]]; then continue; fi
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  dirs=("$corpus")
  [ -n "$seeds" ] && [ -d "$seeds" ] && dirs+=("$seeds")
  echo "== fuzzing $name for $seconds s"
  log="$build/fuzz-$name.log"
  status=0
  "$binary" -max_total_time="$seconds" -max_len=65536 \
    -timeout="${FUZZ_INPUT_SECONDS:-30}" -rss_limit_mb="${FUZZ_RSS_MB:-1024}" \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-crashes/$name-" "${dirs[@]}" >"$log" 2>&1 || status=$?
  grep -E '^(INFO: Seed|Done)|ERROR|runtime error|SUMMARY' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "fuzz target $name failed (status $status); its log: $log" >&2
    exit 1
  fi
  ran=$((ran + 1))
done < "$build/fuzz-targets.txt"
echo "fuzzed $ran targets, no crash"
