#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and tests the game in three trees, each compiling its
# sources once, in unity batches (cmake/FolderTargets.cmake), and running only what it is there for:
#   release   GCC, optimised, warnings as errors: the game, its sample data, the walkthroughs' runner
#             and the benchmarks. Plays every walkthrough (two of them again under other allocators,
#             which the sanitizer trees cannot preload), plays a set of walkthroughs with the drawing
#             path's shortcuts on and again off and compares their screenshots (tools/compare-shortcuts.sh),
#             and runs each benchmark once as a smoke check.
#   sanitize  clang with AddressSanitizer and UndefinedBehaviorSanitizer, the readers instrumented for
#             coverage too: every unit test, a set of walkthroughs that enters every kind of scene,
#             and the fuzz targets (libFuzzer comes with clang only), each run for a bounded time.
#   tsan      clang with ThreadSanitizer: only the programs of the sound and movie threads' tests, and
#             only those tests run.
# The sample data is generated once, in the release tree; the other trees copy it.
# Each stage prints its time; the table of all of them closes the run, also when a stage failed.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
report_stages() {
  echo "== stage times: wall s, CPU s (user + system of every process the stage ran)"
  printf '   %s\n' "${stages[@]}"
}
trap 'report_stages; rm -f "$times_file"' EXIT
# cpu_seconds: the CPU seconds that the finished child processes of this shell have used so far
# (`times` runs in this shell, not in a subshell, which would count only its own children).
times_file=$(mktemp)
take_cpu_seconds() {
  times >"$times_file"
  cpu_seconds=$(awk 'function sec(t) { split(t, p, "m"); return p[1] * 60 + p[2] }
    NR == 2 { printf "%d", sec($1) + sec($2) }' "$times_file")
}
# stage <name> <command>...: runs the command and notes how long it took, in wall and CPU time (the
# CPU time is what a machine with fewer cores waits for).
stage() {
  local name=$1 start=$SECONDS before line
  shift
  take_cpu_seconds
  before=$cpu_seconds
  echo "== $name"
  "$@"
  take_cpu_seconds
  line=$(printf '%-24s %6d %7d' "$name" $((SECONDS - start)) $((cpu_seconds - before)))
  stages+=("$line")
  echo "== $name: $line"
}

stage "set-up" bash tools/setup-debian.sh --tests
source tools/build-env.sh

lld=OFF
command -v ld.lld >/dev/null && lld=ON
# These trees only run tests: the release tree carries no debug information and the checked trees only
# line tables, which the sanitizers' stack traces need. lld links the large programs in a third of
# the default linker's time. Each test program runs as a few processes (shards of three source
# files) rather than one per test: starting an instrumented program costs more than most tests.
common=(-G Ninja -DZUVO_WERROR=ON -DZUVO_LLD=$lld -DZUVO_TEST_FILES_PER_SHARD=3)
# The checked trees use clang: it compiles an instrumented source in about half GCC's time, and one
# sanitizer tree then serves the unit tests and the fuzz targets. No precompiled headers there: clang
# writes the build folder's path into them, so a clone in another folder would miss the compiler cache.
checked=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DZUVO_DEBUG_LEVEL=1
         -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_C_FLAGS_DEBUG=-O1 -DZUVO_BENCHMARKS=OFF -DZUVO_UNITY=ON
         -DZUVO_PRECOMPILED_HEADERS=OFF -DZUVO_SAMPLE_DATA_FROM="$PWD/build/release")

# configure_and_build <tree> <cmake options>... [-- <targets>...]
configure_and_build() {
  local dir=build/$1
  shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift && targets=("$@")
  cmake -S . -B "$dir" "${common[@]}" "${options[@]}" >/dev/null
  cmake --build "$dir" -j "$ZUVO_JOBS" ${targets[@]+--target "${targets[@]}"}
}

# run_tests <tree> <seconds a test may take> <ctest options>...: a failed or hung test runs once more
# (real X input on a loaded machine); a test must pass in two tries.
run_tests() {
  local dir=build/$1 timeout=$2
  shift 2
  with_display ctest --test-dir "$dir" "$@" --output-on-failure -j "$ZUVO_JOBS" --timeout "$timeout" \
    --repeat until-pass:2
}

# The software GL driver draws on one thread of its own per test (release) or on the calling thread
# (the slower instrumented trees): ctest keeps every core busy anyway, and each further thread only
# adds the cost of handing it the work.

stage "build: release" configure_and_build release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVO_DEBUG_LEVEL=0 \
  -DZUVO_UNIT_TESTS=OFF -DZUVO_UNITY=ON
export LP_NUM_THREADS=1
stage "walkthroughs: release" run_tests release 120 -L '^walkthroughs$'
# The same frames with the drawing path's shortcuts off, screenshot for screenshot.
stage "shortcuts: release" bash tools/compare-shortcuts.sh build/release
stage "benchmarks: smoke" bash tools/bench-smoke.sh build/release

stage "build: sanitize" configure_and_build sanitize "${checked[@]}" -DZUVO_SANITIZE=ON -DZUVO_FUZZ=ON
export LP_NUM_THREADS=0
stage "unit tests: sanitize" run_tests sanitize 120 -LE '^walkthroughs$'
stage "walkthroughs: sanitize" run_tests sanitize 300 -L '^sanitized_walkthroughs$'
stage "fuzzing" bash tools/fuzz.sh build/sanitize

stage "build: tsan" configure_and_build tsan "${checked[@]}" -DZUVO_TSAN=ON -DZUVO_TEST_FILES_PER_SHARD=0 \
  -- test_audio test_app
stage "threads: tsan" run_tests tsan 300 -L '^audio$'
stage "movies: tsan" run_tests tsan 300 -R '^MovieWidgetTest[.]'
