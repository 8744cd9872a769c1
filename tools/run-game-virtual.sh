#!/usr/bin/env bash
# Runs the built game where there is no display to show it on: under a virtual X display (Xvfb), where
# nobody can see or click it, for a given time (30 seconds unless ZUVO_VIRTUAL_SECONDS says
# otherwise), keeping a picture of each screen it shows in a folder that it names (a new one below the
# build folder unless one is given). The loading screen waits for a click, so the run clicks the
# middle of the window once a screen has stood still for a few seconds (ZUVO_VIRTUAL_CLICKS times,
# once unless it says otherwise). The exit status is the game's: 0 when it ran until it was asked to
# end; a game that ended by itself before then is said so, whatever its status. Nobody could answer a
# message box in there, and an open one would hold the game until the time is up: the game only
# records its boxes (ZUVO_HEADLESS=1), their texts going to its log.
#
#   tools/run-game-virtual.sh <build folder> [pictures folder]
set -euo pipefail

build=$(cd "$1" && pwd -P)
seconds=${ZUVO_VIRTUAL_SECONDS:-30}
clicks=${ZUVO_VIRTUAL_CLICKS:-1}
shots=${2:-"$build/screenshots/$(date +%Y%m%d-%H%M%S)"}
mkdir -p "$shots"
shots=$(cd "$shots" && pwd -P)

echo "No display is set (neither DISPLAY nor WAYLAND_DISPLAY): the game's window could not be seen here."
echo "It runs for $seconds seconds under a virtual X display instead, without sound; a picture of each"
echo "screen it shows goes to:"
echo "  $shots"
source "$(dirname "$0")/virtual-display.sh"
trap 'kill "${virtual_display_pid:-}" 2>/dev/null || true' EXIT
if ! start_virtual_display; then
  echo "The virtual X display (Xvfb) could not be started." >&2
  exit 1
fi
status=0
cd "$build/game"
started=$SECONDS
DISPLAY="$virtual_display" ZUVO_HEADLESS=1 ZUVO_AUDIO=${ZUVO_AUDIO:-null} \
  "$build/tools/window_shots" --clicks "$clicks" "$shots" "$seconds" ./quintarra || status=$?
ran=$((SECONDS - started))
# window_shots waits the whole time unless the game ends first: nobody clicks "quit" in here, so a
# shorter run is a game that could not go on.
if [ "$status" -eq 0 ] && [ "$ran" -ge "$seconds" ]; then
  echo "The game ran for $seconds seconds and was closed; its pictures are in $shots"
else
  [ "$status" -eq 0 ] && status=1
  echo "The game ended by itself after $ran seconds (exit status $status); what it showed is in $shots," \
    "why it ended on standard error above and in its log" \
    "(${XDG_DATA_HOME:-$HOME/.local/share}/ZuvoGames/Quintarra_Lumbrisk_ce/log.txt)."
fi
exit "$status"
