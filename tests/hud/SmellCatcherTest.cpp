// The smell catcher in a location: what the save slot makes available, taking the catcher into the
// hand and dropping it, catching a smell with its flight, layers and cursor, the collection's
// achievement, the casket, and the two windows it opens.

#include "app/UserAccounts.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellCatcherLst.h"
#include "hud/smell/SmellCatcherTutorial.h"
#include "hud/smell/SmellCongratulation.h"
#include "hud/smell/SmellTypes.h"
#include "hud/tutorial/Tutorial.h"
#include "hud/tutorial/TutorialArrow.h"
#include "menus/achievements/AchievementTable.h"
#include "objects/MagicParticleEffect.h"
#include "objects/TextML.h"
#include "scene/KeySceneBase.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Zuvo::BaseGameObj;
using Zuvo::SmellCatcher;
using Zuvo::SmellCongratulation;
using Zuvo::ZuvoScene;

// A location that hears its catcher.
class SmellLocation : public Zuvo::KeySceneBase, public Zuvo::SmellCatcherLst {
public:
    // Holds the fixture's vector by reference. The fixture declares heard before location, so the
    // location is destroyed first and never writes to a vector that is already gone.
    SmellLocation(Zuvo::ZuvoAppBase* app, std::vector<std::string>& heard)
        : KeySceneBase(app, "", false), heard_(heard)
    {
    }
    // Pushes one entry per report. The tests compare heard with an exact sequence, so a repeated
    // report would show up as an extra "caught".
    void OnSmellCaught() override { heard_.push_back("caught"); }
    void OnSmellWindowClosed() override { heard_.push_back("window closed"); }

private:
    // Not owned here; it points at SmellCatcherTest::heard.
    std::vector<std::string>& heard_;
};

// Counts the clicks that reach a smell source.
class SourceClicks : public Zuvo::ObjMouseListener {
public:
    // Counts every mouse-down, whatever the button or click count. The catcher tests expect 0
    // until a click really lands on the source.
    void OnMouseDown(BaseGameObj*, float, float, int, int) override { ++clicks; }
    int clicks = 0;
};

// The constructor registers the images, the cursor animation and the three strings these tests
// read by id. It starts every test with no tutorial step open, because the catcher's clicks behave
// differently while step 11 is shown.
class SmellCatcherTest : public hudtest::HudFixture {
protected:
    SmellCatcherTest()
    {
        // Every image id points at the same sheet. Only the ids matter here: the tests compare
        // image ids and alpha values, never pixels.
        program.write("res/smell.xml",
                      "<ResourceManifest><Resources id=\"smell\">\n"
                      "    <SetDefaults path=\"res\" idprefix=\"\"/>\n"
                      "    <Image id=\"IMAGE_HINT_SKULL_BACK2\" path=\"sheet.png\"/>\n"
                      "    <Image id=\"IMAGE_backBlack\" path=\"sheet.png\"/>\n"
                      "    <Image id=\"IMAGE_CongBottleFluid\" path=\"sheet.png\"/>\n"
                      "    <Image id=\"IMAGE_congBottleUp\" path=\"sheet.png\"/>\n"
                      "    <Image id=\"IMAGE_reciepInWndCongl\" path=\"sheet.png\"/>\n"
                      "    <Animation id=\"ANIM_CURSOR_SMELL_CATCHER\" imgname=\"IMAGE_SHEET\" frames=\"0\"/>\n"
                      "</Resources></ResourceManifest>\n");
        EXPECT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/smell.xml"));
        // The tests expect the texts by smell or page number. Smell 2 is named "Rain" in slot 0
        // and "Bonus rain" in slot 1, and recipe page 3 is named "Fourth page".
        program.write("res/smell_strings.xml", "<Stringlist lang=\"en\">\n"
                                               "  <Text id=\"BB_TOLVAREN_BOX_BOTTLE_NAME_3\">Rain</Text>\n"
                                               "  <Text id=\"BB_TOLVAREN_BOX_BOTTLE_NAME_23\">Bonus rain</Text>\n"
                                               "  <Text id=\"BB_TOLVAREN_BOX_TEXT_BOX_34\">Fourth page</Text>\n"
                                               "</Stringlist>\n");
        EXPECT_TRUE(app->GetStringManager()->Load(u"res/smell_strings.xml", true));
        Zuvo::Tutorial::ClearActiveSteps();
    }
    // Step 11 is enabled again, so a step that a test showed or closed does not stay disabled for
    // the next test.
    ~SmellCatcherTest() override
    {
        // Destroys the location and everything it built before the tutorial registry is cleared.
        location.reset();
        Zuvo::Tutorial::ClearActiveSteps();
        Zuvo::Tutorial::EnableStep(11);
    }

