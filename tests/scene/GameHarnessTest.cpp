// The scene harness on the real game and the sample data: clicks made while a scene is left reach
// nothing, a walkthrough step that fails says where, in which scene, what it expected and what it
// found, and keeps a picture of that moment, the end of the game is awaited and leaves its files, the
// per-user folder kept at the end is what the game left on disk, shut down or killed, every scene
// entered is noted with how it came, and what a player cannot see cannot be clicked.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/ZuvoAppBase.h"
#include "gfx/KImage.h"
#include "hud/hints/HintArrow.h"
#include "hud/hints/HintParticleEffect.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/smell/SmellCongratulation.h"
#include "objects/Sprite.h"
#include "scene/KeySceneBase.h"
#include "scene/SceneManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HintCheck.h"
#include "tests/support/LinkedCopy.h"
#include "tests/support/ProbeLocation.h"
#include "tests/support/TempDir.h"
#include "tests/support/WalkthroughRunner.h"
#include "tests/support/WalkthroughScript.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testsupport::GameHarness;

namespace {

class GameHarnessTest : public ::testing::Test {
protected:
    GameHarnessTest() : GameHarnessTest(testsupport::TestProgramDir()) {}
    explicit GameHarnessTest(const std::string& programFolder) : harness{programFolder, 1} {}

    void SetUp() override
    {
        ASSERT_TRUE(harness.StartError().empty()) << harness.StartError();
        harness.RegisterScene("TEST-Gallery", &testsupport::ProbeLocation::Create);
        harness.RegisterScene("TEST-Workshop", &testsupport::ProbeLocation::Create);
    }

    // Clicks the object where it lies on the screen.
    void Click(const std::string& id)
    {
        const Zuvo::BaseGameObj* object = harness.FindObject(id);
        ASSERT_NE(object, nullptr) << id;
        int x = 0;
        int y = 0;
        std::string error;
        ASSERT_TRUE(harness.ScreenPointOf(object, x, y, error)) << error;
        ASSERT_TRUE(harness.ClickAt(x, y, testsupport::kLeftMouseButton, 1, error)) << error;
    }

    // Runs the script's steps over the harness: empty when they passed, else the report.
    std::string RunScript(const std::string& script, const std::string& name = "script.walk")
    {
        return testsupport::RunScriptSteps(harness, script, output.str(), name);
    }

    GameHarness harness;
    testsupport::TempDir output;
};

TEST_F(GameHarnessTest, ClicksWhileASceneIsLeftReachNothing)
{
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    Click("TEST_box_f");
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 1);

    // Half a second before the change: the scene fades out under a cover that takes every click.
    Zuvo::GoToScene("TEST-Workshop", 0.5f);
    harness.Frame(GameHarness::kFrameMs);
    Click("TEST_box_f");
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 1);
    EXPECT_EQ(harness.CurrentSceneKey(), "TEST-Gallery");

    harness.Advance(0.6);
    EXPECT_EQ(harness.CurrentSceneKey(), "TEST-Workshop");
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u""), u"TEST-Workshop");
}

TEST_F(GameHarnessTest, AFailedStepSaysWhereAndWhatAndKeepsAPicture)
{
    testsupport::TempDir output;
    std::vector<testsupport::WalkthroughStep> steps;
    std::string error;
    ASSERT_TRUE(testsupport::ParseWalkthrough("go TEST-Gallery\n"
                                              "click TEST_box_f\n"
                                              "expect scene-value CLICKS_TEST_box_f 2\n"
                                              "expect visible TEST_box_f\n",
                                              steps, error))
        << error;
    testsupport::WalkthroughRunner runner(harness, "check.walk", output.str());
    std::string report;
    EXPECT_FALSE(runner.Run(steps, report));

    const std::string picture = output.str() + "/failure-line3.png";
    EXPECT_EQ(report, "check.walk:3: expect scene-value CLICKS_TEST_box_f 2\n"
                      "  scene:      TEST-Gallery\n"
                      "  expected:   TEST-Gallery_CLICKS_TEST_box_f = \"2\"\n"
                      "  found:      TEST-Gallery_CLICKS_TEST_box_f = \"1\"\n"
                      "  screenshot: " + picture + "\n");
    // The picture is the game's screen as it was: the gallery, in more than one colour.
    const std::string bytes = testsupport::ReadFile(picture);
    KImage image;
    ASSERT_TRUE(KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image));
    EXPECT_EQ(image.width, 1360);
    EXPECT_EQ(image.height, 768);
    std::set<uint32_t> colours;
    for (int i = 0; i < image.width * image.height; i += 97)
        colours.insert(image.pixels[i]);
    EXPECT_GT(colours.size(), 3u);
}

