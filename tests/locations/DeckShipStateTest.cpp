// The ship deck rebuilt from its profile keys: each row loads the deck over a scene folder of its ids
// with some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the cabin door, the banana rope before the harpoon, the
// scalpel's two cuts and the sea salt caught.

#include "app/ProfileVariables.h"
#include "locations/bonus/CE_DeckShip.h"
#include "scene/VaoDoors.h"
#include "tests/locations/CaughtSmellFixture.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace deck_ship_state_test {

namespace {

using Zuvo::CE_DeckShip;
using scenetest::LocationKeys;

constexpr char kKey[] = "CE-DeckShip";
constexpr char kCabin[] = "CATHCER_TELEPORT_CE-FEMALECAPTAINCABIN";
constexpr char kHiddenObjects[] = "CATHCER_TELEPORT_DECKSHIP_HO";

class DeckShipStateTest : public scenetest::LocationStateFixture<CE_DeckShip> {
protected:
    DeckShipStateTest() : LocationStateFixture(kKey, "CE-Pier")
    {
        static const std::string wheel = scenetest::CloseUpOpener(CE_DeckShip::kWheelCloseUp);
        static const std::string bell = scenetest::CloseUpOpener(CE_DeckShip::kBellCloseUp);
        static const std::string tarpaulin = scenetest::CloseUpOpener(CE_DeckShip::kTarpaulinCloseUp);
        WriteLocation({
            {"CatcherTeleport", kCabin, " sceneId=\"CE-CaptainRoom\""},
            {"CatcherTeleport", kHiddenObjects, " sceneId=\"CE-DeckShip-HO\""},
            {"CatcherCloseUp", "CATCHER_CONTROL_WHEEL", wheel.c_str()},
            {"CatcherCloseUp", "CATCHER_KEYCU", bell.c_str()},
            {"CatcherCloseUp", "CATCHER_OPEN_CU", tarpaulin.c_str()},
            {"CatcherClick", "CATHCER_CATHCER_USE_KNIFE", ""},
            {"CatcherClick", "CATHCER_BB_BANAN", ""},
            {"CatcherClick", "CATHCER_SMELL", ""},
            scenetest::SmellParticles("CE_DECK_SHIP_SMELL_SEA_SAIT"),
            {"Picture", "CE-DeckShip_brezent-patch_f", ""},
            {"Picture", "CE-DeckShip_wheel_f", ""},
            {"Picture", "CE-DeckShip_harpoon_f", ""},
            {"VertexAnimObj", "KOLOKOL_VAO", " animName=\"toolstep\""},
            {"VertexAnimObj", "BANAN_VAO", " animName=\"toolstep\""},
            {"VertexAnimObj", "CORD_VAO", " animName=\"toolstep\""},
        });
        WriteCloseUp(CE_DeckShip::kWheelCloseUp, {{"CatcherClick", "CATHCER_UNSCREW", ""},
                                                  {"CatcherClick", "TAKE_HELM", ""},
                                                  {"VertexAnimObj", "UNSCREWTHENUT_VAO", " animName=\"toolstep\""}});
        WriteCloseUp(CE_DeckShip::kBellCloseUp, {{"CatcherClick", "CATHCER_CLAPPER", ""},
                                                 {"CatcherClick", "CATHCER_CLICK_BELL_CLAPPPER", ""},
                                                 {"Picture", "CH3-ParentsHouse-KeyCU_rope_f", ""},
                                                 {"Picture", "CH3-ParentsHouse-KeyMG_open-door_f", ""},
                                                 {"VertexAnimObj", "BELLKNOCKS_VAO", " animName=\"toolstep\""}});
        WriteCloseUp(CE_DeckShip::kTarpaulinCloseUp,
                     {{"CatcherClick", "CATHCER_KNIFE", ""},
                      {"Picture", "CE-DeckShip-Ho-openCU_sac_f", ""},
                      {"VertexAnimObj", "SCALPELCUTSTHEROPES_VAO", " animName=\"toolstep\""}});
    }

