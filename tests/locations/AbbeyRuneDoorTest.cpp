// The abbey's door to Newton's tomb: its look for each door state, the first shuffle of its rune
// stones, swaps by clicks and the check that opens the door, the hint among the stones, and the stones
// gone with the close-up.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "locations/bonus/CE_Abbey.h"
#include "locations/bonus/CE_AbbeyRuneStone.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace abbey_rune_door_test {

namespace {

using Zuvo::CE_Abbey;
using scenetest::LocationKeys;

constexpr char kKey[] = "CE-Abbey";
constexpr int kLeftButton = 0;
// Frames of 10 ms past the rune check after a swap.
constexpr int kCheckFrames = 70;
// Frames past the solved door's close.
constexpr int kSolvedFrames = 250;

const LocationKeys kTalked{{}, {u"isMonkFirstTalk"}, {}, {}};
// The close-up's door picture, behind its stones.
constexpr char kDoorPicture[] = "CE-Abbey-DoorToNewtonsTombCU_door_f";

class AbbeyRuneDoorTest : public scenetest::LocationStateFixture<CE_Abbey> {
protected:
    AbbeyRuneDoorTest() : LocationStateFixture(kKey, "CE-AbbeyStreet")
    {
        static const std::string door = scenetest::CloseUpOpener(CE_Abbey::kTombDoorCloseUp);
        WriteLocation({
            {"CatcherCloseUp", "CATCHER_CU_DOORTONEWTONSTOMB", door.c_str()},
            {"CatcherTeleport", "CATHCER_TELEPORT_NEWTONSTOMB", " sceneId=\"CE-NewtonTomb\""},
            {"Picture", "CE-AbbeyDoor_symbol1_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol2_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol3_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol4_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol5_a", ""},
            {"Picture", "CE-Abbey_close-door-patch_f", ""},
            {"Picture", "CE-Abbey_final-door-patch-01_f", ""},
            {"Picture", "CE-Abbey_final-door-patch-02_f", ""},
        });
        // The stones lie on the elements' layer 5, in front of the door picture on layer 9.
        WriteScene(std::string(kKey) + "/closeups/" + CE_Abbey::kTombDoorCloseUp,
                   scenetest::LocationElements({{"CatcherClick", "CATHCER_DOORTONEWTONSTOMB_CLICK", ""},
                                                {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone1_f", ""},
                                                {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone2_f", ""},
                                                {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone3_f", ""},
                                                {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone4_f", ""},
                                                {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone5_f", ""}}) +
                       "  <Picture id=\"" + kDoorPicture +
                       "\" image=\"IMAGE_SHEET\" pos=\"640 340\" size=\"600 420\" layer=\"9\"/>\n");
    }

    std::vector<int> Slots() const
    {
        std::vector<int> slots;
        for (const CE_Abbey::GameObj* rune : location->GetRunes())
            slots.push_back(rune->GetSlot());
        return slots;
    }
    void Click(int rune) { location->GetRunes().at(rune)->OnMouseDown(nullptr, 0.0f, 0.0f, kLeftButton, 1); }
    void Swap(int a, int b)
    {
        Click(a);
        Tick(40);
        Click(b);
        Tick(kCheckFrames);
    }
    static int DoorState() { return Zuvo::GetSceneInt(u"doorNewtonsTombState", -1); }
};

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"the plate missing",
     kTalked,
     {{"CATCHER_CU_DOORTONEWTONSTOMB"},
      {"CATHCER_TELEPORT_NEWTONSTOMB"},
      {"CE-AbbeyDoor_symbol1_a"},
      {"CE-AbbeyDoor_symbol2_a", "CE-Abbey_close-door-patch_f", "CE-Abbey_final-door-patch-01_f",
       "CE-Abbey_final-door-patch-02_f"}},
     CE_Abbey::kTombDoorCloseUp,
     {{"CATHCER_DOORTONEWTONSTOMB_CLICK"}, {}, {}, {"CE-Abbey-DoorToNewtonsTombCU_stone5_f"}}},
    {"the plate in",
     scenetest::With(kTalked, {{{u"doorNewtonsTombState", 1}}, {}, {}, {}}),
     {{"CATCHER_CU_DOORTONEWTONSTOMB"},
      {"CATHCER_TELEPORT_NEWTONSTOMB"},
      {"CE-AbbeyDoor_symbol2_a"},
      {"CE-Abbey_close-door-patch_f", "CE-Abbey_final-door-patch-01_f"}},
     CE_Abbey::kTombDoorCloseUp,
     {{}, {"CATHCER_DOORTONEWTONSTOMB_CLICK"}, {"CE-Abbey-DoorToNewtonsTombCU_stone5_f"}, {}}},
    {"the door open leads into the tomb",
     scenetest::With(kTalked, {{{u"doorNewtonsTombState", 2}}, {}, {}, {}}),
     {{"CATHCER_TELEPORT_NEWTONSTOMB"},
      {"CATCHER_CU_DOORTONEWTONSTOMB"},
      {"CE-Abbey_close-door-patch_f"},
      {"CE-Abbey_final-door-patch-01_f", "CE-Abbey_final-door-patch-02_f"}},
     nullptr,
     {}},
};

TEST_F(AbbeyRuneDoorTest, EachLoadShowsTheDoorAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The first opening shuffles the stones once, whatever the door state, and none takes clicks while the
// plate is missing; the arrangement comes back at the next opening.
TEST_F(AbbeyRuneDoorTest, TheFirstOpeningShufflesTheStonesOnce)
{
    WriteKeys(kTalked);
    Load();
    Open(CE_Abbey::kTombDoorCloseUp);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"doorMGtarted", false));
    EXPECT_EQ(Slots(), (std::vector<int>{4, 2, 3, 0, 1}));
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Zuvo::GetSceneInt(Zuvo::StrFormatW(u"Obj-%d", n), -1), Slots()[n]) << n;
    for (const CE_Abbey::GameObj* rune : location->GetRunes())
        EXPECT_FALSE(rune->IsMouseEnabled());

    Zuvo::SetSceneInt(u"doorNewtonsTombState", 1);
    Load();
    Open(CE_Abbey::kTombDoorCloseUp);
    EXPECT_EQ(Slots(), (std::vector<int>{4, 2, 3, 0, 1}));
    for (const CE_Abbey::GameObj* rune : location->GetRunes())
        EXPECT_TRUE(rune->IsMouseEnabled());
}

// A second click on the picked stone drops it; a click on another swaps the two and saves them; the
// door opens only once every stone is home.
TEST_F(AbbeyRuneDoorTest, SwapsOpenTheDoorOnceEveryStoneIsHome)
{
    WriteKeys(scenetest::With(kTalked, {{{u"doorNewtonsTombState", 1}}, {}, {}, {}}));
    Load();
    Open(CE_Abbey::kTombDoorCloseUp);
    Click(0);
    EXPECT_EQ(location->GetSelectedRune(), location->GetRunes()[0]);
    Tick(40);
    Click(0);
    EXPECT_EQ(location->GetSelectedRune(), nullptr);
    Tick(40);

    Swap(0, 3);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 2, 3, 4, 1}));
    EXPECT_EQ(Zuvo::GetSceneInt(u"Obj-3", -1), 4);
    EXPECT_FALSE(location->GetRunes()[0]->IsMouseEnabled()) << "a stone at home is locked";
    Swap(3, 4);
    Swap(1, 3);
    EXPECT_EQ(DoorState(), 1);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 3, 2, 4}));
    EXPECT_TRUE(location->GetRunes()[2]->IsMouseEnabled());
    Swap(2, 3);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(DoorState(), 2);
    Tick(kSolvedFrames);
    EXPECT_TRUE(Enabled("CATHCER_TELEPORT_NEWTONSTOMB"));
    EXPECT_FALSE(Enabled("CATCHER_CU_DOORTONEWTONSTOMB"));
    EXPECT_TRUE(location->GetOpenCloseUpId().empty());
    EXPECT_TRUE(location->GetRunes().empty()) << "the stones go with the close-up";
}

