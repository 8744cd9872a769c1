// The cliff ruin's hidden-object scene: its picture at load from the statue and gold keys, the
// statue opened before or after the jewel step, a scene left in the middle of the idol, and the
// hint that points at the statue or at the golden panel and the jewel.

#include "hiddenobject/scenes/Chapter3_Cliff_RuinHO.h"
#include "tests/hiddenobject/ToolStepSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::Chapter3_Cliff_RuinHO;

// The same prefix is given to ObjectRow for the plain objects and joined by hand to the ids of the
// step objects.
const std::string kRuinPrefix = "CH3-Cliff-RuinHO_";
const std::string kSpear = kRuinPrefix + "spear_o";
// Written without kRuinPrefix, unlike the scene's other pictures.
const std::string kArrowPiece = "inv_CH3-ARROW-PIECE_o";
const std::string kGold = kRuinPrefix + "gold_o";
const std::string kJewel = kRuinPrefix + "green-jevel_a";
const std::string kPatch = kRuinPrefix + "statue-patch_f";
const std::string kStand = kRuinPrefix + "statue-stand_f";
const std::string kStatue = "CATHCER_STATUE";
const std::string kGolden = "CATHCER_GOLDEN";

class CliffRuinHoTest : public hotest::ToolStepSceneFixture {
protected:
    CliffRuinHoTest()
    {
        // ObjectRow makes one prefixed element from each name; none of these objects takes part in
        // the statue or stash steps, and the hint cases use star_o as "any other object".
        std::vector<hotest::SceneElement> elements = ObjectRow(kRuinPrefix, {
            "star_o", "sunflower_o", "necklace_o", "bow_o", "pine-cone_o", "citrus_o", "apple_o", "label-1_2",
            "label-2_2", "idol-1_1", "idol-2_1"});
        // The spear, the arrow piece and the gold carry the hoIsInContainer attribute. The jewel
        // is the tool and its _s picture is its shadow. The three animations are the ones the
        // statue and panel steps play.
        const std::vector<hotest::SceneElement> rest{
            {"Picture", kSpear, 250, 430, "hoIsInContainer=\"\""},
            {"Picture", kArrowPiece, 350, 430, "hoIsInContainer=\"\""},
            {"Picture", kGold, 950, 440, "hoIsInContainer=\"\""},
            {"Picture", kPatch, 300, 520, ""},
            {"Picture", kStand, 300, 600, ""},
            {"Picture", kJewel, 620, 560, ""},
            {"Picture", kRuinPrefix + "green-jevel_s", 700, 560, ""},
            {"CatcherClick", kStatue, 300, 300, ""},
            {"CatcherClick", kGolden, 950, 300, ""},
            {"VertexAnimObj", "GREEY_IDOL_VAO", 300, 250, ""},
            {"VertexAnimObj", "EYEPATCH_VAO", 400, 250, ""},
            {"VertexAnimObj", "GOLDEPANEL_VAO", 950, 250, ""},
        };
        elements.insert(elements.end(), rest.begin(), rest.end());
        WriteToolStepScene(Chapter3_Cliff_RuinHO::kSceneKey, elements,
                           {kRuinPrefix + "OBJECT_GROUP_1", kRuinPrefix + "OBJECT_GROUP_2"});
    }

    Chapter3_Cliff_RuinHO& LoadCliff() { return LoadToolStepScene<Chapter3_Cliff_RuinHO>(); }
    // The profile is cleared first so that no key from an earlier case carries into the next load.
    // One jewel value sets both isGoldStash and isUseEye, because the jewel's drop sets both, as
    // the drop test checks.
    static void SetKeys(bool statue, bool jewel)
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetSceneBool(u"isClickStatue", statue);
        Zuvo::SetSceneBool(u"isGoldStash", jewel);
        Zuvo::SetSceneBool(u"isUseEye", jewel);
    }
    // An animation counts as ended only when it has stopped, is fully opaque and sits on its last
    // frame index: with frameCount 12 that is frame 11. A stopped animation on another frame, or a
    // hidden one, does not count.
    bool OnLastFrame(const std::string& id) const
    {
        const Zuvo::VertexAnimObj* animation = Animation(id);
        return !animation->playing && animation->color.alpha == 255 &&
               animation->frame == static_cast<float>(animation->animation->frameCount - 1);
    }
};

