#!/usr/bin/env bash
# Builds the project, registers the control modules and starts Halvor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
mkdir -p out
./build/panelctl/common/drawdemo out/drawdemo.png
echo "wrote out/drawdemo.png"
# Every control module the program hosts enters the component registry.
for module in build/morlet/morlet.so build/panelctl/nivaro/Nivaro.so build/meterctl/Teskar.so; do
  if [ -f "$module" ]; then
    ./build/tools/regsvr/regsvr "$module"
  fi
done
exec ./build/scandemo/halvor
