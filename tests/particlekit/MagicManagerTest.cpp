// The particle kit's manager with a device and atlases that record the kit's calls: emitters
// loaded from open files, atlases built, shared and let go, settings through the handles, and the
// order of the calls when an emitter draws.

#include "app/CrtRandom.h"
#include "particlekit/MP_Atlas.h"
#include "particlekit/MP_Device.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MP_Manager.h"
#include "particlekit/MagicApi.h"
#include "tests/particlekit/PtcTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using Calls = std::vector<std::string>;

// Records each call the kit makes as one line of text in a list shared with the device and the
// test, so a test can compare the whole sequence in order.
class RecordingAtlas : public MP_Atlas {
public:
    RecordingAtlas(Calls& calls, int width, int height, std::string file)
        : MP_Atlas(width, height, std::move(file)), calls_(calls)
    {
    }
    ~RecordingAtlas() override { calls_.push_back("~atlas"); }
    void Destroy() override { calls_.push_back("Destroy"); }
    void LoadTexture(const MAGIC_CHANGE_ATLAS& c) override { note("LoadTexture", c); }
    void CleanRectangle(const MAGIC_CHANGE_ATLAS& c) override { note("CleanRectangle", c); }
    void BeginDrawParticles() override { calls_.push_back("Begin"); }
    void EndDrawParticles() override { calls_.push_back("End"); }
    void Draw(const MAGIC_PARTICLE_VERTEXES& v, void* context) override
    {
        char text[160];
        // The context given to Render is read as a C string, and alpha is the top byte of the
        // vertex colour.
        std::snprintf(text, sizeof text, "Draw %s alpha %u", static_cast<const char*>(context), v.color >> 24);
        calls_.push_back(text);
        lastVertices = v;
    }
    void SetIntense(bool additive) override { calls_.push_back(additive ? "SetIntense 1" : "SetIntense 0"); }

