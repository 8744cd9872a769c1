// Vertex-animation objects in a scene: playback timing forward, backward, once and looped (also
// through the frame loop on the stepped clock), the reports to the hooks and the listener, markers
// that follow their tracks with attached objects and switch as the tracks' ids change, what a draw
// asks of the window, and the light map's flicker.

#include "app/CrtRandom.h"
#include "objects/MP_Device_WRAP.h"
#include "objects/MagicParticleEffect.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimObjLightMap.h"
#include "objects/VertexAnimObjListener.h"
#include "objects/VertexAnimationManager.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MP_Manager.h"
#include "particlekit/MagicApi.h"
#include "platform/Clock.h"
#include "tests/objects/FolderPlatform.h"
#include "tests/objects/VertexAnimationTestFiles.h"
#include "tests/particlekit/PtcTestSupport.h"
#include "tests/scene/SceneTestSupport.h"

#include <cctype>
#include <cmath>
#include <sstream>

using scenetest::Journal;
using scenetest::Num;
using Zuvo::VertexAnimObj;

namespace {

constexpr int kNoMarker = -1500;

// Writes what the object tells its hooks.
class HookedAnimation : public VertexAnimObj {
public:
    HookedAnimation(Zuvo::ZuvoScene* owner, Journal& journal) : VertexAnimObj(owner), journal_(journal) {}

    void OnAnimationFinished() override { journal_.push_back("OnAnimationFinished"); }
    void OnMarkerActivated(int id, VertexAnimObj*, int atFrame) override
    {
        journal_.push_back("OnMarkerActivated(" + std::to_string(id) + "," + std::to_string(atFrame) + ")");
    }
    void OnMarkerDeactivated(int id, VertexAnimObj*, int atFrame) override
    {
        journal_.push_back("OnMarkerDeactivated(" + std::to_string(id) + "," + std::to_string(atFrame) + ")");
    }

private:
    Journal& journal_;
};

class RecordingListener : public Zuvo::VertexAnimObjListener {
public:
    explicit RecordingListener(Journal& journal) : journal_(journal) {}

    bool recordFrames = false;
    std::vector<float> frames;

    void OnVaoFinished(VertexAnimObj*) override { journal_.push_back("OnVaoFinished"); }
    void OnVaoFrame(VertexAnimObj*, float frame) override
    {
        frames.push_back(frame);
        if (recordFrames)
            journal_.push_back("OnVaoFrame(" + Num(frame) + ")");
    }
    void OnVaoMarkerEnter(VertexAnimObj*, VertexAnimObj::Marker* marker, int id, int frame) override
    {
        journal_.push_back("Enter(" + marker->GetId() + "," + std::to_string(id) + "," + std::to_string(frame) + ")");
    }
    void OnVaoMarkerLeave(VertexAnimObj*, VertexAnimObj::Marker* marker, int id, int frame) override
    {
        journal_.push_back("Leave(" + marker->GetId() + "," + std::to_string(id) + "," + std::to_string(frame) + ")");
    }

private:
    Journal& journal_;
};

class VertexAnimObjTest : public scenetest::SceneFixture {
protected:
    VertexAnimObjTest()
    {
        vaotest::CopyFixture(files, "plain.vao", "vao/cloth.vao");
        vaotest::CopyFixture(files, "markers.vao", "vao/door.vao");
        vaotest::WritePicture(files, "vao/textures/cloth.png", 4, 4, KImage::pixel(200, 100, 50, 255));
        vaotest::WritePicture(files, "vao/textures/mark.png", 4, 4, KImage::pixel(10, 20, 30, 255));
        vaotest::CompileSource(files, "vao", "fifty", vaotest::MarkerSource(50, 25, [](int) { return -101; }));
        vaotest::CompileSource(files, "vao", "switch",
                               vaotest::MarkerSource(20, 100, [](int f) { return f < 10 ? kNoMarker : -101; }));
        vaotest::CompileSource(files, "vao", "change", vaotest::MarkerSource(6, 100, [](int f) { return f < 3 ? -101 : -102; }));
        manager.LoadGroup(u"Test", platform::WideFromPath((files.path() / "vao").string() + "/"));
    }

