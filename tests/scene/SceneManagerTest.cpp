// The scene registry over scene folders that the tests write: the folder scan, every row of the
// table with its kind, parent, class and back scene, the music chosen per scene, the countdown of
// a change, "CURENT_SCENE" and the profile saved at each change, and the fallbacks.

#include "app/WidgetManager.h"
#include "audio/MusicManager.h"
#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/device/TolvarenBox.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/AmbientSound.h"
#include "scene/SceneManager.h"
#include "scene/SceneManagerHintRegistry.h"
#include "tests/scene/LocationFixture.h"

#include <algorithm>
#include <set>

namespace {

using scenetest::Journal;
using Zuvo::HoGameScene;
using Zuvo::SceneManager;

// Notes which music streams a scene change fades out.
class RecordingMusic : public Zuvo::MusicManager {
public:
    void FadeOutStream(int id, float speed) override { fadedOut.emplace_back(id, speed); }
    std::vector<std::pair<int, float>> fadedOut;
};

// Notes which stream the application was asked to play.
class MusicApp : public scenetest::SceneApp {
public:
    explicit MusicApp(Journal& journal) : SceneApp(journal)
    {
        auto music = std::make_unique<RecordingMusic>();
        recordingMusic = music.get();
        musicManager_ = std::move(music);
    }
    void PlayMusic(int streamId, float fadeInSpeed, bool loop, bool useSoundVolume) override
    {
        EXPECT_FLOAT_EQ(fadeInSpeed, 0.3f);
        EXPECT_TRUE(loop);
        // A scene's own ambience (channel 0) follows the sound volume; the scene music does not.
        if (streamId == Zuvo::kAmbientChannel)
            return;
        played.push_back(streamId);
        EXPECT_FALSE(useSoundVolume);
    }
    std::vector<int> played;
    RecordingMusic* recordingMusic;
};

class SceneManagerTest : public scenetest::LocationFixture {
protected:
    SceneManagerTest()
    {
        app.reset();
        auto musicApp = std::make_unique<MusicApp>(journal);
        music = musicApp.get();
        app = std::move(musicApp);
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/game.xml"));
        Zuvo::Profile::GetInstance()->CreateUser(0, u"Tester");
    }
    ~SceneManagerTest() override
    {
        for (HoGameScene* scene : built)
            delete scene;
    }

    // An empty scene folder for each key.
    void WriteFolders(std::initializer_list<std::string> keys) const
    {
        for (const std::string& key : keys)
            WriteScene(key, "");
    }
    void WriteTableFolders() const
    {
        for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable())
            WriteScene(row.key, "");
    }
    HoGameScene* Create(SceneManager& manager, const std::string& key)
    {
        HoGameScene* scene = manager.CreateScene(key);
        built.push_back(scene);
        return scene;
    }
    // The scene the manager put up, taken back from the widget manager for the test to delete.
    void Collect(SceneManager& manager)
    {
        if (HoGameScene* scene = manager.GetCurrentScene()) {
            app->GetWidgetManager()->RemoveWidget(scene);
            built.push_back(scene);
        }
    }

    MusicApp* music;
    std::vector<HoGameScene*> built;
};

// Each row builds the base class of its kind with the row's back scene; the parent map and the kind
// map answer for every row, and the repeated rows change nothing.
TEST_F(SceneManagerTest, EveryRowOfTheTableIsRegisteredAndBuildsItsKindWithItsBackScene)
{
    WriteTableFolders();
    SceneManager manager;
    const auto table = Zuvo::SceneRegistrationTable();
    ASSERT_EQ(table.size(), 96u);
    std::set<std::string> distinct;
    for (const Zuvo::SceneTableRow& row : table) {
        SCOPED_TRACE(row.key);
        distinct.insert(row.key);
        EXPECT_TRUE(Zuvo::IsRegisteredSceneKey(row.key));
        EXPECT_EQ(manager.GetSceneKind(row.key), row.kind);
        EXPECT_EQ(manager.GetParentScene(row.key), Zuvo::WidenString(*row.parent ? row.parent : row.key));

        // Each row is built as if no scene before it had been played: the girls' house lights the
        // fire as it loads, which takes the island's way back (a test below).
        Zuvo::SetGlobalBool(u"isFireStart", false);
        HoGameScene* scene = Create(manager, row.key);
        EXPECT_EQ(scene->GetSceneName(), row.key);
        EXPECT_EQ(scene->GetBackScene(), row.backScene);
        const bool miniGame = dynamic_cast<Zuvo::MiniGameSceneBase*>(scene) != nullptr;
        const bool device = dynamic_cast<Zuvo::TolvarenBox*>(scene) != nullptr;
        const bool hiddenObject = dynamic_cast<Zuvo::HidenSceneBase*>(scene) != nullptr;
        const bool location = dynamic_cast<Zuvo::KeySceneBase*>(scene) && !miniGame && !device;
        if (std::string(row.key) == "CH3-Island-MG") {
            // A mini-game registered as a location.
            EXPECT_TRUE(miniGame);
            EXPECT_EQ(row.kind, Zuvo::kLocationKind);
        } else if (row.kind == Zuvo::kMiniGameKind) {
            EXPECT_TRUE(miniGame || (device && std::string(row.key) == "TOLVAREN-BOX"));
        } else {
            EXPECT_EQ(hiddenObject, row.kind == Zuvo::kHiddenObjectKind);
            EXPECT_EQ(location, row.kind == Zuvo::kLocationKind);
        }
        delete scene;
        built.pop_back();
    }
    EXPECT_EQ(distinct.size(), 94u);
    EXPECT_EQ(manager.GetSceneKeys(), std::vector<std::string>(distinct.begin(), distinct.end()));
    EXPECT_FALSE(Zuvo::IsRegisteredSceneKey("CH1-Square"));
    EXPECT_FALSE(Zuvo::IsRegisteredSceneKey("ch1-streetnew")) << "keys compare byte for byte";
}