    MAGIC_PARTICLE_VERTEXES lastVertices;

private:
    // Formats as "what file x,y widthxheight", so an empty file name leaves two spaces, as in
    // "CleanRectangle  0,0 32x16".
    void note(const char* what, const MAGIC_CHANGE_ATLAS& c)
    {
        calls_.push_back(std::string(what) + " " + c.file + " " + std::to_string(c.x) + "," + std::to_string(c.y) +
                         " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    }
    Calls& calls_;
};

// Logs each atlas request and keeps a pointer to each atlas it makes, so a test can read the
// vertices last drawn; the manager destroys and deletes them, as the "Destroy", "~atlas" lines
// show.
class RecordingDevice : public MP_Device {
public:
    explicit RecordingDevice(Calls& calls) : calls_(calls) {}
    bool Create() override { return true; }
    MP_Atlas* NewAtlas(const std::string& file, int width, int height) override
    {
        calls_.push_back("NewAtlas '" + file + "' " + std::to_string(width) + "x" + std::to_string(height));
        atlases.push_back(new RecordingAtlas(calls_, width, height, file));
        return atlases.back();
    }
    std::vector<RecordingAtlas*> atlases;

private:
    Calls& calls_;
};

class MagicManagerTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the recording device exists, and is the one the
    // kit finds current, when the manager is initialised.
    MagicManagerTest()
    {
        Zuvo::CrtSrand(5);
        manager.Initialization(nullptr, 1.0f, 0.1f);
    }
    // The manager and the atlas settings are global, so each test tears them down; the starting
    // scale is reset because a test sets it to 2.
    ~MagicManagerTest() override
    {
        manager.Destroy();
        Magic_CloseAllFiles();
        Magic_SetStartingScaleForAtlas(1.0f);
    }

    // Writes the data as name.ptc, opens it and loads the first emitter found, or returns null if
    // there is none; RefreshAtlas then builds its atlas, and closing the files afterwards leaves
    // the loaded emitter in place.
    MP_Emitter* Load(const particlekit::PtcEmitter& data)
    {
        const std::string path = folder.write(data.name + ".ptc", ptctest::Bytes(data)).string();
        const HM_FILE file = Magic_OpenFile(path.c_str());
        MAGIC_FIND_DATA find;
        const char* name = Magic_FindFirst(file, &find, MAGIC_EMITTER);
        MP_Emitter* emitter = name ? manager.LoadEmitter(file, name) : nullptr;
        manager.RefreshAtlas();
        manager.CloseFiles();
        return emitter;
    }

    testsupport::TempDir folder;
    Calls calls;
    RecordingDevice device{calls};
    MP_Manager& manager = MP_Manager::GetInstance();
};

TEST_F(MagicManagerTest, InitialisationTurnsTheCleverAtlasModeOnAndKeepsTheValues)
{
    // Turned off first so the test shows Initialization turning it back on.
    Magic_SetCleverModeForAtlas(false);
    manager.Initialization(nullptr, 0.5f, 0.1f);
    EXPECT_TRUE(Magic_IsCleverModeForAtlas());
    EXPECT_FLOAT_EQ(Magic_GetStartingScaleForAtlas(), 0.5f);
    EXPECT_FLOAT_EQ(manager.GetSecondScale(), 0.1f);
    EXPECT_EQ(MP_Device::GetCurrent(), &device);
}

TEST_F(MagicManagerTest, AnAtlasIsBuiltForTheTextureSharedAndLetGoWithItsLastEmitter)
{
    Magic_SetStartingScaleForAtlas(2.0f);
    MP_Emitter* first = Load(ptctest::SmallEmitter());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetState(), MAGIC_STATE_STOP);
    // The atlas is asked for with no file name, cleared, and then the texture is loaded at its
    // corner, in that order.
    EXPECT_EQ(calls, (Calls{"NewAtlas '' 32x16", "CleanRectangle  0,0 32x16", "LoadTexture dot.png 0,0 32x16"}));
    particlekit::PtcEmitter other = ptctest::SmallEmitter();
    other.name = "Other";
    MP_Emitter* second = Load(other);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetAtlas(), first->GetAtlas()); // the same texture, one atlas
    EXPECT_EQ(manager.GetAtlasCount(), 1u);
    calls.clear();

    // The second emitter still uses the atlas, so refreshing after the first goes makes no call;
    // only when the last emitter goes does refresh destroy and delete it.
    manager.DeleteEmitter(first->GetEmitter());
    manager.RefreshAtlas();
    EXPECT_TRUE(calls.empty());
    manager.DeleteEmitter(second->GetEmitter());
    manager.RefreshAtlas();
    EXPECT_EQ(calls, (Calls{"Destroy", "~atlas"}));
    EXPECT_EQ(manager.GetAtlasCount(), 0u);
}

TEST_F(MagicManagerTest, WithoutTheCleverModeEveryEmitterHasItsOwnAtlas)
{
    Magic_SetCleverModeForAtlas(false);
    MP_Emitter* first = Load(ptctest::SmallEmitter());
    particlekit::PtcEmitter other = ptctest::SmallEmitter();
    other.name = "Other";
    MP_Emitter* second = Load(other);
    EXPECT_NE(first->GetAtlas(), second->GetAtlas());
    EXPECT_EQ(manager.GetAtlasCount(), 2u);
}

TEST_F(MagicManagerTest, AFileWithoutTheNamedEmitterLoadsNothing)
{
    const std::string path = folder.write("a.ptc", ptctest::Bytes(ptctest::SmallEmitter())).string();
    const HM_FILE file = Magic_OpenFile(path.c_str());
    EXPECT_EQ(manager.LoadEmitter(file, "Elsewhere"), nullptr);
    // A handle that names no open file also loads nothing.
    EXPECT_EQ(manager.LoadEmitter(file + 100, "Small"), nullptr);
    EXPECT_EQ(manager.GetEmitterCount(), 0u);
}

