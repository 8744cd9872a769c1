#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the game need, each at the version
# the archive holds today, as a fresh machine gets it: every run refreshes the package lists and
# installs or upgrades the packages, so that a machine set up earlier tests what a new user gets.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-dev lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfreetype-dev libpng-dev zlib1g-dev libjpeg-dev
  libogg-dev libvorbis-dev libtheora-dev libtinyxml-dev
  libgl-dev libgl1-mesa-dri libglx-mesa0 mesa-utils
  libxtst-dev xvfb xauth xdotool x11-utils x11-xkb-utils x11-apps fonts-dejavu-core valgrind
)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Set-ups started at the same time (several clones on one machine) take turns; any other user of the
# package database is waited for.
lock="${TMPDIR:-/tmp}/zuvo-setup-debian.lock"
touch "$lock" 2>/dev/null || true
exec 9<"$lock"
flock 9
apt_options=(-q -o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${apt_options[@]}" update
"${sudo_cmd[@]}" apt-get "${apt_options[@]}" install -y --no-install-recommends "${packages[@]}"