    // A location of the slot with the casket made available or not; its catcher has a source.
    SmellCatcher& Build(bool boxAvailable, int slot = 0)
    {
        // The old location goes first, so only one catcher exists when the slot switches.
        location.reset();
        // The slot is chosen before the location is built. The catcher's visibility and usability
        // depend on it, as the first test's table shows.
        Zuvo::Profile::GetInstance()->SetCurrentSlot(slot);
        // Only ever sets the flag. When boxAvailable is false, the profile keeps whatever it had,
        // which is why some tests clear the profile before building.
        if (boxAvailable)
            Zuvo::SetGlobalBool(Zuvo::kTolvarenBoxEnabledKey, true);
        location = std::make_unique<SmellLocation>(app.get(), heard);
        // The scene points used by ClickLocation and the expected x offsets are in this reference
        // space.
        location->SetGameReferenceSpace(true);
        SmellCatcher& catcher = *location->GetSmellCatcher();
        // The location hears its own catcher, so "caught" and "window closed" end up in heard.
        catcher.SetListener(location.get());
        // The source is a sprite on scene layer 5, placed at (300, 300) with size 100 by 100.
        // ClickLocation(300, 300) hits it, while (900, 200) misses it.
        source = new Zuvo::Sprite(location.get());
        source->SetImage(u"IMAGE_FG_BLACK", 0);
        source->Place(5, 300.0f, 300.0f, 100.0f, 100.0f);
        source->AddToScene(0);
        source->SetMouseListener(&sourceClicks);
        // It is added twice on purpose. The first test expects the catcher to hold it once.
        catcher.AddSmellSource(source);
        catcher.AddSmellSource(source);
        // Queued additions and layer changes only take effect after a flush, so the tests see the
        // settled scene.
        location->FlushQueues();
        return catcher;
    }

    // Calls the object's listener directly at its own position with a click count of 1. This skips
    // the scene's hit testing and layer order, so the object must have a mouse listener.
    // ClickLocation is used where layering matters.
    void Press(BaseGameObj* object, int button = 0)
    {
        object->mouseListener->OnMouseDown(object, object->x, object->y, button, 1);
        location->FlushQueues();
    }
    // A real click through the scene's dispatch at a scene point.
    void ClickLocation(float x, float y)
    {
        location->Draw(&graphics);
        // The scene point is mapped to screen pixels and truncated to int, because the scene's
        // mouse entry points take screen coordinates.
        const Zuvo::FPoint s = location->SceneToScreen(x, y, true);
        location->MouseMove(static_cast<int>(s.x), static_cast<int>(s.y));
        location->MouseMove(static_cast<int>(s.x), static_cast<int>(s.y));
        location->MouseDown(static_cast<int>(s.x), static_cast<int>(s.y), 0, 1);
        location->MouseUp(static_cast<int>(s.x), static_cast<int>(s.y), 0, 1);
        location->FlushQueues();
    }
    void Steps(float seconds)
    {
        // Runs 100 steps per second, each an Update followed by UpdateF(1.0f). For example, 1.02 s
        // gives 102 steps and 0.51 s gives 51. Timing thresholds are tested just below and just
        // above a boundary.
        const int steps = static_cast<int>(std::lround(seconds * 100.0f));
        for (int i = 0; i < steps; ++i) {
            location->Update();
            location->UpdateF(1.0f);
        }
    }
    // Reads the key of the message text currently shown, not the translated text.
    static std::u16string Remark() { return Zuvo::HoMsg::GetInstance()->GetText()->textKey; }
    template <class Window>
    Window* Find() const
    {
        // Searches gui layers 1 through kGuiLayerCount and returns the first live object of the
        // requested type. Objects marked removed are skipped. It returns nullptr when none is
        // found, so a closed window reads as absent.
        for (int gui = 1; gui <= ZuvoScene::kGuiLayerCount; ++gui)
            for (BaseGameObj* object : location->GetGuiLayer(gui))
                if (auto* window = dynamic_cast<Window*>(object); window && !window->removed)
                    return window;
        return nullptr;
    }