TEST_F(MagicManagerTest, SettingsReachTheEmitterThroughItsHandle)
{
    MP_Emitter* emitter = Load(ptctest::SmallEmitter());
    const HM_EMITTER handle = emitter->GetEmitter();
    EXPECT_EQ(manager.GetEmitter(handle), emitter);
    EXPECT_EQ(Magic_SetInterpolationMode(handle, true), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_SetLoopMode(handle, 0), MAGIC_SUCCESS);
    // A loop mode of 3 is refused, just as a scale of 0 is below.
    EXPECT_EQ(Magic_SetLoopMode(handle, 3), MAGIC_ERROR);
    EXPECT_EQ(Magic_SetEmitterPositionMode(handle, true), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_SetEmitterDirectionMode(handle, true), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_SetScale(handle, 1.5f), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_SetScale(handle, 0), MAGIC_ERROR);
    EXPECT_TRUE(emitter->GetInterpolationMode());
    EXPECT_EQ(emitter->GetLoopMode(), 0);
    EXPECT_TRUE(emitter->GetPositionMode() && emitter->GetDirectionMode());
    EXPECT_FLOAT_EQ(emitter->GetScale(), 1.5f);

    EXPECT_FALSE(Magic_IsInterval1(handle));
    EXPECT_EQ(Magic_SetInterval1(handle, 400), MAGIC_SUCCESS);
    EXPECT_TRUE(Magic_IsInterval1(handle));
    EXPECT_TRUE(Magic_EmitterToInterval1(handle, 1.0f, nullptr));
    EXPECT_NEAR(emitter->GetTime(), 400, 0.01);

    // A handle the manager never issued is refused by every call.
    const HM_EMITTER unknown = handle + 1000;
    EXPECT_EQ(Magic_SetLoopMode(unknown, 1), MAGIC_ERROR);
    EXPECT_FALSE(Magic_IsInterval1(unknown));
    EXPECT_FALSE(Magic_EmitterToInterval1(unknown, 1.0f, nullptr));
}

TEST_F(MagicManagerTest, DrawingCallsTheAtlasInOrder)
{
    particlekit::PtcEmitter data = ptctest::SmallEmitter();
    data.additive = true;
    MP_Emitter* emitter = Load(data);
    calls.clear();
    char context[] = "fx";
    // With nothing alive not even the blending is set.
    emitter->Render(context); // nothing alive: nothing drawn
    EXPECT_TRUE(calls.empty());

    emitter->SetState(MAGIC_STATE_UPDATE);
    for (int i = 0; i < 30; ++i)
        emitter->Update(10);
    // Thirty 10 ms updates, 300 ms at ten a second, give three particles.
    ASSERT_EQ(emitter->GetParticleCount(), 3);
    device.BeginScene();
    emitter->Render(context);
    // The second Render skips SetIntense but still brackets its own draws with Begin and End.
    emitter->Render(context); // the blending is already set in this scene
    device.EndScene();
    EXPECT_EQ(calls, (Calls{"SetIntense 1", "Begin", "Draw fx alpha 255", "Draw fx alpha 255", "Draw fx alpha 255",
                            "End", "Begin", "Draw fx alpha 255", "Draw fx alpha 255", "Draw fx alpha 255", "End"}));
    // A quad about the particle, its texture spanning the atlas.
    const MAGIC_PARTICLE_VERTEXES& v = device.atlases.front()->lastVertices;
    EXPECT_FLOAT_EQ(v.u[0], 0);
    EXPECT_FLOAT_EQ(v.u[1], 1);
    EXPECT_FLOAT_EQ(v.v[2], 1);
    EXPECT_NEAR(v.x[1] - v.x[0], v.y[3] - v.y[0], 0.001f); // square: the aspect is fixed
    // The newest particle, drawn last, is barely older than its 30 units at birth.
    EXPECT_GE(v.x[1] - v.x[0], 30.0f);
    EXPECT_LT(v.x[1] - v.x[0], 36.0f);
}

TEST_F(MagicManagerTest, InvisibleParticlesAreNotDrawn)
{
    particlekit::PtcEmitter data = ptctest::SmallEmitter();
    // The visibility curve at 0 keeps the particles alive but hidden.
    data.curves.push_back({"visibility_life", {{0, 0}}});
    MP_Emitter* emitter = Load(data);
    emitter->SetState(MAGIC_STATE_UPDATE);
    for (int i = 0; i < 30; ++i)
        emitter->Update(10);
    calls.clear();
    device.BeginScene();
    emitter->Render(nullptr);
    // Blending is still set and the batch still opened and closed, with no Draw between;
    // SetIntense 0 because the emitter is not additive.
    EXPECT_EQ(calls, (Calls{"SetIntense 0", "Begin", "End"}));
}

} // namespace
