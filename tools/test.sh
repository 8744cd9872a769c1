#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and its tests twice (warnings as errors, then with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs the tests under a virtual X display (the
# walkthroughs in the sanitizer build only, every other test in both); then runs the audio and
# movie-screen tests once more under ThreadSanitizer, and fuzzes every reader of outside data for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup-debian.sh
source tools/build-env.sh

# run_suite <name> <ctest options that choose the tests ("" for all)> <cmake options>...
run_suite() {
  local name=$1 selection=$2; shift 2
  local dir=build/$name
  cmake -S . -B "$dir" -G Ninja -DZUVO_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$ZUVO_JOBS"
  echo "== tests: $name"
  # A failed or hung test runs once more: real X input under a loaded machine is timing-sensitive.
  # A test must pass in two tries.
  with_display ctest --test-dir "$dir" $selection --output-on-failure -j "$ZUVO_JOBS" --timeout 120 \
    --repeat until-pass:2
}

# Both suites run each test program as a few processes (shards of three source files) rather than
# one per test: starting the instrumented programs cost more than their tests.
# These builds only run the tests: the release build carries no debug information and the sanitizer
# builds only line tables, which their reports' stack traces need; lld, where installed, links the
# large test programs in a third of the default linker's time.
lld=OFF
command -v ld.lld >/dev/null && lld=ON
# One drawing thread of the software GL driver per test: ctest keeps every core busy anyway, and
# each further thread only adds the cost of handing it the work (a walkthrough took a tenth more CPU
# time with two threads). The walkthroughs play whole chapters and take most of the test time:
# they run once, in the sanitizer build, where they also check the game's memory use.
LP_NUM_THREADS=1 run_suite release "-LE walkthroughs" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVO_DEBUG_LEVEL=0 -DZUVO_LLD=$lld -DZUVO_TEST_FILES_PER_SHARD=3
# The software GL driver draws on the calling thread: ctest already keeps every core busy, and the
# slow sanitizer build gains nothing from more threads per test. The benchmarks are measured in
# the release build only. The sanitizer build keeps its assertions but is optimised lightly (-O1,
# the level the sanitizers are made for): at -O0 the walkthroughs' pixel and sound loops took a third
# more CPU time.
LP_NUM_THREADS=0 run_suite sanitize "" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_C_FLAGS_DEBUG=-O1 \
  -DZUVO_DEBUG_LEVEL=1 -DZUVO_LLD=$lld -DZUVO_SANITIZE=ON -DZUVO_TEST_FILES_PER_SHARD=3 -DZUVO_BENCHMARKS=OFF

# The sound layer's streaming thread and the movie decoding threads under ThreadSanitizer: the audio
# tests and the movie screen's.
cmake -S . -B build/tsan -G Ninja -DZUVO_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DZUVO_DEBUG_LEVEL=1 -DZUVO_LLD=$lld \
  -DZUVO_TSAN=ON >/dev/null
cmake --build build/tsan -j "$ZUVO_JOBS" --target test_audio test_app
echo "== tests: tsan (audio, movie screen)"
with_display ctest --test-dir build/tsan -L audio --output-on-failure -j "$ZUVO_JOBS" --timeout 300
with_display ctest --test-dir build/tsan -R '^MovieWidgetTest[.]' --output-on-failure -j "$ZUVO_JOBS" --timeout 300
bash tools/fuzz.sh
