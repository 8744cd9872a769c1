// The game scene's object factory: each element type builds its class with the attributes that class
// takes, and the cross-fades of a scene find their two sprites by id once every object exists.

#include "hud/lilies/Lily.h"
#include "hud/lilies/LilyPath.h"
#include "hud/lilies/LilyX.h"
#include "objects/AnimSpriteExt.h"
#include "objects/ImagePlayer.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObjLightMap.h"
#include "objects/VertexAnimationManager.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MagicApi.h"
#include "scene/CrossFadeLightMap.h"
#include "scene/HoGameScene.h"
#include "scene/ImageAnimationCache.h"
#include "scene/MotionCatcherCloseUpper.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/PickUpObject.h"
#include "scene/SceneLightMap.h"
#include "tests/objects/VertexAnimationTestFiles.h"
#include "tests/scene/SceneFolderFixture.h"
#include "tests/scene/SceneParticles.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <typeinfo>

using Zuvo::AnimSprite;
using Zuvo::BaseGameObj;

namespace {

// A game scene that writes down what its catchers report.
class CatcherScene : public Zuvo::HoGameScene {
public:
    // The journal is held by reference, so it must outlive the scene; it does here because the
    // fixture's destructor resets the scene before the base fixture, which owns the journal, is
    // torn down.
    CatcherScene(Zuvo::ZuvoAppBase* app, scenetest::Journal& journal) : HoGameScene(app, ""), journal_(journal) {}
    void OnCatcherAction(const std::string& id, bool success) override
    {
        // Writes lines such as "Action(CATCHER_door,true)". The click test drops every journal
        // line that does not begin with "Action(" and compares what remains against exactly this
        // form.
        journal_.push_back("Action(" + id + "," + (success ? "true" : "false") + ")");
    }

private:
    scenetest::Journal& journal_;
};

// Each test writes a scene description into the fixture's folder and loads it through Load. It
// then looks objects up by id with Find and checks the fields that the element's attributes set.
// The game scene pictures are loaded in the constructor, before any test loads a scene.
class GameObjectFactoryTest : public scenetest::SceneFolderFixture {
protected:
    // Particle effects of the kit: "StandartDust" (every game scene's dust) and "Sparks", on the
    // program's own platform over the test's folder.
    GameObjectFactoryTest() { LoadGameScenePictures(); }
    // The scene is destroyed before the image animation cache is cleared, so its objects go away
    // while the cache still holds what they were built from. Clearing the process-wide cache keeps
    // one test's image animations from reaching the next test.
    ~GameObjectFactoryTest() override
    {
        scene.reset();
        Zuvo::ImageAnimationCache::Instance().Clear();
    }

    // Loads a game scene "Test" whose description holds the elements.
    Zuvo::HoGameScene& Load(const std::string& elements)
    {
        // The group description is written empty, so the scene "Test" holds only the elements
        // given here.
        WriteScene("Test", elements);
        WriteGroup("Test", "");
        // A scene is created only when none exists yet. This lets a test install a subclass first,
        // as the click-catcher test does with CatcherScene, and Load then keeps that subclass.
        if (!scene)
            scene = std::make_unique<Zuvo::HoGameScene>(app.get(), "");
        scene->SetSceneName("Test");
        scene->Load("Test");
        // The queues are flushed before returning, so each test inspects the scene after its
        // queued work has run.
        scene->FlushQueues();
        return *scene;
    }

    template <class T>
    T* Find(const std::string& id)
    {
        // dynamic_cast yields null both when no object has the id and when the object is of
        // another class. So this check also tests the class that the factory chose.
        auto* found = dynamic_cast<T*>(scene->FindObject(id));
        // EXPECT does not stop the test. Callers follow with ASSERT before dereferencing the
        // result.
        EXPECT_NE(found, nullptr) << id;
        return found;
    }

