// The medical tent rebuilt from its profile keys: each row loads the tent over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then the dummy game's results, the reports read, the recipe,
// the table emptied, the clicks that answer with words and the mint caught.

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_MedicalTent.h"
#include "tests/locations/CaughtSmellFixture.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace medical_tent_state_test {

namespace {

using Zuvo::CE_MedicalTent;
using scenetest::LocationKeys;

// The tent's own scene key; the scene bools the rows write are filed under it.
constexpr char kKey[] = "CE-MedicalTent";
// The two close-up catchers of the tent; the rows expect each to go off once its close-up has
// nothing left to do.
constexpr char kCrateOpener[] = "CATCHER_ARMORCRATECU";
constexpr char kTableOpener[] = "CATCHER_TABLECU";
constexpr char kDummyGame[] = "CE_MEDICALTENT_MG";
constexpr char kHiddenObjects[] = "CE_MEDICALTENT_HO";
// The two stills over the dummy that tell the dummy game's result.
constexpr char kOpenChest[] = "CE-MedicalTent_open-chest-patch_f";
constexpr char kSnap[] = "CE-MedicalTent_snap-patch_f";

constexpr char kClosedBox[] = "CE-MedicalTent_close-box-patch_f";
constexpr char kOpenBox[] = "CE-MedicalTent_open-box-patch_f";
constexpr char kPistol[] = "CE-MedicalTent_pistole-patch_f";
constexpr char kReports[] = "CE-MedicalTent_medical-reports_f";
constexpr char kElixir[] = "CE-MedicalTent_healing-elixir_f";
constexpr char kMermaid[] = "CE-MedicalTent_mermaid-01_f";
constexpr char kLemon[] = "CE-MedicalTent_lemon_o";

// Pictures of the crate's close-up; the medal goes in the lock, the two covers hide the open
// crate.
constexpr char kMedal[] = "CE-MedicalTent-ArmorCrateCU_medal_f";
constexpr char kCover[] = "CE-MedicalTent-ArmorCrateCU_cover-patch_f";
constexpr char kCloseCover[] = "CE-MedicalTent-ArmorCrateCU_close-cover-patch_f";

// Items on the table come with a shadow picture each; the lemon and mermaid ids carry no close-up
// prefix and are used as they stand.
constexpr char kTableReports[] = "CE-MedicalTent-TableCU_medical-reports_f";
constexpr char kTableReportsShadow[] = "CE-MedicalTent-TableCU_medical-reports_s";
constexpr char kTableElixir[] = "CE-MedicalTent-TableCU_healing-elixir_f";
constexpr char kTableElixirShadow[] = "CE-MedicalTent-TableCU_healing-elixir_s";
constexpr char kTableLemon[] = "inv_lemon_o";
constexpr char kTableLemonShadow[] = "CE-MedicalTent-TableCU_lemon_s";
constexpr char kTableMermaid[] = "inv_mermaid_o";
constexpr char kTableMermaidShadow[] = "CE-MedicalTent-TableCU_mermaid_s";

// Reports read: the state in which the recipe's take catcher is on and the note's catcher is off.
const LocationKeys kNoteRead{{}, {u"isTakeNote"}, {}, {}};
// isTakeMedian is the mermaid piece's key, as the mermaid rows and the take test show.
const LocationKeys kLemonAndMermaidTaken{{}, {u"isTakeLemon", u"isTakeMedian"}, {}, {}};

// Each test gets a fresh fixture, so the folder below is written anew for every test.
class MedicalTentStateTest : public scenetest::LocationStateFixture<CE_MedicalTent> {
protected:
    MedicalTentStateTest() : LocationStateFixture(kKey, "CE-Embankment")
    {
        // The elements keep raw pointers into these strings, so they must outlive the folder's
        // writing; as function statics they are built once and live for the whole run.
        static const std::string crate = scenetest::CloseUpOpener(CE_MedicalTent::kCrateCloseUp);
        static const std::string table = scenetest::CloseUpOpener(CE_MedicalTent::kTableCloseUp);
        static const std::string note = scenetest::CloseUpOpener(CE_MedicalTent::kNoteCloseUp);
        // The tent's folder: the two teleports carry the ids of the scenes they lead to, the
        // close-up catchers carry their opener text, and SmellParticles adds the mint's particle
        // element beside its click catcher.
        WriteLocation({
            {"CatcherTeleport", kDummyGame, " sceneId=\"CE-MedicalTent-MedicalDummyMG\""},
            {"CatcherTeleport", kHiddenObjects, " sceneId=\"CE-MedicalTent-TentHO\""},
            {"CatcherCloseUp", kCrateOpener, crate.c_str()},
            {"CatcherCloseUp", kTableOpener, table.c_str()},
            {"CatcherClick", "CATHCER_SMELL", ""},
            scenetest::SmellParticles("CE_MEDICAL_TENT_SMELL_MINT"),
            {"Picture", kOpenChest, ""},
            {"Picture", kSnap, ""},
            {"Picture", kClosedBox, ""},
            {"Picture", kOpenBox, ""},
            {"Picture", kPistol, ""},
            {"Picture", kReports, ""},
            {"Picture", kElixir, ""},
            {"Picture", kMermaid, ""},
            {"Picture", kLemon, ""},
        });
        // The crate's close-up: its pictures and the catcher that takes the medal.
        WriteCloseUp(CE_MedicalTent::kCrateCloseUp, {{"Picture", kMedal, ""},
                                                     {"Picture", kCover, ""},
                                                     {"Picture", kCloseCover, ""},
                                                     {"CatcherClick", "CATHCER_USE_STAR", ""}});
        // The table's close-up, which also holds the catcher opening the note's close-up on top of
        // it and the recipe's take catcher.
        WriteCloseUp(CE_MedicalTent::kTableCloseUp, {{"Picture", kTableReports, ""},
                                                     {"Picture", kTableReportsShadow, ""},
                                                     {"Picture", kTableElixir, ""},
                                                     {"Picture", kTableElixirShadow, ""},
                                                     {"Picture", kTableLemon, ""},
                                                     {"Picture", kTableLemonShadow, ""},
                                                     {"Picture", kTableMermaid, ""},
                                                     {"Picture", kTableMermaidShadow, ""},
                                                     {"CatcherCloseUp", "CATCHER_NOTE", note.c_str()},
                                                     {"CatcherClick", "CATHCER_TAKE_RECHEPT", ""}});
        // The note's close-up holds just the catcher that closes it, the step that counts the
        // reports as read.
        WriteCloseUp(CE_MedicalTent::kNoteCloseUp, {{"CatcherClick", "CATHCER_CLOSE_NOTE", ""}});
    }
};

// Each row names a state, gives the keys written before the load, then the enabled, disabled,
// shown and hidden ids in the tent; where it names a close-up, that close-up is opened and a
// second set of four lists is checked inside it. A row with nullptr opens no close-up and its last
// set stays empty; a close-up row with an empty tent set checks only the close-up.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"an untouched tent",
     {},
     {{kCrateOpener, kTableOpener, kDummyGame, kHiddenObjects, "CATHCER_SMELL"},
      {},
      {kClosedBox, kReports, kElixir, kMermaid, kLemon},
      {kOpenBox, kOpenChest, kSnap}},
     nullptr,
     {}},
    // The armour crate.
    {"the crate locked",
     {},
     {},
     CE_MedicalTent::kCrateCloseUp,
     {{"CATHCER_USE_STAR"}, {}, {kCover, kCloseCover}, {kMedal}}},
    {"the medal in the lock opens the crate on the pistol",
     {{}, {u"isUseStar"}, {}, {}},
     {{kCrateOpener}, {}, {kOpenBox, kPistol}, {kClosedBox}},
     CE_MedicalTent::kCrateCloseUp,
     {{}, {"CATHCER_USE_STAR"}, {}, {kMedal, kCover, kCloseCover}}},
    {"the pistol taken shuts the crate's close-up",
     {{}, {u"isUseStar", u"isTakePistoli"}, {}, {}},
     {{}, {kCrateOpener}, {kOpenBox}, {kPistol, kClosedBox}},
     nullptr,
     {}},
    // The table.
    {"the table untouched",
     {},
     {},
     CE_MedicalTent::kTableCloseUp,
     {{"CATCHER_NOTE"},
      {"CATHCER_TAKE_RECHEPT"},
      {kTableReports, kTableReportsShadow, kTableElixir, kTableLemon, kTableMermaid},
      {}}},
    {"the reports read bare the recipe",
     kNoteRead,
     {{kTableOpener}, {}, {kElixir}, {kReports}},
     CE_MedicalTent::kTableCloseUp,
     {{"CATHCER_TAKE_RECHEPT"}, {"CATCHER_NOTE"}, {kTableElixir}, {kTableReports, kTableReportsShadow}}},
    {"the recipe taken",
     {{}, {u"isTakeNote", u"isTakeRechept"}, {}, {}},
     {{kTableOpener}, {}, {}, {kReports, kElixir}},
     CE_MedicalTent::kTableCloseUp,
     {{}, {"CATCHER_NOTE", "CATHCER_TAKE_RECHEPT"}, {kTableLemon}, {kTableElixir, kTableElixirShadow}}},
    {"the lemon taken, the mermaid piece still there",
     {{}, {u"isTakeLemon"}, {}, {}},
     {{kTableOpener}, {}, {kMermaid}, {kLemon}},
     CE_MedicalTent::kTableCloseUp,
     {{"CATCHER_NOTE"}, {}, {kTableMermaid}, {kTableLemon, kTableLemonShadow}}},
    {"the mermaid piece taken, the lemon still there",
     {{}, {u"isTakeMedian"}, {}, {}},
     {{kTableOpener}, {}, {kLemon}, {kMermaid}},
     CE_MedicalTent::kTableCloseUp,
     {{"CATCHER_NOTE"}, {}, {kTableLemon}, {kTableMermaid, kTableMermaidShadow}}},
    {"lemon and mermaid piece gone leave the table open on the unread reports and the recipe",
     kLemonAndMermaidTaken,
     {{kTableOpener}, {}, {kReports, kElixir}, {kLemon, kMermaid}},
     CE_MedicalTent::kTableCloseUp,
     {{"CATCHER_NOTE"}, {"CATHCER_TAKE_RECHEPT"}, {kTableReports, kTableElixir}, {kTableLemon, kTableMermaid}}},
    {"everything taken shuts the table",
     scenetest::With(kLemonAndMermaidTaken, {{}, {u"isTakeNote", u"isTakeRechept"}, {}, {}}),
     {{}, {kTableOpener}, {}, {kReports, kElixir, kLemon, kMermaid}},
     nullptr,
     {}},
    // The hidden-object scene and the smell.
    {"the hidden-object scene complete shuts its way",
     {{}, {}, {{u"CE-MedicalTent-TentHO_complete_no_object_name", 1}}, {}},
     {{kDummyGame}, {kHiddenObjects}, {}, {}},
     nullptr,
     {}},
    {"the mint caught",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_5"}},
     {{}, {"CATHCER_SMELL"}, {}, {}},
     nullptr,
     {}},
};

