// The cargo hold rebuilt from its profile keys: each row loads the hold over a scene folder of its
// ids with the barrel's four things in some state, opens the barrel's close-up and checks which
// catchers take clicks, which pictures show, and whether the wax and the seal can be dragged. Then
// the barrel's state as the four things move it, the seal on the patent before and after the wax
// has melted, and the noble's patent taken out of the sealed patent's close-up.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_CargoHold.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace cargo_hold_state_test {

namespace {

using Zuvo::CH1_CargoHold;
using Zuvo::CloseUpLoaderBase;
using Zuvo::DreamInteractiveObj;
using scenetest::LocationExpected;

constexpr char kKey[] = "CH1-CargoHold";
constexpr char kWaxPatch[] = "CH1-CargoHold-BarrelCU_barel-wihout-sealing-wax-patch_f";
constexpr char kPatentPatch[] = "CH1-CargoHold-BarrelCU_without-patent_f";
constexpr char kRibbon[] = "CH1-CargoHold-BarrelCU_ribbon_f";
constexpr char kImpress[] = "CH1-CargoHold-BarrelCU_impress_f";
constexpr char kWaxStick[] = "CH1-CargoHold-BarrelCU_sealing-wax_a";

class CargoHoldStateTest : public scenetest::LocationStateFixture<CH1_CargoHold> {
protected:
    CargoHoldStateTest() : LocationStateFixture(kKey, "CH1-Ship")
    {
        WriteScene(kKey, scenetest::LocationElements({
                             {"CatcherCloseUp", "CATCHER_BARREL_CU",
                              " closeUpId=\"CH1-CargoHold-BarrelCU\" frameType=\"square\""},
                             {"CatcherTeleport", "CATCHER_HO", " sceneId=\"CH1-CargoHold-HO\""},
                             {"CatcherClick", "CATCHER_SMELL_ALGAE", ""},
                             {"CatcherClick", "CATCHER_MAP", ""},
                         }));
        WriteScene(std::string(kKey) + "/closeups/" + CH1_CargoHold::kBarrelCloseUp,
                   scenetest::LocationElements({
                       {"CatcherClick", "CATCHER_BARREL", ""},
                       {"CatcherClick", "CATCHER_WAX", ""},
                       {"CatcherClick", "CATCHER_PATENT", ""},
                       {"CatcherCloseUp", "CATCHER_PATENT_CU",
                        " closeUpId=\"CH1-CargoHold-BarrelCUnoblesPatent\" frameType=\"square\""},
                       {"Picture", "CH1-CargoHold-BarrelCU_seal_s", ""},
                       {"Picture", "CH1-CargoHold-BarrelCU_seal_a", ""},
                       {"Picture", "CH1-CargoHold-BarrelCU_mask_f", ""},
                       {"Picture", "CH1-CargoHold-BarrelCU_sealing-wax_s", ""},
                       {"Picture", kWaxPatch, ""},
                       {"Picture", kPatentPatch, ""},
                       {"Picture", kRibbon, ""},
                       {"Picture", kImpress, ""},
                   }) + // The stick has a picture of its own, which the wax takes while carried.
                       "  <Picture id=\"" + kWaxStick +
                       "\" image=\"IMAGE_CIRCLECU_MIDDLE\" pos=\"700 400\" size=\"46 44\" layer=\"4\"/>\n");
        WriteScene(std::string(kKey) + "/closeups/" + CH1_CargoHold::kPatentCloseUp,
                   scenetest::LocationElements({
                       {"TextObj", "TEXT_3", " textID=\"TT_SIGN\" fontID=\"FONT_DEFAULT\" fontSize=\"20\""},
                       {"CatcherClick", "CATCHER_PATENT_NOBLES", ""},
                   }));
    }

    // The barrel's four ints, as a row gives them: wax, seal, patent, barrel.
    static void WriteBarrel(const int (&states)[4])
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetCurrentSceneKey(kKey);
        CH1_CargoHold::SetWaxState(states[0]);
        CH1_CargoHold::SetSealState(states[1]);
        CH1_CargoHold::SetPatentState(states[2]);
        CH1_CargoHold::SetBarrelState(states[3]);
    }
};

