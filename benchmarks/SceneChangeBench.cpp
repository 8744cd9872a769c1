// Times a scene change on the sample data, from the game's scene change (delay 0) to the new
// scene's first presented frame: the old scene's leave and unloading, the new scene's resource
// groups, image animations, description and objects, and its first frame drawn and presented. It
// runs the real game in this process through the scene harness (private X server, real OpenGL,
// the stepped clock) and goes back and forth between two scenes: the two test scenes, and two
// registered scenes, a location and its mini-game, each of which also starts its own music. A walk
// through every registered scene, twice, gives the median, p90 and longest change of each round and
// the process's resident size after each (the second round finds no cold file caches and should
// leave memory where the first did), beside the heap's bytes in use and free: the resident size also
// holds the heap's free pieces, which grow while the allocator settles into the sizes the scenes ask
// for, so it is the heap in use that tells a leak from that. Build target bench_scene_change; Google
// Benchmark's options apply, and --walk_scenes=N walks only the first N keys (the smoke run's setting).

#include "scene/SceneRegistrationTable.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kProgramFolder = testsupport::BuildDir() + "/test-game";

// Made by main and shut down before the program's own statics go, which the game's shut-down uses.
std::unique_ptr<testsupport::GameHarness> sharedHarness;

testsupport::GameHarness& Harness()
{
    if (!sharedHarness)
        sharedHarness = std::make_unique<testsupport::GameHarness>(kProgramFolder, 1);
    return *sharedHarness;
}

void BM_SceneChangeToFirstFrame(benchmark::State& state, const char* firstScene, const char* secondScene)
{
    const char* const scenes[] = {firstScene, secondScene};
    testsupport::GameHarness& harness = Harness();
    if (!harness.StartError().empty()) {
        state.SkipWithError(harness.StartError().c_str());
        return;
    }
    std::string error;
    // Into the first scene without timing: the game enters its first scene from a menu, not by a
    // change.
    if (harness.ChangeScene(scenes[0], error) < 0.0) {
        state.SkipWithError(error.c_str());
        return;
    }
    size_t next = 1;
    for (auto _ : state) {
        const double milliseconds = harness.ChangeScene(scenes[next], error);
        if (milliseconds < 0.0) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(milliseconds / 1000.0);
        next = 1 - next;
        // The frame that follows deletes the old scene.
        harness.Frame(testsupport::GameHarness::kFrameMs);
    }
}

BENCHMARK_CAPTURE(BM_SceneChangeToFirstFrame, TestScenes, "TEST-Gallery", "TEST-Workshop")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneChangeToFirstFrame, RegisteredWithMusic, "CH1-StreetNew", "CH1-Street-HurdyGyrdyMG")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// 0: every key.
size_t walkScenes = 0;

double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct HeapFigures {
    double inUseMegabytes = 0.0;
    double freeMegabytes = 0.0;
};

// Every arena and every block the allocator mapped on its own.
HeapFigures Heap()
{
    const struct mallinfo2 info = ::mallinfo2();
    constexpr double kMegabyte = 1024.0 * 1024.0;
    const size_t inUse = info.uordblks + info.hblkhd;
    return {static_cast<double>(inUse) / kMegabyte, static_cast<double>(info.fordblks) / kMegabyte};
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    return values[index];
}

std::vector<std::string> RegisteredKeys()
{
    std::vector<std::string> keys;
    std::set<std::string> seen;
    for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable())
        if (seen.insert(row.key).second)
            keys.push_back(row.key);
    if (walkScenes > 0 && walkScenes < keys.size())
        keys.resize(walkScenes);
    return keys;
}

void BM_EveryRegisteredSceneTwice(benchmark::State& state)
{
    testsupport::GameHarness& harness = Harness();
    if (!harness.StartError().empty()) {
        state.SkipWithError(harness.StartError().c_str());
        return;
    }
    std::vector<std::string> keys = RegisteredKeys();
    size_t skipped = 0;
    for (auto _ : state) {
        double total = 0.0;
        for (int round = 1; round <= 2; ++round) {
            std::vector<double> changes;
            std::vector<std::string> reached;
            for (const std::string& key : keys) {
                std::string error;
                const double milliseconds = harness.ChangeScene(key, error);
                // A key without a scene of its own (the generic scene stands in) is left out of both
                // rounds.
                if (milliseconds < 0.0) {
                    std::fprintf(stderr, "left out: %s: %s\n", key.c_str(), error.c_str());
                    ++skipped;
                    harness.Frame(testsupport::GameHarness::kFrameMs);
                    continue;
                }
                reached.push_back(key);
                changes.push_back(milliseconds);
                total += milliseconds;
                harness.Frame(testsupport::GameHarness::kFrameMs);
            }
            const std::string prefix = "round" + std::to_string(round) + "_";
            state.counters[prefix + "median_ms"] = Percentile(changes, 0.5);
            state.counters[prefix + "p90_ms"] = Percentile(changes, 0.9);
            state.counters[prefix + "max_ms"] = Percentile(changes, 1.0);
            state.counters[prefix + "rss_MB"] = ResidentMegabytes();
            const HeapFigures heap = Heap();
            state.counters[prefix + "heap_in_use_MB"] = heap.inUseMegabytes;
            state.counters[prefix + "heap_free_MB"] = heap.freeMegabytes;
            keys = reached;
        }
        state.counters["scenes"] = static_cast<double>(keys.size());
        state.counters["left_out"] = static_cast<double>(skipped);
        state.counters["rss_second_vs_first"] = state.counters["round2_rss_MB"] / state.counters["round1_rss_MB"];
        state.counters["heap_in_use_second_vs_first"] =
            state.counters["round2_heap_in_use_MB"] / state.counters["round1_heap_in_use_MB"];
        state.SetIterationTime(total / 1000.0);
    }
}

BENCHMARK(BM_EveryRegisteredSceneTwice)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--walk_scenes=", 14) == 0) {
            walkScenes = static_cast<size_t>(std::strtoul(argv[i] + 14, nullptr, 10));
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            --i;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    sharedHarness.reset();
    benchmark::Shutdown();
    return 0;
}