TEST_F(MedicalTentStateTest, EachLoadShowsTheTentAsItsKeysSay)
{
    // All rows of kStates run in this single test.
    ExpectCloseUpRows(kStates);
}

// The two stills over the dummy tell how its game went; only a game whose reward was taken shuts its way.
TEST_F(MedicalTentStateTest, TheDummyShowsItsGamesResult)
{
    struct Case {
        int state;
        bool chestOpen;
        bool snap;
        bool wayOpen;
    };
    // Five game states: 0 and 2 leave both stills off and the way open, 1 shows the open chest and
    // shuts the way, 3 and 4 show both stills and keep the way open.
    for (const Case& c : {Case{0, false, false, true}, Case{1, true, false, false}, Case{2, false, false, true},
                          Case{3, true, true, true}, Case{4, true, true, true}}) {
        SCOPED_TRACE(c.state);
        // Only the dummy game's global state is written, so the stills and the way depend on it
        // alone.
        WriteKeys({{}, {}, {{u"CE-MedicalTent-MedicalDummyMG_GAME_STATE", c.state}}, {}});
        // WriteKeys clears the profile before each load, so no case carries keys over from the one
        // before.
        Load();
        EXPECT_EQ(Shown(kOpenChest), c.chestOpen);
        EXPECT_EQ(Shown(kSnap), c.snap);
        EXPECT_EQ(Enabled(kDummyGame), c.wayOpen);
    }
}

