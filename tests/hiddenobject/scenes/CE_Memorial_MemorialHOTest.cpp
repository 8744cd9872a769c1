// The memorial's scene: its picture at load follows the pruner, grape and animal keys alone; a found
// animal glows for a quarter second, then fades out; the hint on the uncut grapes points above them
// and at the pruner.

#include "hiddenobject/scenes/CE_Memorial_MemorialHO.h"
#include "tests/hiddenobject/scenes/SceneClassFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hotest;
using Zuvo::CE_Memorial_MemorialHO;

const std::string kMemorialPrefix = "CE-Memorial-MemorialHO_";
const std::string kGrapes = kMemorialPrefix + "grape_o";
const std::string kPruner = kMemorialPrefix + "pruner_a";
const char kCut[] = "vao_cut_grape";
// Each animal is drawn by an under-water and an over-water loop; one key hides both, so the tests
// always check the pair together.
const char* const kTurtles[] = {"vao_TurtleUnderWaterIdle", "vao_TurtleOverWaterIdle"};
const char* const kFrogs[] = {"vao_FrogUnderWaterIdle", "vao_FrogOverWaterIdle"};
const char kMarten[] = "vao_MartenIdle";

// The constructor only writes the scene file; nothing is loaded until a test calls LoadWith, so
// every test starts from its own keys.
class MemorialTest : public SceneClassFixture<CE_Memorial_MemorialHO> {
protected:
    MemorialTest()
    {
        // The empty hoIsInContainer attribute puts the grapes in their container at the start; the
        // cut is what takes them out, as the load table expects.
        std::vector<SceneElement> objects{Placed("Picture", "inv_CE-CROWN_o"),
                                          Placed("Picture", kGrapes, "hoIsInContainer=\"\"")};
        AddPictures(objects, kMemorialPrefix,
                    {"turtle-01_1", "turtle-02_1", "frog-01_2", "frog-02_2", "shell-01_3", "shell-02_3", "halberd_o",
                     "binoculars_o", "coins_o", "lizzard_o", "diadem_o", "kerosene-lamp_o", "marten_o"});
        // These five loops play from the load on; kCut has no kLooped, because it plays only as
        // the pruner's step.
        for (const char* loop : {kTurtles[0], kTurtles[1], kFrogs[0], kFrogs[1], kMarten})
            objects.push_back(Placed("VertexAnimObj", loop, kLooped));
        objects.insert(objects.end(), {Placed("VertexAnimObj", kCut), Placed("CatcherClick", "CATCHER_USE_PRUNER"),
                                       Placed("Picture", kPruner), Placed("Picture", kMemorialPrefix + "pruner_s")});
        // Laid out from index 0, the pruner lands on index 22, so it sits at x = 70 + 2 * 120 =
        // 310 and y = 70 + 2 * 110 = 290. The three group titles are written as extra texts.
        WriteSceneOnGrid(objects, {kMemorialPrefix + "OBJECT_GROUP_1", kMemorialPrefix + "OBJECT_GROUP_2",
                                   kMemorialPrefix + "OBJECT_GROUP_3"});
    }
    // Looks up the pruner by its source id in the scene's tool steps; the tests read its alpha and
    // mouse flag there and not through the picture.
    Zuvo::DreamInteractiveObjExt* Pruner() const { return Tool(kPruner); }
};

