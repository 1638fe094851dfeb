#!/usr/bin/env bash
# Fails when a tracked C++ source differs from the tree's .clang-format.
#   scripts/check-format.sh          check (what CI runs)
#   scripts/check-format.sh --fix    format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
else
  clang-format --dry-run --Werror "${sources[@]}"
  echo "formatting: ${#sources[@]} files as .clang-format says"
fi