    std::vector<std::string> heard;
    std::unique_ptr<SmellLocation> location;
    Zuvo::Sprite* source = nullptr;
    SourceClicks sourceClicks;
};

// Each case clears the profile before building, so a flag from one case cannot decide the next.
TEST_F(SmellCatcherTest, TheSaveSlotDecidesWhatIsAvailable)
{
    struct Case {
        const char* name;
        int slot;
        bool boxSet;
        int catcherAlpha, caseAlpha;
        bool usable;
    };
    // Slot 0 without the casket flag shows nothing. Slot 0 with the flag shows both halves. Slot 1
    // shows the casket but hides the catcher even though the flag is not set.
    const Case cases[] = {
        {"main game, casket not yet found", 0, false, 0, 0, false},
        {"main game, casket found", 0, true, 255, 255, true},
        {"bonus chapter: casket open, catcher withdrawn", 1, false, 0, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zuvo::Profile::GetInstance()->Clear();
        SmellCatcher& catcher = Build(c.boxSet, c.slot);
        EXPECT_EQ(catcher.color.alpha, c.catcherAlpha);
        EXPECT_EQ(catcher.GetVacuum()->color.alpha, c.catcherAlpha);
        EXPECT_EQ(catcher.GetCase()->color.alpha, c.caseAlpha);
        EXPECT_EQ(catcher.GetDoor()->color.alpha, c.caseAlpha);
        EXPECT_EQ(catcher.IsUsable(), c.usable);
        EXPECT_EQ(catcher.GetHighlight()->color.alpha, 0);
        EXPECT_EQ(catcher.guiLayer, ZuvoScene::kHudLayer);
        // The casket sits 58 units to the right of the catcher, whatever the catcher's own
        // position.
        EXPECT_FLOAT_EQ(catcher.GetCase()->x - catcher.x, 1041.0f - 983.0f);
        EXPECT_EQ(catcher.GetSources().size(), 1u) << "a source added twice is held once";
    }
    // The bonus reset is done once: the catcher handed over stays available in later scenes.
    SmellCatcher& bonus = *location->GetSmellCatcher();
    // With a duration of 0 the catcher becomes usable at once, with no fade to wait for.
    bonus.EnableSmellCatcher(0.0f);
    EXPECT_TRUE(bonus.IsUsable());
    // Rebuilding slot 1 must not hide the catcher again. The bonus-reset flag checked below
    // records that the reset already happened.
    Build(false, 1);
    EXPECT_TRUE(location->GetSmellCatcher()->IsUsable());
    EXPECT_TRUE(Zuvo::GetGlobalBool(Zuvo::kBonusResetDoneKey, false));
}

// Here the smell is present but the casket flag is not set, so no input reaches the catcher.
TEST_F(SmellCatcherTest, WithTheCasketUnavailableNothingReacts)
{
    SmellCatcher& catcher = Build(false);
    catcher.SetSmellPresent();
    catcher.OnMouseEnter(&catcher);
    catcher.OnMouseEnter(catcher.GetCase());
    EXPECT_FALSE(catcher.glow);
    EXPECT_EQ(catcher.GetDoor()->frame, 0);
    Press(&catcher);
    Press(catcher.GetCase());
    EXPECT_FALSE(catcher.IsCatching());
    // The "(none)" default shows that the back-scene key was never written.
    EXPECT_EQ(Zuvo::GetGlobalString(Zuvo::kDeviceBackSceneKey, u"(none)"), u"(none)");
}

TEST_F(SmellCatcherTest, ThePlayerTakesTheCatcherAndDropsItWithAClickBeside)
{
    SmellCatcher& catcher = Build(true);
    catcher.SetSmellPresent();
    // Frame 7 is the catcher's look when a smell is present; compare frame 0 after a catch.
    EXPECT_EQ(catcher.GetVacuum()->frame, 7);
    // Both the left and right buttons take the catcher. Each round must end with everything
    // restored for the next.
    for (int button : {0, 1}) {
        SCOPED_TRACE(button == 0 ? "left" : "right");
        Press(&catcher, button);
        ASSERT_TRUE(catcher.IsCatching());
        EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_SMELL_CATCHER");
        EXPECT_EQ(location->GetGuiLayerCount(), 1);
        // The source is lifted to gui layer 1 so that it lies above the catcher's full-screen
        // click catcher and can still be clicked.
        EXPECT_EQ(source->guiLayer, 1) << "the source lies above the click catcher";
        EXPECT_TRUE(location->IsAbove(source, catcher.GetClickCatcher()));
        EXPECT_TRUE(catcher.GetClickCatcher()->IsMouseEnabled());
        EXPECT_FALSE(catcher.IsMouseEnabled());
        EXPECT_FALSE(catcher.GetCase()->IsMouseEnabled());
        EXPECT_EQ(Remark(), u"BB_TOLVAREN_SMALL_NEED_FIND_THE_SMELL");

        // The point misses the source, so the click catcher gets it. The catcher is dropped, the
        // cursor and layers are restored, and the source returns to scene layer 5.
        ClickLocation(900.0f, 200.0f);
        EXPECT_FALSE(catcher.IsCatching());
        EXPECT_EQ(Remark(), u"BB_TOLVAREN_SMALL_INCORECT_USE_SMELL_CATCHER");
        EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_ARROW");
        EXPECT_EQ(location->GetGuiLayerCount(), 0);
        EXPECT_EQ(source->guiLayer, 0);
        EXPECT_EQ(source->layer, 5);
        EXPECT_FALSE(catcher.GetClickCatcher()->IsMouseEnabled());
        EXPECT_TRUE(catcher.IsMouseEnabled());
        EXPECT_TRUE(catcher.GetCase()->IsMouseEnabled());
    }
    // No click in either round reached the source, since neither hit it.
    EXPECT_EQ(sourceClicks.clicks, 0);
    // While the tutorial teaches the catcher, a miss only says so.
    Zuvo::Tutorial::ShowStep(11, "");
    Press(&catcher);
    ClickLocation(900.0f, 200.0f);
    EXPECT_TRUE(catcher.IsCatching());
    EXPECT_EQ(Remark(), u"BB_TOLVAREN_SMALL_INCORECT_USE_SMELL_CATCHER");
    // In catching mode a click on the source reaches it, not the click catcher.
    ClickLocation(300.0f, 300.0f);
    EXPECT_EQ(sourceClicks.clicks, 1);
    EXPECT_TRUE(catcher.IsCatching());
}

TEST_F(SmellCatcherTest, WithoutASmellTheCatcherOnlySaysSo)
{
    // No SetSmellPresent here, so taking the catcher only gives the remark and lifts nothing to a
    // gui layer.
    SmellCatcher& catcher = Build(true);
    Press(&catcher);
    EXPECT_FALSE(catcher.IsCatching());
    EXPECT_EQ(Remark(), u"BB_TOLVAREN_SMALL_CATCHE_THIS_LOCATIONS_CANT_ACTIVE_SMELL");
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
}

TEST_F(SmellCatcherTest, ACaughtSmellFliesIntoTheCatcherAndIsAnnounced)
{
    SmellCatcher& catcher = Build(true);
    // Not in catching mode, so smell type 4 stays disabled and no flying effect is made.
    catcher.CatchSmell("SparkleBurst", 1.0f, 4);
    EXPECT_FALSE(Zuvo::IsSmellTypeEnabled(4)) << "outside catching mode nothing is caught";
    EXPECT_EQ(catcher.GetFlyingEffect(), nullptr);

    catcher.SetSmellPresent();
    Press(&catcher);
    // In catching mode, smell 2 is caught. The 1.02 s run below is just past the 1.0 passed here,
    // and by then the flight has ended.
    catcher.CatchSmell("SparkleBurst", 1.0f, 2);
    // Clearing the smell after the catch does not cancel the flight that has started.
    catcher.ClearSmellPresent();
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::IsSmellTypeEnabled(2));
    EXPECT_TRUE(Zuvo::GetGlobalBool(Zuvo::kNewSmellEventKey, false));
    Zuvo::MagicParticleEffect* effect = catcher.GetFlyingEffect();
    ASSERT_NE(effect, nullptr);
    // The effect is on gui layer 1, one layer above the source, which has already dropped back to
    // gui layer 0.
    EXPECT_EQ(effect->guiLayer, 1);
    EXPECT_EQ(effect->layer, 6);
    EXPECT_EQ(source->guiLayer, 0) << "the source is back in the scene during the flight";
    EXPECT_FALSE(catcher.GetClickCatcher()->IsMouseEnabled());
    EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_SMELL_CATCHER");
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    EXPECT_EQ(catcher.GetVacuum()->frame, 0);
    // The listener is only told when the flight ends, not at the catch.
    EXPECT_TRUE(heard.empty());

    Steps(1.02f);
    // The effect ends up on the HUD layer. Only then is the catcher out of catching mode, the
    // cursor restored and "caught" heard once.
    EXPECT_EQ(effect->guiLayer, ZuvoScene::kHudLayer) << "the effect finishes over the heads-up layer";
    EXPECT_TRUE(catcher.GetVacuum()->playing);
    EXPECT_FALSE(catcher.IsCatching());
    EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_EQ(heard, std::vector<std::string>{"caught"});
    SmellCongratulation* window = Find<SmellCongratulation>();
    ASSERT_NE(window, nullptr);
    // The name comes from the string list, and the fluid's red matches smell 2's entry in the
    // colour table.
    EXPECT_EQ(window->GetName()->GetText(), u"Rain");
    EXPECT_EQ(window->GetMessage()->textKey, u"SMELL_COMPLETE_WINDOW_TEXT2");
    Zuvo::Color rain;
    Zuvo::GetSmellColor(2, rain);
    EXPECT_EQ(window->GetFluid()->color.red, rain.red);
    // The congratulation window now holds the one gui layer that catching mode gave up.
    EXPECT_EQ(location->GetGuiLayerCount(), 1);

    // Deaf for half a second, then one click closes it; a second one during the fade does nothing.
    Press(window->GetBlocker());
    EXPECT_FALSE(window->removed);
    Steps(0.5f);
    EXPECT_EQ(window->GetPanel()->color.alpha, 255);
    // After 0.5 s the panel is fully shown, and one press starts closing. The next press during
    // the fade changes nothing.
    Press(window->GetBlocker());
    EXPECT_TRUE(window->IsClosing());
    Press(window->GetBlocker());
    // After 0.51 s the fade has finished. The window is gone, the gui-layer count is back to 0 and
    // "window closed" follows "caught".
    Steps(0.51f);
    EXPECT_EQ(Find<SmellCongratulation>(), nullptr);
    EXPECT_EQ(location->GetGuiLayerCount(), 0) << "the count it found comes back";
    EXPECT_EQ(heard, (std::vector<std::string>{"caught", "window closed"}));
    // Three more seconds let the effect finish and leave the HUD layer.
    Steps(3.0f);
    location->FlushQueues();
    for (BaseGameObj* object : location->GetGuiLayer(ZuvoScene::kHudLayer))
        EXPECT_EQ(dynamic_cast<Zuvo::MagicParticleEffect*>(object), nullptr) << "the effect has gone";
}

