// Particle-kit effects in a scene, with the program's device, atlas and platform bindings over a
// folder of test effects: the effect's path, loading and placing, the millisecond time base of
// the drawn frames, stopping, the delayed stop, and the quads an effect hands the shared batch.

#include "gfx/ZuvoImage.h"
#include "objects/DreamImageManager.h"
#include "objects/MP_Atlas_WRAP.h"
#include "objects/MP_Device_WRAP.h"
#include "objects/MagicParticleEffect.h"
#include "objects/MagicParticleEffect_ext.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MP_Manager.h"
#include "particlekit/MagicApi.h"
#include "scene/ParticleBatch.h"
#include "tests/objects/FolderPlatform.h"
#include "tests/particlekit/PtcTestSupport.h"
#include "tests/scene/SceneTestSupport.h"

#include <filesystem>

using scenetest::SceneFixture;
using Zuvo::MagicParticleEffect;
using Zuvo::MagicParticleEffect_ext;

namespace {

// Each test gets a scratch folder holding the texture and the "Small" effect, the particle manager
// bound to that folder's platform, and a fresh particle batch. The destructor undoes all three so
// that neither the singleton manager nor the batch carries state into the next test.
class MagicParticleEffectTest : public SceneFixture {
protected:
    MagicParticleEffectTest()
    {
        MP_Manager::GetInstance().Initialization(&platform, 1.0f, 0.1f);
        // The texture of the test effects: the scene tests' sheet.
        std::filesystem::create_directories(files.path() / "res/particles/textures");
        std::filesystem::copy_file(scenetest::SceneDataFolder() / "res/sheet.png",
                                   files.path() / "res/particles/textures/dot.png");
        WriteEffect("Small", ptctest::SmallEmitter());
        // The call hands back the batch it replaces, which is deleted here. The fixture's batch
        // stays in place until the destructor swaps in null and deletes it.
        delete Zuvo::ReplaceParticleBatchForTests(Zuvo::MakeBatch());
    }
    ~MagicParticleEffectTest() override
    {
        // The scene goes first, so its effects are deleted while the manager they use is still set
        // up.
        scene.reset();
        MP_Manager::GetInstance().Destroy();
        // Re-initialising without a platform keeps the singleton from holding this fixture's
        // platform after the fixture is gone.
        MP_Manager::GetInstance().Initialization(nullptr, 1.0f, 0.1f);
        delete Zuvo::ReplaceParticleBatchForTests(nullptr);
    }

    void WriteEffect(const std::string& relative, const particlekit::PtcEmitter& data)
    {
        // The name is given without folder or extension, matching what EffectPath builds from an
        // effect name.
        files.write("res/particles/" + relative + ".ptc", ptctest::Bytes(data));
    }

    // The template lets the same setup make the _ext subclass. The id "fx" is what the journal
    // line "Scene.OnObjectDeleted(fx)" names. Flushing the queues puts the object into the scene
    // before the test acts on it.
    template <class T = MagicParticleEffect>
    T* Make(const std::u16string& name = u"Small")
    {
        auto* effect = new T(scene.get(), name);
        effect->SetId("fx");
        effect->AddToScene(0);
        scene->FlushQueues();
        return effect;
    }

