// The ship's cargo hold: its picture at load follows its two keys alone; the screwdriver opens the
// barrel once the resin has run, the bag opens on its first click, the barrel by hand has the same
// words in every game mode, and the hint on the fork in the shut barrel points at the screwdriver.

#include "hiddenobject/scenes/CH1_CargoHoldHO.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "objects/TextML.h"
#include "tests/hiddenobject/ToolSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using CargoHoldHo = Zuvo::CH1_CargoHoldHO;

constexpr char kScrewdriver[] = "CH1-CargoHold-HO_screwdriver_a";
// The catcher ids are spelled exactly as the scene names them; lookups compare the text as it
// stands.
constexpr char kBarrel[] = "CATHCER_BOCHKA";
constexpr char kBag[] = "CATHCER_BAG";
constexpr char kFork[] = "CH1-CargoHold-HO_fork_o";
constexpr char kKnuckles[] = "CH1-CargoHold-HO_knuckles_o";

class CargoHoldTest : public hotest::ToolSceneFixture {
protected:
    CargoHoldTest()
    {
        // The fork and the knuckles go in the second list. The load cases and the InContainer
        // checks below expect both of them shut when no key is set, and each one freed by its own
        // key.
        WriteToolScene(CargoHoldHo::kSceneKey, {kFork, kKnuckles},
                       {{"Picture", kScrewdriver, 600, 400, ""},
                        {"Picture", "CH1-CargoHold-HO_screwdriver_s", 600, 450, ""},
                        {"CatcherClick", kBarrel, 250, 350, ""},
                        {"CatcherClick", kBag, 400, 350, ""},
                        {"Picture", "CH1-CargoHold-HO_close-cover_f", 250, 500, ""},
                        {"Picture", "CH1-CargoHold-HO_open-cover_z", 250, 600, ""},
                        {"Picture", "CH1-CargoHold-HO_close-bag-patch_z", 400, 500, ""},
                        {"VertexAnimObj", "SMOLA_VAO", 700, 550, "playType=\"firstframe\""}});
    }
    // Reads the text key of the message the HoMsg singleton holds, so tests compare that key and
    // not the words shown.
    static std::u16string Remark() { return Zuvo::HoMsg::GetInstance()->GetText()->textKey; }
};

TEST_F(CargoHoldTest, ALoadShowsTheBarrelAndTheBagAsTheirKeysSay)
{
    // Each case names the keys it sets and gives the expected state of each object by prefix:
    // ready or gone for the tool, on or off for a catcher, shown or hidden for a picture or an
    // animation, shut or free for a contained object. A single key changes only its own half, so
    // with the barrel open the bag is still on and the knuckles are still shut.
    const LoadCase cases[] = {
        {"nothing done",
         {},
         {"ready:CH1-CargoHold-HO_screwdriver_a", "on:CATHCER_BOCHKA", "on:CATHCER_BAG", "shown:SMOLA_VAO",
          "shown:CH1-CargoHold-HO_close-cover_f", "hidden:CH1-CargoHold-HO_open-cover_z",
          "shown:CH1-CargoHold-HO_close-bag-patch_z", "shut:CH1-CargoHold-HO_fork_o",
          "shut:CH1-CargoHold-HO_knuckles_o"}},
        {"barrel open",
         {u"isScrewdriverUsed"},
         {"gone:CH1-CargoHold-HO_screwdriver_a", "off:CATHCER_BOCHKA", "hidden:SMOLA_VAO",
          "hidden:CH1-CargoHold-HO_close-cover_f", "shown:CH1-CargoHold-HO_open-cover_z",
          "free:CH1-CargoHold-HO_fork_o", "on:CATHCER_BAG", "shut:CH1-CargoHold-HO_knuckles_o"}},
        {"bag open",
         {u"isBagOpened"},
         {"off:CATHCER_BAG", "hidden:CH1-CargoHold-HO_close-bag-patch_z", "free:CH1-CargoHold-HO_knuckles_o",
          "ready:CH1-CargoHold-HO_screwdriver_a", "on:CATHCER_BOCHKA", "shut:CH1-CargoHold-HO_fork_o"}},
    };
    CheckLoads<CargoHoldHo>(cases);
}