TEST_F(MemorialTest, ALoadShowsTheGrapesAndTheAnimalsAsTheirKeysSayAtOnce)
{
    // Each flag is an expected outcome for the keys in the row; turtleGone covers both turtle
    // loops, and frogGone covers both frog loops.
    struct Case {
        const char* name;
        std::vector<const char16_t*> keys;
        bool cut;
        bool grapesTaken;
        bool turtleGone, frogGone, martenGone;
    };
    const Case cases[] = {
        {"nothing done", {}, false, false, false, false, false},
        {"the grapes cut", {u"IS_PRUNER_USED"}, true, false, false, false, false},
        {"the grapes cut and taken", {u"IS_PRUNER_USED", u"IS_GRAPE_TAKEN"}, true, true, false, false, false},
        {"the second turtle and the marten found", {u"IS_TURTLE2_TAKEN", u"IS_MARLEN_TAKEN"}, false, false, true,
         false, true},
        {"the second frog found", {u"IS_FROG2_TAKEN"}, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // LoadWith empties the profile before it sets the row's keys, so a case never inherits the
        // keys of the case before it.
        LoadWith(c.keys);
        // Grapes once taken are the base's to hide.
        if (!c.grapesTaken) {
            EXPECT_EQ(Alpha(kGrapes), c.cut ? 255 : 0) << "neither seen nor clicked before the cut";
            EXPECT_EQ(TakesMouse(kGrapes), c.cut);
            EXPECT_EQ(InContainer(kGrapes), !c.cut);
        }
        // The catcher and the pruner serve only until the cut; after it, both are switched off.
        EXPECT_EQ(CatcherOn("CATCHER_USE_PRUNER"), !c.cut);
        EXPECT_EQ(Pruner()->color.alpha, c.cut ? 0 : 255);
        EXPECT_EQ(Pruner()->IsMouseEnabled(), !c.cut);
        EXPECT_FALSE(Animation(kCut)->playing);
        // The cut animation must rest on its last frame, 19, when the grapes are cut but still
        // there; once they are taken, it is hidden and its frame is left unchecked.
        if (c.cut && !c.grapesTaken) {
            EXPECT_EQ(Animation(kCut)->frame, kLastStepFrame);
        }
        EXPECT_EQ(Alpha(kCut), c.grapesTaken ? 0 : 255);

        for (const char* turtle : kTurtles)
            EXPECT_EQ(Alpha(turtle), c.turtleGone ? 0 : 255) << turtle;
        for (const char* frog : kFrogs)
            EXPECT_EQ(Alpha(frog), c.frogGone ? 0 : 255) << frog;
        EXPECT_EQ(Alpha(kMarten), c.martenGone ? 0 : 255);
        // At load, the scene shows no glow even for an animal that was already found; a glow comes
        // only from a click in the scene.
        for (const char* animation : {kTurtles[0], kTurtles[1], kFrogs[0], kFrogs[1], kMarten, kCut})
            EXPECT_FALSE(scene->FindObject(animation)->glow) << animation << ": no glow at load";
    }
}

// The pruner's step shows the grapes when its animation ends; only that member of the turtle group
// sets its key, and its animations glow, then fade out from 0.25 s on over half a second.
TEST_F(MemorialTest, ThePrunerFreesTheGrapesAndAFoundAnimalGlowsThenFadesOut)
{
    CE_Memorial_MemorialHO& memorial = LoadWith({});
    // The drop sets IS_PRUNER_USED at once, but the grapes stay hidden and the scene stays locked
    // until the step's one-second animation ends, 1.1 s later here.
    DragTool(kPruner, "CATCHER_USE_PRUNER");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_PRUNER_USED", false));
    EXPECT_EQ(memorial.GetGuiLayerCount(), 1);
    EXPECT_EQ(Alpha(kGrapes), 0);
    Run(kStepSeconds + 0.1f);
    EXPECT_EQ(memorial.GetGuiLayerCount(), 0);
    EXPECT_EQ(Alpha(kGrapes), 255);
    EXPECT_TRUE(TakesMouse(kGrapes));
    EXPECT_FALSE(InContainer(kGrapes));

    // The first turtle picture sets no key. 0.3 s later, which is past the 0.25 s glow, its loop
    // is still opaque, so nothing began to fade.
    Click(kMemorialPrefix + "turtle-01_1");
    Run(0.3f);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_TURTLE2_TAKEN", false));
    EXPECT_EQ(Alpha(kTurtles[0]), 255);

    Click(kMemorialPrefix + "turtle-02_1");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_TURTLE2_TAKEN", false));
    for (const char* turtle : kTurtles)
        EXPECT_TRUE(scene->FindObject(turtle)->glow) << turtle;
    // Timeline from the click: at 0.2 s the loop still glows at full alpha; at 0.5 s it is partly
    // faded; at 0.8 s, past 0.25 + 0.5 = 0.75, both loops are gone.
    Run(0.2f);
    EXPECT_EQ(Alpha(kTurtles[0]), 255) << "glowing";
    Run(0.3f);
    EXPECT_GT(Alpha(kTurtles[0]), 0);
    EXPECT_LT(Alpha(kTurtles[0]), 255);
    Run(0.3f);
    for (const char* turtle : kTurtles)
        EXPECT_EQ(Alpha(turtle), 0) << turtle;
    // Finding a turtle leaves the other animals' loops alone.
    EXPECT_EQ(Alpha(kMarten), 255);
}

TEST_F(MemorialTest, TheHintOnTheUncutGrapesPointsAboveThemAndAtThePruner)
{
    LoadWith({});
    ExpectHint(kGrapes, Zuvo::FPoint{501.65f, 76.0f}, Zuvo::FPoint{545.88f, 545.0f});
    // Once the grapes are cut, the hint answers at their own place and flies nothing to the
    // pruner.
    LoadWith({u"IS_PRUNER_USED"});
    ExpectHint(kGrapes, std::nullopt, std::nullopt);
}

} // namespace
