// The lair's hidden-object scene: its picture at load from the four step keys, the hint that points
// at the missing step of the cage and of the grain chain, and the steps played with the tools.

#include "hiddenobject/scenes/CH3_LairTolvaren_HO.h"
#include "hud/HoMsg.h"
#include "objects/TextML.h"
#include "tests/hiddenobject/ToolStepSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::CH3_LairTolvaren_HO;

// Shared prefix of most scene names; kMagnet and the four catchers stand apart from it.
const std::string kLairPrefix = "CH3-LairTolvarenHO_";
// kCat and kMagnet are written with hoIsInContainer, so both start locked away behind their
// chains.
const std::string kCat = kLairPrefix + "cat_o";
const std::string kMagnet = "inv_CH3-MAGNET_o";
const std::string kPliers = kLairPrefix + "ploski_a";
// Drawn at the same spot as kPliers; the load test expects the tool itself at alpha 0 and this
// still to show the pliers while the cage is uncut.
const std::string kPliersStill = kLairPrefix + "ploski_f";
const std::string kMillet = kLairPrefix + "psheno_a";
const std::string kPestle = kLairPrefix + "pest_a";
const std::string kGrain = kLairPrefix + "kolos3_a";
// The catcher names keep the spelling CATHCER as they stand; the tests find objects by these exact
// strings.
const std::string kCell = "CATHCER_CELL";
// kMortarIn takes the millet, kMortar takes the pestle and kChicken takes the grain, in that
// order.
const std::string kMortarIn = "CATHCER_USE_PSHENO";
const std::string kMortar = "CATHCER_USE_MONTAINE";
const std::string kChicken = "CATHCER_USE_GRAIN";

// Builds the lair's layout once per test and adds helpers to set the four step keys and to read
// the remark.
class LairTolvarenHoTest : public hotest::ToolStepSceneFixture {
protected:
    LairTolvarenHoTest()
    {
        // ObjectRow makes the plain findable objects from the prefix; the tool and catcher
        // elements are appended after them.
        std::vector<hotest::SceneElement> elements = ObjectRow(kLairPrefix, {
            "heart_o", "ulitka_o", "svistok_o", "pulka_o", "liliya_o", "father_o", "knife_o", "karta_o",
            "butterfly_o", "moon-1_1", "moon-2_1"});
        const std::vector<hotest::SceneElement> rest{
            {"Picture", kCat, 200, 300, "hoIsInContainer=\"\""},
            {"Picture", kMagnet, 1100, 300, "hoIsInContainer=\"\""},
            {"Picture", kLairPrefix + "cat-patch1_f", 150, 420, ""},
            {"Picture", kLairPrefix + "cat-patch2_f", 220, 420, ""},
            {"Picture", kLairPrefix + "cat-patch3_f", 290, 420, ""},
            {"Picture", kPliers, 100, 520, ""},
            {"Picture", kPliersStill, 100, 520, ""},
            {"Picture", kMillet, 300, 520, ""},
            {"Picture", kPestle, 500, 520, ""},
            {"Picture", kGrain, 700, 520, ""},
            {"Picture", kLairPrefix + "kolos1_f", 450, 420, ""},
            {"Picture", kLairPrefix + "kolos2_f", 520, 420, ""},
            {"Picture", kLairPrefix + "kolos3_f", 590, 420, ""},
            {"Picture", kLairPrefix + "psheno1_f", 850, 420, ""},
            {"Picture", kLairPrefix + "psheno2_f", 950, 420, ""},
            {"Picture", kLairPrefix + "tera_f", 1100, 420, ""},
            {"CatcherClick", kCell, 200, 200, ""},
            {"CatcherClick", kMortarIn, 450, 300, ""},
            {"CatcherClick", kMortar, 600, 300, ""},
            {"CatcherClick", kChicken, 900, 300, ""},
            {"VertexAnimObj", "OVERSHOTWIRE_VAO", 300, 250, ""},
            {"VertexAnimObj", "BRINGGRAIN_VAO", 600, 250, ""},
            {"VertexAnimObj", "CHICKENBITES_IDLE_VAO", 900, 250, "looped=\"\""},
            {"VertexAnimObj", "CHICKENBITES_VAO", 1000, 250, ""},
        };
        elements.insert(elements.end(), rest.begin(), rest.end());
        // The two extra strings are the object group and the remark shown on a bare cell click;
        // the cage test expects the remark text to come back as this very key.
        WriteToolStepScene(CH3_LairTolvaren_HO::kSceneKey, elements,
                           {kLairPrefix + "OBJECT_GROUP_1", "BB_CH3_LAIRTOLVAREN_ON_CELL"});
    }

