// Draws N textured sprites per frame through the drawing context on the OpenGL back end and the same
// sprites through SDL2's own renderer (its OpenGL driver) on a window of the same size, with its
// command batching on (the peer) and off, both sides filtering linearly. The two sides take turns
// frame by frame in one run (BM_SideBySide), so that a change in the machine's load meets both
// alike; each side's frames are timed on their own, in wall-clock time and in CPU time of the
// drawing thread. Each frame clears, draws every sprite blended at its place, reads one pixel back
// so that the frame's drawing is finished inside the measured time, and presents; warm-up frames
// come first, and after the timed frames one more frame of each side must show the first sprite's
// middle, or the run counts as failed. The summary gives, per sprite count, the medians over the
// repetitions (--benchmark_repetitions) and both ratios: the CPU one is the drawing thread's own
// work per sprite, which the driver's worker threads do not blur; the wall-clock one is what a
// player waits for. BM_GraphicsSprites draws the drawing context's side alone. Needs a display
// (tools/build-env.sh: with_display). Build target bench_graphics; Google Benchmark's options apply.
// --frames=N times exactly N frames per run instead of half a second: for instruction counts under
// callgrind, where two runs of BM_GraphicsSprites with different N give the cost of one frame free of
// start-up and warm-up.

#include "app/ZuvoAppBase.h"
#include "benchmarks/CounterMedians.h"
#include "gfx/Graphics.h"
#include "gfx/KImage.h"
#include "gfx/ZuvoImage.h"
#include "platform/MessageBoxService.h"
#include "platform/win32/Wgl.h"
#include "render/Factories.h"
#include "render/gl/KWindowGL.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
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
constexpr char kPeerRateCounter[] = "sdl_sprites_per_second";
constexpr char kPeerCpuCounter[] = "sdl_cpu_ns_per_sprite";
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

// The drawing context on an OpenGL window of the engine's own.
class EngineSide {
public:
    explicit EngineSide(int count)
        : count_(count), window_(static_cast<KWindowGL*>(createKWindow(kRendererOpenGL))),
          app_(std::unique_ptr<KWindow>(window_))
    {
        ready_ = window_->createGameWindow(kWidth, kHeight, -1, true, "Graphics sprites");
        if (!ready_)
            return;
        window_->setMaxFrameRate(-1);
        sprite_.SetBits(pixels_.data(), kSprite, kSprite);
    }

    bool ready() const { return ready_; }
    // Its context current again after another window's drawing.
    void makeCurrent()
    {
        platform::win32::wglMakeCurrent(window_->getDeviceContext(), window_->getRenderingContext());
    }
    void drawFrame()
    {
        window_->setWorldView(0, 0, 0, 1, true);
        for (int i = 0; i < count_; ++i)
            screen_.DrawImage(&sprite_, Places()[i].x, Places()[i].y);
    }
    void endFrame()
    {
        window_->readDisplayPixels(0, 0, 1, 1, false, &pixel_);
        window_->flipBackBuffer(false);
        window_->processMessages();
    }
    // The first sprite's middle after one more frame.
    bool drewSprites()
    {
        drawFrame();
        window_->readDisplayPixels(Places()[0].x + kSprite / 2, Places()[0].y + kSprite / 2, 1, 1, false, &pixel_);
        return KImage::blue(pixel_) != 0;
    }

private:
    int count_;
    KWindowGL* window_;
    BenchApp app_;
    bool ready_ = false;
    std::vector<uint32_t> pixels_ = SpritePixels();
    Zuvo::ZuvoImage sprite_;
    Zuvo::Graphics screen_;
    uint32_t pixel_ = 0;
};

void BM_GraphicsSprites(benchmark::State& state)
{
    const int count = int(state.range(0));
    EngineSide ours(count);
    if (!ours.ready()) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    TimeFrames(state, count, [&] { ours.drawFrame(); }, [&] { ours.endFrame(); });
    if (!ours.drewSprites())
        state.SkipWithError("the sprites were not drawn");
}

// SDL2's renderer on a window of its own, drawing the sprites as the drawing context does.
class SdlSide {
public:
    SdlSide(int count, bool batching) : count_(count)
    {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // Naming the driver switches batching off unless it is asked for by its own hint.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, batching ? "1" : "0");
        // Linear filtering, as the drawing context's smooth images.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window_ = SDL_CreateWindow("SDL2 sprites", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), kSprite, kSprite, 32, kSprite * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
        texture_ = renderer_ && surface_ ? SDL_CreateTextureFromSurface(renderer_, surface_) : nullptr;
        if (!texture_)
            return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    }
    ~SdlSide()
    {
        if (texture_)
            SDL_DestroyTexture(texture_);
        if (surface_)
            SDL_FreeSurface(surface_);
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (window_)
            SDL_DestroyWindow(window_);
    }
    SdlSide(const SdlSide&) = delete;
    SdlSide& operator=(const SdlSide&) = delete;