TEST_F(SmellCatcherTest, OnlyTheCatchThatCompletesTheCollectionEarnsTheAchievement)
{
    ASSERT_TRUE(Zuvo::Profile::GetInstance()->CreateUser(0, u"Tester"));
    SmellCatcher& catcher = Build(true);
    // Reads achievement 0's progress inside save slot 2. The -1 start value shows whether the
    // callback ran.
    const auto progress = [] {
        int count = -1;
        EXPECT_TRUE(Zuvo::InSaveSlot(2, [&] { count = Zuvo::GetAchievementProgress(0); }));
        return count;
    };
    // Every smell type except the last two is marked caught beforehand.
    for (int id = 0; id < Zuvo::kSmellTypeCount - 2; ++id)
        Zuvo::SetGlobalBool(Zuvo::SmellCaughtKey(id), true);
    // By the expected values, catching 18 leaves progress at 0, catching 19 completes the
    // collection and raises it to 1, and catching 19 again leaves it at 1.
    const int caughtIds[] = {18, 19, 19};
    const int expected[] = {0, 1, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(caughtIds[i]);
        catcher.SetSmellPresent();
        Press(&catcher);
        catcher.CatchSmell("SparkleBurst", 0.1f, caughtIds[i]);
        EXPECT_EQ(progress(), expected[i]);
        // 0.6 s passes the window's half-second deafness, and the next 0.6 s passes its fade, so
        // each round starts with no window open.
        Steps(0.6f);
        Press(Find<SmellCongratulation>()->GetBlocker());
        Steps(0.6f);
    }
}

