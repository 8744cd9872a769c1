// The item lists of the hidden-object scenes and the choice of pass of the two scenes played twice.

#include "app/ProfileVariables.h"
#include "hiddenobject/HiddenObjectLists.h"
#include "hiddenobject/HidenSceneBase.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "resources/Profile.h"
#include "scene/SceneObjectIds.h"
#include "tests/scene/SceneFolderFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Zuvo::FindHiddenObjectSceneLists;
using Zuvo::HiddenObjectSceneLists;

TEST(HiddenObjectListsTest, EveryListFillsTwelveRowsWithTheRewardFirst)
{
    const auto& all = Zuvo::GetHiddenObjectSceneLists();
    // The table holds 18 scenes; the key check at the end shows that no two share a key.
    EXPECT_EQ(all.size(), 18u);
    std::set<std::string> keys;
    for (const HiddenObjectSceneLists& scene : all) {
        SCOPED_TRACE(scene.key);
        keys.insert(scene.key);
        for (const Zuvo::HiddenObjectList& list : scene.passes) {
            const std::vector<std::string> ids = list.Ids();
            // The reward comes first in every pass: an inventory id with "inv_" at the start and
            // "_o" at the end.
            EXPECT_TRUE(ids.front().starts_with("inv_") && ids.front().ends_with("_o")) << ids.front();
            // One row per single object and per group, however many members the list names.
            std::set<std::string> rows;
            for (const std::string& id : ids) {
                const std::string kind = Zuvo::GetIdSuffix(id);
                // A suffix "o" marks a single object and a digit string a group number; any other
                // suffix fails here.
                EXPECT_TRUE(kind == "o" || (!kind.empty() && Zuvo::IsDigitString(kind))) << id;
                // Keying a group by its number folds all its members into one row. That is how the
                // 14 ids of the solvent scene's first list, checked below, still make 12 rows.
                rows.insert(kind == "o" ? id : "group " + kind);
            }
            EXPECT_EQ(rows.size(), 12u);
            // Repeats are checked apart from the rows, since a single id listed twice would
            // collapse in the row set and still pass the count.
            EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "no id twice";
        }
    }
    EXPECT_EQ(keys.size(), all.size());
    EXPECT_EQ(FindHiddenObjectSceneLists("CH2-NotreDammeSquare-SolventHO")->passes[0].Ids().size(), 14u);
    // A key without lists gives null, not an empty entry.
    EXPECT_EQ(FindHiddenObjectSceneLists("CH1-StreetNew"), nullptr);
}