// With the plate in, the hint rings the first stone out of its place, where it lies now (the scene's
// answer flies on to its home); once every stone is home, for another objective or in another close-up
// the table's point stands.
TEST_F(AbbeyRuneDoorTest, TheHintRingsTheFirstStoneOutOfItsPlace)
{
    constexpr int kRunesObjective = 516;
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> swaps;
        int rung; // the stone the hint rings; -1 for the table's point
    } rows[] = {
        {"the first shuffle", {}, 0},
        {"the first stone home", {{0, 3}}, 1},
        {"three stones home", {{0, 3}, {3, 4}, {1, 3}}, 2},
        {"every stone home", {{0, 3}, {3, 4}, {1, 3}, {2, 3}}, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteKeys(scenetest::With(kTalked, {{{u"doorNewtonsTombState", 1}}, {}, {}, {}}));
        Load();
        Open(CE_Abbey::kTombDoorCloseUp);
        for (const auto& [a, b] : row.swaps)
            Swap(a, b);
        Zuvo::FPoint step{-1.0f, -1.0f};
        EXPECT_FALSE(location->FindCloseUpStep(kRunesObjective - 1, CE_Abbey::kTombDoorCloseUp, step));
        EXPECT_FALSE(location->FindCloseUpStep(kRunesObjective, CE_Abbey::kMonkCloseUp, step));
        EXPECT_EQ(step, (Zuvo::FPoint{-1.0f, -1.0f}));
        ASSERT_EQ(location->FindCloseUpStep(kRunesObjective, CE_Abbey::kTombDoorCloseUp, step), row.rung >= 0);
        if (row.rung < 0)
            continue;
        const CE_Abbey::GameObj& stone = *location->GetRunes().at(static_cast<size_t>(row.rung));
        EXPECT_FALSE(stone.IsHome());
        EXPECT_EQ(step, stone.GetPlace());
    }
}