TEST_F(SceneManagerTest, ParentsAndTheMixingDeviceParent)
{
    SceneManager manager;
    EXPECT_EQ(manager.GetParentScene("CH1-StreetNew"), u"CH1-StreetNew");
    EXPECT_EQ(manager.GetParentScene("CH1-Port-BoxMG"), u"CH1-Port");
    EXPECT_EQ(manager.GetParentScene("TOLVAREN-BOX"), u"TOLVAREN-BOX");
    manager.SetTolvarenBoxParent("CH2-Library");
    EXPECT_EQ(manager.GetParentScene("TOLVAREN-BOX"), u"CH2-Library");
    manager.SetTolvarenBoxParent("CH1-Port");
    EXPECT_EQ(manager.GetParentScene("TOLVAREN-BOX"), u"CH1-Port");
    EXPECT_EQ(manager.GetSceneKind("CH1-Port-BoxMG"), Zuvo::kMiniGameKind);
    EXPECT_EQ(manager.GetSceneKind("CH1-CargoHold-HO"), Zuvo::kHiddenObjectKind);
    EXPECT_EQ(manager.GetSceneKind("NOT-A-SCENE"), Zuvo::kLocationKind);
}

// Folders are found by name; ".svn" in any case and plain files are no scenes; a folder without a
// row is an empty location of kind 0; a row without a folder, and an unknown key, build
// "SCENE_DEFAULT".
TEST_F(SceneManagerTest, TheFolderScanDecidesWhichKeysHaveAScene)
{
    WriteFolders({"CH1-Port", "TEST-Extra", ".SvN", ".svn"});
    program.write("Res/Scenes/loose.txt", "not a scene");
    SceneManager manager;
    EXPECT_EQ(manager.GetSceneKeys(), (std::vector<std::string>{"CH1-Port", "TEST-Extra"}));
    std::vector<std::u16string> paths = Zuvo::GetSceneFolderPaths();
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::u16string>{u"Res/Scenes/CH1-Port", u"Res/Scenes/TEST-Extra"}));

    struct Case {
        const char* key;
        const char* builtAs;
        int kind;
    };
    for (const Case& c : {Case{"CH1-Port", "CH1-Port", 0}, Case{"TEST-Extra", "TEST-Extra", 0},
                          Case{"CH1-Ship", "SCENE_DEFAULT", 0}, Case{"CH1-Port-BoxMG", "SCENE_DEFAULT", 1},
                          Case{"NOWHERE", "SCENE_DEFAULT", 0}}) {
        SCOPED_TRACE(c.key);
        HoGameScene* scene = Create(manager, c.key);
        EXPECT_EQ(scene->GetSceneName(), c.builtAs);
        EXPECT_EQ(manager.GetSceneKind(c.key), c.kind);
        EXPECT_EQ(dynamic_cast<Zuvo::MiniGameSceneBase*>(scene), nullptr) << "the fallback is a location";
    }
}

TEST_F(SceneManagerTest, WithoutTheScenesFolderEveryKeyBuildsTheDefaultScene)
{
    SceneManager manager;
    EXPECT_TRUE(manager.GetSceneKeys().empty());
    EXPECT_EQ(Create(manager, "CH1-StreetNew")->GetSceneName(), "SCENE_DEFAULT");
    EXPECT_EQ(Create(manager, "CH1-StreetNew")->GetBackScene(), "SCENE_DEFAULT");
}