TEST_F(SmellCatcherTest, TheCasketAnswersThePointerExceptInsideTheDevice)
{
    // One ordinary scene and the device scene. In the device scene the casket ignores hover and
    // clicks.
    for (const char* sceneName : {"CH1-Street", SmellCatcher::kDeviceScene}) {
        SCOPED_TRACE(sceneName);
        Zuvo::Profile::GetInstance()->Clear();
        SmellCatcher& catcher = Build(true);
        location->SetSceneName(sceneName);
        const bool device = std::string(sceneName) == SmellCatcher::kDeviceScene;
        catcher.OnMouseEnter(catcher.GetCase());
        EXPECT_EQ(catcher.GetDoor()->frame, device ? 0 : 1);
        EXPECT_EQ(catcher.GetCase()->glow, !device);
        catcher.OnMouseLeave(catcher.GetCase());
        EXPECT_EQ(catcher.GetDoor()->frame, 0);
        EXPECT_FALSE(catcher.GetCase()->glow);
        Press(catcher.GetCase());
        // Outside the device scene, a click stores the current scene name as the scene to return
        // to. Inside it, nothing is written.
        EXPECT_EQ(Zuvo::GetGlobalString(Zuvo::kDeviceBackSceneKey, u"(none)"), device ? u"(none)" : u"CH1-Street");
    }
}

