// Draws N textured sprites per frame through the drawing context on the OpenGL back end and, in
// the same run, the same sprites through SDL2's own renderer (its OpenGL driver) on a window of the
// same size, with its command batching on (the peer) and off, both sides filtering linearly. Each
// frame clears, draws every sprite blended at its place, reads one pixel back so that the frame's
// drawing is finished inside the measured time, and presents; warm-up frames come first, and after
// the timed frames one more frame must show the first sprite's middle, or the run counts as failed.
// Besides the wall-clock rate each run counts the CPU time of the drawing thread per sprite. The
// summary gives, per sprite count, the medians over the repetitions (--benchmark_repetitions).
// Needs a display (tools/build-env.sh: with_display). Build target bench_graphics; Google
// Benchmark's options apply. --frames=N times exactly N frames per run instead of half a second: for
// instruction counts under callgrind, where two runs with different N give the cost of one frame
// free of start-up and warm-up.

#include "app/ZuvoAppBase.h"
#include "benchmarks/CounterMedians.h"
#include "gfx/Graphics.h"
#include "gfx/KImage.h"
#include "gfx/ZuvoImage.h"
#include "platform/MessageBoxService.h"
#include "render/Factories.h"
#include "render/gl/KWindowGL.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSprite = 32;
const int kSpriteCounts[] = {100, 1000, 5000};
// Frames drawn before the timing starts: textures, driver caches and the window settle first.
constexpr int kWarmUpFrames = 10;
constexpr char kRateCounter[] = "sprites_per_second";
constexpr char kCpuCounter[] = "cpu_ns_per_sprite";
constexpr char kFramesOption[] = "--frames=";
// Timed frames per run from --frames; 0 times half a second.
int gFixedFrames = 0;

struct Place {
    int x;
    int y;
};

// The same scattered places for both renderers.
const std::vector<Place>& Places()
{
    static const std::vector<Place> places = [] {
        std::vector<Place> made;
        uint32_t seed = 2024;
        for (int i = 0; i < 5000; ++i) {
            seed = seed * 1103515245u + 12345u;
            const int x = int((seed >> 8) % (kWidth - kSprite));
            seed = seed * 1103515245u + 12345u;
            made.push_back(Place{x, int((seed >> 8) % (kHeight - kSprite))});
        }
        return made;
    }();
    return places;
}

// The middle pixel of a sprite has this much blue; the cleared frame has none.
constexpr uint32_t kSpriteBlue = 200;

// A round sprite with a soft edge, so that blending does real work.
std::vector<uint32_t> SpritePixels()
{
    std::vector<uint32_t> pixels(kSprite * kSprite);
    for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
            const int dx = 2 * x + 1 - kSprite, dy = 2 * y + 1 - kSprite;
            const int d2 = dx * dx + dy * dy, r2 = kSprite * kSprite;
            const uint32_t alpha = d2 >= r2 ? 0 : uint32_t(255 - 255 * d2 / r2);
            pixels[y * kSprite + x] = KImage::pixel(uint32_t(x * 8), uint32_t(y * 8), kSpriteBlue, alpha);
        }
    }
    return pixels;
}

// CPU time of the calling thread in nanoseconds: the drawing thread's own work, without the
// driver's worker threads.
double ThreadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// Runs the timed frames and sets the rate and CPU counters.
template <class DrawFrame, class EndFrame>
void TimeFrames(benchmark::State& state, int count, DrawFrame drawFrame, EndFrame endFrame)
{
    for (int i = 0; i < kWarmUpFrames; ++i) {
        drawFrame();
        endFrame();
    }
    const double cpuStart = ThreadCpuNanoseconds();
    for (auto _ : state) {
        drawFrame();
        endFrame();
    }
    const double sprites = double(count) * double(state.iterations());
    state.counters[kRateCounter] = benchmark::Counter(sprites, benchmark::Counter::kIsRate);
    state.counters[kCpuCounter] = (ThreadCpuNanoseconds() - cpuStart) / sprites;
}

class BenchApp : public Zuvo::ZuvoAppBase {
public:
    BenchApp(std::unique_ptr<KWindow> window)
    {
        window_ = std::move(window);
        SetSize(kWidth, kHeight);
    }
};