// The stream follows the class: mini-games (also one registered as a location) and the device 13,
// hidden-object scenes 14, locations their theme by name, 4 for a name without one. Streams 3 to 14
// fade out first.
TEST_F(SceneManagerTest, TheMusicStreamIsChosenByTheScenesClass)
{
    WriteFolders({"CH3-Island-MG", "SCENE_DEFAULT", "CH3-Cliff-RuinHO", "TOLVAREN-BOX", "CH1-StreetNew", "CH2-Basement",
                  "CH3-Caves", "CE-Embankment", "CH1-CargoHold", "CH3-LivingQuarter", "TEST-Extra"});
    SceneManager manager;
    const std::pair<const char*, int> cases[] = {
        {"CH3-Island-MG", 13}, {"TOLVAREN-BOX", 13},   {"CH3-Cliff-RuinHO", 14},  {"SCENE_DEFAULT", 4},
        {"TEST-Extra", 4},     {"NOWHERE", 4},         {"CH1-StreetNew", 5},      {"CH3-Caves", 6},
        {"CE-Embankment", 7},  {"CH1-CargoHold", 8},   {"CH3-LivingQuarter", 9},  {"CH2-Basement", 10},
    };
    for (const auto& [key, stream] : cases) {
        SCOPED_TRACE(key);
        music->played.clear();
        music->recordingMusic->fadedOut.clear();
        Create(manager, key);
        EXPECT_EQ(music->played, std::vector<int>{stream});
        std::vector<std::pair<int, float>> expectedFades;
        for (int faded = 3; faded <= 14; ++faded)
            expectedFades.emplace_back(faded, 0.3f);
        EXPECT_EQ(music->recordingMusic->fadedOut, expectedFades);
    }
}

// (int)(delay x 100) of the float delay: 0.35 is 34 steps, 0.5 is 50, 0 acts at the next step. The
// current scene is flagged to close; without one the scene is built and put up at once, without a
// save.
TEST_F(SceneManagerTest, TheCountdownTruncatesTheDelayAndActsAtItsLastStep)
{
    WriteFolders({"CH1-StreetNew", "CH1-Port"});
    struct Case {
        float delay;
        int steps;
    };
    for (const Case& c : {Case{0.35f, 34}, Case{0.5f, 50}, Case{0.0f, 1}, Case{0.004f, 1}}) {
        SCOPED_TRACE(c.delay);
        SceneManager fresh;
        fresh.ChangeScene("CH1-StreetNew", c.delay);
        for (int step = 1; step < c.steps; ++step)
            fresh.Update();
        EXPECT_EQ(fresh.GetCurrentScene(), nullptr);
        fresh.Update();
        ASSERT_NE(fresh.GetCurrentScene(), nullptr);
        EXPECT_EQ(fresh.GetCountdown(), -1);
        EXPECT_EQ(app->GetWidgetManager()->GetFocus(), fresh.GetCurrentScene());
        Collect(fresh);
    }
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u"(none)"), u"(none)");

    // With a current scene the change flags it to close, at the 34th step.
    SceneManager manager;
    manager.ChangeScene("CH1-StreetNew", 0.0f);
    manager.Update();
    HoGameScene* street = manager.GetCurrentScene();
    manager.ChangeScene("CH1-Port", 0.35f);
    for (int step = 1; step < 34; ++step)
        manager.Update();
    EXPECT_FALSE(street->IsClosing());
    manager.Update();
    EXPECT_TRUE(street->IsClosing());
    EXPECT_EQ(manager.GetNextSceneName(), "CH1-Port");
    Collect(manager);
}

// A second request replaces the first and restarts the countdown from its own delay.
TEST_F(SceneManagerTest, ASecondRequestWinsAndRestartsTheCountdown)
{
    WriteFolders({"CH1-StreetNew", "CH1-Port", "CH1-Ship"});
    SceneManager manager;
    manager.ChangeScene("CH1-StreetNew", 0.0f);
    manager.Update();
    HoGameScene* street = manager.GetCurrentScene();
    ASSERT_NE(street, nullptr);

    manager.ChangeScene("CH1-Port", 0.5f);
    for (int step = 0; step < 40; ++step)
        manager.Update();
    manager.ChangeScene("CH1-Ship", 0.2f);
    EXPECT_EQ(manager.GetCountdown(), 20);
    for (int step = 1; step < 20; ++step)
        manager.Update();
    EXPECT_FALSE(street->IsClosing()) << "the first request's 50 steps have passed, the second's 20 not";
    manager.Update();
    EXPECT_TRUE(street->IsClosing());
    EXPECT_EQ(manager.GetNextSceneName(), "CH1-Ship");
    Collect(manager);
}

