// Times a scene change on the sample data, from the game's scene change (delay 0) to the new
// scene's first presented frame: the old scene's leave and unloading, the new scene's resource
// groups, image animations, description and objects, and its first frame drawn and presented. It
// runs the real game in this process through the scene harness (private X server, real OpenGL,
// the stepped clock) and goes back and forth between two scenes: the two test scenes, and two
// registered scenes, a location and its mini-game, each of which also starts its own music. Build
// target bench_scene_change; Google Benchmark's options apply.

#include "tests/support/GameHarness.h"
#include "tests/support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    sharedHarness.reset();
    benchmark::Shutdown();
    return 0;
}