TEST_F(SmellCatcherTest, TheCasketCallsOnceAndExplainsItselfOncePerSlotButNeverInTheBonusChapter)
{
    SmellCatcher& catcher = Build(true);
    // The door shows frame 2 and the highlight pulses. Hovering in and out does not reset the door
    // to 0.
    catcher.StartBoxHighlight();
    EXPECT_EQ(catcher.GetDoor()->frame, 2);
    EXPECT_TRUE(catcher.GetHighlight()->pulsing);
    catcher.OnMouseEnter(catcher.GetCase());
    catcher.OnMouseLeave(catcher.GetCase());
    EXPECT_EQ(catcher.GetDoor()->frame, 2) << "the calling door stays calling";
    location->FlushQueues();
    Zuvo::SmellCatcherTutorial* dialog = Find<Zuvo::SmellCatcherTutorial>();
    ASSERT_NE(dialog, nullptr);
    // The tutorial dialog opened by the highlight holds two gui layers.
    EXPECT_EQ(location->GetGuiLayerCount(), 2);
    EXPECT_FLOAT_EQ(dialog->GetArrow()->toX, 1015.53f);

    // At 0.4 s the dialog is still in its half-second deafness and stays open.
    Press(dialog->GetBlocker());
    Steps(0.4f);
    EXPECT_FALSE(dialog->removed) << "deaf for half a second";
    Steps(0.11f);
    // At 0.51 s a press with a click count of 2 does not close it. The single press that follows
    // starts the close.
    dialog->GetBlocker()->mouseListener->OnMouseDown(dialog->GetBlocker(), 0.0f, 0.0f, 0, 2);
    EXPECT_FALSE(dialog->GetBlocker()->removed) << "a double click does not close it";
    Press(dialog->GetBlocker());
    // While the close fades, the two gui layers stay held. They are released after the next 0.41
    // s.
    EXPECT_EQ(location->GetGuiLayerCount(), 2);
    Steps(0.41f);
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_EQ(Find<Zuvo::SmellCatcherTutorial>(), nullptr);

    // Slot 0 has already been offered the dialog and slot 1 never is, so neither opens it.
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        Build(true, slot).StartBoxHighlight();
        location->FlushQueues();
        EXPECT_EQ(Find<Zuvo::SmellCatcherTutorial>(), nullptr);
    }
    EXPECT_TRUE(Zuvo::GetGlobalBool(Zuvo::kBoxTutorialOfferedKey, false));
}