// The stones are drawn over the close-up's door picture, lying still and while a swap moves them: close-up
// content shares one drawing layer, and a layer sorted by depth draws the larger key later, on top.
TEST_F(AbbeyRuneDoorTest, TheStonesAreDrawnOverTheDoor)
{
    WriteKeys(scenetest::With(kTalked, {{{u"doorNewtonsTombState", 1}}, {}, {}, {}}));
    Load();
    const Zuvo::CloseUpLoaderBase* door = Open(CE_Abbey::kTombDoorCloseUp);
    const Zuvo::BaseGameObj* picture = door->FindObject(kDoorPicture);
    ASSERT_NE(picture, nullptr);
    const auto expectOverTheDoor = [&](const char* when) {
        for (const CE_Abbey::GameObj* rune : location->GetRunes()) {
            EXPECT_EQ(rune->GetStone()->layer, picture->layer) << when << ", stone " << rune->GetIndex();
            EXPECT_GT(rune->GetStone()->depthKey, picture->depthKey) << when << ", stone " << rune->GetIndex();
        }
    };
    expectOverTheDoor("lying still");
    Click(0);
    Tick(40);
    Click(3);
    Tick(10);
    expectOverTheDoor("moving");
    Tick(kCheckFrames);
    expectOverTheDoor("after the swap");
}

// The close-up's closing takes its stones out of the scene.
TEST_F(AbbeyRuneDoorTest, ClosingTheDoorRemovesTheStones)
{
    WriteKeys(kTalked);
    Load();
    Zuvo::CloseUpLoaderBase* door = Open(CE_Abbey::kTombDoorCloseUp);
    ASSERT_EQ(location->GetRunes().size(), 5u);
    Zuvo::CloseUpLoaderBase::CloseAfter(door, 0.0f);
    Tick(100);
    EXPECT_TRUE(location->GetOpenCloseUpId().empty());
    EXPECT_TRUE(location->GetRunes().empty());
    EXPECT_EQ(location->FindObject("CE-Abbey-DoorToNewtonsTombCU_stone1_f"), nullptr);
}

} // namespace

} // namespace abbey_rune_door_test