    HookedAnimation* Make(const std::u16string& name, float px = 100, float py = 100)
    {
        auto* object = new HookedAnimation(scene.get(), journal);
        object->Place(0, px, py, 10, 10);
        object->AddToScene(0);
        scene->FlushQueues();
        object->SetListener(&listener);
        if (!name.empty())
            object->PlayAnimation(name, 0.0f);
        Take();
        return object;
    }

    // What the objects and the listener said since the last look, without the scene's own lines.
    Journal Events()
    {
        Journal events = Take();
        std::erase_if(events, [](const std::string& line) { return line.rfind("Scene.", 0) == 0; });
        return events;
    }

    // Ticks until the object stops playing; how many it took.
    int TicksUntilStopped(VertexAnimObj* object, int most = 1000)
    {
        int ticks = 0;
        while (object->playing && ticks < most) {
            scene->Update();
            ++ticks;
        }
        return ticks;
    }

    testsupport::TempDir files;
    Zuvo::VertexAnimationManager manager;
    RecordingListener listener{journal};
};

TEST_F(VertexAnimObjTest, ANewObjectIsStoppedUndrawnAndUnculled)
{
    VertexAnimObj object(scene.get());
    EXPECT_EQ(object.typeName, u"VertexAnimObj");
    EXPECT_FALSE(object.cullOffscreen);
    EXPECT_FALSE(object.playing);
    EXPECT_EQ(object.textureWrap, 1);
    EXPECT_EQ(object.GetDuration(), 0.0f);
}

// At 25 frames a second a step adds a quarter frame; a play of 50 frames ends on frame 49 and says
// so once to the hook and once to the listener.
TEST_F(VertexAnimObjTest, APlayOnceAdvancesAtTheAnimationsRateAndEndsOnItsLastFrame)
{
    HookedAnimation* object = Make(u"fifty");
    EXPECT_EQ(object->fps, 25.0f);
    EXPECT_EQ(object->GetDuration(), 2.0f);
    Ticks(1);
    EXPECT_EQ(object->frame, 0.25f);
    EXPECT_EQ(listener.frames, (std::vector<float>{0.25f}));
    EXPECT_EQ(TicksUntilStopped(object) + 1, 196);
    EXPECT_EQ(object->frame, 49.0f);
    Ticks(10);
    EXPECT_EQ(object->frame, 49.0f);
    EXPECT_EQ(Events(), (Journal{"OnAnimationFinished", "OnVaoFinished"}));
    EXPECT_EQ(listener.frames.size(), 196u) << "every update of a playing object, the last one included";
    EXPECT_EQ(listener.frames.back(), 49.0f);
}

TEST_F(VertexAnimObjTest, PlaysWrapOrStopAtEitherEnd)
{
    struct Case {
        const char* name;
        bool reverse;
        bool looped;
        float start;
        int ticks;
        float frame; // after the ticks
        bool playing;
    };
    // "change" has 6 frames at 100 a second: one frame a step.
    const Case cases[] = {
        {"forward looped: the last frame becomes 0 in the same step", false, true, 3.0f, 2, 0.0f, true},
        {"forward once", false, false, 3.0f, 5, 5.0f, false},
        {"backward looped: below 0 becomes the last frame", true, true, 1.0f, 2, 5.0f, true},
        {"backward once", true, false, 2.0f, 3, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HookedAnimation* object = Make(u"");
        object->markersEnabled = false;
        object->reverse = c.reverse;
        object->looped = c.looped;
        object->PlayAnimation(u"change", c.start);
        Ticks(c.ticks);
        EXPECT_EQ(object->frame, c.frame);
        EXPECT_EQ(object->playing, c.playing);
        EXPECT_EQ(Events(), c.playing ? Journal{} : (Journal{"OnAnimationFinished", "OnVaoFinished"}));
        object->Remove();
        scene->FlushQueues();
    }
}

// The frame loop on the stepped clock: a second of 20 ms frames is about 100 steps of the game
// clock, and the animation moves 25 frames for each second of it.
TEST_F(VertexAnimObjTest, PlaybackFollowsTheGameClockThroughTheFrameLoop)
{
    platform::SteppedClock clock{1000};
    platform::ScopedClock installed{clock};
    HookedAnimation* object = Make(u"fifty");
    // Updated but not drawn: the harness's shared screen context may hold a picture of another
    // test's recorder.
    scene->SetVisible(false);
    app.manager().AddWidget(scene.get());
    app.GetTime();
    clock.advance(20);
    app.PreLoop();
    app.ProcessFrame();
    const float frameBefore = object->frame;
    const double clockBefore = scene->GetGameClock();
    for (int i = 0; i < 50; ++i) {
        clock.advance(20);
        app.ProcessFrame();
    }
    const double seconds = scene->GetGameClock() - clockBefore;
    EXPECT_NEAR(seconds, 1.0, 0.015);
    EXPECT_NEAR(object->frame - frameBefore, 25.0 * seconds, 1e-3);
    const float stoppedAt = object->frame;
    object->StopAnimation(false);
    clock.advance(100);
    app.ProcessFrame();
    EXPECT_EQ(object->frame, stoppedAt) << "a stopped play keeps its frame";
    object->StopAnimation(true);
    EXPECT_EQ(object->frame, 0.0f);
    app.manager().RemoveWidget(scene.get());
}

TEST_F(VertexAnimObjTest, NamesAndTexturesThatCannotBeFoundAreReported)
{
    HookedAnimation* object = Make(u"");
    object->PlayAnimation(0.0f);
    EXPECT_FALSE(object->playing);
    object->SetVertexAnimatiobName(u"nowhere");
    EXPECT_EQ(object->animation, nullptr);
    object->PlayAnimation(u"NOWHERE", 0.0f);
    EXPECT_FALSE(object->playing);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "Err: No animation name set, silly. Use PlayAnimation(animName) or "
                           "SetVertexAnimatiobName(name) before!",
                           "Error: Can't find vertex animation NOWHERE file",
                           "Err: VertexAnimObj: wrong animationName !!!",
                           "Error: Can't find vertex animation NOWHERE file",
                       }));

    // A name set first plays later, taking its rate and texture then; the door has no texture.
    platform::MessageBoxService::clearRecorded();
    object->SetVertexAnimatiobName(u"Cloth");
    EXPECT_EQ(object->fps, 0.0f);
    EXPECT_EQ(object->texture, nullptr);
    object->PlayAnimation(2.0f);
    EXPECT_TRUE(object->playing);
    EXPECT_EQ(object->fps, 10.0f);
    EXPECT_EQ(object->frame, 2.0f);
    EXPECT_NE(object->texture, nullptr);
    EXPECT_EQ(object->GetAnimationName(), u"Cloth");
    object->PlayAnimation(u"door", 0.0f);
    EXPECT_TRUE(object->playing) << "it plays without a texture";
    const std::vector<std::string> boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Err: VertexAnimObj: wrong texture Name!!!");
}