    // Members are initialised before the constructor body runs, so both effects exist before the
    // pictures load and before any Load.
    scenetest::SceneParticles particles{program, {"StandartDust", "Sparks"}};
    std::unique_ptr<Zuvo::HoGameScene> scene;
};

TEST_F(GameObjectFactoryTest, APlainPictureTakesPlaceImageBlendTurnAndMouseBlocking)
{
    // The attribute additiveMode="" turns blending on by its presence alone, with an empty value.
    // The element named "Unknown" is still expected to come out as a plain picture.
    Load(R"(<Picture id="a_wall_f" image="IMAGE_SHEET" pos="300 200" size="60 40" layer="12" rotateAngle="15"
                     additiveMode="" forcedBlockMouse=""/>
            <Unknown id="a_floor_f" image="IMAGE_ARROW"/>)");
    auto* wall = Find<AnimSprite>("a_wall_f");
    ASSERT_NE(wall, nullptr);
    // typeid compares the exact dynamic type, so a subclass of AnimSprite would fail this check
    // where Find alone would pass.
    EXPECT_EQ(typeid(*wall), typeid(AnimSprite));
    EXPECT_EQ(wall->imageId, u"IMAGE_SHEET");
    EXPECT_NE(wall->image, nullptr);
    EXPECT_FLOAT_EQ(wall->x, 300.0f);
    EXPECT_FLOAT_EQ(wall->width, 60.0f);
    EXPECT_EQ(wall->layer, 12);
    EXPECT_FLOAT_EQ(wall->rotation, 15.0f);
    EXPECT_TRUE(wall->additive);
    // forcedBlockMouse gives the picture hover priority; a_floor_f lacks the attribute and so has
    // none.
    EXPECT_TRUE(wall->hoverPriority);
    // Every picture takes the mouse, with or without priority, so that it hides what lies beneath.
    auto* floor = Find<AnimSprite>("a_floor_f");
    ASSERT_NE(floor, nullptr);
    EXPECT_FALSE(floor->hoverPriority);
    EXPECT_TRUE(floor->IsMouseEnabled());
    EXPECT_FALSE(floor->additive);
    // Google Test evaluates the streamed message only when the check fails. So front() is reached
    // only when at least one message was reported, and that message is then shown.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(GameObjectFactoryTest, LightMapsFlickerInFadeModeOrTakeTheirAlphas)
{
    // a_lamp_f has no lmType and is expected in fade mode with its time and tick time. The two
    // "lm1" lights are not in fade mode.
    Load(R"(<LightMap id="a_lamp_f" image="IMAGE_SHEET" baseAlpha="200" flickedAlpha="40" time="2" tickTime="0.5"
                      pos="10 20" size="30 40" additiveMode=""/>
            <LightMap id="a_glow_f" image="IMAGE_SHEET" lmType="lm1" baseAlpha="90" flickedAlpha="10" logic=""/>
            <LightMap id="a_breath_f" image="IMAGE_SHEET" lmType="lm1"/>)");
    auto* lamp = Find<Zuvo::SceneLightMap>("a_lamp_f");
    auto* glow = Find<Zuvo::SceneLightMap>("a_glow_f");
    auto* breath = Find<Zuvo::SceneLightMap>("a_breath_f");
    ASSERT_TRUE(lamp && glow && breath);
    EXPECT_TRUE(lamp->fadeMode);
    EXPECT_EQ(lamp->baseAlpha, 200);
    EXPECT_EQ(lamp->flickedAlpha, 40);
    EXPECT_FLOAT_EQ(lamp->time, 2.0f);
    EXPECT_FLOAT_EQ(lamp->tickTime, 0.5f);
    EXPECT_TRUE(lamp->additive);
    EXPECT_FLOAT_EQ(lamp->height, 40.0f);
    EXPECT_TRUE(lamp->fading) << "a fade-mode light starts its first swing when added";

    EXPECT_FALSE(glow->fadeMode);
    // logic="" stops a_glow_f's cycle but keeps the alphas it was given.
    EXPECT_TRUE(glow->stopped);
    EXPECT_EQ(glow->baseAlpha, 90);
    EXPECT_EQ(glow->flickedAlpha, 10);
    // Without "logic" the default breathe-and-flicker cycle runs.
    EXPECT_FALSE(breath->stopped);
    EXPECT_TRUE(breath->pulsing);
    // With no baseAlpha given, the light takes 250.
    EXPECT_EQ(breath->baseAlpha, 250);
}

TEST_F(GameObjectFactoryTest, AnAnimationPlaysWithItsRateLoopAndBlocking)
{
    // Worked example: ANIM_ONCE has four frames, so at fps="2" its duration is 4 / 2 = 2 seconds.
    // looped="" sets the loop flag whatever the resource says.
    Load(R"(<Animation id="a_fire_a" image="ANIM_ONCE" pos="50 60" size="20 20" layer="4" looped="" fps="2"
                       forcedBlockMouse="" playAlways=""/>
            <Animation id="a_smoke_a" image="ANIM_CYCLE"/>)");
    auto* fire = Find<Zuvo::AnimSpriteExt>("a_fire_a");
    auto* smoke = Find<Zuvo::AnimSpriteExt>("a_smoke_a");
    ASSERT_TRUE(fire && smoke);
    EXPECT_EQ(fire->animationId, u"ANIM_ONCE");
    EXPECT_TRUE(fire->playing);
    EXPECT_TRUE(fire->looped) << "the element's flag, not the resource's";
    EXPECT_FLOAT_EQ(fire->fps, 2.0f);
    EXPECT_FLOAT_EQ(fire->duration, 2.0f) << "four frames at 2 per second";
    EXPECT_TRUE(fire->hoverPriority);
    EXPECT_EQ(fire->layer, 4);
    EXPECT_FALSE(smoke->looped) << "looped off unless the element says so";
    // a_smoke_a gives no fps, so the default of -1 keeps ANIM_CYCLE's own 10 frames per second.
    EXPECT_FLOAT_EQ(smoke->fps, 10.0f) << "fps -1 keeps the resource's rate";
}

TEST_F(GameObjectFactoryTest, ATextTakesFontLayoutColourAndTheStringOfItsKey)
{
    // textID is a key, not the shown text: TT_SIGN resolves to "Open" in the test's strings.
    Load(R"(<TextObj id="a_sign_f" textID="TT_SIGN" fontID="FONT_DEFAULT" fontSize="24" textAlign="right"
                     kerning="2" ySpacing="1.5" pos="400 300" size="200 50" layer="3" rotateAngle="-5"
                     color="10 20 30"/>)");
    auto* sign = Find<Zuvo::TextML>("a_sign_f");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->fontId, u"FONT_DEFAULT");
    EXPECT_NE(sign->font, nullptr);
    EXPECT_FLOAT_EQ(sign->baseSize, 24.0f);
    EXPECT_EQ(sign->alignment, Zuvo::Text::kAlignRight);
    EXPECT_FLOAT_EQ(sign->kerning, 2.0f);
    EXPECT_FLOAT_EQ(sign->lineSpacing, 1.5f);
    EXPECT_EQ(sign->GetText(), u"Open");
    // A colour given with three components gets a full alpha of 255.
    EXPECT_EQ(sign->color, (Zuvo::Color{10, 20, 30, 255}));
    EXPECT_TRUE(sign->inheritAlphaOnly);
    EXPECT_FLOAT_EQ(sign->x, 400.0f);
    EXPECT_FLOAT_EQ(sign->width, 200.0f);
    EXPECT_EQ(sign->layer, 3);
    EXPECT_FLOAT_EQ(sign->rotation, -5.0f);
    EXPECT_TRUE(sign->inLayers);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(GameObjectFactoryTest, CollectiblesAreBuiltAsTheirOwnClasses)
{
    // Each collectible element must yield its own class, which Find's dynamic_cast checks. Lily
    // also takes its element id and size.
    Load(R"(<Lily id="a_lily_f" image="IMAGE_SHEET" pos="5 6" size="7 8"/>
            <LilyX id="a_lily_x" image="IMAGE_SHEET"/>
            <LilyPath id="a_lily_p" image="IMAGE_SHEET" additiveMode=""/>)");
    auto* lily = Find<Zuvo::Lily>("a_lily_f");
    ASSERT_NE(lily, nullptr);
    EXPECT_EQ(lily->GetElementId(), "a_lily_f");
    EXPECT_FLOAT_EQ(lily->height, 8.0f);
    EXPECT_NE(Find<Zuvo::LilyX>("a_lily_x"), nullptr);
    auto* path = Find<Zuvo::LilyPath>("a_lily_p");
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->additive);
    EXPECT_TRUE(path->hoverPriority);
}

// A cross-fade finds its sprites under its id followed by "-1_sm" and "-2_sm", else "-1_sma" and
// "-2_sma"; the limits are whole numbers cut to a byte.
TEST_F(GameObjectFactoryTest, CrossFadesPairWithTheirSpritesById)
{
    // Worked examples: minAlpha1="50.9" becomes 50 because the fraction is dropped, and
    // minAlpha2="300" keeps only its low byte, 300 & 0xFF = 44. The sprites are listed after the
    // cross-fade, because pairing happens once every object exists.
    Load(R"(<CrossFadeObj id="a_fire" minAlpha1="50.9" maxAlpha1="170" minAlpha2="300" maxAlpha2="255" minTime="1" maxTime="1"/>
            <P id="a_fire-1_sm" image="IMAGE_SHEET"/>
            <P id="a_fire-2_sm" image="IMAGE_SHEET"/>
            <CrossFadeObj id="a_moon"/>
            <P id="a_moon-1_sma" image="IMAGE_SHEET"/>
            <P id="a_moon-2_sma" image="IMAGE_SHEET"/>
            <P id="a_moon-1_sm" image="IMAGE_SHEET"/>
            <CrossFadeObj id="a_lonely"/>)");
    auto* fire = Find<Zuvo::CrossFadeLightMap>("a_fire");
    auto* moon = Find<Zuvo::CrossFadeLightMap>("a_moon");
    auto* lonely = Find<Zuvo::CrossFadeLightMap>("a_lonely");
    ASSERT_TRUE(fire && moon && lonely);
    EXPECT_EQ(fire->firstSprite, scene->FindObject("a_fire-1_sm"));
    EXPECT_EQ(fire->secondSprite, scene->FindObject("a_fire-2_sm"));
    EXPECT_EQ(fire->minAlpha1, 50);
    EXPECT_EQ(fire->maxAlpha1, 170);
    EXPECT_EQ(fire->minAlpha2, 300 & 0xFF);
    EXPECT_FLOAT_EQ(fire->minTime, 1.0f);
    // Started without reset: the first half runs, its end timer pending.
    EXPECT_TRUE(scene->FindObject("a_fire-1_sm")->fading);
    ASSERT_EQ(fire->timers.size(), 1u);
    EXPECT_EQ(fire->timers.front().id, 1);

    // a_moon has "-1_sm" but no "-2_sm", so the "_sm" pair is not used and both sprites come from
    // the "_sma" pair.
    EXPECT_EQ(moon->firstSprite, scene->FindObject("a_moon-1_sma"));
    EXPECT_EQ(moon->secondSprite, scene->FindObject("a_moon-2_sma"));
    // a_moon sets no limits, so it is expected to hold the defaults 20 and 250.
    EXPECT_EQ(moon->minAlpha1, 20);
    EXPECT_EQ(moon->maxAlpha2, 250);

    // a_lonely has no sprite under either pair of suffixes. It keeps no sprite, starts no timer
    // and reports exactly one message naming its id.
    EXPECT_EQ(lonely->firstSprite, nullptr);
    EXPECT_TRUE(lonely->timers.empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"a_lonely: No initialized crossfade sprites detected in there!"});
}