// Closing the reports' close-up reads them: the reports leave the table and the scene, the recipe
// can be taken; a second close changes nothing more.
TEST_F(MedicalTentStateTest, ClosingTheReportsReadsThem)
{
    // No keys at all: the tent loads untouched, reports unread.
    WriteKeys({});
    CE_MedicalTent& tent = Load();
    // The table's close-up is kept for the checks; the note's close-up is opened on top of it in
    // each pass.
    Zuvo::CloseUpLoaderBase* table = Open(CE_MedicalTent::kTableCloseUp);
    // The second pass closes the note with isTakeNote already set and must find the same state, so
    // a second read changes nothing.
    for (int close = 0; close < 2; ++close) {
        SCOPED_TRACE(close);
        Open(CE_MedicalTent::kNoteCloseUp);
        tent.OnCloseUpCatcherAction("CATHCER_CLOSE_NOTE", true);
        // The checks follow the flush, so what the close action queued has run by then.
        tent.FlushQueues();
        // ASSERT stops the pass here, since the close-up checks below mean nothing if the table is
        // not the open close-up.
        ASSERT_EQ(tent.GetOpenCloseUpId(), CE_MedicalTent::kTableCloseUp);
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeNote", false));
        EXPECT_FALSE(Shown(kReports));
        // In the table the recipe's catcher goes on, the note's goes off, the elixir shows and the
        // reports with their shadow are gone.
        scenetest::ExpectInCloseUp(
            *table, {{"CATHCER_TAKE_RECHEPT"}, {"CATCHER_NOTE"}, {kTableElixir}, {kTableReports, kTableReportsShadow}});
    }
}

