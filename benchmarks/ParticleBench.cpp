// Draws 10,000 live particles of the built-in particle system per frame on the OpenGL back end,
// once through the shared particle batch (the effect's own draw) and once as the same quads drawn
// one at a time through the drawing context, and prints the particles per second of both and their
// ratio. The particles fade over lives of different lengths, so neighbouring particles differ in
// colour, as in the game's effects: the batch carries a colour per corner, while the drawing context
// sends its held draws whenever the colour changes. Each frame advances the effect by one 10 ms
// step, draws, reads one pixel back so that the drawing is finished inside the measured time, and
// presents. Needs a display
// (tools/build-env.sh: with_display). Build target bench_particles; Google Benchmark's options apply.

#include "app/CrtRandom.h"
#include "app/ZuvoAppBase.h"
#include "benchmarks/CounterMedians.h"
#include "gfx/Graphics.h"
#include "gfx/KImage.h"
#include "gfx/Transform.h"
#include "gfx/ZuvoImage.h"
#include "objects/PartEffect.h"
#include "objects/PartEmmiter.h"
#include "objects/ParticleEmitterBatch.h"
#include "objects/Sprite.h"
#include "platform/MessageBoxService.h"
#include "render/Factories.h"
#include "render/gl/KWindowGL.h"
#include "scene/ZuvoScene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTexture = 16;
constexpr int kParticles = 10000;
constexpr char kRateCounter[] = "particles_per_second";

class BenchApp : public Zuvo::ZuvoAppBase {
public:
    explicit BenchApp(std::unique_ptr<KWindow> window)
    {
        window_ = std::move(window);
        SetSize(kWidth, kHeight);
    }
};

std::vector<uint32_t> SoftDot()
{
    std::vector<uint32_t> pixels(kTexture * kTexture);
    for (int y = 0; y < kTexture; ++y) {
        for (int x = 0; x < kTexture; ++x) {
            const int dx = 2 * x + 1 - kTexture, dy = 2 * y + 1 - kTexture;
            const int d2 = dx * dx + dy * dy, r2 = kTexture * kTexture;
            const uint32_t alpha = d2 >= r2 ? 0 : uint32_t(255 - 255 * d2 / r2);
            pixels[y * kTexture + x] = KImage::pixel(255, 220, 160, alpha);
        }
    }
    return pixels;
}

// An effect over the whole window holding kParticles slow particles living 15 to 25 s.
Zuvo::PartEffect* MakeEffect(Zuvo::ZuvoScene& scene, Zuvo::ZuvoImage& picture)
{
    Zuvo::CrtSrand(21);
    auto* effect = new Zuvo::PartEffect(&scene);
    effect->Place(0, kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight);
    Zuvo::PartEmmiter& emitter = *effect->emitters.front();
    Zuvo::Sprite& sprite = *emitter.GetSprite();
    sprite.image = &picture;
    sprite.srcWidth = sprite.srcHeight = kTexture;
    emitter.emitterType = Zuvo::PartEmmiter::kAreaEmitter;
    emitter.orientationMode = Zuvo::PartEmmiter::kRandomAngle;
    emitter.Graph(Zuvo::PartEmmiter::kQuantityBase).AddKey(0, 1000);
    emitter.Graph(Zuvo::PartEmmiter::kParticleLifeBase).AddKey(0, 20);
    emitter.Graph(Zuvo::PartEmmiter::kParticleLifeVar).AddKey(0, 10);
    emitter.Graph(Zuvo::PartEmmiter::kSizeXBase).AddKey(0, 6);
    emitter.Graph(Zuvo::PartEmmiter::kSpeedBase).AddKey(0, 0.5f);
    emitter.Graph(Zuvo::PartEmmiter::kVisibilityLife).AddKey(1, 0.2f);
    effect->Restart(true);
    while (effect->GetLiveCount() < kParticles)
        effect->Update(0);
    emitter.stopped = true;
    return effect;
}

// The same quad a particle makes, drawn alone through the drawing context.
void DrawOneAtATime(Zuvo::Graphics& screen, Zuvo::PartEffect& effect, Zuvo::ZuvoImage& picture)
{
    const Zuvo::FRect source{0, 0, kTexture, kTexture};
    Zuvo::Transform transform;
    effect.emitters.front()->ForEachParticle([&](const Zuvo::PartParticle& p) {
        screen.SetColor(Zuvo::Color{p.red, p.green, p.blue, p.alpha});
        transform.Reset();
        transform.Scale(p.sizeX / kTexture, p.sizeY / kTexture);
        transform.RotateDeg(-p.rotation);
        const Zuvo::FPoint at = effect.scene->SceneToScreen(p.x, p.y, false);
        screen.DrawImageTransformedF(&picture, transform, source, at.x, at.y);
    });
}

void RunFrames(benchmark::State& state, bool batched)
{
    auto* window = static_cast<KWindowGL*>(createKWindow(kRendererOpenGL));
    BenchApp app{std::unique_ptr<KWindow>(window)};
    if (!window->createGameWindow(kWidth, kHeight, -1, true, "Particles")) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    window->setMaxFrameRate(-1);
    Zuvo::SetParticleEmitterBatch(Zuvo::CreateQuadBatch(Zuvo::kParticleEmitterBatchQuads));
    {
        Zuvo::ZuvoImage picture;
        const std::vector<uint32_t> pixels = SoftDot();
        picture.SetBits(pixels.data(), kTexture, kTexture);
        Zuvo::ZuvoScene scene(&app);
        std::unique_ptr<Zuvo::PartEffect> effect(MakeEffect(scene, picture));
        Zuvo::Graphics screen;
        screen.SetTintImages(true);
        uint32_t pixel = 0;
        for (auto _ : state) {
            window->setWorldView(0, 0, 0, 1, true);
            effect->Update(0);
            if (batched)
                effect->Draw(&screen);
            else
                DrawOneAtATime(screen, *effect, picture);
            window->readDisplayPixels(0, 0, 1, 1, false, &pixel);
            window->flipBackBuffer(false);
            window->processMessages();
        }
        if (effect->GetLiveCount() != kParticles)
            state.SkipWithError("particles were lost");
        effect->emitters.front()->GetSprite()->image = nullptr;
    }
    Zuvo::SetParticleEmitterBatch(nullptr);
    state.counters[kRateCounter] =
        benchmark::Counter(double(kParticles) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ParticlesBatched(benchmark::State& state)
{
    RunFrames(state, true);
}

void BM_ParticlesOneAtATime(benchmark::State& state)
{
    RunFrames(state, false);
}

BENCHMARK(BM_ParticlesBatched)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ParticlesOneAtATime)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    platform::MessageBoxService::setHeadless(true);
    benchmark::Initialize(&argc, argv);
    CounterMedians reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double batched = 0, single = 0;
    if (reporter.Median("BM_ParticlesBatched", kRateCounter, batched) &&
        reporter.Median("BM_ParticlesOneAtATime", kRateCounter, single))
        std::printf("%d particles per frame: through the batch %.0f particles/s, one at a time %.0f particles/s, "
                    "ratio %.2f\n",
                    kParticles, batched, single, batched / single);
    return 0;
}
