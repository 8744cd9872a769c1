// The abbey roof rebuilt from its profile keys: each row loads the roof over a scene folder of its
// ids with some keys set and, where the row names one, opens Gaston's bag; then checks which catchers
// take clicks and which pictures show. Then the opening, shown on every load until Gaston's talk has
// ended.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_AbbeyRoof.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace abbey_roof_state_test {

namespace {

using Zuvo::CE_AbbeyRoof;
using scenetest::LocationKeys;

constexpr char kKey[] = "CE-AbbeyRoof";

class AbbeyRoofStateTest : public scenetest::LocationStateFixture<CE_AbbeyRoof> {
protected:
    // The keys of a visit after Gaston's talk: the opening is no longer to be shown.
    void WriteTalkedKeys(const LocationKeys& keys)
    {
        WriteKeys(keys);
        Zuvo::SetSceneBool(u"isLoadFirst", false);
    }

    AbbeyRoofStateTest() : LocationStateFixture(kKey, "CE-Abbey")
    {
        // Every load counts an achievement in the players' shared record, which needs a player.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ada"));
        static const std::string bag = scenetest::CloseUpOpener(CE_AbbeyRoof::kBagCloseUp);
        static const std::string note = scenetest::CloseUpOpener(CE_AbbeyRoof::kNoteCloseUp);
        WriteLocation({
            {"MovieObj", "START_MOV", ""},
            {"MovieObj", "SEC_MOV", ""},
            {"VertexAnimObj", "AbbeyRoofGastonSpeakIDLE_VAO", " animName=\"toolstep\""},
            {"CatcherClick", "CATCHER_CLICK_SONE", ""},
            {"CatcherTeleport", "CATCHER_ROOF_MG", " sceneId=\"CE-AbbeyRoof-DestroyingOfStoneMG\""},
            {"CatcherCloseUp", "CATCHER_BAG_CU", bag.c_str()},
            {"Picture", "CE-AbbeyRoof_bag-patch_f", ""},
            {"Picture", "CE-AbbeyRoof_note_f", ""},
            {"Picture", "CE-AbbeyRoof_cristal_f", ""},
        });
        WriteCloseUp(CE_AbbeyRoof::kBagCloseUp, {{"CatcherClick", "CATCHER_CLICK_USE_CLEVER", ""},
                                                 {"CatcherClick", "CATCHER_CLICK_TAKE_STONE", ""},
                                                 {"CatcherCloseUp", "CATCHER_NOTE_CU", note.c_str()},
                                                 {"Picture", "CE-AbbeyRoof-GastonsBagCU_close-bag_f", ""},
                                                 {"Picture", "CE-AbbeyRoof-GastonsBagCU_note_f", ""}});
        WriteCloseUp(CE_AbbeyRoof::kNoteCloseUp, {{"CatcherClick", "CATCHER_CLICK_NOTE", ""},
                                                  {"Picture", "CE-AbbeyRoof-GastonsBagnote_textbox_f", ""}});
    }
};

LocationKeys Talked(std::initializer_list<const char16_t*> bools)
{
    LocationKeys keys{{}, {u"isGastonTalked"}, {}, {}};
    keys.sceneBools.insert(keys.sceneBools.end(), bools);
    return keys;
}

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a closed bag: only the clover is asked for",
     Talked({}),
     {{"CATCHER_CLICK_SONE", "CATCHER_BAG_CU"},
      {"CATCHER_ROOF_MG"},
      {"CE-AbbeyRoof_bag-patch_f", "CE-AbbeyRoof_note_f", "CE-AbbeyRoof_cristal_f"},
      {}},
     CE_AbbeyRoof::kBagCloseUp,
     {{"CATCHER_CLICK_USE_CLEVER"},
      {"CATCHER_NOTE_CU", "CATCHER_CLICK_TAKE_STONE"},
      {"CE-AbbeyRoof-GastonsBagCU_close-bag_f", "CE-AbbeyRoof-GastonsBagCU_note_f"},
      {}}},
    {"the bag opened: the note can be read",
     Talked({u"isCleverUsed"}),
     {{"CATCHER_BAG_CU"}, {}, {"CE-AbbeyRoof_note_f"}, {"CE-AbbeyRoof_bag-patch_f"}},
     CE_AbbeyRoof::kBagCloseUp,
     {{"CATCHER_NOTE_CU"},
      {"CATCHER_CLICK_USE_CLEVER", "CATCHER_CLICK_TAKE_STONE"},
      {"CE-AbbeyRoof-GastonsBagCU_note_f"},
      {"CE-AbbeyRoof-GastonsBagCU_close-bag_f"}}},
    {"the note read: the crystal can be taken",
     Talked({u"isCleverUsed", u"isNoteReaded"}),
     {{"CATCHER_BAG_CU"}, {}, {"CE-AbbeyRoof_cristal_f"}, {"CE-AbbeyRoof_note_f"}},
     CE_AbbeyRoof::kBagCloseUp,
     {{"CATCHER_CLICK_TAKE_STONE"},
      {"CATCHER_NOTE_CU", "CATCHER_CLICK_USE_CLEVER"},
      {},
      {"CE-AbbeyRoof-GastonsBagCU_note_f"}}},
    {"the crystal taken: the bag is done",
     Talked({u"isCleverUsed", u"isNoteReaded", u"isStonePickUp"}),
     {{"CATCHER_CLICK_SONE"}, {"CATCHER_BAG_CU"}, {}, {"CE-AbbeyRoof_cristal_f", "CE-AbbeyRoof_bag-patch_f"}},
     nullptr,
     {}},
    {"the mini-game started: the stone leads into it",
     Talked({u"isGameStarted"}),
     {{"CATCHER_ROOF_MG", "CATCHER_BAG_CU"}, {"CATCHER_CLICK_SONE"}, {}, {}},
     nullptr,
     {}},
};

TEST_F(AbbeyRoofStateTest, EachLoadShowsTheRoofAsItsKeysSay)
{
    for (const scenetest::LocationCloseUpStateRow& row : kStates) {
        SCOPED_TRACE(row.name);
        WriteTalkedKeys(row.keys);
        ExpectLoaded(row.scene, row.closeUp, row.inCloseUp);
    }
}

// The opening plays on every load until Gaston's talk has ended; leaving during it brings it back.
TEST_F(AbbeyRoofStateTest, TheOpeningPlaysUntilGastonHasSpoken)
{
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        CE_AbbeyRoof& roof = Load();
        ASSERT_NE(roof.GetCutScene(), nullptr);
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isLoadFirst", true));
    }
    WriteTalkedKeys(Talked({}));
    EXPECT_EQ(Load().GetCutScene(), nullptr);
}

// Every visit to the roof counts towards its achievement.
TEST_F(AbbeyRoofStateTest, EveryLoadCountsTheAchievement)
{
    for (int visits = 1; visits <= 2; ++visits) {
        WriteTalkedKeys(Talked({}));
        Load();
        int progress = 0;
        EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot, [&] { progress = Zuvo::GetAchievementProgress(8); }));
        EXPECT_EQ(progress, visits);
    }
}

// Gaston's talk ending clears the opening; the note's close-up closing records it as read.
TEST_F(AbbeyRoofStateTest, TheEndsOfTheTalkAndOfTheNoteAreRecorded)
{
    CE_AbbeyRoof& roof = Load();
    roof.OnMonologEnd(CE_AbbeyRoof::kGastonTalk);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isLoadFirst", true));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isGastonTalked", false));

    roof.OnCloseUpClosed(CE_AbbeyRoof::kNoteCloseUp);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isNoteReaded", false));
}

} // namespace

} // namespace abbey_roof_state_test