// The recipe goes to the mixing device with the empty hand only.
TEST_F(MedicalTentStateTest, TheRecipeIsTakenWithTheEmptyHand)
{
    // Starting from the reports read, the recipe is the only thing the take catcher can act on.
    WriteKeys(kNoteRead);
    CE_MedicalTent& tent = Load();
    Zuvo::CloseUpLoaderBase* table = Open(CE_MedicalTent::kTableCloseUp);
    tent.OnCloseUpCatcherAction("CATHCER_TAKE_RECHEPT", true);
    tent.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeRechept", false));
    // Taking the recipe writes a global key besides the tent's own scene key.
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"TOLVAREN_BOX_RECEIPT_7", false));
    EXPECT_FALSE(Shown(kElixir));
    // In the table the take catcher goes off and the elixir vanishes with its shadow.
    scenetest::ExpectInCloseUp(*table, {{}, {"CATHCER_TAKE_RECHEPT"}, {}, {kTableElixir, kTableElixirShadow}});
}

// The table closes for good once nothing is left on it to take, the recipe included; lemon and
// mermaid piece alone leave it open.
TEST_F(MedicalTentStateTest, TheTableClosesOnceNothingIsLeftOnIt)
{
    // With the reports read, lemon, mermaid piece and recipe are all that remain on the table.
    WriteKeys(kNoteRead);
    CE_MedicalTent& tent = Load();
    Zuvo::CloseUpLoaderBase* table = Open(CE_MedicalTent::kTableCloseUp);
    // Each take goes through OnItemTaken with a null first argument and the item's id, and each
    // sets its own scene bool after the flush.
    tent.OnItemTaken(nullptr, u"CE-LEMON");
    tent.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeLemon", false));
    tent.OnItemTaken(nullptr, u"CE-MERMAID");
    tent.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeMedian", false));
    EXPECT_FALSE(Shown(kMermaid));
    EXPECT_FALSE(Shown(kLemon));
    // Lemon and mermaid piece taken but the recipe still there: the close-up must stay open and
    // its opener on.
    EXPECT_FALSE(table->IsClosing()) << "the recipe still lies there";
    EXPECT_TRUE(Enabled(kTableOpener));

    // Taking the recipe empties the table, so the close-up starts closing, no close-up is reported
    // open and the table's opener goes off.
    tent.OnCloseUpCatcherAction("CATHCER_TAKE_RECHEPT", true);
    tent.FlushQueues();
    EXPECT_TRUE(table->IsClosing());
    EXPECT_EQ(tent.GetOpenCloseUpId(), "");
    EXPECT_FALSE(Enabled(kTableOpener));
}