// A particle effect is prepared but not emitting, unless it plays always; scaling -1 keeps the
// emitter's own scale and the effect stays where its file puts it unless told otherwise.
TEST_F(GameObjectFactoryTest, ParticleEffectsStartStoppedUnlessTheyPlayAlways)
{
    // Worked example: a_sparks has pos="300 200" but no changeDefaultPos, so it stays at the x of
    // 100 from the effect file. a_fire has changeDefaultPos and moves to 300.
    Load(R"(<MagicParticleObj id="a_sparks" ptcName="Sparks" pos="300 200" layer="6"/>
            <MagicParticleObj id="a_fire" ptcName="Sparks" pos="300 200" changeDefaultPos="" scaling="0.5" looped=""/>
            <MagicParticleObj id="a_smoke" ptcName="Sparks" playAlways="" timeJump="0.5"/>)");
    auto* sparks = Find<Zuvo::MagicParticleEffect_ext>("a_sparks");
    auto* fire = Find<Zuvo::MagicParticleEffect_ext>("a_fire");
    auto* smoke = Find<Zuvo::MagicParticleEffect_ext>("a_smoke");
    ASSERT_TRUE(sparks && fire && smoke);
    // The scene also indexes particle effects by id, and that lookup must return the same object.
    EXPECT_EQ(scene->FindParticleEffect("a_fire"), fire);
    ASSERT_TRUE(sparks->GetEmitter() && fire->GetEmitter() && smoke->GetEmitter());

    // Without looped or playAlways, the emitter is stopped with loop mode 0. Without scaling it
    // keeps its own scale, which is 1 here.
    EXPECT_EQ(sparks->GetEmitter()->GetState(), MAGIC_STATE_STOP);
    EXPECT_EQ(sparks->GetEmitter()->GetLoopMode(), 0);
    EXPECT_FLOAT_EQ(sparks->GetEmitter()->GetScale(), 1.0f);
    EXPECT_FLOAT_EQ(sparks->x, 100.0f) << "where the effect's file puts it";
    EXPECT_EQ(sparks->layer, 6);
    EXPECT_TRUE(sparks->inLayers);

    EXPECT_EQ(fire->GetEmitter()->GetState(), MAGIC_STATE_STOP);
    EXPECT_EQ(fire->GetEmitter()->GetLoopMode(), 1);
    EXPECT_FLOAT_EQ(fire->GetEmitter()->GetScale(), 0.5f);
    EXPECT_FLOAT_EQ(fire->x, 300.0f);

    // playAlways sets the emitter running and looping, even though a_smoke has no looped
    // attribute.
    EXPECT_EQ(smoke->GetEmitter()->GetState(), MAGIC_STATE_UPDATE);
    EXPECT_EQ(smoke->GetEmitter()->GetLoopMode(), 1);
}

