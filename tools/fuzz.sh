#!/usr/bin/env bash
# Builds the fuzz targets of every reader of outside data (tests/fuzz/<reader>_fuzz.cpp) with clang
# (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) into build/fuzz, or takes them from a
# clang sanitizer tree configured with ZUVO_FUZZ (tools/fuzz.sh <build folder>, as CI does with its
# sanitizer tree), and runs each for a bounded time, seeded with the reader's test fixtures, as many
# at once as ZUVO_FUZZ_JOBS (the job count by default). An input that crashes a reader is kept in
# <build folder>/crashes/ and fails the script: add it to the reader's fixtures as a regression case.
# Each target's output is in <build folder>/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-env.sh

seconds=${ZUVO_FUZZ_SECONDS:-20}
jobs=${ZUVO_FUZZ_JOBS:-$ZUVO_JOBS}
# Absolute: a target may change its working folder once it has set up (the scene build target works
# in a program folder of its own), and libFuzzer reads the seeds and writes the corpus after that.
dir=$(realpath -m "${1:-build/fuzz}")

# The seeds of each target: fixtures below tests/, by folder and name pattern.
declare -A seeds=(
  [png]="tests/gfx/data:*.png tests/fuzz/seeds/png:*" [jpg]="tests/gfx/data:*.jpg" [tga]="tests/gfx/data:*.tga"
  [gif]="tests/gfx/data:*.gif" [bmp]="tests/gfx/data:*.bmp"
  [xml]="tests/resources/data:*.xml tests/gfx/data/fonts:*.xml tests/fuzz/seeds:*.xml"
  [properties]="tests/fuzz/seeds/properties:*"
  [profile]="tests/fuzz/seeds/profile:*"
  [profile_slots]="tests/fuzz/seeds/profile:*"
  [userlist]="tests/fuzz/seeds/userlist:*"
  [btl]="tests/resources/data/res/atlas:*.btl"
  [collisionmask]="tests/resources/data/res/masks:*.msk"
  [manifest]="tests/resources/data/manifests:*.xml"
  [atlas]="tests/resources/data/res/atlas:*.xml tests/resources/data/manifests/errors/atlas:*.xml"
  [soundlist]="tests/fuzz/seeds/soundlist:*"
  [splashlist]="tests/fuzz/seeds/splashlist:*"
  [stringtable]="tests/fuzz/seeds/stringtable:*"
  [guide]="tests/fuzz/seeds/guide:*"
  [font]="tests/gfx/data/fonts:*.xml"
  [ksound]="tests:*.wav tests:*.ogg"
  [kvideo]="tests:*.ogv tests/audio/data/movies:*.ogg"
  [ptc]="tests/particlekit/data:*.ptc"
  [ptc_source]="tests/particlekit/data:*.ptcsrc"
  [vao]="tests/objects/data:*.vao"
  [vao_source]="tests/objects/data/vao:*.xml"
  [scene_description]="tests/fuzz/scene_description:*"
  [scene_build]="tests/fuzz/scene_description:*"
  [image_sequence]="tests/objects/data/sequences:*"
  [inventory_images]="tests/fuzz/seeds/inventory_images:*"
  [hint_objectives]="hud/hints:*.tsv tests/fuzz/seeds/hint_objectives:*"
  [voicefiles]="tests/fuzz/seeds/voicefiles:*"
)
targets=("${!seeds[@]}")

if [ $# -eq 0 ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVO_SANITIZE=ON -DZUVO_FUZZ=ON >/dev/null
fi
cmake --build "$dir" -j "$ZUVO_JOBS" --target "${targets[@]/%/_fuzz}"

mkdir -p "$dir/crashes" "$dir/logs"

# One target: seeds copied afresh, the corpus kept between runs. Output of the readers (log buffer,
# boxes, libjpeg's warnings) is muted; libFuzzer's reports are not.
fuzz_one() {
  local target=$1
  local corpus=$dir/corpus/$target seedDir=$dir/seeds/$target spec
  rm -rf "$seedDir"
  mkdir -p "$corpus" "$seedDir"
  for spec in ${seeds[$target]}; do
    find "${spec%%:*}" -type f -name "${spec#*:}" -exec cp {} "$seedDir/" \;
  done
  local dictionary=()
  [ -f "tests/fuzz/$target.dict" ] && dictionary=(-dict="tests/fuzz/$target.dict")
  "$dir/tests/${target}_fuzz" "${dictionary[@]}" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -close_fd_mask=3 \
    -print_final_stats=1 -artifact_prefix="$dir/crashes/$target-" "$corpus" "$seedDir" >"$dir/logs/$target.log" 2>&1
}

echo "== fuzz: ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
failed=()
running=()
start_next() {
  local target=$1
  fuzz_one "$target" &
  running+=("$!:$target")
}
finish_one() {
  local entry=${running[0]}
  running=("${running[@]:1}")
  local target=${entry#*:}
  if wait "${entry%%:*}"; then
    echo "$target: $(grep -m1 '^stat::number_of_executed_units' "$dir/logs/$target.log" | awk '{print $2}') executions"
  else
    echo "$target: FAILED ($dir/logs/$target.log)"
    tail -n 60 "$dir/logs/$target.log"
    failed+=("$target")
  fi
}
for target in "${targets[@]}"; do
  [ "${#running[@]}" -ge "$jobs" ] && finish_one
  start_next "$target"
done
while [ "${#running[@]}" -gt 0 ]; do
  finish_one
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz targets failed: ${failed[*]}"
  exit 1
fi
