#!/usr/bin/env bash
# Every package the project builds, runs or tests with, in one place.
# Installs what is missing (Debian, as root or through sudo); does nothing when all is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang
  clang-format  # the tree's style, checked by scripts/check-format.sh
  libclang-rt-14-dev  # libFuzzer and the sanitizer runtimes for clang (scripts/fuzz.sh); only recommended by clang
  libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev
  fonts-ipafont-gothic fonts-liberation2 fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev  # the peer the drawing benchmarks are measured against (bench/ only)
  xvfb xauth xdotool x11-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