// Ending is the game's own doing: a game that goes on fails the step; one asked to end shuts down,
// writes its settings, and from then on only its files can be checked.
TEST_F(GameHarnessTest, TheEndOfTheGameIsAwaitedAndOnlyItsFilesAreCheckedAfterIt)
{
    testsupport::TempDir output;
    const auto run = [&](const std::string& script, std::string& report) {
        std::vector<testsupport::WalkthroughStep> steps;
        std::string error;
        EXPECT_TRUE(testsupport::ParseWalkthrough(script, steps, error)) << error;
        return testsupport::WalkthroughRunner(harness, "end.walk", output.str()).Run(steps, report);
    };
    std::string report;
    EXPECT_FALSE(run("go TEST-Gallery\nexpect end\n", report));
    EXPECT_NE(report.find("  expected:   the game to end\n  found:      the game went on running"), std::string::npos)
        << report;
    EXPECT_FALSE(harness.HasEnded());

    Zuvo::gApp->Quit();
    EXPECT_TRUE(run("expect end\nexpect user-file settings.xml IsWindowed\n", report)) << report;
    EXPECT_TRUE(harness.HasEnded());
    EXPECT_FALSE(run("expect user-file settings.xml NoSuchSetting\n", report));
    EXPECT_FALSE(run("click TEST_box_f\n", report));
    EXPECT_NE(report.find("  found:      the game has ended\n"), std::string::npos) << report;
}