// A track whose id is -1500 (no marker) in frames 0 to 9 and -101 from frame 10 switches both -101
// markers on as the whole frame reaches 10, at the track's point, and switches nothing off.
TEST_F(VertexAnimObjTest, MarkersSwitchOnWhereTheirIdAppearsAndCarryTheirAttachedObjects)
{
    HookedAnimation* object = Make(u"");
    VertexAnimObj::Marker* a = object->AddMarker(-101, nullptr);
    auto* carried = new scenetest::TestObject(scene.get(), "carried", journal);
    carried->Place(0, 0, 0, 5, 5);
    carried->AddToScene(0);
    VertexAnimObj::Marker* b = object->AddMarker(-101, carried);
    a->SetId("a");
    b->SetId("b");
    scene->FlushQueues();
    EXPECT_EQ(b->width, VertexAnimObj::Marker::kSize);
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(carried->parent, b);
    object->PlayAnimation(u"switch", 0.0f);
    Take();

    Ticks(9);
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(Events().empty());
    Ticks(1);
    EXPECT_EQ(Events(), (Journal{"OnMarkerActivated(-101,10)", "Enter(a,-101,10)", "OnMarkerActivated(-101,10)",
                               "Enter(b,-101,10)"}));
    EXPECT_TRUE(a->IsOn() && b->IsOn());
    // Track points have y upwards: (10, 20) from the object's centre (100, 100).
    EXPECT_EQ((Zuvo::FPoint{b->x, b->y}), (Zuvo::FPoint{110, 80}));
    EXPECT_EQ((Zuvo::FPoint{carried->x, carried->y}), (Zuvo::FPoint{110, 80}));
    Ticks(3);
    EXPECT_EQ((Zuvo::FPoint{a->x, a->y}), (Zuvo::FPoint{113, 74})) << "markers that are on follow their track";
    EXPECT_TRUE(Events().empty()) << "an id that stays switches nothing";
}