TEST_F(SmellCatcherTest, ARecipePageHasNoFluidAndNoListenerAndBonusBottlesHaveTheirOwnNames)
{
    SmellCatcher& catcher = Build(true);
    // Recipe page 3 is recorded in the profile and opens the congratulation window in its recipe
    // form.
    catcher.ShowRecipeUnlocked(3);
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::GetGlobalBool(Zuvo::RecipeFoundKey(3), false));
    SmellCongratulation* page = Find<SmellCongratulation>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetName()->GetText(), u"Fourth page");
    EXPECT_EQ(page->GetMessage()->textKey, u"SMELL_COMPLETE_WINDOW_TEXT3");
    EXPECT_EQ(page->GetBottleTop()->GetImageId(), u"IMAGE_reciepInWndCongl");
    Steps(0.5f);
    // The fluid stays fully transparent even after the 0.5 s fade-in.
    EXPECT_EQ(page->GetFluid()->color.alpha, 0);
    Press(page->GetBlocker());
    Steps(0.51f);
    // Recipe pages are opened without a listener, so the fade-out tells no one.
    EXPECT_TRUE(heard.empty()) << "nobody is told when a recipe page closes";

    Build(true, 1);
    // Built directly with a null listener; in slot 1 the name comes from the bonus string.
    new SmellCongratulation(location.get(), 2, nullptr, SmellCongratulation::kSmellVariant);
    location->FlushQueues();
    EXPECT_EQ(Find<SmellCongratulation>()->GetName()->GetText(), u"Bonus rain");
}