// What a tool of the barrel does after the load: it cannot be seen, it lies there but cannot be
// dragged, or it can be dragged.
enum class Tool { kGone, kFixed, kDraggable };

void ExpectTool(const DreamInteractiveObj* tool, Tool expected, const char* name)
{
    ASSERT_NE(tool, nullptr) << name;
    EXPECT_EQ(tool->color.alpha > 0, expected != Tool::kGone) << name;
    EXPECT_EQ(tool->IsMouseEnabled(), expected == Tool::kDraggable) << name;
}

struct BarrelCase {
    const char* name;
    int states[4]; // wax, seal, patent, barrel
    LocationExpected barrel;
    Tool wax;
    Tool seal;
};

const BarrelCase kBarrelCases[] = {
    {"nothing laid",
     {0, 0, 0, 0},
     {{"CATCHER_BARREL"}, {"CATCHER_WAX", "CATCHER_PATENT", "CATCHER_PATENT_CU"}, {kWaxPatch, kPatentPatch},
      {kRibbon, kImpress, kWaxStick}},
     Tool::kGone,
     Tool::kGone},
    {"the wax and the seal laid lie still",
     {1, 1, 0, 0},
     {{"CATCHER_BARREL"}, {"CATCHER_WAX", "CATCHER_PATENT"}, {kWaxStick, kPatentPatch}, {kWaxPatch, kRibbon}},
     Tool::kFixed,
     Tool::kFixed},
    {"the patent laid without its ribbon",
     {0, 0, 1, 0},
     {{"CATCHER_BARREL"}, {}, {kWaxPatch}, {kPatentPatch, kRibbon, kWaxStick}},
     Tool::kGone,
     Tool::kGone},
    {"the ribbon tied, the wax still missing",
     {0, 1, 2, 0},
     {{"CATCHER_BARREL"}, {"CATCHER_PATENT"}, {kRibbon, kWaxPatch}, {kPatentPatch, kImpress}},
     Tool::kGone,
     Tool::kFixed},
    {"all four laid: the wax and the seal are draggable",
     {1, 1, 2, 1},
     {{"CATCHER_WAX", "CATCHER_PATENT"}, {"CATCHER_BARREL", "CATCHER_PATENT_CU"}, {kRibbon, kWaxStick},
      {kWaxPatch, kPatentPatch, kImpress}},
     Tool::kDraggable,
     Tool::kDraggable},
    {"the wax melted: only the seal is left to use",
     {2, 1, 2, 1},
     {{"CATCHER_PATENT"}, {"CATCHER_WAX", "CATCHER_BARREL", "CATCHER_PATENT_CU"}, {kRibbon},
      {kWaxPatch, kWaxStick, kImpress}},
     Tool::kGone,
     Tool::kDraggable},
    {"sealed: the patent opens close",
     {2, 2, 3, 2},
     {{"CATCHER_PATENT_CU"}, {"CATCHER_WAX", "CATCHER_PATENT", "CATCHER_BARREL"}, {kRibbon, kImpress},
      {kWaxPatch, kPatentPatch, kWaxStick}},
     Tool::kGone,
     Tool::kGone},
};

TEST_F(CargoHoldStateTest, TheBarrelCloseUpShowsItsFourThingsAsTheKeysSay)
{
    for (const BarrelCase& c : kBarrelCases) {
        SCOPED_TRACE(c.name);
        WriteBarrel(c.states);
        ExpectLoaded({{"CATCHER_BARREL_CU"}, {}, {}, {}}, CH1_CargoHold::kBarrelCloseUp, c.barrel);
        ExpectTool(location->GetWaxItem(), c.wax, "wax");
        ExpectTool(location->GetSealItem(), c.seal, "seal");
        // One candle at a time: the close-up's while it is open.
        EXPECT_EQ(location->GetCandle()->color.alpha, 0);
        EXPECT_EQ(location->GetCloseUpCandle()->color.alpha, 255);
    }
}