// A movie stands in its rectangle on the scene's own video file; it plays at once, looping, only
// when it plays always, and otherwise waits with the file name kept.
TEST_F(GameObjectFactoryTest, MoviesPlayAtOnceOnlyWhenTheyPlayAlways)
{
    // The file name is built from the scene and movieName: "news" gives
    // "Res/Scenes/Test/video/news.ogv".
    Load(R"(<MovieObj id="a_tv" movieName="news" pos="300 200" size="160 120" layer="9" playAlways=""/>
            <MovieObj id="a_reel" movieName="reel" looped=""/>
            <MovieObj id="a_film" movieName="film"/>)");
    auto* tv = Find<Zuvo::MovieObj>("a_tv");
    auto* reel = Find<Zuvo::MovieObj>("a_reel");
    auto* film = Find<Zuvo::MovieObj>("a_film");
    ASSERT_TRUE(tv && reel && film);
    EXPECT_EQ(tv->GetMovieFileName(), u"Res/Scenes/Test/video/news.ogv");
    // Only a movie that is played is opened; until then GetMovie stays null.
    EXPECT_NE(tv->GetMovie(), nullptr) << "opened by the play";
    EXPECT_TRUE(tv->looped);
    EXPECT_FLOAT_EQ(tv->x, 300.0f);
    EXPECT_FLOAT_EQ(tv->height, 120.0f);
    EXPECT_EQ(tv->layer, 9);
    // Every movie reports to the scene as its listener, whether or not it plays.
    EXPECT_EQ(tv->listener, scene.get());

    // a_reel keeps its looped flag but is not opened, since it does not play always.
    EXPECT_EQ(reel->GetMovie(), nullptr);
    EXPECT_TRUE(reel->looped);
    EXPECT_EQ(film->GetMovieFileName(), u"Res/Scenes/Test/video/film.ogv");
    EXPECT_EQ(film->GetMovie(), nullptr);
    EXPECT_FALSE(film->looped);
    EXPECT_EQ(film->listener, scene.get());
}