// The workshop's tutorial lifts the device above its cover; while it teaches one half, the other
// half takes no click.
TEST_F(SmellCatcherTest, LiftedAboveATutorialCoverOnlyTheTaughtHalfAnswers)
{
    struct Case {
        int step;
        bool catcherAnswers, caseAnswers;
    };
    // Each case opens one step and checks that, with the parts lifted to gui layer 1, only the
    // taught half takes clicks.
    for (const Case& c : {Case{11, true, false}, Case{12, false, true}}) {
        SCOPED_TRACE(c.step);
        SmellCatcher& catcher = Build(true);
        // Clearing and re-enabling the step before showing it makes sure the show takes effect
        // even after the previous case.
        Zuvo::Tutorial::ClearActiveSteps();
        Zuvo::Tutorial::EnableStep(c.step);
        Zuvo::Tutorial::ShowStep(c.step, "");
        // Every part moves to gui layer 1 except the highlight, which stays on the HUD layer.
        catcher.SetGuiLayer(1);
        location->FlushQueues();
        for (BaseGameObj* part : std::initializer_list<BaseGameObj*>{&catcher, catcher.GetVacuum(), catcher.GetCase(),
                                                                     catcher.GetDoor(), catcher.GetPatch()})
            EXPECT_EQ(part->guiLayer, 1);
        EXPECT_EQ(catcher.GetHighlight()->guiLayer, ZuvoScene::kHudLayer) << "the highlight stays";
        EXPECT_EQ(catcher.IsMouseEnabled(), c.catcherAnswers);
        EXPECT_EQ(catcher.GetCase()->IsMouseEnabled(), c.caseAnswers);
        catcher.SetGuiLayer(ZuvoScene::kHudLayer);
        location->FlushQueues();
        EXPECT_EQ(catcher.guiLayer, ZuvoScene::kHudLayer);
        // Clears the shown step and enables it again, so the next case and the destructor start
        // from an enabled step.
        Zuvo::Tutorial::ClearActiveSteps();
        Zuvo::Tutorial::EnableStep(c.step);
    }
}

TEST_F(SmellCatcherTest, TheCasketAndTheCatcherFadeInWhenTheStoryHandsThemOver)
{
    SmellCatcher& catcher = Build(false, 0);
    // The casket flag is written at once, but the parts take the 0.5 s fade to become opaque.
    catcher.EnableTolvarenBox(0.5f);
    EXPECT_TRUE(Zuvo::GetGlobalBool(Zuvo::kTolvarenBoxEnabledKey, false));
    // Halfway, the casket's alpha is strictly between 0 and 255. After a further 0.3 s, every part
    // is fully opaque.
    Steps(0.25f);
    EXPECT_GT(catcher.GetCase()->color.alpha, 0);
    EXPECT_LT(catcher.GetCase()->color.alpha, 255);
    Steps(0.3f);
    for (BaseGameObj* part : std::initializer_list<BaseGameObj*>{&catcher, catcher.GetVacuum(), catcher.GetCase(),
                                                                 catcher.GetDoor(), catcher.GetPatch()})
        EXPECT_EQ(part->color.alpha, 255);
    EXPECT_TRUE(catcher.IsUsable());
    // The flag persists in the profile, so a new location in slot 0 starts usable without the
    // fade.
    Build(false, 0);
    EXPECT_TRUE(location->GetSmellCatcher()->IsUsable()) << "the next scene reads it from the profile";
}

TEST(SmellColours, TheTableEndsAtNineteenAndOtherIdsLeaveTheColour)
{
    // The sentinel colour shows which ids leave the argument alone. Ids 0 through 19 overwrite it,
    // while 20 and -1 do not.
    const Zuvo::Color untouched{1, 2, 3, 4};
    struct Case {
        int id;
        Zuvo::Color expected;
    };
    const Case cases[] = {{0, {131, 131, 140, 255}}, {7, {51, 41, 34, 255}}, {19, {126, 38, 63, 255}},
                          {20, untouched},           {-1, untouched}};
    for (const Case& c : cases) {
        Zuvo::Color colour = untouched;
        Zuvo::GetSmellColor(c.id, colour);
        EXPECT_EQ(colour, c.expected) << c.id;
    }
}

} // namespace