// What a walkthrough keeps of the per-user folder is what is on disk at its end: a killed game
// writes nothing after its last save (the scene change's), not even at the walkthrough's end, and
// nothing of it runs any more; a game left running is shut down first and writes its profile.
TEST_F(GameHarnessTest, AKilledGameWritesNothingMoreAndItsUserFolderIsKeptAsOnDisk)
{
    testsupport::TempDir output;
    std::vector<testsupport::WalkthroughStep> steps;
    std::string error;
    ASSERT_TRUE(testsupport::ParseWalkthrough("go TEST-Gallery\nclick TEST_box_f\nkill\n", steps, error)) << error;
    testsupport::WalkthroughRunner runner(harness, "kill.walk", output.str());
    std::string report;
    ASSERT_TRUE(runner.Run(steps, report)) << report;
    EXPECT_TRUE(harness.HasEnded());
    ASSERT_TRUE(testsupport::ParseWalkthrough("click TEST_box_f\n", steps, error)) << error;
    EXPECT_FALSE(runner.Run(steps, report));
    EXPECT_NE(report.find("  found:      the game has ended\n"), std::string::npos) << report;

    ASSERT_TRUE(runner.Finish(error)) << error;
    const std::string kept = testsupport::ReadFile(testsupport::KeptUserFolder(output.str()) + "/users/User_0.xml");
    // The scene change's save wrote the player; the click after it was never saved.
    EXPECT_NE(kept.find("Walkthrough"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("CLICKS_TEST_box_f"), std::string::npos) << kept;
}

// `kill during-save` lands in the middle of the game's next write of the player's profile: what the
// walkthrough keeps, and what its file steps read, is the folder at that instant, the old profile
// whole beside half of the new one. A script that ends before such a write fails at that line.
TEST_F(GameHarnessTest, AKillDuringASaveLeavesTheOldProfileWholeBesideHalfTheNewOne)
{
    const std::string unsaved = RunScript("go TEST-Gallery\nkill during-save\nclick TEST_box_f\n", "nosave.walk");
    EXPECT_NE(unsaved.find("nosave.walk:2: kill during-save\n"), std::string::npos) << unsaved;
    EXPECT_NE(unsaved.find("  found:      the game saved no profile before the script ended\n"), std::string::npos)
        << unsaved;
    EXPECT_FALSE(harness.HasEnded());

    // A way to the workshop and back saves the game with the box clicked once; the box clicked again
    // after that lives in memory only, until the next way through the door saves it.
    ASSERT_EQ(RunScript("click TEST_door_t\nwait 1\nclick TEST_back_t\nwait 1\nclick TEST_box_f\n"
                        "remember users/User_0.xml\nkill during-save\nclick TEST_door_t\nwait 1\n"
                        "expect unchanged users/User_0.xml\n"),
              "");
    EXPECT_TRUE(harness.HasEnded());
    EXPECT_NE(RunScript("wait 1\n").find("  found:      the game has ended\n"), std::string::npos);
    std::string error;
    ASSERT_TRUE(testsupport::WalkthroughRunner(harness, "killed.walk", output.str()).Finish(error)) << error;
    const std::filesystem::path kept = testsupport::KeptUserFolder(output.str()) + "/users";
    const std::string old = testsupport::ReadFile(kept / "User_0.xml");
    // The first click was saved by the way through the door; the second never was.
    EXPECT_NE(old.find("CLICKS_TEST_box_f\" value=\"1\""), std::string::npos) << old;
    std::vector<std::string> halves;
    for (const auto& entry : std::filesystem::directory_iterator(kept))
        if (entry.path().filename().string().rfind(".User_0.xml.tmp-", 0) == 0)
            halves.push_back(testsupport::ReadFile(entry.path()));
    ASSERT_EQ(halves.size(), 1u);
    // Half a profile: the start of a document, shorter than the old one, whose root never closes.
    const std::string rootStart = old.substr(0, old.find('\n'));
    const std::string rootEnd = old.substr(old.rfind("</"));
    EXPECT_EQ(halves[0].rfind(rootStart, 0), 0u) << rootStart;
    EXPECT_GT(halves[0].size(), 0u);
    EXPECT_LT(halves[0].size(), old.size());
    EXPECT_EQ(halves[0].find(rootEnd), std::string::npos) << halves[0];
}

TEST_F(GameHarnessTest, AGameLeftRunningIsShutDownBeforeItsUserFolderIsKept)
{
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    Click("TEST_box_f");
    testsupport::TempDir output;
    testsupport::WalkthroughRunner runner(harness, "kept.walk", output.str());
    ASSERT_TRUE(runner.Finish(error)) << error;
    const std::string kept = testsupport::KeptUserFolder(output.str());
    EXPECT_NE(testsupport::ReadFile(kept + "/users/User_0.xml").find("CLICKS_TEST_box_f"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(kept + "/settings.xml"));
}

// Every scene that comes up is noted, each time it does, with how it came: the harness's change
// (a script's `go`) or the game's own way (a teleport); a key without a scene, with the fallback
// the game built for it. The output folder keeps the list.
TEST_F(GameHarnessTest, EveryEnteredSceneIsNotedWithHowItCame)
{
    ASSERT_EQ(RunScript("go TEST-Gallery\nclick TEST_door_t\nwait 1\nexpect scene TEST-Workshop\n"
                        "click TEST_back_t\nwait 1\nexpect scene TEST-Gallery\n"),
              "");
    Zuvo::GoToScene("TEST-Nowhere", 0.0f);
    harness.Advance(1.0);
    ASSERT_EQ(harness.CurrentSceneKey(), "SCENE_DEFAULT");

    std::string entered;
    for (const GameHarness::EnteredScene& scene : harness.EnteredScenes())
        entered += scene.key + " for " + scene.asked + (scene.byScript ? " by script\n" : " by play\n");
    EXPECT_EQ(entered, "TEST-Gallery for TEST-Gallery by script\n"
                       "TEST-Workshop for TEST-Workshop by play\n"
                       "TEST-Gallery for TEST-Gallery by play\n"
                       "SCENE_DEFAULT for TEST-Nowhere by play\n");

    std::string error;
    ASSERT_TRUE(testsupport::WalkthroughRunner(harness, "entered.walk", output.str()).Finish(error)) << error;
    EXPECT_EQ(testsupport::ReadFile(testsupport::EnteredScenesFile(output.str())),
              "go TEST-Gallery\nplay TEST-Workshop\nplay TEST-Gallery\nplay SCENE_DEFAULT TEST-Nowhere\n");
}

// The pause menu opens as the heads-up menu button opens it: while a window holds the input (an
// achievement's pop-up, a cut-scene's panel) the button is out of the player's reach, and so is the
// menu; a menu built over such a window would share its layer and lose clicks to it.
TEST_F(GameHarnessTest, ThePauseMenuIsOutOfReachWhileAWindowHoldsTheInput)
{
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    harness.CurrentScene()->SetGuiLayerCount(1);
    const std::string report = RunScript("pause\n", "held.walk");
    EXPECT_NE(report.find("  found:      a window holding the input (1 layer above the scene)\n"), std::string::npos)
        << report;
    EXPECT_EQ(harness.CurrentScene()->GetGuiLayerCount(), 1);

    harness.CurrentScene()->SetGuiLayerCount(0);
    EXPECT_EQ(RunScript("pause\n", "free.walk"), "");
    EXPECT_GT(harness.CurrentScene()->GetGuiLayerCount(), 0);
}

// The pixels decide: a picture is seen while leaving it out changes its rectangle, and one that an
// opaque picture drawn above covers entirely is neither seen nor clicked; a zone draws nothing, and
// is clicked only where no picture drawn above it is what the player sees. A refused click never
// reaches the game.
TEST_F(GameHarnessTest, WhatAPlayerCannotSeeIsNotSeenOnTheScreenNorClicked)
{
    EXPECT_EQ(RunScript("go TEST-Gallery\nexpect on-screen TEST_box_f\nexpect on-screen TEST_shelf_f\n"), "");
    EXPECT_NE(RunScript("expect on-screen CATCHER_bell\n")
                  .find("  found:      it draws nothing in its rectangle (456, 210, 86 x 80)"),
              std::string::npos);

    // The shelf, drawn in front, covers the box.
    Zuvo::BaseGameObj* shelf = harness.FindObject("TEST_shelf_f");
    shelf->SetLayer(4);
    shelf->SetPos(300.0f, 400.0f);
    harness.Frame(0);
    const std::string covered = "it draws a picture in its rectangle (233, 340, 171 x 120), but what is drawn above it "
                                "covers all of it: \"TEST_shelf_f\"";
    EXPECT_NE(RunScript("expect on-screen TEST_box_f\n").find("  found:      " + covered), std::string::npos);
    EXPECT_NE(RunScript("click TEST_box_f\n").find("  expected:   \"TEST_box_f\" seen where it is clicked, at (319, 400)\n"
                                            "  found:      " + covered),
              std::string::npos);
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 0);
    EXPECT_EQ(RunScript("click TEST_shelf_f\n"), "");

    // The bell's zone stands for what its own layers show there (the shelf moved over it); a picture
    // of the heads-up layer over it stands in front of it.
    shelf->SetLayer(1);
    shelf->SetPos(470.0f, 250.0f);
    harness.Frame(0);
    EXPECT_EQ(RunScript("click CATCHER_bell\n"), "");
    EXPECT_EQ(Zuvo::GetSceneInt(u"ACTIONS_CATCHER_bell", 0), 1);
    Zuvo::Sprite* panel = harness.CurrentScene()->AddSpriteByName(
        static_cast<Zuvo::Sprite*>(shelf)->GetImageId(), 470.0f, 250.0f, 120.0f, 120.0f, 0, Zuvo::ZuvoScene::kHudLayer);
    panel->SetId("TEST_panel");
    harness.Advance(0.1);
    const std::string bell = RunScript("click CATCHER_bell\n");
    EXPECT_NE(bell.find("  found:      it draws nothing (a zone), and at the point (499, 250) a picture in front of it "
                        "is what the player sees, whatever lies under it: \"TEST_panel\"\n"),
              std::string::npos)
        << bell;
    EXPECT_EQ(Zuvo::GetSceneInt(u"ACTIONS_CATCHER_bell", 0), 1);
    // Made a veil, it lets the shelf under it show.
    panel->SetAlpha(128);
    EXPECT_EQ(RunScript("click CATCHER_bell\n"), "");
    EXPECT_EQ(Zuvo::GetSceneInt(u"ACTIONS_CATCHER_bell", 0), 2);
}

// A hint leads to the object that a click where it points reaches: the ring of the press's flight, or
// its walking arrow at a way out. A ring at the screen centre is the fallback of a hint without a point
// of its own, and fails whatever lies there; a way out that does not take the click (shut, or covered)
// is not led to. Only what the press itself made counts: a press that showed nothing leads nowhere,
// though the ring of an earlier one still lies on the object, and a hint shown in a scene the player
// has left leads nowhere either.
TEST_F(GameHarnessTest, AHintLeadsToWhatAClickWhereItPointsReachesAndOnlyThePressItselfCounts)
{
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    Zuvo::ZuvoScene* scene = harness.CurrentScene();
    const Zuvo::BaseGameObj& box = *harness.FindObject("TEST_box_f");
    const Zuvo::BaseGameObj& shelf = *harness.FindObject("TEST_shelf_f");
    const Zuvo::BaseGameObj& door = *harness.FindObject("TEST_door_t");
    auto* flight = new Zuvo::HintParticleEffect(scene);
    harness.Advance(0.1);
    // A press made while the meter fills.
    testsupport::HintPress early(*scene);
    early.Pressed();
    EXPECT_EQ(early.Misses(*scene, box), "the press showed no hint: the button's meter was not full");

    testsupport::HintPress toBox(*scene);
    flight->FlyTo(false, 300.0f, 400.0f);
    toBox.Pressed();
    harness.Advance(0.1);
    EXPECT_EQ(toBox.Misses(*scene, box), "the hint's flight is still on its way to (300, 400)");
    harness.Advance(3.0);
    EXPECT_EQ(toBox.Misses(*scene, box), "");
    EXPECT_EQ(toBox.Misses(*scene, shelf),
              "the hint's ring lies at (319, 400) on the screen: a press there reaches \"TEST_box_f\" first, not "
              "\"TEST_shelf_f\"");
    // The next press sends nothing off; the ring of the last one still lies on the box.
    testsupport::HintPress nothing(*scene);
    nothing.Pressed();
    EXPECT_EQ(nothing.Misses(*scene, box), "the press showed no hint: the button's meter was not full");

    testsupport::HintPress toCentre(*scene);
    flight->FlyTo(false, 640.0f, 384.0f);
    toCentre.Pressed();
    harness.Advance(3.0);
    EXPECT_EQ(toCentre.Misses(*scene, box), "the hint's ring lies at the screen centre (640, 384), where a hint without "
                                            "a point of its own falls back to, not on \"TEST_box_f\"");

    // A hint into another scene shows the way out: the arrow at the door. Shut, the door takes no
    // click: a press there reaches the wall behind it.
    testsupport::HintPress toDoor(*scene);
    new Zuvo::HintArrow({1180.0f, 400.0f}, scene, 6);
    toDoor.Pressed();
    harness.Advance(0.5);
    EXPECT_EQ(toDoor.Misses(*scene, door), "");
    EXPECT_NE(toDoor.Misses(*scene, box).find("the walking arrow lies at"), std::string::npos);
    EXPECT_NE(toCentre.Misses(*scene, door).find("the hint's ring lies at the screen centre"), std::string::npos)
        << "the arrow of a later press is not the hint of an earlier one";
    harness.CurrentScene()->DisableCatcher("TEST_door_t");
    EXPECT_EQ(toDoor.Misses(*scene, door), "the walking arrow lies at (1254, 400) on the screen: a press there reaches "
                                           "\"TEST_gallery_f\" first, not \"TEST_door_t\"");

    ASSERT_TRUE(harness.GoToScene("TEST-Workshop", error)) << error;
    EXPECT_EQ(toDoor.Misses(*harness.CurrentScene(), *harness.FindObject("TEST_back_t")),
              "the hint was shown in TEST-Gallery, and the player is in TEST-Workshop now");
}

// The game's own hints: in the street a full meter rings Gaston; in the door's close-up, which
// holds nothing to do yet, the next press says so. The ring of the first hint still lies where it
// landed, now over the close-up, and a press there reaches the close-up: `expect hint` names the
// press that showed nothing, not that ring.
TEST_F(GameHarnessTest, AHintPressThatShowedNothingLeadsNowhereThoughAnOldRingLiesOnTheObject)
{
    std::vector<testsupport::WalkthroughStep> steps;
    std::string error;
    testsupport::WalkthroughRunner runner(harness, "close-up.walk", output.str());
    std::string report;
    ASSERT_TRUE(testsupport::ParseWalkthrough("go CH1-StreetNew\nwait 2\nclick TT_NO\nwait 37\nclick HINT_BUTTON\n"
                                              "wait 3\nexpect hint CATHCER_CHARACTER\nclick CATCHER_CLOSEUP_DOOR\n"
                                              "wait 37\nclick HINT_BUTTON\nwait 3\nexpect remark TT_HINT_CLOSE_UP_NONE\n",
                                              steps, error))
        << error;
    ASSERT_TRUE(runner.Run(steps, report)) << report;
    const Zuvo::BaseGameObj* ring = harness.FindObject("HINT_CIRCLE");
    ASSERT_NE(ring, nullptr);
    const Zuvo::FPoint at = ring->scene->SceneToScreen(ring->x, ring->y, ring->IsGui());
    const std::vector<Zuvo::BaseGameObj*> reached =
        harness.CurrentScene()->ObjectsTakingPressAt(static_cast<int>(at.x), static_cast<int>(at.y));
    ASSERT_FALSE(reached.empty());
    const std::string under = Zuvo::NarrowString(reached.front()->id);
    ASSERT_FALSE(under.empty());
    ASSERT_TRUE(testsupport::ParseWalkthrough("expect hint " + under + "\n", steps, error)) << error;
    EXPECT_FALSE(runner.Run(steps, report));
    EXPECT_NE(report.find("  found:      the press showed no hint: no walking arrow and no flight, the remark "
                          "TT_HINT_CLOSE_UP_NONE\n"),
              std::string::npos)
        << report;
}

// `follow hint` as a player follows the hint. In the street, with Gaston's key taken and the door
// opened, the hint rings the pin on the pavement, and the step takes it; then nothing is left to do
// from there, and the step says what the button answered. Once Valerie's room has been seen, the hint
// shows the way out to the fair square; moved off its place, that way does not take the click where
// the hint shows it and the step says so; in its place, the step takes it.
TEST_F(GameHarnessTest, FollowingTheHintTakesItsStepsAndSaysWhereItLeadsNowhere)
{
    EXPECT_EQ(RunScript("set 0 HINT_OBJ_0 1\nset 0 HINT_OBJ_1 1\nset 0 HINT_OBJ_2 1\ngo CH1-StreetNew\nwait 2\nclick TT_NO\n"
                        "wait 1\nfollow hint\nexpect global-value HINT_OBJ_3 1\nexpect inventory CH1-PIN\n"),
              "");
    const std::string nothing = RunScript("follow hint\n", "nothing.walk");
    EXPECT_NE(nothing.find("  expected:   a hint to follow\n  found:      the press showed no hint: no walking arrow and no "
                           "flight, the remark TT_HINT_KEY_SCENE_NONE"),
              std::string::npos)
        << nothing;

    ASSERT_EQ(RunScript("set 0 IS_VALERY_ROOM_NOTE_READ 1\nset 0 IS_C1_VALERIE_ROOM_CYLINDER_TAKEN 1\ngo CH1-StreetNew\n"
                        "give CH1-CYLINDER\n"),
              "");
    // The way moved off its place: the graph still leads through it, the click at its place does not.
    Zuvo::BaseGameObj* way = harness.FindObject("CATHCER_TELEPORT_FAIR_SQUARE");
    ASSERT_NE(way, nullptr);
    const Zuvo::FPoint place{way->x, way->y};
    way->SetPos(place.x, place.y + 300.0f);
    const std::string shut = RunScript("follow hint\n", "shut.walk");
    EXPECT_NE(shut.find("  expected:   the way towards objective 27 in CH1-FairSquareNew at (905, 326) taken\n"
                        "  found:      a click on \""),
              std::string::npos)
        << shut;
    EXPECT_NE(shut.find(" left the player in CH1-StreetNew"), std::string::npos) << shut;
    way->SetPos(place.x, place.y);
    EXPECT_EQ(RunScript("follow hint\nexpect scene CH1-FairSquareNew\n"), "");
}

// In Valerie's house, with the leaflets read, the pin still in the street and the map's tutorial step
// seen, the hint shows the way back at the bottom of the scene. An item just given has opened the strip over it, and the pointer
// resting on the hint button keeps the strip open (as after a mini-game's skip, whose button stands
// there): `follow hint` moves the pointer off the strip first, as a player does, and takes the way.
TEST_F(GameHarnessTest, FollowingAWayBackMovesThePointerOffTheOpenStripFirst)
{
    ASSERT_EQ(RunScript("set 0 HINT_OBJ_0 1\nset 0 HINT_OBJ_1 1\nset 0 HINT_OBJ_2 1\nset 0 HINT_OBJ_8 1\n"
                        "set 0 TUTORIAL_DISABLED_16 1\ngo CH1-ValerieHouseNew\nwait 37\ngive CH1-KNIFE\n"
                        "point HINT_BUTTON\nwait 2\n"),
              "");
    const auto* location = dynamic_cast<const Zuvo::KeySceneBase*>(harness.CurrentScene());
    ASSERT_NE(location, nullptr);
    ASSERT_TRUE(location->GetInventory()->IsOpen());
    EXPECT_EQ(RunScript("follow hint\nexpect scene CH1-StreetNew\n"), "");
}

// A window that holds the input (a smell caught) takes every press beside its own: a click on the
// scene under it is refused and never sent, and the window is closed by a click on it.
TEST_F(GameHarnessTest, AClickThatAWindowTakesFailsAndTheWindowIsClosedByItsOwnClick)
{
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    new Zuvo::SmellCongratulation(harness.CurrentScene(), 1, nullptr, Zuvo::SmellCongratulation::kSmellVariant);
    harness.Advance(1.0);
    const std::string taken = RunScript("click TEST_box_f\n");
    EXPECT_NE(taken.find("  expected:   \"TEST_box_f\" within reach at (319, 400)\n"
                         "  found:      a window holds the input (GUI layer 1): a press there reaches the zone of "
                         "\"SMELL_WINDOW\", not \"TEST_box_f\"\n"),
              std::string::npos)
        << taken;
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 0);
    EXPECT_EQ(RunScript("click SMELL_WINDOW\nwait 1\nclick TEST_box_f\n"), "");
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 1);
}