// The scene's "VAO/" folder is its vertex-animation group while it is loaded. An object stands on
// its animation's own centre unless the element moves it, always has the animation's size, and its
// play type says whether it plays and on which frame it rests.
TEST_F(GameObjectFactoryTest, VertexAnimationsStandOnTheirAnimationAndRestAsTheirPlayTypeSays)
{
    // The manager is declared before Load, so the scene's "VAO/" group is registered in it. It
    // outlives the unload at the end of this test.
    Zuvo::VertexAnimationManager manager;
    std::string source = vaotest::MarkerSource(4, 10, [](int) { return -1500; });
    const std::string ownPlace = "xCenter=\"0\" yCenter=\"0\" sizeX=\"10\" sizeY=\"10\"";
    // The ASSERT guards the replace below. If find returned npos, the replace would throw
    // std::out_of_range.
    ASSERT_NE(source.find(ownPlace), std::string::npos);
    // This rewrites the animation's own centre to 500, 400 and its size to 60 x 30. These values
    // differ from every element's pos and size, so the test can tell which source each field came
    // from.
    source.replace(source.find(ownPlace), ownPlace.size(), "xCenter=\"500\" yCenter=\"400\" sizeX=\"60\" sizeY=\"30\"");
    vaotest::CompileSource(program, "Res/Scenes/Test/VAO", "flag", source);
    vaotest::WritePicture(program, "Res/Scenes/Test/VAO/textures/mark.png", 4, 4, KImage::pixel(200, 0, 0, 255));

    // a_last names "FLAG" in capitals while the compiled animation is "flag", so the lookup must
    // ignore case.
    Load(R"(<VertexAnimObj id="a_always" animName="flag" pos="300 200" size="5 5" layer="7" playType="always"/>
            <VertexAnimObj id="a_last" animName="FLAG" pos="300 200" changeDefaultPos="" playType="lastframe"
                           looped="" additiveMode=""/>
            <VertexAnimObj id="a_first" animName="flag" playType="firstframe"/>
            <VertexAnimObj id="a_waiting" animName="flag" fps="5"/>
            <VertexAnimObj id="a_fast" animName="flag" fps="40" playType="always"/>
            <VertexAnimObjLm id="a_glow" animName="flag" baseAlpha="120" flickedAlpha="30" time="1" tickTime="2"/>)");
    // The group "SCENEVAO" is present only while the scene is loaded.
    EXPECT_EQ(manager.GetGroups().count(u"SCENEVAO"), 1u);
    auto* always = Find<Zuvo::VertexAnimObj>("a_always");
    auto* last = Find<Zuvo::VertexAnimObj>("a_last");
    auto* first = Find<Zuvo::VertexAnimObj>("a_first");
    auto* waiting = Find<Zuvo::VertexAnimObj>("a_waiting");
    auto* glow = Find<Zuvo::VertexAnimObjLightMap>("a_glow");
    ASSERT_TRUE(always && last && first && waiting && glow);
    EXPECT_EQ(typeid(*always), typeid(Zuvo::VertexAnimObj));

    // Worked example: a_always has pos="300 200" and size="5 5", yet it stands at 500, 400 and
    // measures 60 x 30, which are the animation's values.
    EXPECT_FLOAT_EQ(always->x, 500.0f) << "the animation's centre, whatever pos says";
    EXPECT_FLOAT_EQ(always->y, 400.0f);
    EXPECT_FLOAT_EQ(always->width, 60.0f) << "the animation's size, whatever size says";
    EXPECT_FLOAT_EQ(always->height, 30.0f);
    EXPECT_EQ(always->layer, 7);
    EXPECT_TRUE(always->playing);
    EXPECT_TRUE(always->looped) << "playing always loops without looped";
    EXPECT_NE(always->animation, nullptr);
    EXPECT_EQ(always->listener, scene.get());
    EXPECT_FALSE(always->additive);

    // changeDefaultPos lets a_last take its own x of 300, while its width still comes from the
    // animation.
    EXPECT_FLOAT_EQ(last->x, 300.0f);
    EXPECT_FLOAT_EQ(last->width, 60.0f);
    EXPECT_FALSE(last->playing);
    // "lastframe" rests without playing on frame 3, the last of the four. "firstframe" rests on
    // frame 0.
    EXPECT_FLOAT_EQ(last->frame, 3.0f);
    EXPECT_TRUE(last->looped);
    EXPECT_TRUE(last->additive);
    EXPECT_NE(last->texture, nullptr) << "found without regard to case and played once";

    EXPECT_FALSE(first->playing);
    EXPECT_FLOAT_EQ(first->frame, 0.0f);
    EXPECT_FALSE(first->looped);

    // With no playType the object neither plays nor rests on a chosen frame. It still holds its
    // animation and its fps of 5.
    EXPECT_FALSE(waiting->playing);
    EXPECT_NE(waiting->animation, nullptr);
    EXPECT_FLOAT_EQ(waiting->fps, 5.0f);
    auto* fast = Find<Zuvo::VertexAnimObj>("a_fast");
    ASSERT_NE(fast, nullptr);
    EXPECT_TRUE(fast->playing);
    // a_fast plays at once, and its stored fps stays 40 even though playing uses the animation's
    // own rate.
    EXPECT_FLOAT_EQ(fast->fps, 40.0f) << "the element's rate outlasts the play, which takes the animation's own";

    // On a VertexAnimObjLm, baseAlpha becomes alphaA and the starting alpha, and flickedAlpha
    // becomes alphaB.
    EXPECT_TRUE(glow->customMode);
    EXPECT_EQ(glow->alphaA, 120);
    EXPECT_EQ(glow->alphaB, 30);
    EXPECT_EQ(glow->color.alpha, 120);
    EXPECT_FALSE(glow->additive) << "additive only with additiveMode";
    EXPECT_FLOAT_EQ(glow->x, 500.0f);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();

    // Leaving the scene forgets its animations.
    scene->UnloadSceneResources();
    EXPECT_EQ(manager.GetGroups().count(u"SCENEVAO"), 0u);
    EXPECT_TRUE(manager.GetEntries().empty());
}