    bool ready() const { return texture_ != nullptr; }
    void drawFrame()
    {
        SDL_RenderClear(renderer_);
        for (int i = 0; i < count_; ++i) {
            const SDL_Rect place{Places()[i].x, Places()[i].y, kSprite, kSprite};
            SDL_RenderCopy(renderer_, texture_, nullptr, &place);
        }
    }
    void endFrame()
    {
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel_, 4);
        SDL_RenderPresent(renderer_);
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
    }
    // The first sprite's middle after one more frame.
    bool drewSprites()
    {
        drawFrame();
        const SDL_Rect middle{Places()[0].x + kSprite / 2, Places()[0].y + kSprite / 2, 1, 1};
        SDL_RenderReadPixels(renderer_, &middle, SDL_PIXELFORMAT_ABGR8888, &pixel_, 4);
        return KImage::blue(pixel_) != 0;
    }

private:
    int count_;
    std::vector<uint32_t> pixels_ = SpritePixels();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    uint32_t pixel_ = 0;
};

// Wall-clock and drawing-thread CPU time of one side's frames.
struct SideTime {
    double wallSeconds = 0;
    double cpuNanoseconds = 0;

    template <class Frame>
    void add(Frame frame)
    {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuNanoseconds();
        frame();
        cpuNanoseconds += ThreadCpuNanoseconds() - cpuStart;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
};

// The two sides frame by frame: the drawing context's frame, then SDL2's, each with its own window and
// OpenGL context, made current before its frame.
void BM_SideBySide(benchmark::State& state)
{
    const int count = int(state.range(0));
    EngineSide ours(count);
    if (!ours.ready()) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    SdlSide peer(count, state.range(1) != 0);
    if (!peer.ready()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const auto ourFrame = [&] {
        ours.makeCurrent();
        ours.drawFrame();
        ours.endFrame();
    };
    const auto theirFrame = [&] {
        peer.drawFrame();
        peer.endFrame();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        ourFrame();
        theirFrame();
    }
    SideTime ourTime;
    SideTime theirTime;
    for (auto _ : state) {
        ourTime.add(ourFrame);
        theirTime.add(theirFrame);
    }
    const double sprites = double(count) * double(state.iterations());
    state.counters[kRateCounter] = sprites / ourTime.wallSeconds;
    state.counters[kCpuCounter] = ourTime.cpuNanoseconds / sprites;
    state.counters[kPeerRateCounter] = sprites / theirTime.wallSeconds;
    state.counters[kPeerCpuCounter] = theirTime.cpuNanoseconds / sprites;
    if (!peer.drewSprites()) {
        state.SkipWithError("SDL2 drew no sprites");
        return;
    }
    ours.makeCurrent();
    if (!ours.drewSprites())
        state.SkipWithError("the sprites were not drawn");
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
void ConfigureSideBySide(benchmark::internal::Benchmark* b)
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
    benchmark::RegisterBenchmark("BM_SideBySide", BM_SideBySide)->Apply(ConfigureSideBySide);
    benchmark::Initialize(&argc, argv);
    CounterMedians reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto median = [&reporter](const std::string& name, const char* counter) {
        double value = 0;
        return reporter.Median(name, counter, value) ? value : 0.0;
    };
    for (int count : kSpriteCounts) {
        const std::string arg = "/" + std::to_string(count);
        std::printf("%d sprites of %d x %d per frame, the two sides frame by frame (ratios above 1: Graphics is "
                    "faster):\n",
                    count, kSprite, kSprite);
        for (const auto& [batching, label] : {std::pair{"/1", "batched"}, std::pair{"/0", "unbatched"}}) {
            const std::string name = "BM_SideBySide" + arg + batching;
            const double ourRate = median(name, kRateCounter), ourCpu = median(name, kCpuCounter);
            const double theirRate = median(name, kPeerRateCounter), theirCpu = median(name, kPeerCpuCounter);
            if (ourRate <= 0 || ourCpu <= 0 || theirRate <= 0 || theirCpu <= 0)
                continue;
            std::printf("    against SDL2 %s: Graphics %.0f ns CPU per sprite, SDL2 %.0f; CPU ratio %.2f "
                        "(drawing thread) | Graphics %.0f sprites/s, SDL2 %.0f; wall-clock ratio %.2f\n",
                        label, ourCpu, theirCpu, theirCpu / ourCpu, ourRate, theirRate, ourRate / theirRate);
        }
    }
    return 0;
}