// `click-at` aims at a point of the piece it names: the press must reach that piece first, and the
// player must see it there. Where another piece lies over it, the click is refused and never sent.
TEST_F(GameHarnessTest, AClickAtAPointMustReachThePieceItNamesWhereThePlayerSeesIt)
{
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    // The shelf, drawn in front, covers the box's right part.
    Zuvo::BaseGameObj* shelf = harness.FindObject("TEST_shelf_f");
    shelf->SetLayer(4);
    shelf->SetPos(450.0f, 400.0f);
    harness.Frame(0);
    EXPECT_EQ(RunScript("click-at 240 400 on TEST_box_f\n"), "");
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 1);
    const std::string covered = RunScript("click-at 360 400 on TEST_box_f\n");
    EXPECT_NE(covered.find("  expected:   a press at (360, 400) on \"TEST_box_f\", at (383, 400) on the screen, seen there\n"
                           "  found:      a press there reaches \"TEST_shelf_f\" first, which lies above \"TEST_box_f\"\n"),
              std::string::npos)
        << covered;
    EXPECT_NE(RunScript("click-at 240 400 on TEST_shelf_f\n").find("  found:      a press there reaches \"TEST_box_f\" first, not "
                                                                  "\"TEST_shelf_f\"\n"),
              std::string::npos);
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 1);
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_shelf_f", 0), 0);
}