// An image sequence takes its frames from the scene's image animation of that name, at 15 frames a
// second unless the element gives a rate; a name without a file leaves it empty and quiet.
TEST_F(GameObjectFactoryTest, ImageSequencesTakeTheirFramesFromTheScenesImageAnimations)
{
    // Each F entry is one record, with its own image, position and size, so each record can be
    // identified by its values.
    program.write("Res/Scenes/Test/Animations/door.xml",
                  R"(<SceneContent><F image="IMAGE_SHEET" pos="10 20" size="30 40"/>
                                   <F image="IMAGE_ARROW" pos="11 21" size="31 41"/>
                                   <F image="IMAGE_MASKED_ARROW" pos="12 22" size="32 42"/></SceneContent>)");
    // The animation attribute takes a range ("0-2"), a list ("0,2") or a reversed range ("2-0") of
    // record indices.
    Load(R"(<ImageAnim id="a_open" imageParamXml="door" animation="0-2" playType="always" layer="3" looped=""
                       additiveMode=""/>
            <ImageAnim id="a_shut" imageParamXml="door" animation="0,2" playType="lastframe" fps="5"/>
            <ImageAnim id="a_ajar" imageParamXml="door" animation="2-0" playType="firstframe"/>
            <ImageAnim id="a_idle" imageParamXml="door" animation="0-2"/>
            <ImageAnim id="a_none" imageParamXml="nothing" animation="0-2" playType="always"/>)");
    auto* open = Find<Zuvo::ImagePlayer>("a_open");
    auto* shut = Find<Zuvo::ImagePlayer>("a_shut");
    auto* ajar = Find<Zuvo::ImagePlayer>("a_ajar");
    auto* idle = Find<Zuvo::ImagePlayer>("a_idle");
    auto* none = Find<Zuvo::ImagePlayer>("a_none");
    ASSERT_TRUE(open && shut && ajar && idle && none);

    // "0-2" yields three records. Record 1 takes the second F's image and rectangle, and the
    // element's layer 3.
    ASSERT_EQ(open->GetRecordCount(), 3);
    const Zuvo::ImagePlayerData::Record& second = open->data.records[1];
    EXPECT_EQ(second.imageId, u"IMAGE_ARROW");
    EXPECT_FLOAT_EQ(second.x, 11.0f);
    EXPECT_FLOAT_EQ(second.height, 41.0f);
    EXPECT_EQ(second.layer, 3);
    EXPECT_EQ(second.depthKey, 10000);
    EXPECT_EQ(open->GetFrameCount(), 3);
    // 15 frames per second applies when the element gives no fps; a_shut's fps="5" overrides it.
    EXPECT_FLOAT_EQ(open->GetFps(), 15.0f);
    EXPECT_TRUE(open->IsPlaying());
    EXPECT_TRUE(open->looped);
    EXPECT_TRUE(open->additive);
    EXPECT_EQ(open->layer, 3);
    EXPECT_EQ(open->listener, scene.get());

    EXPECT_FLOAT_EQ(shut->GetFps(), 5.0f);
    EXPECT_FALSE(shut->IsPlaying());
    // "0,2" ends on record 2, and the reversed "2-0" also begins on record 2. So both rest on
    // index 2, by lastframe and firstframe respectively.
    EXPECT_EQ(shut->GetCurrentRecordIndex(), 2) << "resting on the last entry";
    EXPECT_FALSE(ajar->IsPlaying());
    EXPECT_EQ(ajar->GetCurrentRecordIndex(), 2) << "resting on the first entry of 2-0";
    EXPECT_FALSE(idle->IsPlaying());
    // With no playType the player is not started and is suppressed, so it shows nothing.
    EXPECT_TRUE(idle->suppressed) << "not started: shows nothing";

    // "nothing" has no file under Animations. The player stays empty and, by the final check,
    // reports no message.
    EXPECT_EQ(none->GetRecordCount(), 0);
    EXPECT_EQ(none->GetFrameCount(), 0);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

// Every game scene spreads its dust from the start: "StandartDust" on drawing layer 5, looping,
// already running.
TEST_F(GameObjectFactoryTest, EveryGameSceneHasItsDust)
{
    // Even an empty description is expected to give the scene its dust effect.
    Load("");
    std::vector<Zuvo::MagicParticleEffect*> effects;
    // The loop keeps only the particle effects on drawing layer 5. Exactly one is expected,
    // already running and looping.
    for (Zuvo::BaseGameObj* object : scene->GetLayer(5))
        if (auto* effect = dynamic_cast<Zuvo::MagicParticleEffect*>(object))
            effects.push_back(effect);
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_NE(effects[0]->GetEmitter(), nullptr);
    EXPECT_EQ(effects[0]->GetEmitter()->GetState(), MAGIC_STATE_UPDATE);
    EXPECT_EQ(effects[0]->GetEmitter()->GetLoopMode(), 1);
}

// Catchers take their place, mouse blocking, polygon and turn; the flags choose the cursor, a later
// one overriding an earlier one; a press on a click zone reaches the scene's listener.
TEST_F(GameObjectFactoryTest, ClickCatchersChooseTheirCursorByFlagAndReportToTheScene)
{
    struct Case {
        const char* flags;
        int cursorKind;
        int walkDirection;
    };
    // Worked cases: take plus talk gives the talk cursor, because the later flag wins. zoom, goto
    // and teleportDirection="7" give the walk cursor facing 7, named "ANIM_CURSOR_WALK_7".
    // take="0" still gives take, because presence counts and not the value. The direction defaults
    // to 2.
    const Case cases[] = {
        {"", Zuvo::MotionCatcher::kCursorWork, 2},
        {"zoom=\"\"", Zuvo::MotionCatcher::kCursorZoom, 2},
        {"take=\"\" talk=\"\"", Zuvo::MotionCatcher::kCursorTalk, 2},
        {"zoom=\"\" goto=\"\" teleportDirection=\"7\"", Zuvo::MotionCatcher::kCursorWalk, 7},
        {"take=\"0\"", Zuvo::MotionCatcher::kCursorTake, 2},
    };
    std::string elements;
    // Catchers are named CATCHER_0 to CATCHER_4 after their index in the cases, so the checks
    // below can find each one.
    for (size_t i = 0; i < std::size(cases); ++i)
        elements += "<CatcherClick id=\"CATCHER_" + std::to_string(i) + "\" " + cases[i].flags + "/>\n";
    // The door combines place, mouse blocking, polygon, turn, glint point and a transit to another
    // scene in one element.
    elements += R"(<CatcherClick id="CATCHER_door" pos="640 384" size="200 100" layer="9" forcedBlockMouse=""
                                 poly="0,0,10,0,10,10" rotateAngle="30" glintPoint="0.5 -0.5"
                                 sceneId="CH2-Cellar" transitToSceneActivator=""/>)";
    // CatcherScene is installed before Load, and Load's null check keeps it, so clicks reach the
    // journal.
    scene = std::make_unique<CatcherScene>(app.get(), journal);
    Load(elements);
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* catcher = Find<Zuvo::MotionCatcher>("CATCHER_" + std::to_string(i));
        ASSERT_NE(catcher, nullptr);
        EXPECT_EQ(catcher->GetCursorKind(), cases[i].cursorKind) << cases[i].flags;
        EXPECT_EQ(catcher->GetWalkDirection(), cases[i].walkDirection) << cases[i].flags;
        // Every CatcherClick is a click zone, and none has hover priority without
        // forcedBlockMouse.
        EXPECT_EQ(catcher->GetType(), Zuvo::MotionCatcher::kClickZone);
        EXPECT_FALSE(catcher->hoverPriority);
    }
    EXPECT_EQ(Find<Zuvo::MotionCatcher>("CATCHER_3")->GetCursorName(), "ANIM_CURSOR_WALK_7");

    auto* door = Find<Zuvo::MotionCatcher>("CATCHER_door");
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->x, 640.0f);
    EXPECT_FLOAT_EQ(door->height, 100.0f);
    EXPECT_EQ(door->layer, 9);
    EXPECT_TRUE(door->hoverPriority);
    // poly holds six numbers, which make three points.
    EXPECT_EQ(door->customPolygon.size(), 3u);
    EXPECT_FLOAT_EQ(door->rotation, 30.0f);
    EXPECT_FLOAT_EQ(door->GetGlintPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(door->GetGlintPoint().y, -0.5f);
    // The listener is compared as the MotionCatcherEventListener interface pointer, because that
    // is the type GetListener returns.
    EXPECT_EQ(door->GetListener(), static_cast<Zuvo::MotionCatcherEventListener*>(scene.get()));
    // A way that the scene's own code takes (a door it opens) holds its edge of the hint graph as a
    // teleport does.
    EXPECT_EQ(door->GetTransitFrom(), u"Test") << "the scene being loaded";
    EXPECT_EQ(door->GetTransitTo(), u"CH2-Cellar");
    EXPECT_TRUE(Find<Zuvo::MotionCatcher>("CATCHER_0")->GetTransitFrom().empty());

    // Clearing the turn and polygon leaves the plain rectangle as the hit area. The flush and draw
    // run before any mouse event.
    journal.clear();
    door->SetRotation(0.0f);
    door->customPolygon.clear();
    scene->FlushQueues();
    Draw(*scene);
    // Scene (640, 384) is the middle of the 1024 x 768 screen.
    scene->MouseDown(512, 384, 0, 1);
    scene->MouseUp(512, 384, 0, 1);
    // rfind with position 0 matches only at the start, so this keeps just the lines that begin
    // with "Action(".
    std::erase_if(journal, [](const std::string& line) { return line.rfind("Action(", 0) != 0; });
    EXPECT_EQ(journal, scenetest::Journal{"Action(CATCHER_door,true)"});
    // The journal is not cleared here, so the one remaining line is the earlier click's. A size of
    // 1 means the press on the disabled catcher added nothing.
    door->Disable(true);
    scene->MouseDown(512, 384, 0, 1);
    std::erase_if(journal, [](const std::string& line) { return line.rfind("Action(", 0) != 0; });
    EXPECT_EQ(journal.size(), 1u) << "a switched-off catcher reports nothing";
}