// The change records the key as asked under "CURENT_SCENE" and writes the profile, so that a game
// killed right after it resumes there; an empty name builds "SCENE_DEFAULT" and records "".
TEST_F(SceneManagerTest, LoadCurrentSceneRecordsTheKeyAndSavesTheProfile)
{
    WriteFolders({"CH1-Port"});
    Zuvo::Profile* profile = Zuvo::Profile::GetInstance();
    struct Case {
        const char* asked;
        const char* built;
    };
    for (const Case& c : {Case{"CH1-Port", "CH1-Port"}, Case{"NOWHERE", "SCENE_DEFAULT"}, Case{"", "SCENE_DEFAULT"}}) {
        SCOPED_TRACE(c.asked);
        SceneManager manager;
        if (*c.asked)
            manager.ChangeScene(c.asked, 0.0f);
        manager.LoadCurrentScene();
        ASSERT_NE(manager.GetCurrentScene(), nullptr);
        EXPECT_EQ(manager.GetCurrentScene()->GetSceneName(), c.built);
        EXPECT_EQ(app->GetWidgetManager()->GetFocus(), manager.GetCurrentScene());
        Collect(manager);

        // What was only in memory is lost by the kill; the change itself was saved.
        Zuvo::SetGlobalString(u"CURENT_SCENE", u"UNSAVED");
        ASSERT_TRUE(profile->LoadUser(0, false));
        EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u"(none)"), Zuvo::WidenString(c.asked));
    }
}

TEST_F(SceneManagerTest, ASecondManagerSaysSoAndTheFirstStaysTheOneGoToSceneReaches)
{
    WriteFolders({"CH1-Port"});
    SceneManager first;
    {
        SceneManager second;
        EXPECT_EQ(Boxes(), std::vector<std::string>{"Err: second instance of SceneManager not work!!!"});
        EXPECT_EQ(SceneManager::GetInstance(), &first);
        EXPECT_EQ(SceneManager::GetLatestInstance(), &second);
        Zuvo::GoToScene("CH1-Port", 0.1f);
        EXPECT_EQ(first.GetNextSceneName(), "CH1-Port");
        EXPECT_EQ(second.GetNextSceneName(), "");
    }
    EXPECT_EQ(SceneManager::GetInstance(), &first);
}

// The hint system reads the registry of the manager built last: its keys widened, kinds and
// parents; whether a key names a scene at all comes from the registration table, also before any
// manager exists.
TEST_F(SceneManagerTest, TheHintSystemSeesTheLatestManagersRegistry)
{
    const Zuvo::SceneManagerHintRegistry registry;
    EXPECT_TRUE(registry.GetSceneKeys().empty());
    EXPECT_EQ(registry.GetSceneKind("CH1-Street-HurdyGyrdyMG"), Zuvo::HintSceneRegistry::kLocation);
    EXPECT_TRUE(registry.IsRegisteredScene("TOLVAREN-BOX"));
    EXPECT_FALSE(registry.IsRegisteredScene("CH1-NOWHERE"));
    EXPECT_FALSE(registry.IsRegisteredScene("ch1-streetnew")) << "compared byte for byte";

    WriteFolders({"CH1-StreetNew", "CH1-Street-HurdyGyrdyMG"});
    SceneManager manager;
    const std::vector<std::u16string>& keys = registry.GetSceneKeys();
    ASSERT_EQ(keys.size(), manager.GetSceneKeys().size());
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], Zuvo::WidenString(manager.GetSceneKeys()[i]));
    EXPECT_EQ(&registry.GetSceneKeys(), &keys) << "the same list while the manager lives";
    EXPECT_EQ(registry.GetSceneKind("CH1-Street-HurdyGyrdyMG"), Zuvo::HintSceneRegistry::kMiniGame);
    EXPECT_EQ(registry.GetParentScene("CH1-Street-HurdyGyrdyMG"), u"CH1-StreetNew");
    EXPECT_EQ(registry.GetParentScene("CH1-StreetNew"), u"CH1-StreetNew");
}

// While the global flag "isFireStart" is set the island's back zone leads nowhere.
TEST_F(SceneManagerTest, TheIslandsBackSceneFollowsTheFire)
{
    WriteFolders({"CH3-Island"});
    SceneManager manager;
    EXPECT_EQ(Create(manager, "CH3-Island")->GetBackScene(), "CH3-Lake");
    Zuvo::SetGlobalBool(u"isFireStart", true);
    HoGameScene* burning = Create(manager, "CH3-Island");
    EXPECT_EQ(burning->GetBackScene(), "SCENE_NONE");
    EXPECT_EQ(burning->GetBackCatcher(), nullptr);
}

} // namespace