// "change" holds -101 in frames 0 to 2 and -102 in frames 3 to 5, one frame a step.
TEST_F(VertexAnimObjTest, AChangeOfIdSwitchesTheOldMarkersOffAndTheNewOnesOnInEitherDirection)
{
    const auto markedObject = [&] {
        HookedAnimation* object = Make(u"");
        object->AddMarker(-101, nullptr)->SetId("old");
        object->AddMarker(-102, nullptr)->SetId("new");
        scene->FlushQueues();
        object->PlayAnimation(u"change", 0.0f);
        Take();
        return object;
    };
    // Forward: the start of the play switches frame 0's id on; the change switches it off at the
    // frame before and the new one on at its frame.
    const Journal forward = {"OnMarkerActivated(-101,1)", "Enter(old,-101,1)", "OnMarkerDeactivated(-101,2)",
                             "Leave(old,-101,2)",         "OnMarkerActivated(-102,3)", "Enter(new,-102,3)",
                             "OnAnimationFinished",       "OnVaoFinished"};
    HookedAnimation* restarted = markedObject();
    Ticks(5);
    EXPECT_EQ(Events(), forward);
    // Played again from the start: the end of the last play switches the last frame's id off.
    restarted->PlayAnimation(u"change", 0.0f);
    Ticks(1);
    EXPECT_EQ(Events(), (Journal{"OnMarkerDeactivated(-102,1)", "Leave(new,-102,1)"}));

    // Backward from the end of a forward play: the last frame's marker is on already; the change
    // switches back, and the end of the backward play switches frame 0's id off.
    HookedAnimation* reversed = markedObject();
    Ticks(5);
    Take();
    reversed->reverse = true;
    reversed->PlayAnimation(u"change", 5.0f);
    Ticks(6);
    EXPECT_EQ(Events(), (Journal{"OnMarkerDeactivated(-102,3)", "Leave(new,-102,3)", "OnMarkerActivated(-101,2)",
                               "Enter(old,-101,2)", "OnAnimationFinished", "OnVaoFinished",
                               "OnMarkerDeactivated(-101,0)", "Leave(old,-101,0)"}));
}

TEST_F(VertexAnimObjTest, TheSpecialMarkerIsTheFirstOfItsId)
{
    HookedAnimation* object = Make(u"");
    object->AddMarker(-101, nullptr);
    EXPECT_EQ(object->FindMarker210(), nullptr);
    VertexAnimObj::Marker* special = object->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
    object->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
    EXPECT_EQ(object->FindMarker210(), special);
}