    CH3_LairTolvaren_HO& LoadLair() { return LoadToolStepScene<CH3_LairTolvaren_HO>(); }
    // Clears the profile first, so keys from an earlier case in the same loop cannot carry into
    // the next load.
    static void SetKeys(bool cut, bool millet, bool ground, bool fed)
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetSceneBool(u"isUsePloski", cut);
        Zuvo::SetSceneBool(u"isUsePsheno", millet);
        Zuvo::SetSceneBool(u"isUseMontain", ground);
        Zuvo::SetSceneBool(u"isUseGrain", fed);
    }
    std::u16string Remark() const { return Zuvo::HoMsg::GetInstance()->GetText()->GetText(); }
};

// Every combination a player can leave the scene in: each chain only moves forward.
TEST_F(LairTolvarenHoTest, ALoadShowsBothChainsAsTheirKeysSay)
{
    // Only five of the sixteen key combinations are listed: the cage is independent, and the grain
    // chain only moves forward.
    struct Case {
        const char* name;
        bool cut, millet, ground, fed;
    };
    const Case cases[] = {
        {"nothing done", false, false, false, false},
        {"cage cut", true, false, false, false},
        {"millet in the mortar", false, true, false, false},
        {"millet ground", false, true, true, false},
        {"everything done", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetKeys(c.cut, c.millet, c.ground, c.fed);
        CH3_LairTolvaren_HO& lair = LoadLair();
        // Maps "should show" to the alpha the load sets, 255 or 0, with no fade in between.
        const auto opaque = [](bool shown) { return shown ? 255 : 0; };

        // The cage.
        EXPECT_EQ(lair.GetToolSteps().FindTool(kPliers)->color.alpha, 0)
            << "transparent while the still shows the pliers, hidden once used";
        EXPECT_EQ(lair.GetToolSteps().FindTool(kPliers)->IsMouseEnabled(), !c.cut);
        EXPECT_EQ(Alpha(kPliersStill), opaque(!c.cut));
        for (const char* patch : {"cat-patch1_f", "cat-patch2_f", "cat-patch3_f"})
            EXPECT_EQ(Alpha(kLairPrefix + patch), opaque(!c.cut)) << patch;
        // The wire animation is at alpha 0 exactly when the cage has been cut.
        EXPECT_EQ(Alpha("OVERSHOTWIRE_VAO") == 0, c.cut);
        EXPECT_EQ(CatcherOn(kCell), !c.cut);
        EXPECT_EQ(InContainer(kCat), !c.cut);

        // The grain chain.
        const auto* millet = lair.GetToolSteps().FindTool(kMillet);
        const auto* pestle = lair.GetToolSteps().FindTool(kPestle);
        const auto* grain = lair.GetToolSteps().FindTool(kGrain);
        EXPECT_EQ(millet->color.alpha, opaque(!c.millet));
        EXPECT_EQ(millet->IsMouseEnabled(), !c.millet);
        EXPECT_EQ(CatcherOn(kMortarIn), !c.millet);
        // The mortar catcher is on only in the window between the millet and the grinding, and the
        // ears show only in that same window.
        EXPECT_EQ(CatcherOn(kMortar), c.millet && !c.ground);
        for (const char* ear : {"kolos1_f", "kolos2_f", "kolos3_f"})
            EXPECT_EQ(Alpha(kLairPrefix + ear), opaque(c.millet && !c.ground)) << ear << ": at once, no fade";
        EXPECT_EQ(pestle->color.alpha, opaque(!c.ground));
        // The pestle stays visible until grinding, but it is draggable only while millet is in and
        // not yet ground.
        EXPECT_EQ(pestle->IsMouseEnabled(), c.millet && !c.ground) << "draggable only after the millet";
        // The grain appears only between the grinding and the feeding.
        EXPECT_EQ(grain->color.alpha, opaque(c.ground && !c.fed));
        EXPECT_EQ(grain->IsMouseEnabled(), c.ground && !c.fed);
        EXPECT_EQ(CatcherOn(kChicken), !c.fed);
        // Both millet stills are at 0 after every load; they show only during the feeding
        // animation.
        EXPECT_EQ(Alpha(kLairPrefix + "psheno1_f"), 0);
        EXPECT_EQ(Alpha(kLairPrefix + "psheno2_f"), 0);
        EXPECT_EQ(Alpha(kLairPrefix + "tera_f"), opaque(!c.fed));
        // The magnet takes the mouse and leaves its container only once the chicken is fed.
        EXPECT_EQ(TakesMouse(kMagnet), c.fed);
        EXPECT_EQ(InContainer(kMagnet), !c.fed);

        // After every load the bite animation is hidden, the idle keeps playing and no step holds
        // the lock.
        EXPECT_EQ(Alpha("CHICKENBITES_VAO"), 0);
        EXPECT_TRUE(Animation("CHICKENBITES_IDLE_VAO")->playing);
        EXPECT_FALSE(lair.GetToolSteps().IsLocked());
    }
}

// answerAt names the object whose place the hint answers at; flightsTo names the tools the hint
// flies to.
TEST_F(LairTolvarenHoTest, AHintOnAnObjectStillLockedAwayPointsAtTheMissingStepAndItsTool)
{
    struct Case {
        const char* name;
        bool cut, millet, ground, fed;
        std::string chosen;
        std::string answerAt;
        std::vector<std::string> flightsTo;
    };
    // For the magnet, the answer moves to the catcher of the next missing step and the flight to
    // that step's tool; once freed, it answers on itself with no flight.
    const Case cases[] = {
        {"the magnet before anything", false, false, false, false, kMagnet, kMortarIn, {kMillet}},
        {"the magnet after the millet", false, true, false, false, kMagnet, kMortar, {kPestle}},
        {"the magnet after the grinding", false, true, true, false, kMagnet, kChicken, {kGrain}},
        {"the magnet once free", false, true, true, true, kMagnet, kMagnet, {}},
        {"the cat in its cage", false, true, true, true, kCat, kCell, {kPliers}},
        {"the cat once free", true, false, false, false, kCat, kCat, {}},
        {"any other object", false, false, false, false, kLairPrefix + "heart_o", kLairPrefix + "heart_o", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetKeys(c.cut, c.millet, c.ground, c.fed);
        LoadLair();
        ExpectHintOn(c.chosen, c.answerAt, c.flightsTo);
    }
}

// The cage: a bare click answers with a remark; the pliers show themselves only while carried; the
// wire animation takes the bars away at its marker and frees the cat at its end.
TEST_F(LairTolvarenHoTest, ThePliersCutTheCageAndFreeTheCat)
{
    CH3_LairTolvaren_HO& lair = LoadLair();
    // With no tool carried, the cell catcher only shows its remark and changes no key.
    Click(kCell);
    EXPECT_EQ(Remark(), u"BB_CH3_LAIRTOLVAREN_ON_CELL");

    Click(kPliers);
    EXPECT_EQ(lair.GetToolSteps().FindTool(kPliers)->color.alpha, 255);
    EXPECT_EQ(Alpha(kPliersStill), 0);
    // A click far from the cell drops the pliers on nothing; the loop waits up to 3 s of 10 ms
    // steps for them to fly home and go idle.
    ClickAt(640.0f, 330.0f);
    for (int i = 0; i < 300 && lair.GetToolSteps().FindTool(kPliers)->GetState() != Zuvo::DreamInteractiveObj::kIdle;
         ++i)
        Run(0.01f);
    EXPECT_EQ(lair.GetToolSteps().FindTool(kPliers)->color.alpha, 0) << "home again behind its still";
    EXPECT_EQ(Alpha(kPliersStill), 255);

    // The cut locks the scene; at 0.55 s the bars are gone, yet the cat is still locked away and
    // isUsePloski is not set until the animation ends, by 1.15 s.
    DragTool(kPliers, kCell);
    EXPECT_TRUE(lair.GetToolSteps().IsLocked());
    Run(0.55f);
    EXPECT_EQ(Alpha(kLairPrefix + "cat-patch1_f"), 0) << "the bars go at the marker";
    EXPECT_TRUE(InContainer(kCat));
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isUsePloski", false));
    Run(0.6f);
    EXPECT_FALSE(lair.GetToolSteps().IsLocked());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isUsePloski", false));
    EXPECT_FALSE(CatcherOn(kCell));
    EXPECT_FALSE(InContainer(kCat));
}

// The grain chain: the pestle waits for the millet; the millet is a step without animation; the
// chicken's meal takes the earth away at its marker and frees the magnet.
TEST_F(LairTolvarenHoTest, TheGrainChainFeedsTheChickenAndFreesTheMagnet)
{
    CH3_LairTolvaren_HO& lair = LoadLair();
    // Before the millet the pestle cannot be picked up, so the drag leaves it idle and sets no
    // key.
    DragTool(kPestle, kMortar);
    EXPECT_EQ(lair.GetToolSteps().FindTool(kPestle)->GetState(), Zuvo::DreamInteractiveObj::kIdle)
        << "the pestle cannot be taken yet";
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isUseMontain", false));

    // The millet step has no animation: its key is set at once and nothing locks, while the ears
    // fade in over about 0.45 s.
    DragTool(kMillet, kMortarIn);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isUsePsheno", false));
    EXPECT_FALSE(lair.GetToolSteps().IsLocked()) << "no animation, no lock";
    EXPECT_LT(Alpha(kLairPrefix + "kolos1_f"), 255) << "the ears fade in";
    Run(0.45f);
    EXPECT_EQ(Alpha(kLairPrefix + "kolos1_f"), 255);

    // Grinding locks the scene; its key is set within 1.1 s, and by 1.4 s the ears are gone and
    // the grain is shown.
    DragTool(kPestle, kMortar);
    EXPECT_TRUE(lair.GetToolSteps().IsLocked());
    Run(1.1f);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseMontain", false));
    Run(0.3f);
    EXPECT_EQ(Alpha(kLairPrefix + "kolos1_f"), 0);
    EXPECT_EQ(lair.GetToolSteps().FindTool(kGrain)->color.alpha, 255);

    // Feeding shows the first millet still at once and plays the bite. At 0.8 s the earth is gone
    // but the magnet is still not clickable; at 1.3 s the lock, key and magnet are released
    // together.
    DragTool(kGrain, kChicken);
    EXPECT_TRUE(lair.GetToolSteps().IsLocked());
    EXPECT_EQ(Alpha(kLairPrefix + "psheno1_f"), 255);
    EXPECT_TRUE(Animation("CHICKENBITES_VAO")->playing);
    Run(0.8f);
    EXPECT_EQ(Alpha(kLairPrefix + "tera_f"), 0) << "bitten away at the marker";
    EXPECT_FALSE(TakesMouse(kMagnet));
    Run(0.5f);
    EXPECT_FALSE(lair.GetToolSteps().IsLocked());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseGrain", false));
    EXPECT_TRUE(TakesMouse(kMagnet));
    EXPECT_FALSE(InContainer(kMagnet));
    // Half a second later the millet still and the bite animation are gone and the idle animation
    // shows again.
    Run(0.5f);
    EXPECT_EQ(Alpha(kLairPrefix + "psheno1_f"), 0);
    EXPECT_EQ(Alpha("CHICKENBITES_VAO"), 0);
    EXPECT_EQ(Alpha("CHICKENBITES_IDLE_VAO"), 255);
    Click(kMagnet);
    // Clicking the freed magnet finds it, which removes it from the active objects.
    EXPECT_FALSE(lair.GetActiveObjects().contains(scene->FindObject(kMagnet)));
}

} // namespace