// Every teleport of a description is named "CATHER_NONE" and told apart by its target; "zoom" and
// "hidden" make it sparkle, "hidden" with a particle effect; a transit activator records the two
// ends of its way.
TEST_F(GameObjectFactoryTest, TeleportsAndCloseUpOpenersKeepWhereTheyLead)
{
    Load(R"(<CatcherTeleport id="a_street" sceneId="CH1-Street" teleportDirection="8" pos="100 200" size="50 60"
                             isIndoorScene="" transitToSceneActivator=""/>
            <CatcherTeleport id="a_tower" sceneId="CH1-Tower" zoom=""/>
            <CatcherTeleport id="a_cellar" sceneId="CH1-Cellar" hidden=""/>
            <CatcherTeleport id="a_nowhere"/>
            <CatcherCloseUp id="a_desk" closeUpId="desk" frameType="circleBig" noframe="" pos="300 300" size="80 80"/>
            <CatcherCloseUp id="a_shelf"/>)");
    auto* street = Find<Zuvo::MotionCatcherTeleport>("a_street");
    auto* tower = Find<Zuvo::MotionCatcherTeleport>("a_tower");
    auto* cellar = Find<Zuvo::MotionCatcherTeleport>("a_cellar");
    auto* nowhere = Find<Zuvo::MotionCatcherTeleport>("a_nowhere");
    ASSERT_TRUE(street && tower && cellar && nowhere);
    // Every teleport carries the same catcher id and is told apart only by its target scene.
    EXPECT_EQ(street->GetCatcherId(), "CATHER_NONE");
    EXPECT_EQ(street->GetTargetScene(), u"CH1-Street");
    // teleportDirection="8" gives the walk cursor facing 8.
    EXPECT_EQ(street->GetCursorName(), "ANIM_CURSOR_WALK_8");
    EXPECT_FALSE(street->HasSparkle());
    EXPECT_TRUE(street->IsIndoor());
    EXPECT_EQ(street->GetTransitFrom(), u"Test") << "the scene being loaded";
    EXPECT_EQ(street->GetTransitTo(), u"CH1-Street");
    EXPECT_FLOAT_EQ(street->width, 50.0f);
    // A teleport has no listener and acts by itself, unlike the click zones above.
    EXPECT_EQ(street->GetListener(), nullptr) << "a teleport acts by itself";

    // zoom and hidden both give the zoom cursor and a sparkle, and only hidden adds a particle
    // sparkle. a_tower has no transit activator, so it records no way.
    EXPECT_EQ(tower->GetCursorName(), "ANIM_CURSOR_ZOOM");
    EXPECT_TRUE(tower->HasSparkle());
    EXPECT_FALSE(tower->HasParticleSparkle());
    EXPECT_TRUE(tower->GetTransitFrom().empty());
    EXPECT_EQ(cellar->GetCursorName(), "ANIM_CURSOR_ZOOM");
    EXPECT_TRUE(cellar->HasSparkle());
    EXPECT_TRUE(cellar->HasParticleSparkle());
    EXPECT_FALSE(cellar->IsIndoor());
    // Without sceneId the target is "UNKNOWN_SCENE_ID", and the walk direction defaults to 2.
    EXPECT_EQ(nowhere->GetTargetScene(), u"UNKNOWN_SCENE_ID");
    EXPECT_EQ(nowhere->GetWalkDirection(), 2);

    auto* desk = Find<Zuvo::MotionCatcherCloseUpper>("a_desk");
    auto* shelf = Find<Zuvo::MotionCatcherCloseUpper>("a_shelf");
    ASSERT_TRUE(desk && shelf);
    // A close-up opener always shows the zoom cursor and sparkles. It keeps its closeUpId, its
    // frameType and the noframe flag.
    EXPECT_EQ(desk->GetCloseUpId(), u"desk");
    EXPECT_EQ(desk->GetFrameType(), "circleBig");
    EXPECT_TRUE(desk->HasNoFrame());
    EXPECT_EQ(desk->GetCursorName(), "ANIM_CURSOR_ZOOM");
    EXPECT_TRUE(desk->HasSparkle());
    EXPECT_FLOAT_EQ(desk->x, 300.0f);
    // With no attributes, a close-up opener defaults to "UNKNOWN_CLOSEUP_ID" and a "square" frame
    // that is shown.
    EXPECT_EQ(shelf->GetCloseUpId(), u"UNKNOWN_CLOSEUP_ID");
    EXPECT_EQ(shelf->GetFrameType(), "square");
    EXPECT_FALSE(shelf->HasNoFrame());
}

