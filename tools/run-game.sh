#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game with its sample data and starts it. Where there is
# no display, the game runs for a while under a virtual X display instead (tools/run-game-virtual.sh),
# with pictures of its screens kept in a folder that is named.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup-debian.sh
source tools/build-env.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The game, its data and the picture taker of the virtual run; the tests and benchmarks are not needed
# to play.
cmake --build build/release -j "$ZUVO_JOBS" --target quintarra sample_data game_tables window_shots
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cd build/release/game
  exec ./quintarra
fi
exec bash tools/run-game-virtual.sh build/release