// The test program folder with rows of the hint table changed. A copy, so that the build's folder
// keeps the rows as they were; made before the harness starts on it.
class ChangedHintRow {
protected:
    // Fields: id, scene, point, done by default, item, prerequisites, close-up points, objects, key.
    enum Field { kDoneByDefault = 3, kItem = 4, kPrerequisites = 5, kCloseUpPoints = 6, kObjects = 7 };

    // The row that begins with the text gets the field's text replaced: for the objects only their
    // first part, the scene's object, up to its ';', unless the whole field is asked for.
    struct Change {
        std::string rowStart;
        Field field;
        std::string text;
        bool wholeField = false;
    };

    ChangedHintRow(const std::string& rowStart, Field field, const std::string& text)
        : ChangedHintRow({{rowStart, field, text}})
    {
    }

    explicit ChangedHintRow(const std::vector<Change>& changes) : copy("test-game")
    {
        const std::string table = "Res/resdb/hint_objectives.tsv";
        std::istringstream in(testsupport::ReadFile(copy.Folder() / table));
        std::string changed;
        size_t made = 0;
        for (std::string line; std::getline(in, line);) {
            for (const Change& change : changes) {
                if (line.rfind(change.rowStart, 0) != 0)
                    continue;
                const size_t begin = NthTab(line, change.field) + 1;
                const size_t end = line.find(change.field == kObjects && !change.wholeField ? ';' : '\t', begin);
                line.replace(begin, end - begin, change.text);
                ++made;
            }
            changed += line + "\n";
        }
        rowChanged = made == changes.size();
        copy.Replace(table, changed);
    }

