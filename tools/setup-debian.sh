#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the game need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfreetype-dev libpng-dev zlib1g-dev libjpeg-dev
  libogg-dev libvorbis-dev libtheora-dev libtinyxml-dev
  libgl-dev libgl1-mesa-dri libglx-mesa0 mesa-utils
  xvfb xauth xdotool x11-utils x11-xkb-utils x11-apps fonts-dejavu-core valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