// The pistol taken closes the crate's close-up; taken with none open, its key and the tent still follow.
TEST_F(MedicalTentStateTest, ThePistolTakenShutsTheCrate)
{
    // The same take runs twice: once inside the crate's close-up, once with none open.
    for (const bool crateOpen : {true, false}) {
        SCOPED_TRACE(crateOpen ? "in the crate's close-up" : "with no close-up open");
        // isUseStar set: the crate is open on the pistol, as in the row after the medal.
        WriteKeys({{}, {u"isUseStar"}, {}, {}});
        CE_MedicalTent& tent = Load();
        // In the pass with no close-up the pointer stays null and the closing check below is
        // skipped.
        Zuvo::CloseUpLoaderBase* crate = crateOpen ? Open(CE_MedicalTent::kCrateCloseUp) : nullptr;
        tent.OnItemTaken(nullptr, u"CE-PISTOL");
        tent.FlushQueues();
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakePistoli", false));
        EXPECT_FALSE(Enabled(kCrateOpener));
        EXPECT_FALSE(Shown(kPistol));
        if (crate) {
            EXPECT_TRUE(crate->IsClosing());
        }
    }
}

// The timer after the medal went in opens the crate's cover and gives the input back.
TEST_F(MedicalTentStateTest, TheCrateOpensWhenTheMedalsTimerEnds)
{
    // The medal is already in, so the load shows the state the timer starts from.
    WriteKeys({{}, {u"isUseStar"}, {}, {}});
    CE_MedicalTent& tent = Load();
    Zuvo::CloseUpLoaderBase* crate = Open(CE_MedicalTent::kCrateCloseUp);
    // Cover and medal are shown by hand with no fade, so their being hidden afterwards is the
    // timer's work and not the load's.
    crate->ShowObject(kCover, 0.0f);
    crate->ShowObject(kMedal, 0.0f);
    // A layer count of 1 stands for the input held after the medal; the timer's end must bring it
    // back to 0.
    tent.SetGuiLayerCount(1);
    tent.OnTimer(CE_MedicalTent::kCrateOpensTimer);
    // The checks come after Tick(80), so the opening may play out over those updates rather than
    // at once.
    Tick(80);
    EXPECT_EQ(tent.GetGuiLayerCount(), 0);
    scenetest::ExpectInCloseUp(*crate, {{}, {}, {}, {kCover, kMedal, kCloseCover}});
    EXPECT_TRUE(Shown(kOpenBox));
}

// The lock and the mint answer a bare click with their own words; the bare hand catches no smell.
TEST_F(MedicalTentStateTest, BareClicksAnswerWithTheirRemarks)
{
    // An untouched tent with nothing written.
    WriteKeys({});
    CE_MedicalTent& tent = Load();
    tent.OnCatcherAction("CATHCER_SMELL", true);
    EXPECT_EQ(Remark(), u"BB_CE_MEDICAL_TENT_SMELL_MINT");
    // The smell's remark comes without its global key, and the catcher stays on for a later catch.
    EXPECT_FALSE(Zuvo::GetGlobalBool(u"ENABLED_SMELL_TYPE_ID_5", false)) << "the bare hand catches no smell";
    EXPECT_TRUE(Enabled("CATHCER_SMELL"));

    // The crate's close-up is opened in the same load; the medal's catcher gets a bare click
    // there.
    Open(CE_MedicalTent::kCrateCloseUp);
    tent.OnCloseUpCatcherAction("CATHCER_USE_STAR", true);
    EXPECT_EQ(Remark(), u"BB_CE_MEDICAL_TENT_USE_MEDAL");
    // The lock's remark alone leaves the crate locked.
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isUseStar", false));
}

// The mint caught with the catcher clears its cloud in the tent at once.
using MedicalTentSmellTest = scenetest::CaughtSmellFixture<MedicalTentStateTest>;

// The smell fixture builds on MedicalTentStateTest, so the folder and the load are the tent's own.
TEST_F(MedicalTentSmellTest, TheCaughtSmellsParticlesVanishAtOnce)
{
    // SmellCatcherUsable gives the keys under which the smell can be caught.
    WriteKeys(scenetest::SmellCatcherUsable());
    Load();
    // The 5 matches the smell type in ENABLED_SMELL_TYPE_ID_5, the key the row for the caught mint
    // writes.
    ExpectCaughtSmellVanishesAtOnce("CATHCER_SMELL", "CE_MEDICAL_TENT_SMELL_MINT", 5);
}

} // namespace

} // namespace medical_tent_state_test
