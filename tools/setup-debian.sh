#!/usr/bin/env bash
# Installs the Debian packages that building and running the game need; with --tests, also those
# that building and running its tests, benchmarks and fuzz targets need.
#   tools/setup-debian.sh            the game: a machine that has every package already is left as it is
#   tools/setup-debian.sh --tests    the game and its tests, each package at the version the archive
#                                    holds today: the package lists are refreshed and what was
#                                    installed earlier is upgraded, so that CI tests what a new user gets
set -euo pipefail

# xfonts-base: the X core fonts that SDL draws message boxes with on X11; without them a box only
# reaches standard error. CI's tests run where a box can be drawn, so that a test that showed a real
# box would be seen waiting for a click, not pass because no box could be drawn. libx11-dev: the
# program that draws the boxes measures their text in those fonts, to break it to fit the screen.
game_packages=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libfreetype-dev libpng-dev zlib1g-dev libjpeg-dev
  libogg-dev libvorbis-dev libtheora-dev libtinyxml-dev libdbus-1-dev
  libgl-dev libgl1-mesa-dri libglx-mesa0
  libx11-dev libxtst-dev xvfb xauth x11-utils x11-xkb-utils fonts-dejavu-core xfonts-base
)
test_packages=(
  clang libclang-rt-dev lld libgtest-dev libgmock-dev libbenchmark-dev
  mesa-utils xdotool x11-apps valgrind libjemalloc2 libtcmalloc-minimal4 dbus-daemon
)

packages=("${game_packages[@]}")
tests=false
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}"); tests=true ;;
  "") ;;
  *) echo "usage: tools/setup-debian.sh [--tests]" >&2; exit 2 ;;
esac

# The game alone touches the package database only when something is missing: a machine set up
# once starts the game without waiting for the archive.
all_installed() {
  local status
  status=$(dpkg-query -W -f='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null) || return 1
  ! grep -qvx installed <<<"$status" && [ "$(wc -l <<<"$status")" -ge "${#packages[@]}" ]
}
if [ "$tests" = false ] && all_installed; then
  exit 0
fi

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