// Markers live in the scene: whichever of a marker and its object goes first, the other forgets it.
TEST_F(VertexAnimObjTest, MarkersAndTheirObjectForgetEachOtherWhenEitherGoes)
{
    HookedAnimation* object = Make(u"change");
    VertexAnimObj::Marker* first = object->AddMarker(-101, nullptr);
    VertexAnimObj::Marker* second = object->AddMarker(-102, nullptr);
    scene->FlushQueues();
    first->Remove();
    scene->FlushQueues();
    ASSERT_EQ(object->markers, (std::vector<VertexAnimObj::Marker*>{second}));
    Ticks(4);
    object->Remove();
    scene->FlushQueues();
    EXPECT_EQ(second->owner, nullptr);
    Ticks(2);
}


// Markers with particle effects: the particle kit over a folder holding one small effect.
class VertexAnimObjEffectTest : public VertexAnimObjTest {
protected:
    VertexAnimObjEffectTest()
    {
        MP_Manager::GetInstance().Initialization(&platform, 1.0f, 0.1f);
        files.write("res/particles/Small.ptc", ptctest::Bytes(ptctest::SmallEmitter()));
    }
    ~VertexAnimObjEffectTest() override
    {
        scene.reset();
        MP_Manager::GetInstance().Destroy();
        MP_Manager::GetInstance().Initialization(nullptr, 1.0f, 0.1f);
    }

    FolderPlatform platform{files.str()};
    MP_Device_WRAP device{&app};
};

TEST_F(VertexAnimObjEffectTest, AMarkersEffectRunsWhileTheMarkerIsOnAndStopsAtOnceWhenItGoesOff)
{
    HookedAnimation* object = Make(u"");
    VertexAnimObj::Marker* marker = object->AddMarker(-101, nullptr);
    auto* effect = new Zuvo::MagicParticleEffect(scene.get(), u"Small");
    effect->AddToScene(0);
    scene->FlushQueues();
    ASSERT_NE(effect->GetEmitter(), nullptr);
    effect->Stop(true);
    marker->effect = effect;
    object->PlayAnimation(u"change", 0.0f);
    Ticks(1); // -101 switches on
    EXPECT_EQ(effect->GetEmitter()->GetState(), MAGIC_STATE_UPDATE);
    Ticks(2); // -101 switches off as -102 comes
    EXPECT_FALSE(marker->IsOn());
    EXPECT_EQ(effect->GetEmitter()->GetState(), MAGIC_STATE_STOP) << "stopped at once, not interrupted";
}

// ---- Drawing ----

// The 16 numbers of a "setTransform <kind> ..." line ("I" is the identity).
std::vector<float> MatrixOf(const std::string& line)
{
    std::istringstream in(line.substr(line.find(' ', 13) + 1));
    std::vector<float> numbers;
    std::string word;
    while (in >> word)
        numbers.push_back(word == "I" ? 0.0f : std::stof(word));
    if (numbers.size() == 1)
        return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    return numbers;
}

testing::AssertionResult MatrixNear(const std::string& line, const std::vector<float>& expected)
{
    const std::vector<float> got = MatrixOf(line);
    if (got.size() != 16)
        return testing::AssertionFailure() << line << " holds no matrix";
    for (size_t i = 0; i < 16; ++i)
        if (std::fabs(got[i] - expected[i]) > 1e-4f)
            return testing::AssertionFailure() << line << ": element " << i << " is not " << expected[i];
    return testing::AssertionSuccess();
}

class VertexAnimObjDrawTest : public VertexAnimObjTest {
protected:
    // The cloth (20 x 20 units, frame 1 at half opacity) at (300, 200), 40 x 20, on frame 1.
    VertexAnimObj* Cloth()
    {
        VertexAnimObj* object = Make(u"cloth");
        object->Place(0, 300, 200, 40, 20);
        object->StopAnimation(false);
        object->frame = 1.0f;
        texture = dynamic_cast<gfxtest::RecordingPicture*>(object->texture->GetTexture());
        buffer = dynamic_cast<gfxtest::RecordingBatch*>(object->animation->model->GetVertexBuffer())->name();
        app.window().journal = &renderer.journal;
        return object;
    }

