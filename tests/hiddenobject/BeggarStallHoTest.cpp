// The beggars' stall: the watering can plays the can, the flower and the leaves at once and locks the
// scene, and the end of any of them lets it go again.

#include "hiddenobject/scenes/CH1_BeggarQuarterHO.h"
#include "tests/hiddenobject/ToolSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using BeggarStallHo = Zuvo::CH1_BeggarQuarterHO;

// The picture id of the tool; DragTool takes it as the dragged object and drops it on kFlowerZone.
constexpr char kWateringCan[] = "CH1-BeggarQuarter-HOdouble_watering-can-ho1_a";
constexpr char kFlowerZone[] = "CATCHER_FLOWER";
constexpr char kWateringCanAnimation[] = "WATERING_CAN_VAO";

class BeggarStallTest : public hotest::ToolSceneFixture {
protected:
    // The stall's first pass.
    BeggarStallTest()
    {
        // Builds one animation element per call: the element type, the id and x vary, the height
        // stays at 560, and the last field, where other scenes put attribute text, stays empty.
        const auto animation = [](const char* id, float x) {
            return hotest::SceneElement{"VertexAnimObj", id, x, 560.0f, ""};
        };
        WriteToolScene(BeggarStallHo::kSceneKey, {},
                       {{"Picture", kWateringCan, 150, 400, ""},
                        {"Picture", "CH1-BeggarQuarter-HOdouble_greater-weight-ho1_a", 250, 400, ""},
                        {"Picture", "CH1-BeggarQuarter-HOdouble_feather-for-hat-ho2_a", 350, 400, ""},
                        {"Picture", "CH1-BeggarQuarter-HOdouble_buckle-from-hat-ho2_a", 450, 400, ""},
                        {"Picture", "CH1-BeggarQuarter-HOdouble_knife-ho2_a", 550, 400, ""},
                        {"CatcherClick", kFlowerZone, 700, 400, ""},
                        {"CatcherClick", "CATCHER_FLOWER_TAKE", 800, 400, ""},
                        {"CatcherClick", "CATCHER_PIG", 900, 400, ""},
                        {"CatcherClick", "CATCHER_HAT", 1000, 400, ""},
                        {"CatcherClick", "CATCHER_BOOK", 1100, 400, ""},
                        animation(kWateringCanAnimation, 150.0f),
                        animation("FLOWER_VAO", 350.0f),
                        animation("LEAFS_VAO", 550.0f),
                        animation("WEIGHT_VAO", 750.0f),
                        animation("BOOK_VAO", 950.0f)});
    }
};

TEST_F(BeggarStallTest, TheFlowerOrTheLeavesEndingBeforeTheCanLetTheSceneGo)
{
    // Both animations that play with the can's are tried in turn as the one that ends first, each
    // pass with its own load and its own speed change.
    for (const char* quick : {"FLOWER_VAO", "LEAFS_VAO"}) {
        SCOPED_TRACE(quick);
        // The quick animation's id goes in the first of the three slots, and the other two are
        // left empty.
        LoadWithKeys<BeggarStallHo>({quick, {}, {}});
        DragTool(kWateringCan, kFlowerZone);
        // The drop sets the key at once, before any animation time has run.
        ASSERT_TRUE(Zuvo::GetSceneBool(u"isWateringCanUsed", false));
        EXPECT_EQ(scene->GetGuiLayerCount(), 1) << "locked while the flower grows";
        // Twice the can's pace: it ends halfway through the can's animation.
        Animation(quick)->fps *= 2.0f;
        // The doubled animation ends at half the can's length. So 0.6 s must fall after that end
        // and before the can's, and the extra 0.5 s below means the can's animation is over within
        // 1.1 s in all.
        Run(0.6f);
        EXPECT_FALSE(Animation(quick)->playing);
        EXPECT_TRUE(Animation(kWateringCanAnimation)->playing);
        // No gui layer is left although the can still plays: the first animation to end releases
        // the scene, not the last.
        EXPECT_EQ(scene->GetGuiLayerCount(), 0);
        Run(0.5f);
        // The flower's take catcher comes on only at the can's end, so it is checked after the
        // further 0.5 s and not at the quick end.
        EXPECT_TRUE(CatcherOn("CATCHER_FLOWER_TAKE")) << "the can's end still grows the flower";
    }
}

} // namespace