TEST_F(GameObjectFactoryTest, APickUpObjectIsAPictureWithItsBlending)
{
    // Pickups take the picture attributes: image, place, layer, blending and turn.
    Load(R"(<PickUpObj id="inv_key_o" image="IMAGE_SHEET" pos="40 50" size="60 70" layer="3" additiveMode=""
                       rotateAngle="10"/>
            <PickUpObj id="inv_coin_o" image="IMAGE_SHEET" forcedBlockMouse=""/>)");
    auto* key = Find<Zuvo::PickUpObject>("inv_key_o");
    auto* coin = Find<Zuvo::PickUpObject>("inv_coin_o");
    ASSERT_TRUE(key && coin);
    EXPECT_EQ(key->imageId, u"IMAGE_SHEET");
    EXPECT_FLOAT_EQ(key->y, 50.0f);
    EXPECT_EQ(key->layer, 3);
    EXPECT_TRUE(key->additive);
    EXPECT_FLOAT_EQ(key->rotation, 10.0f);
    // Only inv_coin_o has forcedBlockMouse, so only it has hover priority.
    EXPECT_FALSE(key->hoverPriority);
    EXPECT_TRUE(coin->hoverPriority);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

// A game scene whose program has its vertex-animation manager.
class MediaFactoryTest : public GameObjectFactoryTest {
protected:
    // As a member, the manager exists for the whole test body, so the Load in that body registers
    // the scene's vertex animations in it.
    Zuvo::VertexAnimationManager animations;
};

// Elements that name data the scene lacks still build their objects: each lack is reported by the
// class that looks for it, and the scene runs and draws on.
TEST_F(MediaFactoryTest, ElementsNamingMissingDataAreReportedAndTheSceneRunsOn)
{
    // The log is captured because the movie's failure appears there and not among the reported
    // messages.
    testsupport::LogCapture log;
    // Every element names something absent: an animation, an unnamed animation, a movie, an image
    // sequence, an animation resource and an image.
    Load(R"(<VertexAnimObj id="a_ghost_VAO" animName="ghost" playType="lastframe" pos="10 10"/>
            <VertexAnimObjLm id="a_shade_VAO" playType="always"/>
            <MovieObj id="a_gone_MOVIE" movieName="gone" playAlways=""/>
            <ImageAnim id="a_gone_a" imageParamXml="gone" animation="0,1" playType="lastframe"/>
            <Animation id="a_gone_a2" image="ANIM_GONE" playAlways=""/>
            <Picture id="a_gone_f" image="IMAGE_GONE"/>)");
    // Every element must still yield an object, despite its missing data.
    for (const char* id : {"a_ghost_VAO", "a_shade_VAO", "a_gone_MOVIE", "a_gone_a", "a_gone_a2", "a_gone_f"})
        EXPECT_NE(scene->FindObject(id), nullptr) << id;
    const std::vector<std::string> boxes = Boxes();
    // mentions counts the messages that contain the text at least once, not the total number of
    // occurrences.
    const auto mentions = [&boxes](const std::string& text) {
        return std::count_if(boxes.begin(), boxes.end(),
                             [&text](const std::string& box) { return box.find(text) != std::string::npos; });
    };
    // Exactly two "wrong animationName" messages are expected: one for a_ghost_VAO's "ghost",
    // reported as "GHOST", and one for a_shade_VAO, which gives no name and is reported as
    // "UNKNOWN_ANIM".
    EXPECT_EQ(mentions("wrong animationName"), 2) << "the two vertex animations";
    EXPECT_GE(mentions("GHOST"), 1);
    EXPECT_GE(mentions("UNKNOWN_ANIM"), 1) << "a vertex animation without a name";
    EXPECT_GE(mentions("ANIM_GONE"), 1);
    // The missing picture is reported exactly once.
    EXPECT_EQ(mentions("IMAGE_GONE"), 1);
    // Twenty rounds of Update and UpdateF(1.0f), then a draw, show that the broken objects survive
    // running and drawing without further messages.
    for (int i = 0; i < 20; ++i) {
        scene->Update();
        scene->UpdateF(1.0f);
    }
    Draw(*scene);
    // The objects stay empty: the vertex animation has no animation and the image player has no
    // records.
    EXPECT_EQ(scene->FindVertexAnimObj("a_ghost_VAO")->animation, nullptr);
    EXPECT_EQ(scene->FindImagePlayer("a_gone_a")->GetRecordCount(), 0);
    EXPECT_EQ(Boxes().size(), boxes.size()) << "running and drawing report nothing more";
    // The movie layer reports in the log only.
    EXPECT_NE(log.text().find("gone.ogv"), std::string::npos) << log.text();
}

} // namespace
