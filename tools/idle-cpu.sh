#!/usr/bin/env bash
# How much processor the game takes while it stands on its main menu and nobody touches it: the
# built game starts under a virtual X display of its own (Xvfb) with the null sound device and a fresh
# per-user folder, is clicked past its splash screens and loading screen, names a new player in the
# box a fresh installation asks with, and once the menu has settled its processor time (every thread:
# user and system time from /proc) is read over a while. The figure printed is in cores: 1.00 is one
# core busy the whole time. Several runs print each figure and their median.
#
#   tools/idle-cpu.sh <build folder> [seconds measured, 20] [runs, 3]
#
# Run it niced on cores of its own, e.g. `LP_NUM_THREADS=1 taskset -c 4-7 nice -n 5 tools/idle-cpu.sh
# build/release`: the software renderer's threads follow LP_NUM_THREADS, and the server's processor
# time is not counted. The menu settles for longer than the three seconds after which a game left
# alone presents fewer frames (app/IdlePresentPacing.h), so the figure is the left-alone game's.
# With ZUVO_IDLE_PERF=<file>, the measured time is also recorded by perf (call graphs of every
# thread) into that file; ZUVO_IDLE_PROGRAM names another build of the game to run in the game
# folder (an earlier one, to compare).
set -euo pipefail
source "$(dirname "$0")/virtual-display.sh"

build=$(cd "$1" && pwd -P)
seconds=${2:-20}
runs=${3:-3}
settle=5
ticks=$(getconf CLK_TCK)

# Whether the new-player box is up: its writing field, of one pale colour, covers the middle of the
# window.
asks_for_name() {
  xwd -id "$1" -silent 2>/dev/null | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
if len(data) < 100:
    sys.exit(print("none"))
f = struct.unpack(">25I", data[:100])
header, order, bpp, line, colours = f[0], f[7], f[11], f[12], f[19]
def colour(x, y):
    start = header + 12 * colours + y * line + x * (bpp // 8)
    pixel = int.from_bytes(data[start:start + 4], "little" if order == 0 else "big")
    return (pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255
field = (200, 180, 140)
inside = all(max(abs(a - b) for a, b in zip(colour(x, y), field)) <= 8 for x, y in ((500, 360), (680, 400), (860, 440)))
print("pale" if inside else "other")'
}

cpu_ticks() {
  local rest
  rest=$(sed 's/^.*) //' "/proc/$1/stat")
  # After the command name: field 12 is utime, 13 stime (fields 14 and 15 of the whole line).
  awk '{ print $12 + $13 }' <<<"$rest"
}

one_run() {
  local xvfb_pid game_pid home window found=0
  start_virtual_display
  xvfb_pid=$virtual_display_pid
  home=$(mktemp -d)
  # A runtime folder of its own, as a login session has one: the libraries under the game look
  # for it, and a run from a plain shell (CI, SSH) has none.
  mkdir -m 700 "$home/runtime"
  (cd "$build/game" && DISPLAY="$virtual_display" HOME="$home" XDG_DATA_HOME="$home" \
    XDG_RUNTIME_DIR="$home/runtime" ZUVO_HEADLESS=1 \
    ZUVO_AUDIO=${ZUVO_AUDIO:-null} exec "${ZUVO_IDLE_PROGRAM:-./quintarra}" >"$home/output.txt" 2>&1) &
  game_pid=$!
  export DISPLAY="$virtual_display"
  for _ in $(seq 1 60); do
    sleep 1
    window=$(xdotool search --pid "$game_pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
  done
  # Clicks skip the splash screens and the intro and leave the loading screen; the middle of the
  # window is no entry of the menu.
  for _ in $(seq 1 60); do
    if [ "$(asks_for_name "$window")" = pale ]; then
      found=1
      break
    fi
    xdotool mousemove --window "$window" 680 384 click 1 2>/dev/null || true
    sleep 2
  done
  if [ "$found" -eq 0 ]; then
    echo "The game did not reach its main menu within two minutes." >&2
    kill "$game_pid" "$xvfb_pid" 2>/dev/null || true
    return 1
  fi
  xdotool type --window "$window" Ines
  xdotool key --window "$window" Return
  # Away from every entry, so that nothing is lit under the pointer.
  xdotool mousemove --window "$window" 1300 300
  sleep "$settle"
  local before after started ended
  before=$(cpu_ticks "$game_pid")
  started=$(date +%s.%N)
  if [ -n "${ZUVO_IDLE_PERF:-}" ]; then
    perf record -q -g -p "$game_pid" -o "$ZUVO_IDLE_PERF" -- sleep "$seconds" >/dev/null 2>&1
  else
    sleep "$seconds"
  fi
  after=$(cpu_ticks "$game_pid")
  ended=$(date +%s.%N)
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
  awk -v t="$((after - before))" -v hz="$ticks" -v a="$started" -v b="$ended" 'BEGIN { printf "%.2f\n", t / hz / (b - a) }'
}

figures=()
for run in $(seq 1 "$runs"); do
  figure=$(one_run)
  figures+=("$figure")
  echo "run $run: $figure cores on the still main menu over $seconds s"
done
median=$(printf '%s\n' "${figures[@]}" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
echo "still main menu: $median cores (median of $runs runs)"