    // The scalpel, in the hand, cuts the tarpaulin's ropes in their close-up, to the animation's end
    // and the close-up's closing.
    void CutTheTarpaulin()
    {
        Zuvo::CloseUpLoaderBase* tarpaulin = Open(CE_DeckShip::kTarpaulinCloseUp);
        location->OnCloseUpCatcherAction("CATHCER_KNIFE", true);
        location->OnVaoFinished(tarpaulin->FindVertexAnimObj("SCALPELCUTSTHEROPES_VAO"));
        Tick(150);
        ASSERT_EQ(location->GetOpenCloseUpId(), "");
    }
    // The scalpel, in the hand, cuts the banana rope, to the animation's end.
    void CutTheBananas()
    {
        location->OnCatcherAction("CATHCER_CATHCER_USE_KNIFE", true);
        location->OnVaoFinished(location->FindVertexAnimObj("BANAN_VAO"));
        location->FlushQueues();
    }
    void Cut(bool tarpaulin)
    {
        if (tarpaulin)
            CutTheTarpaulin();
        else
            CutTheBananas();
    }
};

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"an untouched deck",
     {},
     {{"CATCHER_CONTROL_WHEEL", "CATCHER_KEYCU", "CATCHER_OPEN_CU", "CATHCER_CATHCER_USE_KNIFE", "CATHCER_BB_BANAN",
       "CATHCER_SMELL"},
      {kCabin, kHiddenObjects},
      {"CE-DeckShip_wheel_f", "CE-DeckShip_brezent-patch_f", "BANAN_VAO", "CORD_VAO"},
      {"KOLOKOL_VAO", "CE-DeckShip_harpoon_f"}},
     nullptr,
     {}},
    // The wheel.
    {"the wheel's nut still fast",
     {},
     {},
     CE_DeckShip::kWheelCloseUp,
     {{"CATHCER_UNSCREW"}, {"TAKE_HELM"}, {}, {}}},
    {"the wheel's nut unscrewed",
     {{}, {u"isUseScrewt"}, {}, {}},
     {{"CATCHER_CONTROL_WHEEL"}, {}, {"CE-DeckShip_wheel_f"}, {}},
     CE_DeckShip::kWheelCloseUp,
     {{"TAKE_HELM"}, {"CATHCER_UNSCREW"}, {"UNSCREWTHENUT_VAO"}, {}}},
    {"the wheel taken",
     {{}, {u"isUseScrewt", u"isTakeHelm"}, {}, {}},
     {{}, {"CATCHER_CONTROL_WHEEL"}, {}, {"CE-DeckShip_wheel_f"}},
     nullptr,
     {}},
    // The bell and the cabin door.
    {"the bell without its clapper",
     {},
     {},
     CE_DeckShip::kBellCloseUp,
     {{"CATHCER_CLAPPER"},
      {"CATHCER_CLICK_BELL_CLAPPPER"},
      {"CH3-ParentsHouse-KeyCU_rope_f"},
      {"CH3-ParentsHouse-KeyMG_open-door_f"}}},
    {"the clapper fitted",
     {{}, {u"isUseClapper"}, {}, {}},
     {{"CATCHER_KEYCU"}, {kCabin}, {"KOLOKOL_VAO"}, {}},
     CE_DeckShip::kBellCloseUp,
     {{"CATHCER_CLICK_BELL_CLAPPPER"},
      {"CATHCER_CLAPPER"},
      {"BELLKNOCKS_VAO"},
      {"CH3-ParentsHouse-KeyCU_rope_f", "CH3-ParentsHouse-KeyMG_open-door_f"}}},
    {"the bell rung opens the way into the cabin",
     {{}, {u"isUseClapper", u"isOpenDoor"}, {}, {}},
     {{kCabin}, {"CATCHER_KEYCU"}, {"KOLOKOL_VAO"}, {}},
     nullptr,
     {}},
    {"the door's flag without the clapper's still opens the cabin, with no clapper shown",
     {{}, {u"isOpenDoor"}, {}, {}},
     {{kCabin}, {"CATCHER_KEYCU"}, {}, {"KOLOKOL_VAO"}},
     nullptr,
     {}},
    // The tarpaulin and the hidden-object scene under it.
    {"the tarpaulin's ropes still tied",
     {},
     {},
     CE_DeckShip::kTarpaulinCloseUp,
     {{"CATHCER_KNIFE"}, {}, {"CE-DeckShip-Ho-openCU_sac_f"}, {}}},
    {"the ropes cut bare the hidden-object scene",
     {{}, {u"isUseKnife"}, {}, {}},
     {{kHiddenObjects}, {"CATCHER_OPEN_CU"}, {}, {"CE-DeckShip_brezent-patch_f"}},
     nullptr,
     {}},
    {"the hidden-object scene complete shuts its way",
     {{}, {u"isUseKnife"}, {{u"CE-DeckShip-HO_complete_no_object_name", 1}}, {}},
     {{}, {kHiddenObjects, "CATCHER_OPEN_CU"}, {}, {"CE-DeckShip_brezent-patch_f"}},
     nullptr,
     {}},
    {"the hidden-object scene's completion with the ropes still tied leaves the tarpaulin",
     {{}, {}, {{u"CE-DeckShip-HO_complete_no_object_name", 1}}, {}},
     {{"CATCHER_OPEN_CU"}, {kHiddenObjects}, {"CE-DeckShip_brezent-patch_f"}, {}},
     nullptr,
     {}},
    // The bananas.
    {"the harpoon shot into the banana rope",
     {{}, {}, {{u"isHarpoonShotForBananas", 1}}, {}},
     {{"CATHCER_CATHCER_USE_KNIFE", "CATHCER_BB_BANAN"}, {}, {"CE-DeckShip_harpoon_f", "BANAN_VAO", "CORD_VAO"}, {}},
     nullptr,
     {}},
    {"the bananas cut down",
     {{}, {u"isUseKnifeScene"}, {{u"isHarpoonShotForBananas", 1}}, {u"isCroppedBanan"}},
     {{}, {"CATHCER_CATHCER_USE_KNIFE", "CATHCER_BB_BANAN"}, {"CE-DeckShip_harpoon_f"}, {"BANAN_VAO", "CORD_VAO"}},
     nullptr,
     {}},
    // The smell.
    {"the sea salt caught",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_3"}},
     {{}, {"CATHCER_SMELL"}, {}, {}},
     nullptr,
     {}},
};