TEST(HiddenObjectListsTest, PrefixesAndRewardsStandAsTheScenesUseThem)
{
    struct Case {
        const char* key;
        const char* reward;
        const char* secondEntry;
        const char* backScene;
    };
    const Case cases[] = {
        {"CH2-BasementHO", "CH2-SAW", "CH3-BasementHO_fish_o", "CH2-Basement"},
        {"CE-MedicalTent-TentHO", "CE-DILATOR", "MedicalTent-HO_bitbrace_o", "CE-MedicalTent"},
        {"CH3-LairTolvaren-HO", "CH3-MAGNET", "CH3-LairTolvarenHO_heart_o", "CH3-LairTolvaren"},
        {"CH2-TolvarenWorkshop-BowlHO", "CH1-EMPTY-BOWL", "CH2-TolvarenWorkshop-BowlHO_eye_o", "CH2-TolvarenWorkshop"},
        {"CH1-CargoHold-HO", "CH1-GREEN-JEWEL", "CH1-CargoHold-HO_knuckles_o", "CH1-CargoHold"},
        {"CH2-NotreDammeSquare-SolventHO", "CH2-SPATULA", "CH2-NotreDammeSquare-SolventHO_bang_o",
         "CH2-NotreDammeSquare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const HiddenObjectSceneLists* scene = FindHiddenObjectSceneLists(c.key);
        ASSERT_NE(scene, nullptr);
        const std::vector<std::string> ids = scene->passes[0].Ids();
        EXPECT_EQ(Zuvo::ObjectNameToItemName(ids[0]), Zuvo::WidenString(c.reward));
        // The second entry shows the id prefix the scene's objects really carry, which may differ
        // from the key, as with the CH3 prefix of CH2-BasementHO.
        EXPECT_EQ(ids[1], c.secondEntry);
        EXPECT_STREQ(scene->backScene, c.backScene);
    }
    EXPECT_EQ(Zuvo::GetIdSuffix(FindHiddenObjectSceneLists("CH2-NotreDammeSquare-SolventHO")->passes[0].Ids()[2]), "1")
        << "ship-01_1_o is a member of group 1";
}

class HiddenObjectPassTest : public scenetest::SceneFolderFixture {
protected:
    HiddenObjectPassTest()
    {
        // The profile is one shared instance: each test starts on a cleared profile in slot 0 and
        // clears it again at the end, so no pass counter leaks into another test.
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    }
    ~HiddenObjectPassTest() override { Zuvo::Profile::GetInstance()->Clear(); }
};

TEST_F(HiddenObjectPassTest, OnlyAPassCounterOfTwoPlaysTheSecondListAndHidesTheFirst)
{
    struct Case {
        const char* key;
        const char* counterKey;
        int counter; // 0: not stored
        const char* reward;
        const char* firstHidden; // null: nothing hidden
    };
    // For the two twice-played scenes, only a counter of exactly 2 picks the second list; 0
    // (nothing stored), 1 and 3 all play the first list with nothing hidden.
    const Case cases[] = {
        {"CH1-BeggarQuarter-HOdouble", "CH1_BeggarQuarterHO_Iteration", 0, "inv_CH1-SEALING-WAX_o", nullptr},
        {"CH1-BeggarQuarter-HOdouble", "CH1_BeggarQuarterHO_Iteration", 1, "inv_CH1-SEALING-WAX_o", nullptr},
        {"CH1-BeggarQuarter-HOdouble", "CH1_BeggarQuarterHO_Iteration", 2, "inv_CH1-CADUCEUS_o",
         "inv_CH1-SEALING-WAX_o"},
        {"CH1-BeggarQuarter-HOdouble", "CH1_BeggarQuarterHO_Iteration", 3, "inv_CH1-SEALING-WAX_o", nullptr},
        {"CH1-CraftQuarter-VanHO-New", "CH1_CraftQuarter_NewHO_Iteration", 2, "inv_CH1-RIBBON_o",
         "inv_CH1-CARNIVAL-MASK_o"},
        {"CH1-CraftQuarter-VanHO-New", "CH1_CraftQuarter_NewHO_Iteration", 0, "inv_CH1-CARNIVAL-MASK_o", nullptr},
        // A scene played once ignores any counter.
        {"CH1-CargoHold-HO", "CH1_CargoHoldHO_Iteration", 2, "inv_CH1-GREEN-JEWEL_o", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " pass counter " + std::to_string(c.counter));
        // Cleared per case so that the counter of the previous case cannot linger; the cases with
        // counter 0 rely on this.
        Zuvo::Profile::GetInstance()->Clear();
        if (c.counter)
            Zuvo::SetGlobalInt(Zuvo::WidenString(c.counterKey), c.counter);
        const HiddenObjectSceneLists& lists = *FindHiddenObjectSceneLists(c.key);
        // The counter key is derived from the class name, and it must be the key the cases store
        // under.
        EXPECT_EQ(Zuvo::PassCounterKey(lists.className), Zuvo::WidenString(c.counterKey));
        // No load is needed: the lists are assigned straight onto a freshly built scene.
        Zuvo::HidenSceneBase scene(app.get(), lists.backScene);
        Zuvo::AssignHiddenObjectLists(scene, lists);
        // Asserted so that front() below is never called on an empty list.
        ASSERT_FALSE(scene.GetRequiredList().empty());
        EXPECT_EQ(scene.GetRequiredList().front(), c.reward);
        if (c.firstHidden) {
            // A second pass hides the ids of the first pass, all of them and in their order.
            EXPECT_EQ(scene.GetHideList(), lists.passes[0].Ids()) << "the whole first list, reward included";
            EXPECT_EQ(scene.GetHideList().front(), c.firstHidden);
        } else {
            EXPECT_TRUE(scene.GetHideList().empty());
        }
    }
}

} // namespace
