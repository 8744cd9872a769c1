// Times the real game's start on the sample data, on a private X server. BM_ProcessStartToFirstFrame
// preloads the start-up probe (StartupProbe.cpp) into the game and splits the time from just before
// the process is started to its first presented frame at each step the probe notes; the summary
// gives the medians of the repetitions. BM_ProcessStartToLoadingScreen starts the executable and
// watches its window with xwd until the loading screen's background shows; its counters split the
// time at the window's first mapping and at the intro movie's first picture (the splash logos, the
// intro movie and their fades take a fixed 10 to 11 seconds of that path). Build target
// bench_startup; Google Benchmark's options apply.

#include "benchmarks/CounterMedians.h"
#include "tests/support/GameProcess.h"
#include "tests/support/SampleScreens.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kProgram = testsupport::BuildDir() + "/game/quintarra";
const std::string kProbe = testsupport::BuildDir() + "/benchmarks/libstartup_probe.so";

// The probe's steps in the order they happen, with what each one ends.
struct Step {
    const char* name;
    const char* ends;
};
constexpr Step kSteps[] = {
    {"linked", "process started, libraries loaded and linked"},
    {"video", "video subsystem started"},
    {"window_begin", "our start-up up to the window"},
    {"window", "window made (GL driver loaded, its visual chosen)"},
    {"context_begin", "up to the GL context"},
    {"context", "GL context made"},
    {"first_swap_begin", "first frame drawn"},
    {"first_frame", "first frame presented"},
};
constexpr char kFirstFrame[] = "first_frame";

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The probe's steps in seconds after the start; empty until the first frame is noted.
std::map<std::string, double> ReadSteps(const std::string& path, Clock::time_point start)
{
    std::map<std::string, double> steps;
    std::ifstream in(path);
    std::string name;
    long long nanoseconds = 0;
    const long long origin = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    while (in >> name >> nanoseconds)
        steps.emplace(name, double(nanoseconds - origin) / 1e9);
    if (!steps.count(kFirstFrame))
        steps.clear();
    return steps;
}

void BM_ProcessStartToFirstFrame(benchmark::State& state)
{
    const testsupport::TempDir folder;
    const std::string probeFile = folder.str() + "/steps.txt";
    std::map<std::string, double> steps;
    for (auto _ : state) {
        std::remove(probeFile.c_str());
        testsupport::GameProcess::Start start;
        start.environment = {{"LD_PRELOAD", kProbe}, {"ZUVO_STARTUP_PROBE", probeFile}};
        const Clock::time_point begin = Clock::now();
        testsupport::GameProcess game(kProgram, start);
        while (steps.empty() && SecondsSince(begin) < 60.0) {
            std::this_thread::sleep_for(1ms);
            steps = ReadSteps(probeFile, begin);
        }
        if (steps.empty()) {
            state.SkipWithError("the game presented no frame");
            break;
        }
        state.SetIterationTime(steps[kFirstFrame]);
    }
    for (const auto& [name, seconds] : steps)
        state.counters[name] = seconds;
}

void BM_ProcessStartToLoadingScreen(benchmark::State& state)
{
    double window = 0.0, intro = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        testsupport::GameProcess game(kProgram);
        const std::string id = game.waitForWindow(60s);
        if (id.empty()) {
            state.SkipWithError("the game opened no window");
            break;
        }
        window += SecondsSince(start);
        testsupport::ScreenWatch watch(game, id);
        if (watch.tryFor("intro", 60s, testsupport::ShowsIntroMovie).width() == 0) {
            state.SkipWithError(("no intro movie; " + watch.describeLast()).c_str());
            break;
        }
        intro += SecondsSince(start);
        const auto loading = [](const testsupport::WindowPicture& s) {
            return testsupport::ProbeShows(s, testsupport::kPanelBlue);
        };
        if (watch.tryFor("loading", 60s, loading).width() == 0) {
            state.SkipWithError(("no loading screen; " + watch.describeLast()).c_str());
            break;
        }
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["window_s"] = benchmark::Counter(window, benchmark::Counter::kAvgIterations);
    state.counters["intro_s"] = benchmark::Counter(intro, benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char** argv)
{
    // One start per repetition, so that every step has its own median.
    benchmark::RegisterBenchmark("BM_ProcessStartToFirstFrame", BM_ProcessStartToFirstFrame)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ProcessStartToLoadingScreen", BM_ProcessStartToLoadingScreen)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    CounterMedians reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double previous = 0.0;
    for (const Step& step : kSteps) {
        double seconds = 0.0;
        if (!reporter.Median("BM_ProcessStartToFirstFrame", step.name, seconds))
            continue;
        std::printf("%-17s %7.1f ms after start (+%6.1f ms: %s)\n", step.name, seconds * 1e3,
                    (seconds - previous) * 1e3, step.ends);
        previous = seconds;
    }
    return 0;
}
