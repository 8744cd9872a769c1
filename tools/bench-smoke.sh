#!/usr/bin/env bash
# Runs every benchmark of a build once, as briefly as it allows: a smoke check that each still runs to
# its end and prints its figures, not a measurement (the figures of a loaded CI machine mean little).
#   tools/bench-smoke.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-env.sh
dir=${1:?build folder}

# The benchmarks that fix their own iterations ignore the shorter time.
# The codec benchmark's exit status says whether the decoders met their speed goal, which a loaded CI
# machine does not judge: only a crash (a status past 1) fails the smoke check.
status=0
with_display "$dir/benchmarks/bench_codecs" --benchmark_min_time=0.01 || status=$?
if [ "$status" -gt 1 ]; then
  echo "bench_codecs failed with status $status"
  exit "$status"
fi
with_display "$dir/benchmarks/bench_graphics" --benchmark_min_time=0.01 --frames=3
with_display "$dir/benchmarks/bench_particles" --benchmark_min_time=0.01
with_display "$dir/benchmarks/bench_scene_change" --walk_scenes=4
with_display "$dir/benchmarks/bench_frames" --scenes=4 --frames=1
with_display "$dir/benchmarks/bench_startup"