    // The window's calls and the texture's and vertex buffer's drawing calls of one draw.
    Journal Draw(VertexAnimObj* object)
    {
        renderer.journal.clear();
        drawn.clear();
        object->UpdateBounds();
        object->Draw(&graphics);
        Journal calls;
        // Other pictures and batches are named by a letter and their number.
        const auto ofOtherObject = [](const std::string& line) {
            return (line[0] == 'p' || line[0] == 'b') && std::isdigit(static_cast<unsigned char>(line[1]));
        };
        for (const std::string& line : renderer.journal)
            if (line.rfind(texture->name() + ".", 0) == 0 || line.find(".drawStatic") != std::string::npos ||
                !ofOtherObject(line))
                calls.push_back(line);
        return calls;
    }

    static std::string Find(const Journal& calls, const std::string& prefix, int nth = 0)
    {
        for (const std::string& line : calls)
            if (line.rfind(prefix, 0) == 0 && nth-- == 0)
                return line;
        return "(no " + prefix + ")";
    }

    gfxtest::RecordingPicture* texture = nullptr;
    std::string buffer; // the vertex buffer's name
};

TEST_F(VertexAnimObjDrawTest, AFrameIsDrawnThroughAnOrthographicStageOfTheCamerasView)
{
    VertexAnimObj* object = Cloth();
    object->SetColor(255, 128, 0, 51);
    const Journal calls = Draw(object);
    const std::string t = texture->name();
    const Journal expectedOrder = {"enableLighting 1,0.501961,0,0",
                                   "begin3D 1 1 2",
                                   "setTransform 2 I",
                                   "setTransform 1 I",
                                   "setTransform 0 I",
                                   "enableLighting 1,0.501961,0,0",
                                   Find(calls, "setTransform 0", 1),
                                   Find(calls, "setTransform 1", 1),
                                   Find(calls, "setTransform 2", 1),
                                   "begin3D 0 0 2",
                                   "setMaterial 1,1,1,0.1",
                                   t + ".setTextureWrap 1",
                                   Find(calls, buffer + ".drawStatic"),
                                   "setMaterial 1,1,1,1",
                                   "end3D",
                                   "setWorldView",
                                   t + ".setBlendMode 1"};
    EXPECT_EQ(calls, expectedOrder);
    EXPECT_EQ(Find(calls, buffer + ".drawStatic"), buffer + ".drawStatic 6 6 " + t) << "frame 1 of two faces";
    // The camera's 1024 x 768 units from z -100 to 100, seen from (0, 0, -1) along +z.
    EXPECT_TRUE(MatrixNear(Find(calls, "setTransform 0", 1),
                           {2.0f / 1024, 0, 0, 0, 0, 2.0f / 768, 0, 0, 0, 0, 0.005f, 0, 0, 0, 0.5f, 1}));
    EXPECT_TRUE(MatrixNear(Find(calls, "setTransform 1", 1), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1}));
    // 40 / 20 across, 20 / 20 down, flat, then to (300, 200) from the camera's centre (512, 384),
    // y upwards.
    EXPECT_TRUE(MatrixNear(Find(calls, "setTransform 2", 1), {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -212, 184, 0, 1}));
    EXPECT_EQ(drawn.front(), "G.PushState");
    EXPECT_EQ(drawn.back(), "G.PopState");
}

