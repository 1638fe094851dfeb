#!/usr/bin/env bash
# Builds the project and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
mkdir -p out
./build/tools/drawdemo/drawdemo out/drawdemo.png
echo "wrote out/drawdemo.png"
