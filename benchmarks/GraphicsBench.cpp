// Draws N textured sprites per frame through the drawing context on the OpenGL back end and, in
// the same run, the same sprites through SDL2's own renderer (its OpenGL driver) on a window of the
// same size, and prints the sprites per second of both and their ratio. Each frame clears, draws
// every sprite blended at its place, reads one pixel back so that the frame's drawing is finished
// inside the measured time, and presents; after the timed frames one more frame must show the
// first sprite's middle, or the run counts as failed. Needs a display (tools/build-env.sh:
// with_display). Build target bench_graphics; Google Benchmark's options apply.

#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "gfx/KImage.h"
#include "gfx/ZuvoImage.h"
#include "platform/MessageBoxService.h"
#include "render/Factories.h"
#include "render/gl/KWindowGL.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSprite = 32;
const int kSpriteCounts[] = {100, 1000, 5000};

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
        for (auto _ : state) {
            drawFrame();
            window->readDisplayPixels(0, 0, 1, 1, false, &pixel);
            window->flipBackBuffer(false);
            window->processMessages();
        }
        drawFrame();
        window->readDisplayPixels(Places()[0].x + kSprite / 2, Places()[0].y + kSprite / 2, 1, 1, false, &pixel);
        if (KImage::blue(pixel) == 0)
            state.SkipWithError("the sprites were not drawn");
    }
    state.counters["sprites_per_second"] = benchmark::Counter(double(count) * double(state.iterations()),
                                                              benchmark::Counter::kIsRate);
}

void BM_SdlSprites(benchmark::State& state)
{
    const int count = int(state.range(0));
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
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
        for (auto _ : state) {
            drawFrame();
            SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
            SDL_RenderPresent(renderer);
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
        }
        drawFrame();
        const SDL_Rect middle{Places()[0].x + kSprite / 2, Places()[0].y + kSprite / 2, 1, 1};
        SDL_RenderReadPixels(renderer, &middle, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        if (KImage::blue(pixel) == 0)
            state.SkipWithError("the sprites were not drawn");
        state.counters["sprites_per_second"] = benchmark::Counter(double(count) * double(state.iterations()),
                                                                  benchmark::Counter::kIsRate);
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

void Configure(benchmark::internal::Benchmark* b)
{
    for (int count : kSpriteCounts)
        b->Arg(count);
    b->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
}

BENCHMARK(BM_GraphicsSprites)->Apply(Configure);
BENCHMARK(BM_SdlSprites)->Apply(Configure);

class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto found = run.counters.find("sprites_per_second");
            if (!run.error_occurred && found != run.counters.end())
                rates[run.run_name.function_name][run.run_name.args] = found->second.value;
        }
    }
    // Sprites per second by benchmark and by its argument ("/1000").
    std::map<std::string, std::map<std::string, double>> rates;
};

} // namespace

int main(int argc, char** argv)
{
    platform::MessageBoxService::setHeadless(true);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (int count : kSpriteCounts) {
        const std::string arg = std::to_string(count);
        const auto& ours = reporter.rates["BM_GraphicsSprites"];
        const auto& theirs = reporter.rates["BM_SdlSprites"];
        if (!ours.count(arg) || !theirs.count(arg))
            continue;
        std::printf("%d sprites of %d x %d per frame: Graphics on OpenGL %.0f sprites/s, SDL2 renderer %.0f sprites/s, "
                    "ratio %.2f\n",
                    count, kSprite, kSprite, ours.at(arg), theirs.at(arg), ours.at(arg) / theirs.at(arg));
    }
    return 0;
}