struct HoldCase {
    const char* name;
    int barrel;
    std::vector<std::pair<const char16_t*, int>> globalInts;
    std::vector<const char16_t*> globalBools;
    LocationExpected hold;
};

const HoldCase kHoldCases[] = {
    {"a first visit",
     0,
     {},
     {},
     {{"CATCHER_BARREL_CU", "CATCHER_HO", "CATCHER_SMELL_ALGAE", "CATCHER_MAP"}, {}, {}, {}}},
    {"the barrel done stays shut", 3, {}, {}, {{"CATCHER_HO"}, {"CATCHER_BARREL_CU"}, {}, {}}},
    {"the smell caught", 0, {}, {u"ENABLED_SMELL_TYPE_ID_16"}, {{"CATCHER_MAP"}, {"CATCHER_SMELL_ALGAE"}, {}, {}}},
    {"the hidden-object scene completed",
     0,
     {{u"CH1-CargoHold-HO_complete_no_object_name", 1}},
     {},
     {{"CATCHER_BARREL_CU"}, {"CATCHER_HO"}, {}, {}}},
    {"the hidden-object scene still running",
     0,
     {{u"CH1-CargoHold-HO_state_no_object_name", 1}},
     {},
     {{"CATCHER_HO"}, {}, {}, {}}},
};

TEST_F(CargoHoldStateTest, EachLoadShowsTheHoldAsItsKeysSay)
{
    for (const HoldCase& c : kHoldCases) {
        SCOPED_TRACE(c.name);
        WriteBarrel({0, 0, 0, c.barrel});
        for (const auto& [key, value] : c.globalInts)
            Zuvo::SetGlobalInt(key, value);
        for (const char16_t* key : c.globalBools)
            Zuvo::SetGlobalBool(key, true);
        ExpectLoaded(c.hold, nullptr, {});
        EXPECT_EQ(location->GetCandle()->color.alpha, 255);
        EXPECT_EQ(location->GetCloseUpCandle()->color.alpha, 0);
    }
}

// Only the laying that completes a step's set moves the barrel on; any other combination leaves it.
TEST_F(CargoHoldStateTest, TheBarrelMovesOnOnlyWithAWholeSet)
{
    struct Step {
        int states[4];
        int barrelAfter;
    };
    const Step steps[] = {
        {{1, 1, 2, 0}, 1}, {{1, 1, 1, 0}, 0}, {{0, 1, 2, 0}, 0}, {{1, 0, 2, 0}, 0}, {{2, 1, 2, 1}, 1},
        {{2, 2, 3, 1}, 2}, {{2, 2, 4, 2}, 3}, {{2, 1, 3, 1}, 1}, {{1, 2, 3, 1}, 1},
    };
    for (const Step& step : steps) {
        WriteBarrel(step.states);
        CH1_CargoHold::UpdateBarrelState();
        EXPECT_EQ(CH1_CargoHold::GetBarrelState(), step.barrelAfter)
            << step.states[0] << step.states[1] << step.states[2] << step.states[3];
    }
}

// The seal on the patent before the wax has melted goes home with nothing changed; once the wax has
// melted it stamps: the input waits for the stamping, and the barrel is sealed.
TEST_F(CargoHoldStateTest, TheSealStampsOnlyMeltedWax)
{
    WriteBarrel({1, 1, 2, 1});
    ExpectLoaded({}, CH1_CargoHold::kBarrelCloseUp, {});
    Zuvo::DreamInteractiveObjExt* seal = location->GetSealItem();
    location->OnUsedOnTarget(seal);
    EXPECT_EQ(seal->GetState(), DreamInteractiveObj::kReturning);
    EXPECT_EQ(CH1_CargoHold::GetSealState(), 1);
    EXPECT_EQ(location->GetGuiLayerCount(), 0);

    WriteBarrel({1, 1, 2, 1});
    ExpectLoaded({}, CH1_CargoHold::kBarrelCloseUp, {});
    location->OnUsedOnTarget(location->GetWaxItem());
    EXPECT_EQ(CH1_CargoHold::GetWaxState(), 2);
    EXPECT_EQ(CH1_CargoHold::GetBarrelState(), 1);
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    location->SetGuiLayerCount(0);
    location->OnUsedOnTarget(location->GetSealItem());
    EXPECT_EQ(CH1_CargoHold::GetSealState(), 2);
    EXPECT_EQ(CH1_CargoHold::GetPatentState(), 3);
    EXPECT_EQ(CH1_CargoHold::GetBarrelState(), 2);
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
}

