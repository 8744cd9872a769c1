#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game with its sample data and starts it. Where there is
# no display, the game runs for a while under a virtual X display instead (tools/run-game-virtual.sh),
# with pictures of its screens kept in a folder that is named.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup-debian.sh
source tools/build-env.sh

# A tree of its own, without tests or benchmarks: the game, its data and the picture taker of the
# virtual run are all a player needs, and the test tree (build/release) keeps its own settings. Line
# tables are all the crash report's stack needs; sources compiled in batches build sooner.
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVO_DEBUG_LEVEL=1 -DZUVO_TESTS=OFF \
  -DZUVO_UNITY=ON >/dev/null
cmake --build build/play -j "$ZUVO_JOBS" --target quintarra sample_data game_tables window_shots
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cd build/play/game
  exec ./quintarra
fi
exec bash tools/run-game-virtual.sh build/play
