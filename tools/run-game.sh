#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game with its sample data and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup-debian.sh
source tools/build-env.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$ZUVO_JOBS"
cd build/release/game
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./quintarra
else
  with_display ./quintarra
fi