void BM_GraphicsSprites(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto* window = static_cast<KWindowGL*>(createKWindow(kRendererOpenGL));
    BenchApp app{std::unique_ptr<KWindow>(window)};
    if (!window->createGameWindow(kWidth, kHeight, -1, true, "Graphics sprites")) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    window->setMaxFrameRate(-1);
    {
        Zuvo::ZuvoImage sprite;
        const std::vector<uint32_t> pixels = SpritePixels();
        sprite.SetBits(pixels.data(), kSprite, kSprite);
        Zuvo::Graphics screen;
        uint32_t pixel = 0;
        const auto drawFrame = [&] {
            window->setWorldView(0, 0, 0, 1, true);
            for (int i = 0; i < count; ++i)
                screen.DrawImage(&sprite, Places()[i].x, Places()[i].y);
        };
        TimeFrames(state, count, drawFrame, [&] {
            window->readDisplayPixels(0, 0, 1, 1, false, &pixel);
            window->flipBackBuffer(false);
            window->processMessages();
        });
        drawFrame();
        window->readDisplayPixels(Places()[0].x + kSprite / 2, Places()[0].y + kSprite / 2, 1, 1, false, &pixel);
        if (KImage::blue(pixel) == 0)
            state.SkipWithError("the sprites were not drawn");
    }
}

void BM_SdlSprites(benchmark::State& state)
{
    const int count = int(state.range(0));
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming the driver switches batching off unless it is asked for by its own hint.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, state.range(1) ? "1" : "0");
    // Linear filtering, as the drawing context's smooth images.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Window* window = SDL_CreateWindow("SDL2 sprites", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    std::vector<uint32_t> pixels = SpritePixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSprite, kSprite, 32, kSprite * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture* texture = renderer && surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (!texture) {
        state.SkipWithError(SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        uint32_t pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        const auto drawFrame = [&] {
            SDL_RenderClear(renderer);
            for (int i = 0; i < count; ++i) {
                const SDL_Rect place{Places()[i].x, Places()[i].y, kSprite, kSprite};
                SDL_RenderCopy(renderer, texture, nullptr, &place);
            }
        };
        TimeFrames(state, count, drawFrame, [&] {
            SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
            SDL_RenderPresent(renderer);
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
        });
        drawFrame();
        const SDL_Rect middle{Places()[0].x + kSprite / 2, Places()[0].y + kSprite / 2, 1, 1};
        SDL_RenderReadPixels(renderer, &middle, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        if (KImage::blue(pixel) == 0)
            state.SkipWithError("the sprites were not drawn");
    }
    if (texture)
        SDL_DestroyTexture(texture);
    if (surface)
        SDL_FreeSurface(surface);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
}

void Time(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    if (gFixedFrames > 0)
        b->Iterations(gFixedFrames);
    else
        b->MinTime(0.5);
}

void Configure(benchmark::internal::Benchmark* b)
{
    for (int count : kSpriteCounts)
        b->Arg(count);
    Time(b);
}

// The second argument: SDL's batching on (1) or off (0).
void ConfigureSdl(benchmark::internal::Benchmark* b)
{
    for (int batching : {1, 0})
        for (int count : kSpriteCounts)
            b->Args({count, batching});
    Time(b);
}

// Takes --frames=N out of the arguments, before the library sees them.
void TakeFramesOption(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFramesOption, std::strlen(kFramesOption)) == 0)
            gFixedFrames = std::atoi(argv[i] + std::strlen(kFramesOption));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace

int main(int argc, char** argv)
{
    platform::MessageBoxService::setHeadless(true);
    TakeFramesOption(argc, argv);
    benchmark::RegisterBenchmark("BM_GraphicsSprites", BM_GraphicsSprites)->Apply(Configure);
    benchmark::RegisterBenchmark("BM_SdlSprites", BM_SdlSprites)->Apply(ConfigureSdl);
    benchmark::Initialize(&argc, argv);
    CounterMedians reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The medians of one benchmark's rate and CPU time; false when it has no good run.
    const auto medians = [&reporter](const std::string& name, double& rate, double& cpu) {
        return reporter.Median(name, kRateCounter, rate) && reporter.Median(name, kCpuCounter, cpu);
    };
    for (int count : kSpriteCounts) {
        const std::string arg = "/" + std::to_string(count);
        double ourRate = 0, ourCpu = 0;
        if (!medians("BM_GraphicsSprites" + arg, ourRate, ourCpu))
            continue;
        std::printf("%d sprites of %d x %d per frame: Graphics on OpenGL %.0f sprites/s, %.0f ns CPU per sprite\n",
                    count, kSprite, kSprite, ourRate, ourCpu);
        for (const auto& [batching, label] : {std::pair{"/1", "batched"}, std::pair{"/0", "unbatched"}}) {
            double theirRate = 0, theirCpu = 0;
            if (medians("BM_SdlSprites" + arg + batching, theirRate, theirCpu))
                std::printf("    SDL2 renderer %s: %.0f sprites/s, %.0f ns CPU per sprite; ratio %.2f\n", label,
                            theirRate, theirCpu, ourRate / theirRate);
        }
    }
    return 0;
}
