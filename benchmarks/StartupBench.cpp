// Times the real game from process start to its loading screen on the sample data, on a private X
// server: each run starts the executable of the build's program folder and watches its window with
// xwd until the loading screen's background shows. The counters split the time at the window's
// first mapping and at the intro movie's first picture. The splash logos, the intro movie and their
// fades take a fixed 10 to 11 seconds of that path; the rest is start-up, loading and drawing. Build
// target bench_startup; Google Benchmark's options apply.

#include "tests/support/GameProcess.h"
#include "tests/support/SampleScreens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kProgram = std::string(ZUVO_BUILD_DIR) + "/game/quintarra";

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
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

BENCHMARK(BM_ProcessStartToLoadingScreen)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
