#!/usr/bin/env bash
# What one drawing shortcut saves, scene by scene: bench_frames walks every registered scene and the
# main menu with all shortcuts on and with the one named off (ZUVO_RENDER_SHORTCUTS=<name>), the two
# walks taking turns for the given rounds, so that a machine whose load changes meanwhile weighs on
# both alike. Prints, per scene, the medians over the rounds of the screen fills and of the draws a
# frame each way and the saving, then the summary lines of each way's walks and the scenes where the
# shortcut draws more without saving at least the given share.
#
#   tools/shortcut-costs.sh <build folder> <shortcut> [rounds, 3] [share in percent, 15]
#
# Run it on cores of its own with one rasterizer thread, e.g.
# `LP_NUM_THREADS=1 taskset -c 6,7 tools/shortcut-costs.sh build/release cells`.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-env.sh
dir=$(cd "${1:?build folder}" && pwd -P)
shortcut=${2:?shortcut name}
rounds=${3:-3}
share=${4:-15}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for round in $(seq 1 "$rounds"); do
  for way in on off; do
    setting=
    [ "$way" = off ] && setting=$shortcut
    echo "round $round, $shortcut $way" >&2
    ZUVO_RENDER_SHORTCUTS=$setting with_display "$dir/benchmarks/bench_frames" > "$out/$way.$round"
  done
done

for way in on off; do
  echo "$shortcut $way, each walk:"
  grep -h '^[0-9]* scenes, ' "$out/$way".* | sed 's/^/  /'
done

# Lines "<scene>: <fills> screen fills (... ; <draws> draws, ...)" of every walk, as
# "<way> <scene> <fills> <draws>", then the medians per scene and way.
for way in on off; do
  sed -n "s/^\(.*\): \([0-9.]*\) screen fills (.*; \([0-9]*\) draws, .*/$way\t\1\t\2\t\3/p" "$out/$way".*
done | awk -F '\t' -v share="$share" -v name="$shortcut" '
  function median(list, n,    values, i, j, t) {
    n = split(list, values, " ")
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && values[j - 1] + 0 > values[j] + 0; --j) {
        t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
      }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  {
    if (!(($2) in seen)) { seen[$2] = 1; order[++scenes] = $2 }
    fills[$1, $2] = fills[$1, $2] " " $3
    draws[$1, $2] = draws[$1, $2] " " $4
  }
  END {
    printf "%-40s %8s %8s %7s %6s %6s\n", "scene", "fills on", "off", "saving", "draws", "off"
    for (i = 1; i <= scenes; ++i) {
      s = order[i]
      on = median(fills["on", s]); off = median(fills["off", s])
      dOn = median(draws["on", s]); dOff = median(draws["off", s])
      saving = off > 0 ? 100 * (off - on) / off : 0
      printf "%-40s %8.2f %8.2f %6.1f%% %6d %6d\n", s, on, off, saving, dOn, dOff
      if (dOn > dOff && saving < share)
        dearer = dearer sprintf("  %s: %d draws against %d, %.1f%% saved\n", s, dOn, dOff, saving)
    }
    if (dearer == "")
      printf "no scene draws more with %s without saving %d%% or more\n", name, share
    else
      printf "scenes that draw more with %s without saving %d%%:\n%s", name, share, dearer
  }'