// The wax takes the stick's picture and size while it is carried and on its way home, the stick
// leaving its place meanwhile; back home it is its place again, with the stick lying there.
TEST_F(CargoHoldStateTest, TheWaxLooksLikeItsStickOnlyAwayFromHome)
{
    WriteBarrel({1, 1, 2, 1});
    ExpectLoaded({}, CH1_CargoHold::kBarrelCloseUp, {{}, {}, {kWaxStick}, {}});
    CloseUpLoaderBase* barrel = location->GetCurrentCloseUp();
    Zuvo::DreamInteractiveObjExt* wax = location->GetWaxItem();
    const auto imageOf = [&](const char* id) {
        return dynamic_cast<const Zuvo::Sprite&>(*barrel->FindObject(id)).GetImageId();
    };
    for (const bool pickedUp : {true, false}) {
        SCOPED_TRACE(pickedUp ? "picked up" : "flying home");
        if (pickedUp)
            location->OnPickedUp(wax);
        else
            location->OnReturnStarted(wax);
        EXPECT_EQ(wax->GetImageId(), imageOf(kWaxStick));
        EXPECT_FLOAT_EQ(wax->width, 46.0f);
        EXPECT_FLOAT_EQ(wax->height, 44.0f);
        EXPECT_EQ(barrel->FindObject(kWaxStick)->color.alpha, 0);
        location->OnReturnedHome(wax);
        EXPECT_EQ(wax->GetImageId(), imageOf("CH1-CargoHold-BarrelCU_mask_f"));
        EXPECT_FLOAT_EQ(wax->width, 112.0f);
        EXPECT_FLOAT_EQ(wax->height, 66.0f);
        EXPECT_EQ(barrel->FindObject(kWaxStick)->color.alpha, 255);
    }
}

// The sealed patent's close-up shows the current player; taking the noble's patent closes it at
// once, the barrel's close-up with it, and shuts the barrel for good. The patent comes only once.
TEST_F(CargoHoldStateTest, TheNoblesPatentIsTakenOnceAndClosesTheBarrel)
{
    ASSERT_TRUE(Zuvo::AddUser(u"Ada"));
    WriteBarrel({2, 2, 3, 2});
    ExpectLoaded({}, CH1_CargoHold::kBarrelCloseUp, {{"CATCHER_PATENT_CU"}, {}, {}, {}});
    CloseUpLoaderBase* barrel = location->GetCurrentCloseUp();
    CloseUpLoaderBase* patent = Open(CH1_CargoHold::kPatentCloseUp);
    const Zuvo::TextML* name = patent->FindTextML("TEXT_3");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), u"Ada");

    location->OnCloseUpCatcherAction("CATCHER_PATENT_NOBLES", true);
    location->OnCloseUpCatcherAction("CATCHER_PATENT_NOBLES", true);
    // One patent on its way into the strip, not two.
    EXPECT_EQ(location->GetInventory()->GetQueueLength(), 1u);
    EXPECT_EQ(CH1_CargoHold::GetPatentState(), 4);
    EXPECT_EQ(CH1_CargoHold::GetBarrelState(), 3);
    EXPECT_TRUE(patent->IsPopped());
    EXPECT_TRUE(barrel->IsClosing());
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
    EXPECT_FALSE(Enabled("CATCHER_BARREL_CU"));
    EXPECT_EQ(location->GetWaxItem(), nullptr);
    EXPECT_EQ(location->GetSealItem(), nullptr);
    EXPECT_EQ(location->GetCandle()->color.alpha, 255);
}

} // namespace

} // namespace cargo_hold_state_test
