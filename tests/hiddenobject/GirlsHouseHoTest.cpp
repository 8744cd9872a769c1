// The girls' house: the box at load follows its two keys; finding the dragon unlocks the box, whose
// click opens it for the machete; the hint on the machete points at the box until it is open.

#include "hiddenobject/scenes/CH3_GirlsHouse_HO.h"
#include "tests/hiddenobject/ToolSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using GirlsHouseHo = Zuvo::CH3_GirlsHouse_HO;

// The load cases below spell these ids again inside their expected strings, so a renamed id must
// be changed there too.
constexpr char kBox[] = "CATCHER_OPEN_MACHETE";
constexpr char kDoor[] = "CH3-GirlsHouse-HO_door_f";
constexpr char kDragon[] = "CH3-GirlsHouse-HO_dragon_o";
constexpr char kMachete[] = "inv_CH3-MACHETE_o";

class GirlsHouseTest : public hotest::ToolSceneFixture {
protected:
    GirlsHouseTest()
    {
        // The click zone over the box sits at (650, 380), with the door picture below it at (650,
        // 450).
        WriteToolScene(GirlsHouseHo::kSceneKey, {kMachete}, {{"CatcherClick", kBox, 650, 380, ""}, {"Picture", kDoor, 650, 450, ""}});
    }
};

TEST_F(GirlsHouseTest, ALoadShowsTheBoxAsItsKeysSay)
{
    // Each case names the scene booleans set before the load and the expected state of the box
    // zone, door and machete. The zone is off while locked and off again once open; only the
    // unlocked case switches it on.
    const LoadCase cases[] = {
        {"locked", {}, {"off:CATCHER_OPEN_MACHETE", "shown:CH3-GirlsHouse-HO_door_f", "shut:inv_CH3-MACHETE_o"}},
        {"unlocked by the dragon",
         {u"isDragonPickUp"},
         {"on:CATCHER_OPEN_MACHETE", "shown:CH3-GirlsHouse-HO_door_f", "shut:inv_CH3-MACHETE_o"}},
        {"open",
         {u"isDragonPickUp", u"isMacheteOpen"},
         {"off:CATCHER_OPEN_MACHETE", "hidden:CH3-GirlsHouse-HO_door_f", "free:inv_CH3-MACHETE_o"}},
    };
    CheckLoads<GirlsHouseHo>(cases);
}

TEST_F(GirlsHouseTest, TheDragonUnlocksTheBoxAndAClickOpensIt)
{
    LoadToolStepScene<GirlsHouseHo>();
    Click(kBox);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isMacheteOpen", false)) << "locked boxes take no click";

    Click(kDragon);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isDragonPickUp", false));
    // Finding the dragon switches the zone on within the same click, with no game time run in
    // between.
    EXPECT_TRUE(CatcherOn(kBox));
    Click(kBox);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isMacheteOpen", false));
    EXPECT_FALSE(CatcherOn(kBox));
    EXPECT_FALSE(InContainer(kMachete));
    EXPECT_TRUE(Shown(kDoor)) << "the door fades over 0.3 s";
    // 0.35 s outlasts the 0.3 s fade by 0.05 s, so the door must be gone by now.
    Run(0.35f);
    EXPECT_FALSE(Shown(kDoor));
}

TEST_F(GirlsHouseTest, AHintOnTheMachetePointsAtTheBoxUntilItIsOpen)
{
    const Zuvo::FPoint box{652.24f, 383.0f};
    // A hint on the machete points at the box in both closed states, whether or not the dragon is
    // found; once the box is open, and for the dragon itself, no point is expected.
    const HintCase cases[] = {
        {"locked: even before the dragon is found", {}, kMachete, box, {}},
        {"unlocked", {u"isDragonPickUp"}, kMachete, box, {}},
        {"open", {u"isDragonPickUp", u"isMacheteOpen"}, kMachete, std::nullopt, {}},
        {"another object", {}, kDragon, std::nullopt, {}},
    };
    CheckHints<GirlsHouseHo>(cases);
}

} // namespace
