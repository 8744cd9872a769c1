// The Newton tomb's flint scene: its picture at load follows the saw and candle keys alone (a symbol
// found before stays invisible); the candle's step brings the symbols in over half a second when its
// animation ends; the hints on the flint and on the symbols point at their steps and tools.

#include "hiddenobject/scenes/CE_NewtonTomb_FlintHO.h"
#include "tests/hiddenobject/scenes/SceneClassFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace hotest;
using Zuvo::CE_NewtonTomb_FlintHO;

const std::string kFlintPrefix = "CE-NewtonTomb-FlintHO_";
const std::string kFlint = "inv_CE-FLINT_o";
const std::string kLight = kFlintPrefix + "candle-light_lm2";
const std::string kHacksaw = kFlintPrefix + "hacksaw_a";
const std::string kCandleCover = kFlintPrefix + "candle-cover_a";
const char kHelmet[] = "PartofHelmet";
const char kSieve[] = "SieveonCandle";
const char kFlame[] = "ANIMCANDLE_1";

std::string Symbol(int number)
{
    return kFlintPrefix + "symbol-0" + std::to_string(number) + "_1";
}

class FlintTest : public SceneClassFixture<CE_NewtonTomb_FlintHO> {
protected:
    FlintTest()
    {
        std::vector<SceneElement> objects{Placed("Picture", kFlint, "hoIsInContainer=\"\"")};
        AddPictures(objects, kFlintPrefix,
                    {"chess-queen_o", "book_o", "bug_o", "gavel_o", "owl_o", "signet_o", "flower_o", "crystal_o",
                     "mask_o", "stone-flower_o"});
        for (int number = 1; number <= 7; ++number)
            objects.push_back(Placed("Picture", Symbol(number), "hoIsInContainer=\"\""));
        objects.insert(objects.end(), {Placed("CatcherClick", "CATCHER_CLICK_SAW"),
                                       Placed("CatcherClick", "CATCHER_CLICK_CANDLE"), Placed("VertexAnimObj", kHelmet),
                                       Placed("VertexAnimObj", kSieve), Placed("Animation", kFlame),
                                       Placed("LightMap", kLight), Placed("Picture", kHacksaw),
                                       Placed("Picture", kFlintPrefix + "hacksaw_s"), Placed("Picture", kCandleCover),
                                       Placed("Picture", kFlintPrefix + "candle-cover_s")});
        WriteSceneOnGrid(objects, {kFlintPrefix + "OBJECT_GROUP_1"});
    }
};

TEST_F(FlintTest, ALoadShowsTheHelmetAndTheCandleAsTheirKeysSay)
{
    struct Case {
        const char* name;
        std::vector<const char16_t*> keys;
        bool sawn;
        bool covered;
    };
    const Case cases[] = {
        {"nothing done", {}, false, false},
        {"the helmet sawn", {u"isSawApp"}, true, false},
        {"the candle covered", {u"isCandleApp"}, false, true},
        {"both", {u"isSawApp", u"isCandleApp"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWith(c.keys);
        EXPECT_EQ(Alpha(kHelmet), c.sawn ? 0 : 255);
        EXPECT_FALSE(Animation(kHelmet)->playing);
        if (!c.sawn) {
            EXPECT_EQ(Animation(kHelmet)->frame, 0.0f) << "held on its first frame";
        }
        EXPECT_EQ(CatcherOn("CATCHER_CLICK_SAW"), !c.sawn);
        EXPECT_EQ(InContainer(kFlint), !c.sawn);
        EXPECT_EQ(Tool(kHacksaw)->color.alpha, c.sawn ? 0 : 255);

        // The symbols and the light fade in over half a second.
        Run(0.6f);
        for (int number = 1; number <= 7; ++number) {
            SCOPED_TRACE(Symbol(number));
            EXPECT_EQ(Alpha(Symbol(number)), c.covered ? 255 : 0);
            EXPECT_EQ(TakesMouse(Symbol(number)), c.covered);
            EXPECT_EQ(InContainer(Symbol(number)), !c.covered);
        }
        // The light flickers once shown.
        EXPECT_EQ(Alpha(kLight) > 0, c.covered);
        EXPECT_EQ(Alpha(kFlame), c.covered ? 0 : 255);
        EXPECT_EQ(CatcherOn("CATCHER_CLICK_CANDLE"), !c.covered);
        EXPECT_EQ(Tool(kCandleCover)->color.alpha, c.covered ? 0 : 255);
        EXPECT_FALSE(Animation(kSieve)->playing);
        if (c.covered) {
            EXPECT_EQ(Animation(kSieve)->frame, kLastStepFrame);
        }
    }
}

TEST_F(FlintTest, ASymbolFoundBeforeStaysInvisibleWhenTheOthersFadeIn)
{
    LoadWith({u"isCandleApp"});
    Click(Symbol(3));
    Run(1.5f);
    LoadToolStepScene<CE_NewtonTomb_FlintHO>();
    Run(0.6f);
    EXPECT_FALSE(scene->FindObject(Symbol(3))->visible);
    EXPECT_TRUE(scene->FindObject(Symbol(4))->visible);
    EXPECT_EQ(Alpha(Symbol(4)), 255);
}

// The cover's step: the key at the drop, the scene locked while the cover goes on, the light and the
// symbols fading in when it has.
TEST_F(FlintTest, TheCandleCoverBringsOutTheSymbolsWhenItsAnimationEnds)
{
    CE_NewtonTomb_FlintHO& flint = LoadWith({});
    Click(Symbol(1));
    EXPECT_EQ(ObjectValue(Symbol(1)), 3) << "a hidden symbol takes no click";

    DragTool(kCandleCover, "CATCHER_CLICK_CANDLE");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isCandleApp", false));
    EXPECT_EQ(flint.GetGuiLayerCount(), 1);
    Run(kStepSeconds - 0.1f);
    EXPECT_EQ(Alpha(Symbol(1)), 0);
    Run(0.2f);
    EXPECT_EQ(flint.GetGuiLayerCount(), 0);
    EXPECT_FALSE(InContainer(Symbol(1)));
    Run(0.2f);
    EXPECT_GT(Alpha(Symbol(1)), 0);
    EXPECT_LT(Alpha(Symbol(1)), 255);
    Run(0.4f);
    EXPECT_EQ(Alpha(Symbol(7)), 255);
    EXPECT_GT(Alpha(kLight), 0);
    EXPECT_EQ(Alpha(kFlame), 0);
}

// Each symbol is compared on its own; while the candle burns they take no click but stay listed.
TEST_F(FlintTest, TheHintsOnTheFlintAndTheSymbolsPointAtTheirStepsAndTools)
{
    LoadWith({});
    ExpectHint(kFlint, Zuvo::FPoint{224.29f, 375.0f}, Zuvo::FPoint{959.0f, 252.0f});
    for (int number : {1, 7})
        ExpectHint(Symbol(number), Zuvo::FPoint{335.0f, 376.0f}, Zuvo::FPoint{205.0f, 532.0f});
    LoadWith({u"isSawApp", u"isCandleApp"});
    ExpectHint(kFlint, std::nullopt, std::nullopt);
    ExpectHint(Symbol(5), std::nullopt, std::nullopt);
}

} // namespace