    static size_t NthTab(const std::string& line, int n)
    {
        size_t at = std::string::npos;
        for (int i = 0; i < n; ++i)
            at = line.find('\t', at + 1);
        return at;
    }

    testsupport::LinkedCopy copy;
    bool rowChanged = false;
};

// The note on Valerie's table is sought at an object that the room's description does not have.
class GameHarnessOnChangedDataTest : protected ChangedHintRow, public GameHarnessTest {
protected:
    static constexpr const char* kMissingObject = "CATCHER_NOT_IN_THE_ROOM";

    GameHarnessOnChangedDataTest()
        : ChangedHintRow("13\tCH1-ValerieRoomNew\t?\t", kObjects, kMissingObject), GameHarnessTest(copy.Folder().string())
    {
    }
};

// A hint whose object its scene's description does not have has no point of its own: the game logs
// why and falls back to the screen centre, and `expect hint` says that the ring lies there.
TEST_F(GameHarnessOnChangedDataTest, AHintWithoutAPointOfItsOwnIsReportedAtTheScreenCentre)
{
    ASSERT_TRUE(rowChanged);
    const std::string report =
        RunScript("go CH1-ValerieRoomNew\nwait 37\nclick HINT_BUTTON\nwait 3\nexpect hint CATCHER_CU_TABLE\n", "centre.walk");
    EXPECT_NE(report.find("centre.walk:5: expect hint CATCHER_CU_TABLE\n  scene:      CH1-ValerieRoomNew\n"
                          "  expected:   the hint leading to \"CATCHER_CU_TABLE\"\n"
                          "  found:      the hint's ring lies at the screen centre (640, 384), where a hint without a "
                          "point of its own falls back to, not on \"CATCHER_CU_TABLE\"\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(RunScript(std::string("expect user-file log.txt \"Hint: objective 13 names the object ") + kMissingObject +
                        ", which the description of CH1-ValerieRoomNew does not have\"\n"),
              "");
}

