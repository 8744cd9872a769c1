// The game-scene base: the resource groups of a scene and its close-ups, loaded and unloaded with it;
// the image-animation cache; the heads-up layout with the replay slot; the fade in and the leave
// that blocks input; what a load records in the profile.

#include "app/ProfileVariables.h"
#include "app/SCENE_DEFAULT.h"
#include "hud/GameMenuBtn.h"
#include "hud/HoMsg.h"
#include "hud/JournalBtn.h"
#include "hud/SmellCatcher.h"
#include "objects/AnimSprite.h"
#include "resources/Profile.h"
#include "resources/ResourceManager.h"
#include "scene/HoGameScene.h"
#include "scene/ImageAnimationCache.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/scene/SceneFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using Zuvo::HoGameScene;
using Zuvo::ImageAnimationCache;

namespace {

class HoGameSceneTest : public scenetest::SceneFolderFixture {
protected:
    HoGameSceneTest()
    {
        LoadGameScenePictures();
        ImageAnimationCache::Instance().Clear();
    }
    ~HoGameSceneTest() override
    {
        scene.reset();
        ImageAnimationCache::Instance().Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    }

    Zuvo::ResourceManager& resources() { return *app->GetResourceManager(); }

    // A game scene with the key, loaded.
    template <class Scene = HoGameScene>
    Scene& LoadScene(const std::string& key)
    {
        auto* made = new Scene(app.get(), "SCENE_NONE");
        scene.reset(made);
        made->SetSceneName(key);
        made->Load(key);
        made->FlushQueues();
        return *made;
    }

    // Frame steps of one hundredth of a second each.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            scene->UpdateF(1.0f);
    }

    std::unique_ptr<HoGameScene> scene;
};

