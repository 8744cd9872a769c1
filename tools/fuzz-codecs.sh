#!/usr/bin/env bash
# Builds the fuzz targets of the image decoders and of the particle effect reader with clang
# (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) into build/fuzz and runs each for a
# bounded time, seeded with the format's test fixtures. An input that crashes a reader is kept in
# build/fuzz/crashes/ and fails the script: add it to the format's test data as a regression
# fixture.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-env.sh

seconds=${ZUVO_FUZZ_SECONDS:-20}
dir=build/fuzz
codecs=(png jpg tga gif bmp ptc)

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVO_SANITIZE=ON -DZUVO_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$ZUVO_JOBS" --target "${codecs[@]/%/_fuzz}"

mkdir -p "$dir/crashes"
for codec in "${codecs[@]}"; do
  corpus=$dir/corpus/$codec
  seeds=$dir/seeds/$codec
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds"
  find tests/gfx/data tests/particlekit/data -name "*.$codec" -exec cp {} "$seeds/" \;
  echo "== fuzz: $codec for ${seconds}s"
  # Output of the decoders (log buffer, libjpeg's warnings) is muted; libFuzzer's reports are not.
  "$dir/tests/${codec}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -close_fd_mask=3 \
    -print_final_stats=1 -artifact_prefix="$dir/crashes/$codec-" "$corpus" "$seeds"
done