    // The members are initialised in declaration order, so the folder exists before the platform
    // is built from its path.
    testsupport::TempDir files;
    FolderPlatform platform{files.str()};
    MP_Device_WRAP device{&app};
};

TEST(MagicParticleEffectPathTest, TheNameBecomesAFileOfTheParticleFolder)
{
    // EffectPath reads the singleton manager, so the test binds a platform of its own and unbinds
    // it at the end.
    MP_Platform_ZUVO platform;
    MP_Manager::GetInstance().Initialization(&platform, 1.0f, 0.1f);
    struct Case {
        std::u16string name;
        std::string path;
    };
    const Case cases[] = {
        {u"fire", "res/particles/fire.ptc"},
        {u"Room\\\\Dust", "res/particles/Room/Dust.ptc"},   // two backslashes between folder and file
        {u"a\\\\b\\\\c", "res/particles/a/b\\\\c.ptc"},      // only the first is cut
        {u"Feu\u00e9", "res/particles/Feu\xc3\xa9.ptc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MagicParticleEffect::EffectPath(c.name), c.path);
    MP_Manager::GetInstance().Initialization(nullptr, 1.0f, 0.1f);
}

TEST_F(MagicParticleEffectTest, AnEffectStartsAtOnceAtTheEmittersPlace)
{
    MagicParticleEffect* effect = Make();
    ASSERT_NE(effect->GetEmitter(), nullptr);
    EXPECT_EQ(effect->GetEmitter()->GetState(), MAGIC_STATE_UPDATE);
    EXPECT_FALSE(effect->cullOffscreen);
    EXPECT_FLOAT_EQ(effect->x, 100);
    EXPECT_FLOAT_EQ(effect->y, 50);
    // Loading the effect adds one atlas, and removing it takes both the emitter and the atlas away
    // again.
    EXPECT_EQ(MP_Manager::GetInstance().GetAtlasCount(), 1u);

    effect->SetPos(10, 20);
    MAGIC_POSITION position;
    effect->GetEmitter()->GetPosition(position);
    EXPECT_FLOAT_EQ(position.x, 10);
    EXPECT_FLOAT_EQ(position.y, 20);
    EXPECT_FLOAT_EQ(position.z, 3); // kept

    effect->Remove();
    // Removal is queued, so the counts drop only after the flush.
    scene->FlushQueues();
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitterCount(), 0u);
    EXPECT_EQ(MP_Manager::GetInstance().GetAtlasCount(), 0u);
}

TEST_F(MagicParticleEffectTest, AnEffectInASubFolderIsFound)
{
    particlekit::PtcEmitter data = ptctest::SmallEmitter();
    // The distinct x shows that the subfolder's file was loaded rather than "Small".
    data.x = 7;
    WriteEffect("Room/Dust", data);
    MagicParticleEffect* effect = Make(u"Room\\\\Dust");
    ASSERT_NE(effect->GetEmitter(), nullptr);
    EXPECT_FLOAT_EQ(effect->x, 7);
}

TEST_F(MagicParticleEffectTest, AMissingEffectShowsNothingAndBreaksNothing)
{
    MagicParticleEffect* effect = Make(u"nowhere");
    EXPECT_EQ(effect->GetEmitter(), nullptr);
    // With no emitter, every call below must do nothing, and the draw must hand the batch no quad.
    effect->UpdateEffects(5);
    effect->Start();
    effect->Stop(false);
    effect->SetScale(2);
    effect->SetStaticMode();
    effect->StartAtInterval1(1);
    effect->FitToEmitter();
    effect->UpdateBounds();
    // Taking the journal first leaves only the draw's own lines for the check.
    renderer.take();
    effect->Draw(&graphics);
    for (const std::string& line : renderer.take())
        EXPECT_EQ(line.find("addQuad"), std::string::npos) << line;
}

TEST_F(MagicParticleEffectTest, TheEmitterRunsOnTheDrawnFramesInMilliseconds)
{
    MagicParticleEffect* effect = Make();
    MP_Emitter& emitter = *effect->GetEmitter();
    // The argument is in hundredths of a second and the emitter counts milliseconds, so 2.5
    // becomes 25 ms.
    effect->UpdateEffects(2.5f); // 2.5 hundredths of a second
    EXPECT_NEAR(emitter.GetTime(), 25, 0.001);
    Ticks(100); // the 10 ms scene steps do not drive it
    EXPECT_NEAR(emitter.GetTime(), 25, 0.001);

    // Stop(true) halts the emitter at once and sets its time back to 0.
    effect->Stop(true);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_STOP);
    effect->UpdateEffects(10);
    EXPECT_DOUBLE_EQ(emitter.GetTime(), 0); // a stopped effect is not advanced
    effect->Start();
    // Thirty steps of 10 ms give 300 ms. At the small emitter's rate of one particle per 100 ms,
    // that makes three particles.
    for (int i = 0; i < 30; ++i)
        effect->UpdateEffects(1);
    EXPECT_EQ(emitter.GetParticleCount(), 3);

    // Stop(false) only interrupts: no new particles are made, and the live ones run out their
    // lives. 600 ms outlasts the 0.5 s lives, so the emitter ends in STOP with none left.
    effect->Stop(false);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_INTERRUPT);
    for (int i = 0; i < 60; ++i)
        effect->UpdateEffects(1);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_STOP);
    EXPECT_EQ(emitter.GetParticleCount(), 0);
}

