// The ship deck's scene: its picture at load follows the nut, peeled-nut and weight keys alone; the
// nut's step frees the peeled nut at the drop, and its find sends the parrot back to its idle loop
// over a second; the net shows when the chain is down; the hints on the shut-in objects point at
// their steps and at the tools where they are.

#include "hiddenobject/scenes/CE_DeckShipHO.h"
#include "tests/hiddenobject/scenes/SceneClassFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hotest;
using Zuvo::CE_DeckShipHO;

const std::string kDeckShipPrefix = "CE-DeckShip-HO_";
const std::string kNet = "inv_CE-LIFT-NET_o";
const std::string kPeeledNut = kDeckShipPrefix + "peeled-nut_o";
const std::string kNut = kDeckShipPrefix + "nut_a";
const std::string kWeight = kDeckShipPrefix + "weight_a";
const char kParrotNut[] = "ParrotNut_VAO";
const char kParrotIdle[] = "ParrotNebIdle_VAO";
const char kChain[] = "ChainWeight_VAO";

class DeckShipTest : public SceneClassFixture<CE_DeckShipHO> {
protected:
    DeckShipTest()
    {
        std::vector<SceneElement> objects{Placed("Picture", kNet, "hoIsInContainer=\"\""),
                                          Placed("Picture", kPeeledNut, "hoIsInContainer=\"\"")};
        AddPictures(objects, kDeckShipPrefix,
                    {"weed_o", "turtle_o", "spider_o", "dragonfly_o", "scissors_o", "candle_o", "octopus_o", "rose_o",
                     "onion_o", "slingshot_o"});
        objects.insert(objects.end(), {Placed("CatcherClick", "CATHCER_PARROT"), Placed("CatcherClick", "CATHCER_HOOK"),
                                       Placed("VertexAnimObj", kParrotNut),
                                       Placed("VertexAnimObj", kParrotIdle, kLooped), Placed("VertexAnimObj", kChain),
                                       Placed("Picture", kNut), Placed("Picture", kDeckShipPrefix + "nut_s"),
                                       Placed("Picture", kWeight), Placed("Picture", kDeckShipPrefix + "weight_s")});
        WriteSceneOnGrid(objects);
    }
};

TEST_F(DeckShipTest, ALoadShowsTheParrotAndTheHookAsTheirKeysSay)
{
    struct Case {
        const char* name;
        std::vector<const char16_t*> keys;
        bool nutGiven;
        bool nutScene; // the parrot's nut animation held on its last frame, no idle loop
        bool weightHung;
    };
    const Case cases[] = {
        {"nothing done", {}, false, false, false},
        {"the nut given", {u"isNutUsed"}, true, true, false},
        {"the nut given and the peeled nut found", {u"isNutUsed", u"isPeeledNutTaken"}, true, false, false},
        {"the weight hung", {u"isWeightUsed"}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWith(c.keys);
        EXPECT_EQ(Alpha(kParrotIdle), c.nutScene ? 0 : 255) << "no fade at load";
        if (c.nutGiven) {
            EXPECT_EQ(Alpha(kParrotNut), c.nutScene ? 255 : 0);
            EXPECT_EQ(Animation(kParrotNut)->frame, kLastStepFrame);
        }
        EXPECT_FALSE(Animation(kParrotNut)->playing);
        EXPECT_EQ(CatcherOn("CATHCER_PARROT"), !c.nutGiven);
        EXPECT_EQ(Tool(kNut)->color.alpha, c.nutGiven ? 0 : 255);

        EXPECT_EQ(CatcherOn("CATHCER_HOOK"), !c.weightHung);
        EXPECT_EQ(Tool(kWeight)->color.alpha, c.weightHung ? 0 : 255);
        if (c.weightHung) {
            EXPECT_EQ(Animation(kChain)->frame, kLastStepFrame);
        }
        EXPECT_EQ(Alpha(kNet), c.weightHung ? 255 : 0) << "neither seen nor clicked before the chain is down";
        EXPECT_EQ(TakesMouse(kNet), c.weightHung);
    }
}

// The nut's drop frees the peeled nut at once and locks the scene while the parrot eats; its find
// brings the idle loop back over one second. The weight's drop frees the net, which shows only when
// the chain is down.
TEST_F(DeckShipTest, TheParrotAndTheHookStepsFreeTheirObjects)
{
    CE_DeckShipHO& deck = LoadWith({});
    DragTool(kNut, "CATHCER_PARROT");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isNutUsed", false));
    EXPECT_FALSE(InContainer(kPeeledNut));
    EXPECT_EQ(deck.GetGuiLayerCount(), 1);
    EXPECT_EQ(Alpha(kParrotIdle), 0);
    Run(kStepSeconds + 0.1f);
    EXPECT_EQ(deck.GetGuiLayerCount(), 0);
    EXPECT_EQ(Animation(kParrotNut)->frame, kLastStepFrame);

    Click(kPeeledNut);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isPeeledNutTaken", false));
    Run(0.5f);
    EXPECT_GT(Alpha(kParrotIdle), 0);
    EXPECT_LT(Alpha(kParrotIdle), 255);
    Run(0.6f);
    EXPECT_EQ(Alpha(kParrotIdle), 255);
    EXPECT_EQ(Alpha(kParrotNut), 0);

    DragTool(kWeight, "CATHCER_HOOK");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isWeightUsed", false));
    EXPECT_FALSE(InContainer(kNet));
    EXPECT_EQ(Alpha(kNet), 0);
    Run(kStepSeconds + 0.1f);
    EXPECT_EQ(Alpha(kNet), 255);
    EXPECT_TRUE(TakesMouse(kNet));
    Click(kNet);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isLiftNettaken", false));
}

// The peeled nut keeps its own place as the answer; the second effects go to the tools where they lie.
TEST_F(DeckShipTest, TheHintsOnTheShutInObjectsPointAtTheirStepsAndTools)
{
    LoadWith({});
    ExpectHint(kPeeledNut, std::nullopt, At(kNut));
    ExpectHint(kNet, At("CATHCER_HOOK"), At(kWeight));
    LoadWith({u"isNutUsed", u"isWeightUsed"});
    ExpectHint(kPeeledNut, std::nullopt, std::nullopt);
    ExpectHint(kNet, std::nullopt, std::nullopt);
}

} // namespace
