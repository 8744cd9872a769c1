#!/usr/bin/env bash
# Builds the fuzz targets of the image decoders, of the particle effect reader and of the parsers of
# data texts with clang (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) into build/fuzz
# and runs each for a bounded time, seeded with the format's test fixtures or the parser's example
# texts. An input that crashes a target is kept in build/fuzz/crashes/ and fails the script: add it
# to the format's test data or the parser's examples as a regression fixture.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-env.sh

seconds=${ZUVO_FUZZ_SECONDS:-20}
dir=build/fuzz
codecs=(png jpg tga gif bmp ptc)
# Parsers of texts in the game's data, with the folder of their example texts.
declare -A text_seeds=([image_sequence]=tests/objects/data/sequences)

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVO_SANITIZE=ON -DZUVO_FUZZ=ON >/dev/null
texts=("${!text_seeds[@]}")
cmake --build "$dir" -j "$ZUVO_JOBS" --target "${codecs[@]/%/_fuzz}" "${texts[@]/%/_fuzz}"

mkdir -p "$dir/crashes"
# Runs the target <name>_fuzz over its corpus and the seeds already copied to $dir/seeds/<name>.
run_target() {
  local name=$1
  echo "== fuzz: $name for ${seconds}s"
  # Output of the targets (log buffer, libjpeg's warnings) is muted; libFuzzer's reports are not.
  "$dir/tests/${name}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -close_fd_mask=3 \
    -print_final_stats=1 -artifact_prefix="$dir/crashes/$name-" "$dir/corpus/$name" "$dir/seeds/$name"
}
fresh_seeds() {
  rm -rf "$dir/seeds/$1"
  mkdir -p "$dir/corpus/$1" "$dir/seeds/$1"
}
for codec in "${codecs[@]}"; do
  fresh_seeds "$codec"
  find tests/gfx/data tests/particlekit/data -name "*.$codec" -exec cp {} "$dir/seeds/$codec/" \;
  run_target "$codec"
done
for name in "${texts[@]}"; do
  fresh_seeds "$name"
  cp "${text_seeds[$name]}"/* "$dir/seeds/$name/"
  run_target "$name"
done