// The rope's objective asks for no item here: the hint rings the lamp's rope, a bare hand cannot cut
// it, and `follow hint` says that the game did not take what the hint showed, with its remark.
class FollowOnChangedDataTest : protected ChangedHintRow, public GameHarnessTest {
protected:
    FollowOnChangedDataTest() : ChangedHintRow("16\tCH1-ValerieRoomNew\t", kItem, "-"), GameHarnessTest(copy.Folder().string())
    {
    }
};

TEST_F(FollowOnChangedDataTest, AStepTheGameRefusesFailsWithTheGamesWord)
{
    ASSERT_TRUE(rowChanged);
    const std::string refused =
        RunScript("set 0 HINT_OBJ_13 1\nset 0 HINT_OBJ_14 1\nset 0 HINT_OBJ_15 1\ngo CH1-ValerieRoomNew\nfollow hint\n",
                  "refused.walk");
    EXPECT_NE(refused.find("  expected:   the game taking a click on \"CATHCER_ROPE_CUT\" at "), std::string::npos) << refused;
    EXPECT_NE(refused.find(" for objective 16 \"Cut a lamp rope\"\n  found:      nothing changed; the remark "),
              std::string::npos)
        << refused;
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HINT_OBJ_16", 0), 0);
}

// Jacomo's talk about the perfume box asked for before he has handed the box over: the hint rings
// him, and a click brings only his short line, as often as the player clicks. `follow hint` follows
// the ring once; rung again with the story moved in between it follows again, and rung again with
// only the talk between it fails, naming the objective.
class FollowHintLoopTest : protected ChangedHintRow, public GameHarnessTest {
protected:
    FollowHintLoopTest()
        : ChangedHintRow("94\tCH1-JacomoWorkshop\t", kPrerequisites, "93"), GameHarnessTest(copy.Folder().string())
    {
    }
};

