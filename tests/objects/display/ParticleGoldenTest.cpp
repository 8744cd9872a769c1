// Particle effects drawn by the OpenGL back end under a private X server and compared with golden
// pictures (tests/objects/data/golden/): a built-in effect a second into its flight, and an effect
// of the particle kit half a second into its flight. Each test
// also names the pixels that must be what they are and why, so that a wrong golden picture cannot
// hide a fault.

#include "app/CrtRandom.h"
#include "gfx/Graphics.h"
#include "objects/MP_Device_WRAP.h"
#include "objects/MagicParticleEffect.h"
#include "objects/PartEffect.h"
#include "objects/PartEmmiter.h"
#include "objects/Sprite.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MP_Manager.h"
#include "particlekit/PtcSource.h"
#include "scene/ParticleBatch.h"
#include "scene/ZuvoScene.h"
#include "tests/objects/FolderPlatform.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/GoldenScene.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

using namespace Zuvo;

namespace {

class ParticleGoldenTest : public testsupport::GoldenSceneFixture {
protected:
    ParticleGoldenTest() : GoldenSceneFixture(testsupport::TestDataDir(), testsupport::BuildDir()) {}
    void SetUp() override
    {
        GoldenSceneFixture::SetUp();
        MakeScene();
    }

    // Pixels brighter than the cleared background inside and outside a circle about the point.
    static std::pair<int, int> LitInsideAndOutside(const testsupport::Frame& frame, float cx, float cy, float radius)
    {
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if ((frame.at(x, y) & 0xFFFFFF) == 0)
                    continue;
                (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius ? inside : outside) += 1;
            }
        }
        return {inside, outside};
    }
};

TEST_F(ParticleGoldenTest, ABuiltInEmitterOneSecondIntoItsFlight)
{
    CrtSrand(2121);
    auto* effect = new PartEffect(scene.get());
    effect->Place(0, 160, 120, 10, 10);
    effect->AddToScene(0);
    PartEmmiter& emitter = *effect->emitters.front();
    emitter.SetImage(u"IMAGE_SHEET");
    emitter.GetSprite()->SetFrame(4); // the cyan cell
    // 40 a second, living 2 s, 8 x 8, flying out in every direction at 5 x 10 = 50 pixels a second.
    emitter.Graph(PartEmmiter::kQuantityBase).AddKey(0, 40);
    emitter.Graph(PartEmmiter::kSizeXBase).AddKey(0, 8);
    emitter.Graph(PartEmmiter::kEmissionAngleVar).AddKey(0, 0);
    effect->Restart(true);
    scene->FlushQueues();
    for (int i = 0; i < 100; ++i)
        scene->Update();
    // The float sum of a hundred 0.01 s steps falls just short of 1 s: the fortieth is not out yet.
    ASSERT_EQ(effect->GetLiveCount(), 39);

    scene->Draw(graphics.get());
    const testsupport::Frame frame = ReadFrame();
    EXPECT_TRUE(golden.matches(frame, "builtin_particles"));

    // The oldest particles have flown 50 pixels: none lies beyond that plus half its diagonal.
    const auto [inside, outside] = LitInsideAndOutside(frame, 160, 120, 50 + 6);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 39 * 30); // most of 39 quads of 64 pixels, some overlapping
    // A particle is the cyan cell: green outweighs red everywhere, even where smoothing at a quad's
    // edge mixes in a little of the neighbouring red cell.
    for (uint32_t pixel : frame.pixels)
        ASSERT_LE(pixel & 0xFF, (pixel >> 8) & 0xFF) << testsupport::DescribePixel(pixel);
}

TEST_F(ParticleGoldenTest, AParticleKitEffectHalfASecondIntoItsFlight)
{
    testsupport::TempDir files;
    std::filesystem::create_directories(files.path() / "res/particles/textures");
    std::filesystem::copy_file(scenetest::SceneDataFolder() / "res/sheet.png",
                               files.path() / "res/particles/textures/sheet.png");
    // Twenty a second flying straight up at 5 x 40 = 200 pixels a second from (160, 200), 12 x 12,
    // the whole 48 x 32 sheet squeezed into each.
    particlekit::PtcEmitter data;
    std::string error;
    ASSERT_TRUE(particlekit::ParsePtcSource(R"(name = Fountain
texture = sheet.png 48 32
position = 160 200 0
duration = 2
curve quantity_base = 0:20
curve sizex_base = 0:12
curve speed_base = 0:40
curve emissionangle_var = 0:0
curve emissionarc_base = 0:0
)",
                                            data, error))
        << error;
    const std::vector<uint8_t> bytes = particlekit::WritePtc(data);
    files.write("res/particles/Fountain.ptc", std::string(bytes.begin(), bytes.end()));

    FolderPlatform platform(files.str());
    MP_Device_WRAP device(App());
    MP_Manager::GetInstance().Initialization(&platform, 1.0f, 0.1f);
    CreateParticleBatch();
    auto* effect = new MagicParticleEffect(scene.get(), u"Fountain");
    effect->AddToScene(0);
    scene->FlushQueues();
    ASSERT_NE(effect->GetEmitter(), nullptr);
    for (int i = 0; i < 50; ++i)
        effect->UpdateEffects(1);
    // The float sum of fifty 0.2 shares of a particle falls just short of the tenth.
    ASSERT_EQ(effect->GetEmitter()->GetParticleCount(), 9);

    scene->Draw(graphics.get());
    const testsupport::Frame frame = ReadFrame();
    EXPECT_TRUE(golden.matches(frame, "kit_particles"));
    scene.reset();
    MP_Manager::GetInstance().Destroy();
    MP_Manager::GetInstance().Initialization(nullptr, 1.0f, 0.1f);
    delete ReplaceParticleBatchForTests(nullptr);

    // A column of particles above the emitter, 12 wide: a fifth of a particle gathers every 10 ms,
    // so the first left after 6 frames and has flown 0.44 s (88 pixels), the last after 46.
    int left = kWidth;
    int right = -1;
    int top = kHeight;
    int bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if ((frame.at(x, y) & 0xFFFFFF) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_NEAR(left, 154, 1);
    EXPECT_NEAR(right, 165, 1);
    EXPECT_NEAR(top, 200 - 88 - 6, 1);
    EXPECT_NEAR(bottom, 200 - 8 + 6, 1);
}

} // namespace