TEST_F(CliffRuinHoTest, ALoadShowsTheStatueAndTheStashAsTheirKeysSay)
{
    struct Case {
        const char* name;
        bool statue, jewel;
    };
    const Case cases[] = {
        {"nothing done", false, false},
        {"statue open", true, false},
        {"jewel used", false, true},
        {"both", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetKeys(c.statue, c.jewel);
        Chapter3_Cliff_RuinHO& cliff = LoadCliff();
        // 0.3 s lets the fades of the load finish before alphas are compared with exactly 0 or
        // 255.
        Run(0.3f);
        const auto opaque = [](bool shown) { return shown ? 255 : 0; };

        EXPECT_EQ(Alpha(kPatch), opaque(!c.statue));
        EXPECT_EQ(Alpha(kStand), opaque(c.statue));
        EXPECT_EQ(OnLastFrame("GREEY_IDOL_VAO"), c.statue);
        EXPECT_EQ(CatcherOn(kStatue), !c.statue);
        EXPECT_EQ(InContainer(kSpear), !c.statue);
        EXPECT_EQ(InContainer(kArrowPiece), !c.statue);
        // The eyepatch rests on its last frame only when the statue is open and the jewel unused.
        // Once the jewel is used, the eyepatch is hidden at alpha 0 whatever the statue key says.
        EXPECT_EQ(OnLastFrame("EYEPATCH_VAO"), c.statue && !c.jewel) << "the eye stays with the idol";
        if (c.jewel) {
            EXPECT_EQ(Alpha("EYEPATCH_VAO"), 0);
        }

        // The jewel is found through the tool steps. Once it is used, it is both transparent and
        // deaf to the mouse, and its shadow goes with it.
        const auto* jewel = cliff.GetToolSteps().FindTool(kJewel);
        EXPECT_EQ(jewel->color.alpha, opaque(!c.jewel));
        EXPECT_EQ(jewel->IsMouseEnabled(), !c.jewel);
        EXPECT_EQ(Alpha(kRuinPrefix + "green-jevel_s"), opaque(!c.jewel)) << "the shadow goes with the jewel";
        EXPECT_EQ(CatcherOn(kGolden), !c.jewel);
        EXPECT_EQ(OnLastFrame("GOLDEPANEL_VAO"), c.jewel);
        // The gold takes the mouse and is out of its container exactly when the jewel key is set.
        EXPECT_EQ(TakesMouse(kGold), c.jewel);
        EXPECT_EQ(InContainer(kGold), !c.jewel);
        // None of the four loads leaves the tool steps locked.
        EXPECT_FALSE(cliff.GetToolSteps().IsLocked());
    }
}

// The click changes the stills at once; the idol (locked) follows 0.3 s later and only its end sets
// the key, so a scene left meanwhile shows the statue closed again.
TEST_F(CliffRuinHoTest, AStatueLeftBeforeTheIdolEndedIsClosedAgain)
{
    Chapter3_Cliff_RuinHO& cliff = LoadCliff();
    Click(kStatue);
    // At 0.2 s the idol has not started yet, so the scene is not locked. By 0.35 s the 0.3 s delay
    // has passed and the idol holds the lock.
    Run(0.2f);
    EXPECT_FALSE(cliff.GetToolSteps().IsLocked());
    Run(0.15f);
    EXPECT_TRUE(cliff.GetToolSteps().IsLocked());
    EXPECT_TRUE(Animation("GREEY_IDOL_VAO")->playing);
    EXPECT_TRUE(Animation("EYEPATCH_VAO")->playing) << "the eye moves with the idol";
    EXPECT_EQ(Alpha(kStand), 255);
    // The key is still unset while the idol plays; leaving the scene now loses the opening.
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isClickStatue", false));

    // A fresh load in the middle of the idol reads the unset key. The patch returns at full alpha
    // at once, while the stand fades out.
    LoadCliff();
    EXPECT_EQ(Alpha(kPatch), 255);
    EXPECT_GT(Alpha(kStand), 0) << "the stand fades out over 0.3 s";
    Run(0.3f);
    EXPECT_EQ(Alpha(kStand), 0);
    // With the key unset, the statue's catcher takes clicks again and the spear is back in its
    // container.
    EXPECT_TRUE(CatcherOn(kStatue));
    EXPECT_TRUE(InContainer(kSpear));
}

TEST_F(CliffRuinHoTest, TheStatueOpenedAfterTheJewelRunsTheIdolWithoutItsEye)
{
    Chapter3_Cliff_RuinHO& cliff = LoadCliff();
    // The jewel's drop locks the scene at once and sets both keys together.
    DragTool(kJewel, kGolden);
    EXPECT_TRUE(cliff.GetToolSteps().IsLocked());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isGoldStash", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseEye", false));
    // The gold stays deaf to the mouse until the panel animation ends; 1.1 s covers that end.
    EXPECT_FALSE(TakesMouse(kGold)) << "the gold waits for the panel";
    Run(1.1f);
    EXPECT_FALSE(cliff.GetToolSteps().IsLocked());
    EXPECT_TRUE(TakesMouse(kGold));
    EXPECT_FALSE(InContainer(kGold));

    Click(kStatue);
    // 0.4 s is past the idol's 0.3 s delay. The eyepatch does not play and stays at alpha 0,
    // because the jewel's step has taken it.
    Run(0.4f);
    EXPECT_TRUE(Animation("GREEY_IDOL_VAO")->playing);
    EXPECT_FALSE(Animation("EYEPATCH_VAO")->playing);
    EXPECT_EQ(Alpha("EYEPATCH_VAO"), 0);
    // A further 1.0 s ends the idol. Only then is the statue key set, the lock released, and the
    // spear and the arrow piece freed.
    Run(1.0f);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isClickStatue", false));
    EXPECT_FALSE(cliff.GetToolSteps().IsLocked());
    EXPECT_EQ(Alpha("EYEPATCH_VAO"), 0) << "the eye stays hidden";
    EXPECT_FALSE(InContainer(kSpear));
    EXPECT_FALSE(InContainer(kArrowPiece));
}