TEST_F(VertexAnimObjDrawTest, OneMirrorCullsTheOtherWindingAndTurnsTheScale)
{
    VertexAnimObj* object = Cloth();
    object->SetRotation(90);
    const struct {
        bool mirrorX;
        bool mirrorY;
        int cull;
        float sx;
        float sy;
    } cases[] = {{false, false, 2, 2, 1}, {true, false, 1, -2, 1}, {false, true, 1, 2, -1}, {true, true, 2, -2, -1}};
    for (const auto& c : cases) {
        object->SetMirror(c.mirrorX, c.mirrorY);
        const Journal calls = Draw(object);
        EXPECT_EQ(Find(calls, "begin3D 0 0"), "begin3D 0 0 " + std::to_string(c.cull));
        // A quarter turn clockwise on the screen: x goes down (-y), y goes right.
        EXPECT_TRUE(MatrixNear(Find(calls, "setTransform 2", 1),
                               {0, -c.sx, 0, 0, c.sy, 0, 0, 0, 0, 0, 0, 0, -212, 184, 0, 1}))
            << c.mirrorX << c.mirrorY;
    }
}

TEST_F(VertexAnimObjDrawTest, AdditiveAndGlowingObjectsBlendByAdding)
{
    VertexAnimObj* object = Cloth();
    object->additive = true;
    object->SetGlow(true);
    object->glowAlpha = 51;
    const Journal calls = Draw(object);
    const std::string t = texture->name();
    EXPECT_EQ(Find(calls, t + ".setBlendMode"), t + ".setBlendMode 0");
    EXPECT_EQ(Find(calls, "setMaterial", 0), "setMaterial 1,1,1,0.5");
    EXPECT_EQ(Find(calls, t + ".setBlendMode", 1), t + ".setBlendMode 0") << "the glow pass";
    EXPECT_EQ(Find(calls, "enableLighting", 2), "enableLighting 1,1,1,0");
    EXPECT_EQ(Find(calls, "setMaterial", 2), "setMaterial 1,1,1,0.1") << "glow alpha 51 of the frame's half";
    EXPECT_EQ(Find(calls, buffer + ".drawStatic", 1), buffer + ".drawStatic 6 6 " + t);
    EXPECT_EQ(calls.back(), t + ".setBlendMode 1");
}

TEST_F(VertexAnimObjDrawTest, AClippedObjectSeesOnlyItsClipThroughAnEyeMovedToItsCentre)
{
    VertexAnimObj* object = Cloth();
    // 412..512 x 284..384: 100 x 100 units around (462, 334), 50 left of and above the camera's centre.
    object->SetClipRect(462, 334, 100, 100);
    Journal calls = Draw(object);
    EXPECT_TRUE(MatrixNear(Find(calls, "setTransform 0", 1),
                           {0.02f, 0, 0, 0, 0, 0.02f, 0, 0, 0, 0, 0.005f, 0, 0, 0, 0.5f, 1}));
    EXPECT_TRUE(MatrixNear(Find(calls, "setTransform 1", 1), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 50, -50, 1, 1}));
    // A clip reaching past the camera's view is cut to it; one wholly outside draws nothing.
    object->SetClipRect(0, 384, 200, 100);
    calls = Draw(object);
    EXPECT_TRUE(MatrixNear(Find(calls, "setTransform 0", 1),
                           {0.02f, 0, 0, 0, 0, 0.02f, 0, 0, 0, 0, 0.005f, 0, 0, 0, 0.5f, 1}));
    object->SetClipRect(-500, 384, 100, 100);
    EXPECT_TRUE(Draw(object).empty());
    EXPECT_FALSE(graphics.GetViewportFlag()) << "the context's flag is given back";
}

TEST_F(VertexAnimObjDrawTest, NothingIsDrawnWithoutAnimationTextureOrVisibility)
{
    VertexAnimObj* object = Cloth();
    object->SetAlpha(0);
    EXPECT_TRUE(Draw(object).empty());
    object->SetAlpha(255);
    object->SetVisible(false);
    EXPECT_TRUE(Draw(object).empty());
    object->SetVisible(true);
    object->texture = nullptr;
    EXPECT_TRUE(Draw(object).empty());
    object->animation = nullptr;
    EXPECT_TRUE(Draw(object).empty());
}

} // namespace