TEST_F(HoGameSceneTest, TheSceneAndEachCloseUpFolderAreGroupsThatLoadAndUnloadWithTheScene)
{
    WriteScene("CH1-Hall", "");
    WriteGroup("CH1-Hall", "<Image id=\"IMAGE_HALL\" path=\"hall.png\"/>\n");
    CopySheet("Res/Scenes/CH1-Hall/hall.png");
    for (const char* closeUp : {"drawer", "chest"}) {
        const std::string folder = std::string("CH1-Hall/closeups/") + closeUp;
        WriteGroup(folder, std::string("<Image id=\"IMAGE_") + closeUp + "\" path=\"p.png\"/>\n");
        CopySheet("Res/Scenes/" + folder + "/p.png");
    }
    // Version-control folders and plain files are no close-ups.
    program.write("Res/Scenes/CH1-Hall/closeups/.svn/entries", "");
    program.write("Res/Scenes/CH1-Hall/closeups/.Svn/entries", "");
    program.write("Res/Scenes/CH1-Hall/closeups/notes.txt", "");

    HoGameScene& hall = LoadScene("CH1-Hall");
    const std::vector<std::u16string> groups = {u"CH1-Hall", u"CH1-Hall/closeups/chest", u"CH1-Hall/closeups/drawer"};
    EXPECT_EQ(hall.GetResourceGroups(), groups);
    for (const std::u16string& group : groups)
        EXPECT_TRUE(resources().IsGroupLoaded(u"Res/Scenes/" + group)) << Zuvo::NarrowString(group);
    EXPECT_NE(resources().GetLoadedImage(u"IMAGE_HALL").Get(), nullptr);
    EXPECT_NE(resources().GetLoadedImage(u"IMAGE_chest").Get(), nullptr);

    hall.UnloadSceneResources();
    for (const std::u16string& group : groups)
        EXPECT_EQ(resources().GetGroup(u"Res/Scenes/" + group), nullptr) << Zuvo::NarrowString(group);
    EXPECT_EQ(resources().GetImage(u"IMAGE_HALL").Get(), nullptr);

    // The next visit defines the same ids again without complaint.
    LoadScene("CH1-Hall");
    EXPECT_NE(resources().GetLoadedImage(u"IMAGE_drawer").Get(), nullptr);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(HoGameSceneTest, ASceneWithoutCloseUpsHasOneGroup)
{
    WriteScene("CH1-Yard", "");
    WriteGroup("CH1-Yard", "");
    EXPECT_EQ(LoadScene("CH1-Yard").GetResourceGroups(), std::vector<std::u16string>{u"CH1-Yard"});
}

TEST_F(HoGameSceneTest, ImageAnimationsOfTheSceneAreCachedUntilItUnloads)
{
    WriteScene("CH1-Mill", "");
    WriteGroup("CH1-Mill", "");
    program.write("Res/Scenes/CH1-Mill/Animations/smoke.xml",
                  "<SceneContent><Frame image=\"IMAGE_SMOKE_1\" pos=\"10 20\" size=\"30 40\"/>"
                  "<!-- the second frame takes the defaults --><Frame/></SceneContent>");
    program.write("Res/Scenes/CH1-Mill/Animations/wheel.xml", "<SceneContent/>");
    program.write("Res/Scenes/CH1-Mill/Animations/smoke.xml~", "an editor's backup");
    program.write("Res/Scenes/CH1-Mill/Animations/readme.txt", "");
    program.write("Res/Scenes/CH1-Mill/Animations/.svn/entries.xml", "");
    // A name that cannot be opened.
    std::filesystem::create_symlink(program.path() / "missing", program.path() / "Res/Scenes/CH1-Mill/Animations/gone.xml");

    HoGameScene& mill = LoadScene("CH1-Mill");
    const ImageAnimationCache& cache = ImageAnimationCache::Instance();
    EXPECT_EQ(cache.GetFileNames(), (std::vector<std::string>{"gone", "smoke", "wheel"}));
    const ImageAnimationCache::Frames* smoke = cache.Find("smoke");
    ASSERT_NE(smoke, nullptr);
    ASSERT_EQ(smoke->size(), 2u);
    EXPECT_EQ((*smoke)[0].imageId, "IMAGE_SMOKE_1");
    EXPECT_FLOAT_EQ((*smoke)[0].x, 10.0f);
    EXPECT_FLOAT_EQ((*smoke)[0].height, 40.0f);
    EXPECT_EQ((*smoke)[1].imageId, "UNKNOWN_IMAGE");
    EXPECT_FLOAT_EQ((*smoke)[1].width, 0.0f);
    ASSERT_NE(cache.Find("wheel"), nullptr);
    EXPECT_TRUE(cache.Find("wheel")->empty());
    ASSERT_NE(cache.Find("gone"), nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: can't open \"Res/Scenes/CH1-Mill/Animations/gone.xml\" animation file"});
    EXPECT_EQ(cache.Find("smoke.xml"), nullptr);

    mill.UnloadSceneResources();
    EXPECT_EQ(cache.Find("smoke"), nullptr);

    // A scene without the folder leaves the cache as the last unload left it.
    WriteScene("CH1-Field", "");
    WriteGroup("CH1-Field", "");
    LoadScene("CH1-Field");
    EXPECT_EQ(cache.Find("smoke"), nullptr);
}

// The heads-up objects of every game scene, and where the buttons go in each save slot: a replay of
// a mini-game from the extras (slot 3) puts the journal and menu buttons out of sight, and the smell
// catcher, which hangs on the journal button, goes with it.
TEST_F(HoGameSceneTest, HeadsUpLayoutBySaveSlot)
{
    for (int slot = 0; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        Zuvo::Profile::GetInstance()->SetCurrentSlot(slot);
        scene = std::make_unique<HoGameScene>(app.get(), "");
        scene->FlushQueues();
        const bool replay = slot == HoGameScene::kReplaySlot;
        const float journalX = replay ? -5000.0f : 225.0f;
        EXPECT_FLOAT_EQ(scene->GetJournalButton()->x, journalX);
        EXPECT_FLOAT_EQ(scene->GetJournalButton()->y, replay ? 0.0f : 639.0f);
        EXPECT_FLOAT_EQ(scene->GetGameMenuButton()->GetPlate()->x, replay ? -5000.0f : 252.0f);
        EXPECT_FLOAT_EQ(scene->GetGameMenuButton()->x, replay ? -5009.0f : 243.0f);
        EXPECT_FLOAT_EQ(scene->GetSmellCatcher()->x, journalX + 983.0f - 225.0f);
        EXPECT_FLOAT_EQ(scene->GetHintBackdrop()->x, 1045.0f);
        for (Zuvo::BaseGameObj* hud : {static_cast<Zuvo::BaseGameObj*>(scene->GetJournalButton()),
                                       static_cast<Zuvo::BaseGameObj*>(scene->GetGameMenuButton()),
                                       static_cast<Zuvo::BaseGameObj*>(scene->GetSmellCatcher()),
                                       static_cast<Zuvo::BaseGameObj*>(scene->GetHintBackdrop()),
                                       static_cast<Zuvo::BaseGameObj*>(scene->GetFadeSprite()),
                                       static_cast<Zuvo::BaseGameObj*>(Zuvo::HoMsg::GetInstance())})
            EXPECT_EQ(hud->guiLayer, Zuvo::ZuvoScene::kHudLayer);
    }
    EXPECT_EQ(scene->GetSceneName(), "SCENE_DEFAULT");
    EXPECT_TRUE(scene->customCursorVisible);
    EXPECT_EQ(scene->GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

// The scene comes out of black over 0.35 s; leaving goes to black over 0.3 s and from then on no
// click reaches the scene's objects.
TEST_F(HoGameSceneTest, FadesInAndLeavesWithInputBlocked)
{
    WriteScene("CH1-Hall", R"(<P id="CH1_door_f" image="IMAGE_SHEET" pos="640 384" size="200 200"/>)");
    WriteGroup("CH1-Hall", "");
    HoGameScene& hall = LoadScene("CH1-Hall");
    Zuvo::AnimSprite* fade = hall.GetFadeSprite();
    EXPECT_EQ(fade->color.alpha, 255);
    Frames(17);
    EXPECT_GT(fade->color.alpha, 0);
    EXPECT_LT(fade->color.alpha, 255);
    Frames(19);
    EXPECT_EQ(fade->color.alpha, 0);

    scenetest::TestListener listener(journal);
    Zuvo::BaseGameObj* door = hall.FindObject("CH1_door_f");
    door->SetMouseListener(&listener);
    hall.FlushQueues();
    Draw(hall);
    journal.clear();
    // Scene (640, 384) is the middle of the 1024 x 768 screen.
    hall.MouseDown(512, 384, 0, 1);
    EXPECT_EQ(journal, scenetest::Journal{"CH1_door_f.Down(640,384,0,1)"});

    journal.clear();
    hall.BeginLeave();
    hall.FlushQueues();
    Draw(hall);
    hall.MouseDown(512, 384, 0, 1);
    hall.MouseUp(512, 384, 0, 1);
    EXPECT_TRUE(journal.empty()) << journal.front();
    Frames(32);
    EXPECT_EQ(fade->color.alpha, 255);
    EXPECT_TRUE(fade->visible);
}

TEST_F(HoGameSceneTest, ArrivingUsesUpTheMapsForcedRouteToThisScene)
{
    struct Case {
        const char* forced;
        const char* expectedAfter;
    };
    const Case cases[] = {{"CH1-Hall", ""}, {"CH1-Port", "CH1-Port"}, {"", ""}};
    WriteScene("CH1-Hall", "");
    WriteGroup("CH1-Hall", "");
    for (const Case& c : cases) {
        Zuvo::SetGlobalString(u"Map__SetForcedNextTeleport", Zuvo::WidenString(c.forced));
        LoadScene("CH1-Hall");
        EXPECT_EQ(Zuvo::GetGlobalString(u"Map__SetForcedNextTeleport", u"?"), Zuvo::WidenString(c.expectedAfter))
            << c.forced;
    }
}

// A location records itself as the current one and as visited on the map at every load; other game
// scenes record nothing.
TEST_F(HoGameSceneTest, ALocationRecordsItselfForTheMap)
{
    WriteScene("CH1-Hall", "");
    WriteGroup("CH1-Hall", "");
    LoadScene("CH1-Hall");
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURRENT_KEY_SCENE_LOCATION_NAME", u"none"), u"none");
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1-Hall_MAP_STATE", 0), 0);

    LoadScene<Zuvo::SCENE_DEFAULT>("CH1-Hall");
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURRENT_KEY_SCENE_LOCATION_NAME", u"none"), u"CH1-Hall");
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1-Hall_MAP_STATE", 0), 1);
}

TEST_F(HoGameSceneTest, TheDefaultHintAnswerIsHandledAtTheOrigin)
{
    scene = std::make_unique<HoGameScene>(app.get(), "");
    bool fly = false;
    float point[2] = {5.0f, 6.0f};
    EXPECT_TRUE(scene->OnHintButton(fly, point));
    EXPECT_TRUE(fly);
    EXPECT_EQ(point[0], 0.0f);
    EXPECT_EQ(point[1], 0.0f);
}

// The back zone leads to the back scene from the bottom edge of the screen, above the scene's own
// objects; a scene without a back scene has none, and a second call replaces the zone.
TEST_F(HoGameSceneTest, TheBackZoneLeadsToTheBackScene)
{
    for (const char* none : {"", "SCENE_NONE"}) {
        scene = std::make_unique<HoGameScene>(app.get(), none);
        scene->CreateBackCatcher();
        EXPECT_EQ(scene->GetBackCatcher(), nullptr) << none;
    }
    scene = std::make_unique<HoGameScene>(app.get(), "CH1-Street");
    scene->CreateBackCatcher();
    Zuvo::MotionCatcherTeleport* back = scene->GetBackCatcher();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTargetScene(), u"CH1-Street");
    EXPECT_EQ(back->GetCatcherId(), "CATHER_NONE");
    EXPECT_EQ(back->GetCursorName(), "ANIM_CURSOR_BACK");
    EXPECT_EQ(back->guiLayer, Zuvo::ZuvoScene::kHudLayer);
    EXPECT_FLOAT_EQ(back->x, 600.0f);
    EXPECT_FLOAT_EQ(back->y, 758.673f);
    EXPECT_FLOAT_EQ(back->width, 470.0f);
    EXPECT_FLOAT_EQ(back->height, 250.0f);
    EXPECT_TRUE(back->hoverPriority);

    scene->CreateBackCatcher();
    EXPECT_TRUE(back->removed);
    EXPECT_NE(scene->GetBackCatcher(), back);
    scene->FlushQueues();
}

} // namespace