TEST_F(DeckShipStateTest, EachLoadShowsTheDeckAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The cabin door comes back closed on every load; it answers the pointer only once the bell has rung.
TEST_F(DeckShipStateTest, TheCabinDoorTakesThePointerOnlyOnceTheBellHasRung)
{
    for (const bool rung : {false, true}) {
        SCOPED_TRACE(rung ? "rung" : "silent");
        WriteKeys(rung ? LocationKeys{{}, {u"isUseClapper", u"isOpenDoor"}, {}, {}} : LocationKeys{});
        const Zuvo::VaoDoors* door = Load().GetCabinDoor();
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->GetClickZone()->IsMouseEnabled(), rung);
        EXPECT_FALSE(door->IsScripted());
        EXPECT_EQ(door->frame, 0.0f);
    }
}

// Before the pier's harpoon pins the rope, the rope answers with the harpoon's remark and nothing
// changes.
TEST_F(DeckShipStateTest, TheBananaRopeWaitsForTheHarpoon)
{
    WriteKeys({});
    CE_DeckShip& deck = Load();
    deck.OnCatcherAction("CATHCER_CATHCER_USE_KNIFE", true);
    EXPECT_EQ(Remark(), u"BB_CE_DECK_SHIP_HARPOON_SHOT_FOR_BANANAS");
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isUseKnifeScene", false));
    EXPECT_TRUE(Enabled("CATHCER_CATHCER_USE_KNIFE"));
}

// Each of the two cuts counts once in the global counter, whichever comes first, and the bananas'
// fall records itself for the pier.
TEST_F(DeckShipStateTest, EachScalpelCutCountsOnce)
{
    for (const int before : {0, 1}) {
        SCOPED_TRACE(before);
        // A cut before the bananas' was the tarpaulin's, and it is kept with its own flag.
        const std::vector<const char16_t*> cutBefore = before == 0 ? std::vector<const char16_t*>{}
                                                                   : std::vector<const char16_t*>{u"isUseKnife"};
        WriteKeys({{}, cutBefore, {{u"isHarpoonShotForBananas", 1}, {u"isUseCountKnife", before}}, {}});
        CE_DeckShip& deck = Load();
        deck.OnVaoFinished(deck.FindVertexAnimObj("BANAN_VAO"));
        EXPECT_EQ(Zuvo::GetGlobalInt(u"isUseCountKnife", 0), before + 1);
        EXPECT_TRUE(Zuvo::GetGlobalBool(u"isCroppedBanan", false));
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseKnifeScene", false));
        EXPECT_FALSE(Enabled("CATHCER_CATHCER_USE_KNIFE"));
        EXPECT_FALSE(Shown("BANAN_VAO"));
    }
}

// The scalpel goes back into the strip after its first cut and is used up by its second, whichever of
// the tarpaulin's ropes and the banana rope comes first.
TEST_F(DeckShipStateTest, TheScalpelServesTwoCutsInEitherOrder)
{
    for (const bool tarpaulinFirst : {true, false}) {
        SCOPED_TRACE(tarpaulinFirst ? "the tarpaulin first" : "the bananas first");
        WriteKeys({{}, {}, {{u"isHarpoonShotForBananas", 1}}, {}});
        Load();
        HoldItem(u"CE-SCALPEL");
        Cut(tarpaulinFirst);
        EXPECT_EQ(Received(u"CE-SCALPEL"), 1) << "back in the strip";
        EXPECT_EQ(location->GetInventory()->GetHeldItem(), Zuvo::InventoryPanel::kNothing);

        HoldItemFromStrip(u"CE-SCALPEL");
        Cut(!tarpaulinFirst);
        EXPECT_EQ(Received(u"CE-SCALPEL"), 0) << "used up";
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseKnife", false));
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseKnifeScene", false));
        EXPECT_EQ(Zuvo::GetGlobalInt(u"isUseCountKnife", 0), 2);
    }
}

// The sea salt caught with the catcher clears its cloud over the deck at once.
using DeckShipSmellTest = scenetest::CaughtSmellFixture<DeckShipStateTest>;

TEST_F(DeckShipSmellTest, TheCaughtSmellsParticlesVanishAtOnce)
{
    WriteKeys(scenetest::SmellCatcherUsable());
    Load();
    ExpectCaughtSmellVanishesAtOnce("CATHCER_SMELL", "CE_DECK_SHIP_SMELL_SEA_SAIT", 3);
}

} // namespace

} // namespace deck_ship_state_test