TEST_F(FollowHintLoopTest, AHintRungAgainWhileOnlyATalkCameBetweenFails)
{
    ASSERT_TRUE(rowChanged);
    const std::string talkClosed = "click JACOMO_MONOLOG_PANEL\nclick JACOMO_MONOLOG_PANEL\nwait 2\n";
    // His first talk starts by itself on the first visit; the glass moulds are left aside.
    ASSERT_EQ(RunScript("set 0 HINT_OBJ_90 1\ngo CH1-JacomoWorkshop\nwait 1\n" + talkClosed + "wait 1\n" + talkClosed), "");
    const std::string looped =
        RunScript("follow hint\n" + talkClosed + "set 0 TEST_STORY_MOVED 1\nfollow hint\n" + talkClosed + "follow hint\n",
                  "loop.walk");
    EXPECT_NE(looped.find("loop.walk:10: follow hint\n  scene:      CH1-JacomoWorkshop\n"
                          "  expected:   the story moved on by what objective 94 \"dialog about using tolvaren box\" asked in "
                          "CH1-JacomoWorkshop the last time the hint rang it\n"
                          "  found:      the hint rings it there again, and the game did not move since: no objective done, "
                          "no item gained or lost, no story value changed\n"),
              std::string::npos)
        << looped;
    EXPECT_EQ(Zuvo::GetGlobalInt(u"HINT_OBJ_94", 0), 0);
}

// Two hints that ring in turn, each answered, while nothing of the story moves: in the street the
// blazon's hint (5) opens the vine's close-up, where it has no point of its own; there the mask's
// (7, made a step of the street with a point on the close-up's veil) closes it again, and the
// blazon's rings once more. `follow hint` follows the first two and fails on the third, naming the
// ring between.
class FollowHintAlternationTest : protected ChangedHintRow, public GameHarnessTest {
protected:
    FollowHintAlternationTest()
        : ChangedHintRow({{"5\tCH1-StreetNew\t", kCloseUpPoints, "-"},
                          {"5\tCH1-StreetNew\t", kObjects, "CATCHER_CLOSEUP_GRAPES", true},
                          {"7\tCH1-StreetNew\t", kDoneByDefault, "0"},
                          {"7\tCH1-StreetNew\t", kItem, "-"},
                          {"7\tCH1-StreetNew\t", kCloseUpPoints, "CH1-Street-GrapesCU=100,384"}}),
          GameHarnessTest(copy.Folder().string())
    {
    }
};

TEST_F(FollowHintAlternationTest, TwoHintsRungInTurnWhileTheStoryStandsStillFail)
{
    ASSERT_TRUE(rowChanged);
    ASSERT_EQ(RunScript("set 0 HINT_OBJ_0 1\nset 0 HINT_OBJ_1 1\nset 0 HINT_OBJ_2 1\nset 0 HINT_OBJ_3 1\n"
                        "set 0 HINT_OBJ_4 1\ngo CH1-StreetNew\nwait 2\nclick TT_NO\nwait 1\n"),
              "");
    const std::string looped = RunScript("follow hint\nfollow hint\nfollow hint\n", "alternation.walk");
    EXPECT_NE(looped.find("alternation.walk:3: follow hint\n  scene:      CH1-StreetNew\n"
                          "  expected:   the story moved on by what objective 5 \"Take a blazon\" asked in "
                          "CH1-StreetNew the last time the hint rang it\n"
                          "  found:      the hint rings it there again, and the game did not move since: no objective done, "
                          "no item gained or lost, no story value changed; the hint rang only 7 in CH1-StreetNew, "
                          "close-up CH1-Street-GrapesCU in between\n"),
              std::string::npos)
        << looped;
}

} // namespace
