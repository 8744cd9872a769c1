#!/usr/bin/env bash
# Plays a set of walkthroughs with the drawing path's shortcuts off (ZUVO_RENDER_SHORTCUTS=off) and
# compares every screenshot they take, byte for byte, with the same walkthrough's screenshots with
# the shortcuts on: the shortcuts must give the frames of the plain path exactly. The harness takes
# its pictures after the present, of what the window shows, so whatever path a shortcut takes is
# what is photographed. The set enters every kind of scene: locations, a close-up, a hidden-object
# scene, a mini-game, the mixing device and the menus; and the ship's deck, whose rocking background,
# a picture in two textures that no copy can stand in for, is cut along its cells at every frame.
#   tools/compare-shortcuts.sh <build folder>
# Both sides are played here, into folders of this script's own, so that the comparison is always
# between two runs of the program as it is built now (pictures an earlier walkthrough run left behind
# may come from an older build).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-env.sh
dir=$(cd "${1:?build folder}" && pwd -P)
jobs=${ZUVO_JOBS:-2}
names=(main_menu extras_and_menus ch1_street_tutorial_yes ch1_cargo_hold_ho ch1_port_box_game_resume
       ch1_jacomo_workshop ch1_ship ch2_notre_dame_cathedral ce_abbey_rune_door journal map_and_lilies
       hints_street scene_services)
on="$dir/walkthroughs-shortcuts-on"
off="$dir/walkthroughs-shortcuts-off"
rm -rf "$on" "$off"
mkdir -p "$on" "$off"

play() {
  local name=$1 out=$2 setting=$3
  mkdir -p "$(dirname "$out")"
  if ! ZUVO_RENDER_SHORTCUTS=$setting "$dir/tests/run_walkthrough" \
       "tests/walkthroughs/$name.walk" "$out" > "$out.log" 2>&1; then
    echo "$name did not play through with the shortcuts ${setting:-on}:"
    tail -20 "$out.log"
    return 1
  fi
}
export -f play
export dir

runs=()
for name in "${names[@]}"; do
  runs+=("$name $on/$name on" "$name $off/$name off")
done
printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -L 1 bash -c 'play "$0" "$1" "$([ "$2" = off ] && echo off)"'

compared=0
differ=0
for name in "${names[@]}"; do
  for shot in "$on/$name"/*.png; do
    base=$(basename "$shot")
    [[ $base == failure-line* ]] && continue
    compared=$((compared + 1))
    if ! cmp -s "$shot" "$off/$name/$base"; then
      echo "differs with the shortcuts off: $name/$base"
      differ=$((differ + 1))
    fi
  done
done
echo "shortcuts: $((compared - differ)) passed, $differ failed"
[ "$compared" -gt 0 ] && [ "$differ" -eq 0 ]