TEST_F(CliffRuinHoTest, AHintOnAnObjectStillLockedAwayPointsAtTheStatueOrThePanel)
{
    struct Case {
        const char* name;
        bool statue, jewel;
        // The object the hint is asked for.
        std::string chosen;
        // The object the hint must point at, either the target itself or the catcher that still
        // shuts it.
        std::string answerAt;
        // The tools that extra effects fly to, if any.
        std::vector<std::string> flightsTo;
    };
    // The spear in the closed statue points at the statue catcher even when the jewel is used. The
    // gold with the statue open but the jewel unused points at the golden catcher and sends an
    // effect to the jewel. Once a key has freed an object, the hint falls back to the object
    // itself.
    const Case cases[] = {
        {"the spear in the closed statue", false, true, kSpear, kStatue, {}},
        {"the arrow piece in the closed statue", false, false, kArrowPiece, kStatue, {}},
        {"the arrow piece once free", true, false, kArrowPiece, kArrowPiece, {}},
        {"the gold before the jewel", true, false, kGold, kGolden, {kJewel}},
        {"the gold once free", false, true, kGold, kGold, {}},
        {"any other object", false, false, kRuinPrefix + "star_o", kRuinPrefix + "star_o", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetKeys(c.statue, c.jewel);
        LoadCliff();
        // Each case clears the profile, sets its keys and loads afresh before the hint is asked.
        ExpectHintOn(c.chosen, c.answerAt, c.flightsTo);
    }
}

} // namespace
