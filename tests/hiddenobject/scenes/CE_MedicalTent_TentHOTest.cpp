// The medical tent's scene: its picture at load follows the bag and cover keys alone; the scalpel's
// step fades the first bag patch at the marker and the second at the end; the hints on the shut-in
// objects point at their steps and at the tools.

#include "hiddenobject/scenes/CE_MedicalTent_TentHO.h"
#include "tests/hiddenobject/scenes/SceneClassFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hotest;
using Zuvo::CE_MedicalTent_TentHO;

// The tent's own objects share this prefix; the dilator below is the one listed object that does
// not.
const std::string kTentPrefix = "MedicalTent-HO_";
// Listed first and shut in until the scalpel key is set: the load test expects it in its container
// exactly while the bag is uncut.
const std::string kDilator = "inv_CE-DILATOR_o";
// Shut in until the sulfuric key is set, as the cover over it is.
const std::string kScarifier = kTentPrefix + "mechanism-scarifier_o";
// The two bag patches fade at different times: the first at the animation's marker, the second at
// its end.
const std::string kPatch1 = kTentPrefix + "close-bag-patch-01_f";
const std::string kPatch2 = kTentPrefix + "close-bag-patch-02_f";
// The cover over the scarifier; it shows only while the sulfuric key is unset.
const std::string kScarifierPatch = kTentPrefix + "scarifier-patch_f";
const std::string kScalpel = kTentPrefix + "scalpel_a";
const std::string kAcid = kTentPrefix + "sulfuric-acid_a";

class MedicalTentTest : public SceneClassFixture<CE_MedicalTent_TentHO> {
protected:
    MedicalTentTest()
    {
        // The two shut-in objects carry an empty hoIsInContainer attribute, so they start inside
        // their containers.
        std::vector<SceneElement> objects{Placed("Picture", kDilator, "hoIsInContainer=\"\""),
                                          Placed("Picture", kScarifier, "hoIsInContainer=\"\"")};
        AddPictures(objects, kTentPrefix,
                    {"bitbrace_o", "horseshoe_o", "shell_o", "lemon_o", "heron_o", "garlic_o", "caduceus_o",
                     "carrots_o", "lens_o", "respirator_o"});
        // The catchers are the tools' drop targets; each tool is followed by its _s picture, which
        // the load test expects as its companion.
        objects.insert(objects.end(), {Placed("CatcherClick", "CATCHER_CLICK_SCALPEL"),
                                       Placed("CatcherClick", "CATCHER_CLICK_SULFURIC"), Placed("Picture", kPatch1),
                                       Placed("Picture", kPatch2), Placed("Picture", kScarifierPatch),
                                       Placed("VertexAnimObj", "CutBag"), Placed("VertexAnimObj", "HochuDomoy"),
                                       Placed("Picture", kScalpel), Placed("Picture", kTentPrefix + "scalpel_s"),
                                       Placed("Picture", kAcid), Placed("Picture", kTentPrefix + "sulfuric-acid_s")});
        WriteSceneOnGrid(objects);
    }
};

TEST_F(MedicalTentTest, ALoadShowsTheBagAndTheCoverAsTheirKeysSay)
{
    struct Case {
        const char* name;
        std::vector<const char16_t*> keys;
        bool bagCut;
        bool coverGone;
    };
    // Each case sets only the keys it names, so the other chain must stay as it was at the start.
    const Case cases[] = {
        {"nothing done", {}, false, false},
        {"the bag cut", {u"isSclpelApp"}, true, false},
        {"the cover dissolved", {u"isSulfuricApp"}, false, true},
        {"both", {u"isSclpelApp", u"isSulfuricApp"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWith(c.keys);
        EXPECT_EQ(Alpha(kPatch1), c.bagCut ? 0 : 255) << "no fade at load";
        EXPECT_EQ(Alpha(kPatch2), c.bagCut ? 0 : 255);
        EXPECT_EQ(CatcherOn("CATCHER_CLICK_SCALPEL"), !c.bagCut);
        EXPECT_EQ(InContainer(kDilator), !c.bagCut);
        EXPECT_EQ(Tool(kScalpel)->color.alpha, c.bagCut ? 0 : 255);
        EXPECT_EQ(Tool(kScalpel)->GetCompanion(), scene->FindObject(kTentPrefix + "scalpel_s"));

        EXPECT_EQ(Alpha(kScarifierPatch), c.coverGone ? 0 : 255);
        EXPECT_EQ(CatcherOn("CATCHER_CLICK_SULFURIC"), !c.coverGone);
        EXPECT_EQ(InContainer(kScarifier), !c.coverGone);
        EXPECT_EQ(Tool(kAcid)->color.alpha, c.coverGone ? 0 : 255);
        EXPECT_EQ(Tool(kAcid)->GetCompanion(), scene->FindObject(kTentPrefix + "sulfuric-acid_s"));

        EXPECT_FALSE(Animation("CutBag")->playing);
        EXPECT_FALSE(Animation("HochuDomoy")->playing);
        // No gui layer means the scene is not locked; during a step the count is 1.
        EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    }
}

// The key is set at the drop; the first patch fades when the animation reaches its marker (0.2 s),
// the second when it ends, and the scene is locked in between.
TEST_F(MedicalTentTest, TheScalpelsStepOpensTheBagPatchByPatch)
{
    CE_MedicalTent_TentHO& tent = LoadWith({});
    // The key is set at the drop itself, before the animation has run.
    DragTool(kScalpel, "CATCHER_CLICK_SCALPEL");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isSclpelApp", false));
    EXPECT_EQ(tent.GetGuiLayerCount(), 1);
    EXPECT_TRUE(Animation("CutBag")->playing);

    // The marker comes at 0.2 s, so after 0.15 s the first patch is still whole.
    Run(0.15f);
    EXPECT_EQ(Alpha(kPatch1), 255) << "before the marker";
    // At 0.65 s the marker has passed, but the one-second animation has not ended, so the lock and
    // the second patch remain.
    Run(0.5f);
    EXPECT_EQ(Alpha(kPatch1), 0) << "faded from the marker on";
    EXPECT_EQ(Alpha(kPatch2), 255);
    EXPECT_EQ(tent.GetGuiLayerCount(), 1);

    // At 1.1 s the animation is over: the scene unlocks and the second patch, the catcher and the
    // dilator's container all reflect the done step.
    Run(0.45f);
    EXPECT_EQ(tent.GetGuiLayerCount(), 0);
    EXPECT_EQ(Alpha(kPatch2), 0);
    EXPECT_FALSE(InContainer(kDilator));
    EXPECT_FALSE(CatcherOn("CATCHER_CLICK_SCALPEL"));
}

TEST_F(MedicalTentTest, TheHintsOnTheShutInObjectsPointAtTheirStepsAndTools)
{
    LoadWith({});
    // With nothing done, each shut-in object's hint answers at its step's place and flies one
    // second effect to its tool.
    ExpectHint(kDilator, Zuvo::FPoint{684.29f, 529.0f}, Zuvo::FPoint{373.0f, 383.0f});
    ExpectHint(kScarifier, Zuvo::FPoint{436.0f, 480.0f}, Zuvo::FPoint{879.0f, 506.0f});
    // With both keys set, no rule holds, so each hint keeps its base answer and sends no flight.
    LoadWith({u"isSclpelApp", u"isSulfuricApp"});
    ExpectHint(kDilator, std::nullopt, std::nullopt);
    ExpectHint(kScarifier, std::nullopt, std::nullopt);
}

} // namespace