// The drop sets the key and holds the scene while the resin runs out; its end opens the barrel.
TEST_F(CargoHoldTest, TheScrewdriverOpensTheBarrelWhenTheResinHasRun)
{
    LoadToolStepScene<CargoHoldHo>();
    DragTool(kScrewdriver, kBarrel);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isScrewdriverUsed", false));
    EXPECT_FALSE(ToolReady(kScrewdriver));
    // One gui layer is how these tests see the scene locked while SMOLA_VAO plays; zero means it
    // is let go.
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    EXPECT_TRUE(Animation("SMOLA_VAO")->playing);
    // The drop alone does not release the fork; the release waits for SMOLA_VAO to end.
    EXPECT_TRUE(InContainer(kFork)) << "until the resin has run";
    // 1.1 s is long enough for SMOLA_VAO to end, and by then the lock, the fork and the barrel's
    // catcher have all changed.
    Run(1.1f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    EXPECT_FALSE(InContainer(kFork));
    EXPECT_FALSE(CatcherOn(kBarrel));
    // The cover pictures are checked only after a further 0.3 s, so their swap must finish within
    // that time.
    Run(0.3f);
    EXPECT_TRUE(Shown("CH1-CargoHold-HO_open-cover_z"));
    EXPECT_FALSE(Shown("CH1-CargoHold-HO_close-cover_f"));
    EXPECT_FALSE(Shown("SMOLA_VAO"));
}

TEST_F(CargoHoldTest, TheBagOpensOnItsFirstClick)
{
    LoadToolStepScene<CargoHoldHo>();
    Click(kBag);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isBagOpened", false));
    // Unlike the fork behind the animation, the knuckles leave the container as soon as the click
    // lands, with no time run in between.
    EXPECT_FALSE(InContainer(kKnuckles)) << "at once";
    EXPECT_FALSE(CatcherOn(kBag));
    // The bag's patch is gone within 0.3 s, and a plain click leaves no lock behind.
    Run(0.3f);
    EXPECT_FALSE(Shown("CH1-CargoHold-HO_close-bag-patch_z"));
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
}

TEST_F(CargoHoldTest, TheBarrelByHandHasTheSameWordsInEveryMode)
{
    for (const int mode : {Zuvo::kCasualMode, Zuvo::kAdvancedMode, Zuvo::kHardcoreMode}) {
        SCOPED_TRACE(mode);
        LoadToolStepScene<CargoHoldHo>();
        // The mode is set after the load, so each click meets the mode as it stands at the moment
        // of the click.
        Zuvo::SetHardMode(mode);
        Click(kBarrel);
        // The key is the same in casual, advanced and hardcore mode. A click without the tool also
        // leaves the key unset and the fork shut.
        EXPECT_EQ(Remark(), u"BB_CH1_CargoHold_HO_use_screwdriver");
        EXPECT_FALSE(Zuvo::GetSceneBool(u"isScrewdriverUsed", false));
        EXPECT_TRUE(InContainer(kFork));
    }
}

TEST_F(CargoHoldTest, AHintOnTheForkInTheShutBarrelAlsoPointsAtTheScrewdriver)
{
    // Each case holds a name, the keys to set, the object the hint is on, an optional field left
    // empty, and the places extra effects fly to. The fork in the shut barrel expects one at (600,
    // 400), the screwdriver's place written above. An open barrel and the bag's knuckles expect
    // none.
    const HintCase cases[] = {
        {"fork in the shut barrel", {}, kFork, std::nullopt, {{600.0f, 400.0f}}},
        {"barrel open", {u"isScrewdriverUsed"}, kFork, std::nullopt, {}},
        {"knuckles in the shut bag", {}, kKnuckles, std::nullopt, {}},
    };
    CheckHints<CargoHoldHo>(cases);
}

} // namespace