TEST_F(MagicParticleEffectTest, StaticModeAndIntervalOneSetTheEmitter)
{
    MagicParticleEffect* effect = Make();
    MP_Emitter& emitter = *effect->GetEmitter();
    emitter.SetPositionMode(true);
    // SetStaticMode switches interpolation on and loop mode to 0. It also turns position mode back
    // off, although it was set on just above.
    effect->SetStaticMode();
    EXPECT_TRUE(emitter.GetInterpolationMode());
    EXPECT_EQ(emitter.GetLoopMode(), 0);
    EXPECT_FALSE(emitter.GetPositionMode());
    effect->SetLoopMode(1);
    EXPECT_EQ(emitter.GetLoopMode(), 1);
    effect->SetScale(3);
    EXPECT_FLOAT_EQ(emitter.GetScale(), 3);

    // This interval is in seconds, unlike UpdateEffects, so 0.4 gives 400 ms.
    effect->StartAtInterval1(0.4f);
    EXPECT_NEAR(emitter.GetTime(), 400, 0.01);
    EXPECT_EQ(emitter.GetParticleCount(), 4); // 0.5 s lives: none died yet

    // Fitting moves and sizes the object to the emitter's rectangle. The emitter itself is not
    // moved.
    effect->FitToEmitter();
    MAGIC_RECT rect;
    emitter.GetRect(rect);
    EXPECT_FLOAT_EQ(effect->width, rect.right - rect.left);
    EXPECT_FLOAT_EQ(effect->x, (rect.left + rect.right) / 2);
    MAGIC_POSITION position;
    emitter.GetPosition(position);
    EXPECT_FLOAT_EQ(position.x, 100); // the emitter stays where it was
}

TEST_F(MagicParticleEffectTest, StopAfterEndsEmissionOnTheObjectsClockAndKeepsTheObject)
{
    auto* effect = Make<MagicParticleEffect_ext>();
    // The delay runs on the scene's 10 ms ticks: 2 s is 200 ticks, so the emitter is still running
    // after 199 and interrupted after 201.
    effect->StopAfter(2);
    Ticks(199);
    EXPECT_EQ(effect->GetEmitter()->GetState(), MAGIC_STATE_UPDATE);
    Ticks(2);
    EXPECT_EQ(effect->GetEmitter()->GetState(), MAGIC_STATE_INTERRUPT);
    EXPECT_FALSE(effect->removed);

    // 51 ticks are 510 ms, past the 0.5 s timer, and the object is deleted exactly once.
    effect->SetTimer(0.5f, MagicParticleEffect_ext::kRemoveTimer);
    Ticks(51);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Scene.OnObjectDeleted(fx)"), 1);
}

TEST_F(MagicParticleEffectTest, EachParticleIsAQuadOfTheAtlasAboutTheObjectsScreenPlace)
{
    MagicParticleEffect* effect = Make();
    // 200 ms at one particle per 100 ms.
    for (int i = 0; i < 20; ++i)
        effect->UpdateEffects(1); // two particles
    effect->SetColor(255, 255, 255, 255);
    effect->UpdateBounds();
    renderer.take();
    effect->Draw(&graphics);
    std::vector<std::string> quads;
    for (const std::string& line : renderer.take()) {
        // Only the batch, quad and blend lines are kept, with the recorder's name before the first
        // dot cut off.
        if (line.find("Batch") != std::string::npos || line.find("addQuad") != std::string::npos ||
            line.find("setBlendMode") != std::string::npos)
            quads.push_back(line.substr(line.find('.') + 1));
    }
    // The atlas is the 16 x 8 texture size: its texture coordinates run over that in pixels.
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[0], "setBlendMode 1");
    EXPECT_EQ(quads[1].rfind("beginBatch", 0), 0u);
    // rfind with position 0 tests for a prefix; the quad's screen corners that follow are not
    // checked.
    EXPECT_EQ(quads[2].rfind("addQuad 0,0 16,0 16,8 0,8 -> ", 0), 0u) << quads[2];
    EXPECT_EQ(quads[4], "endBatch");
    // No message box was raised along the way.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MagicParticleEffectTest, AMissingTextureFallsBackToTheDefaultOrIsReported)
{
    particlekit::PtcEmitter data = ptctest::SmallEmitter();
    data.name = "Lost";
    data.texture = "lost.png";
    WriteEffect("Lost", data);
    // The returned object is not needed; only the reports made while loading are checked.
    Make(u"Lost");
    const std::string path = platform.GetPathToTextures() + "lost.png";
    // The sample data's default texture is not in the test folder either.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"DreamImageManager Error: Image: " + path + " not found!",
                                                 "ERROR: PARTICLE TEXTURE WAS NOT LOADED := " + path}));
}

} // namespace
