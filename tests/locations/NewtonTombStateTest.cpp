// Newton's tomb rebuilt from its profile keys: each row loads the tomb over a scene folder of its ids
// with some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the first visit's cut-scene and its two guards, the lid, the
// sarcophagus emptied, the tube seen open once, its smell caught, the hidden place, the key piece
// under the book and the empty hand's remarks.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "locations/bonus/CE_NewtonTomb.h"
#include "objects/VertexAnimObj.h"
#include "tests/locations/CaughtSmellFixture.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace newton_tomb_state_test {

namespace {

using Zuvo::CE_NewtonTomb;
using scenetest::LocationKeys;
using scenetest::With;

constexpr char kKey[] = "CE-NewtonTomb";
constexpr char kSarcophagus[] = "CATCHER_SARCOPHAGUS_CU";
constexpr char kStation[] = "CATCHER_STATION_CU";
constexpr char kTube[] = "CATCHER_TUBE_CU";
constexpr char kSmell[] = "CATCHER_SMELL_INVENTIONS";
constexpr char kClickHiddenPlace[] = "CATCHER_CLICK_HO";
constexpr char kHiddenObjects[] = "CATCHER_HO";

constexpr char kCover[] = "CATCHER_CLICK_TAKE_COVER_CU_SARCOPHAGUS";
constexpr char kNoteOpener[] = "CATCHER_NOTE_CU";
constexpr char kSocket[] = "CATCHER_CLICK_SEE_KEY_CU_SARCOPHAGUS";
constexpr char kTakeKey[] = "CATCHER_CLICK_TAKE_KEY_CU_SARCOPHAGUS";
constexpr char kCoverPicture[] = "CE-NewtonTomb-SarcophagusCU_cover_f";
constexpr char kBook[] = "CE-NewtonTomb-SarcophagusCU_newton-note_f";
constexpr char kRoofKey[] = "CE-NewtonTomb-SarcophagusCU_CE-KEY_o";
constexpr char kKeyPatch[] = "CE-NewtonTomb-SarcophagusCU_key-patch_f";
constexpr char kBrokenKey[] = "CE-NewtonTomb-SarcophagusCU_broken-key_f";

constexpr char kCrystalSockets[] = "CATCHER_CLICK_CRYSTALL";
constexpr char kStone[] = "CATCHER_CLICK_TAKE_CRYSTALL";
constexpr char kLight1[] = "CE-NewtonTomb-AlchemicStationCU_light1_lm2";
constexpr char kLight2[] = "CE-NewtonTomb-AlchemicStationCU_light2_lm2";
constexpr char kCrystal1[] = "CE-NewtonTomb-AlchemicStationCU_crystall1_f";
constexpr char kCrystal2[] = "CE-NewtonTomb-AlchemicStationCU_crystall2_f";
constexpr char kStonePicture[] = "CE-NewtonTomb-AlchemicStationCU_stone_f";
constexpr char kStoneItem[] = "inv_CE-STONE_o";

constexpr char kLatch[] = "CATCHER_CLICK_LATCH";
constexpr char kTubePatch[] = "CE-NewtonTomb-TubeCU_tube-patch_f";
constexpr char kLatchPatch[] = "CE-NewtonTomb-TubeCU_latch-tube-patch_f";

class NewtonTombStateTest : public scenetest::LocationStateFixture<CE_NewtonTomb> {
protected:
    NewtonTombStateTest() : LocationStateFixture(kKey, "CE-Abbey")
    {
        static const std::string sarcophagus = scenetest::CloseUpOpener(CE_NewtonTomb::kSarcophagusCloseUp);
        static const std::string station = scenetest::CloseUpOpener(CE_NewtonTomb::kStationCloseUp);
        static const std::string tube = scenetest::CloseUpOpener(CE_NewtonTomb::kTubeCloseUp);
        static const std::string note = scenetest::CloseUpOpener(CE_NewtonTomb::kNoteCloseUp);
        WriteLocation({
            {"CatcherCloseUp", kSarcophagus, sarcophagus.c_str()},
            {"CatcherCloseUp", kStation, station.c_str()},
            {"CatcherCloseUp", kTube, tube.c_str()},
            {"CatcherClick", kSmell, ""},
            {"CatcherClick", kClickHiddenPlace, ""},
            {"CatcherTeleport", kHiddenObjects, " sceneId=\"CE-NewtonTomb-FlintHO\""},
            {"Picture", "CE-NewtonTomb_after-crystall_f", ""},
            {"Picture", "CE-NewtonTomb_blue-crystall_f", ""},
            {"Picture", "CE-NewtonTomb_green-crystall_f", ""},
            {"Picture", "CE-NewtonTomb_philosoph-stone_f", ""},
            {"Picture", "CE-NewtonTomb_philosoph-stone-charge_f", ""},
            {"LightMap", "CE-NewtonTomb_green-crystall-light_lm2", ""},
            {"LightMap", "CE-NewtonTomb_blue-crystall-light_lm2", ""},
            {"Picture", "CE-NewtonTomb_open-tube_f", ""},
            scenetest::SmellParticles("SMEELS_PALTICLE"),
            {"VertexAnimObj", "LidOfTheSarcophagus", " animName=\"toolstep\""},
            {"VertexAnimObj", "HidenOpen", " animName=\"toolstep\" playType=\"lastframe\""},
        });
        WriteCloseUp(CE_NewtonTomb::kSarcophagusCloseUp, {{"Picture", "TEXT_CU_NOTE", ""},
                                                          {"Picture", kBook, ""},
                                                          {"Picture", kRoofKey, ""},
                                                          {"Picture", kKeyPatch, ""},
                                                          {"Picture", kBrokenKey, ""},
                                                          {"Picture", kCoverPicture, ""},
                                                          {"CatcherCloseUp", kNoteOpener, note.c_str()},
                                                          {"CatcherClick", kCover, ""},
                                                          {"CatcherClick", kSocket, ""},
                                                          {"CatcherClick", kTakeKey, ""},
                                                          {"VertexAnimObj", "PouringTheElixirVAO", " animName=\"toolstep\""}});
        WriteCloseUp(CE_NewtonTomb::kStationCloseUp, {{"LightMap", kLight1, ""},
                                                      {"LightMap", kLight2, ""},
                                                      {"Picture", kCrystal1, ""},
                                                      {"Picture", kCrystal2, ""},
                                                      {"Picture", kStonePicture, ""},
                                                      {"Picture", kStoneItem, ""},
                                                      {"CatcherClick", kCrystalSockets, ""},
                                                      {"CatcherClick", kStone, ""},
                                                      {"VertexAnimObj", "TakeTheStoneGlove", " animName=\"toolstep\""}});
        WriteCloseUp(CE_NewtonTomb::kTubeCloseUp,
                     {{"Picture", kTubePatch, ""}, {"Picture", kLatchPatch, ""}, {"CatcherClick", kLatch, ""}});
    }

    const Zuvo::VertexAnimObj& Lid() const
    {
        const Zuvo::VertexAnimObj* lid = location->FindVertexAnimObj("LidOfTheSarcophagus");
        EXPECT_NE(lid, nullptr);
        return *lid;
    }
};

// Every row but the cut-scene's own has seen the first visit's video.
LocationKeys Seen(LocationKeys keys = {})
{
    return With(std::move(keys), {{}, {}, {{u"Is_Video_Played", 1}}, {}});
}

const LocationKeys kLidOpen = Seen({{{u"IS_TAKE_NOTE", 1}, {u"IS_TAKE_COVER", 2}}, {u"IS_SECOND_TIME2"}, {}, {}});
const LocationKeys kBookTaken = With(kLidOpen, {{{u"IS_TAKE_BOOK", 4}}, {}, {}, {}});
const LocationKeys kPieceIn = With(kBookTaken, {{{u"IS_PIECE_KEY", 5}}, {u"IS_SECOND_TIME3"}, {}, {}});
const LocationKeys kKeyTaken = With(kPieceIn, {{{u"IS_TAKE_KEY", 3}}, {}, {}, {}});
const LocationKeys kCrystalIn = Seen({{{u"IS_CRYSTALL_USE", 7}}, {u"IS_SECOND_TIME_CRYSTAL1"}, {}, {}});
const LocationKeys kTubeOpen = Seen({{{u"IS_LATCH_USE", 6}}, {u"IS_SECOND_TIME_LATCH1"}, {}, {}});

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"an untouched tomb",
     Seen(),
     {{kSarcophagus, kStation, kTube, kClickHiddenPlace},
      {kSmell, kHiddenObjects},
      {"CE-NewtonTomb_philosoph-stone_f", "LidOfTheSarcophagus"},
      {"CE-NewtonTomb_after-crystall_f", "CE-NewtonTomb_blue-crystall_f", "CE-NewtonTomb_green-crystall_f",
       "CE-NewtonTomb_philosoph-stone-charge_f", "CE-NewtonTomb_green-crystall-light_lm2",
       "CE-NewtonTomb_blue-crystall-light_lm2", "CE-NewtonTomb_open-tube_f"}},
     nullptr,
     {}},
    // The sarcophagus.
    {"the sarcophagus sealed",
     Seen(),
     {},
     CE_NewtonTomb::kSarcophagusCloseUp,
     {{kCover, kSocket}, {kNoteOpener}, {kCoverPicture, kBook, "TEXT_CU_NOTE"}, {}}},
    {"the elixir poured, the lid not yet open",
     Seen({{{u"IS_TAKE_NOTE", 1}}, {}, {}, {}}),
     {{kSarcophagus}, {}, {}, {}},
     CE_NewtonTomb::kSarcophagusCloseUp,
     {{kCover, kSocket}, {kNoteOpener}, {kCoverPicture, kBook}, {kRoofKey}}},
    {"the lid open",
     kLidOpen,
     {{kSarcophagus}, {}, {"LidOfTheSarcophagus"}, {}},
     CE_NewtonTomb::kSarcophagusCloseUp,
     {{kNoteOpener, kSocket}, {kCover}, {kBook, "TEXT_CU_NOTE"}, {kCoverPicture, kRoofKey}}},
    {"the book taken bares the socket",
     kBookTaken,
     {},
     CE_NewtonTomb::kSarcophagusCloseUp,
     {{kSocket}, {kNoteOpener, kCover}, {}, {kBook, "TEXT_CU_NOTE", kRoofKey}}},
    {"the key piece in shows the roof key",
     kPieceIn,
     {},
     CE_NewtonTomb::kSarcophagusCloseUp,
     {{kTakeKey}, {kSocket}, {kRoofKey, kKeyPatch, kBrokenKey}, {kBook}}},
    {"the roof key taken",
     kKeyTaken,
     {{kSarcophagus}, {}, {}, {}},
     CE_NewtonTomb::kSarcophagusCloseUp,
     {{}, {kTakeKey, kSocket}, {}, {kRoofKey, kKeyPatch, kBrokenKey}}},
    {"the sarcophagus closed for good",
     With(kKeyTaken, {{}, {u"IS_APPLE", u"IS_CRYSTAL", u"IS_SARCOPHAG_CLOSE"}, {}, {}}),
     {{}, {kSarcophagus}, {}, {}},
     nullptr,
     {}},
    {"the closing flag alone, a key half set, still shuts the sarcophagus",
     Seen({{}, {u"IS_SARCOPHAG_CLOSE"}, {}, {}}),
     {{}, {kSarcophagus}, {}, {}},
     nullptr,
     {}},
    // The alchemic station.
    {"the station waiting for its crystal",
     Seen(),
     {},
     CE_NewtonTomb::kStationCloseUp,
     {{kCrystalSockets, kStone}, {}, {kStonePicture, kStoneItem}, {kLight1, kLight2, kCrystal1, kCrystal2}}},
    {"the crystal in lights the station",
     kCrystalIn,
     {{kStation},
      {},
      {"CE-NewtonTomb_after-crystall_f", "CE-NewtonTomb_blue-crystall_f", "CE-NewtonTomb_green-crystall_f",
       "CE-NewtonTomb_green-crystall-light_lm2", "CE-NewtonTomb_blue-crystall-light_lm2",
       "CE-NewtonTomb_philosoph-stone_f"},
      {"CE-NewtonTomb_philosoph-stone-charge_f"}},
     CE_NewtonTomb::kStationCloseUp,
     {{kStone}, {kCrystalSockets}, {kLight1, kLight2, kCrystal1, kCrystal2, kStonePicture, kStoneItem}, {}}},
    {"the gloves used but their animation cut short: the stone waits again",
     With(kCrystalIn, {{{u"IS_GLOVES_USE", 8}}, {}, {}, {}}),
     {{kStation}, {}, {"CE-NewtonTomb_philosoph-stone_f"}, {}},
     CE_NewtonTomb::kStationCloseUp,
     {{kStone}, {kCrystalSockets}, {kStonePicture, kStoneItem}, {}}},
    {"the stone taken empties the station",
     With(kCrystalIn, {{{u"IS_GLOVES_USE", 8}, {u"IS_CRYSTALL_TAKEN", 9}}, {u"isStoneTaken"}, {}, {}}),
     {{},
      {kStation},
      {"CE-NewtonTomb_blue-crystall_f", "CE-NewtonTomb_green-crystall_f"},
      {"CE-NewtonTomb_after-crystall_f", "CE-NewtonTomb_philosoph-stone_f", "CE-NewtonTomb_green-crystall-light_lm2",
       "CE-NewtonTomb_blue-crystall-light_lm2"}},
     nullptr,
     {}},
    // The tube and its smell.
    {"the tube shut",
     Seen(),
     {{kTube}, {kSmell}, {}, {"CE-NewtonTomb_open-tube_f"}},
     CE_NewtonTomb::kTubeCloseUp,
     {{kLatch}, {}, {kTubePatch, kLatchPatch}, {}}},
    {"the tube open lets the smell out",
     kTubeOpen,
     {{kSmell}, {kTube}, {"CE-NewtonTomb_open-tube_f"}, {}},
     nullptr,
     {}},
    {"the smell of inventions caught",
     With(kTubeOpen, {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_6"}}),
     {{}, {kSmell, kTube}, {"CE-NewtonTomb_open-tube_f"}, {}},
     nullptr,
     {}},
    {"the tube seen open without the latch's key, a key half set, keeps the tube shut",
     Seen({{}, {u"IS_SECOND_TIME_LATCH1"}, {}, {}}),
     {{}, {kSmell, kTube}, {}, {"CE-NewtonTomb_open-tube_f"}},
     nullptr,
     {}},
    // The hidden place.
    {"the hidden place opened leads to the hidden-object scene",
     Seen({{}, {u"isHOOpen"}, {}, {}}),
     {{kHiddenObjects}, {kClickHiddenPlace}, {"HidenOpen"}, {}},
     nullptr,
     {}},
    {"the hidden-object scene complete shuts both ways",
     Seen({{}, {u"isHOOpen"}, {{u"CE-NewtonTomb-FlintHO_complete_no_object_name", 1}}, {}}),
     {{}, {kHiddenObjects, kClickHiddenPlace}, {}, {}},
     nullptr,
     {}},
};

TEST_F(NewtonTombStateTest, EachLoadShowsTheTombAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The first visit's video starts once; it records its start at once, so that a visit left before
// its end does not start it again, and the global record of its end keeps it away in any case.
TEST_F(NewtonTombStateTest, TheCutSceneStartsOnlyOnTheFirstVisit)
{
    const struct {
        const char* name;
        LocationKeys keys;
        bool starts;
    } rows[] = {
        {"the first visit", {}, true},
        {"started but never ended", {{}, {u"VIDEO_MOVIE_PLAY"}, {}, {}}, false},
        {"ended in another game", Seen(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteKeys(row.keys);
        const CE_NewtonTomb& tomb = Load();
        EXPECT_EQ(tomb.hideObjects, row.starts);
        EXPECT_EQ(Zuvo::GetSceneBool(u"VIDEO_MOVIE_PLAY", false), row.starts || !row.keys.sceneBools.empty());
        EXPECT_EQ(Zuvo::GetGlobalInt(u"Is_Video_Played", 0), row.keys.globalInts.empty() ? 0 : 1);
    }
}

// The cut-scene's closing gives the scene back, records the video's end and lets the lid fall shut.
TEST_F(NewtonTombStateTest, TheCutScenesClosingRecordsTheVideoAndClosesTheLid)
{
    WriteKeys({});
    CE_NewtonTomb& tomb = Load();
    tomb.OnMonologClosing(CE_NewtonTomb::kCutSceneMonolog);
    EXPECT_FALSE(tomb.hideObjects);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"Is_Video_Played", 0), 1);
    EXPECT_TRUE(Lid().reverse);
}

// The pour's end opens the lid in the scene once, with the close-up closed over it; the next opening
// of the close-up finds the lid open and keeps the close-up (the lid-open row above).
TEST_F(NewtonTombStateTest, ThePoursEndOpensTheLidOnce)
{
    WriteKeys(Seen({{{u"IS_TAKE_NOTE", 1}}, {}, {}, {}}));
    CE_NewtonTomb& tomb = Load();
    Open(CE_NewtonTomb::kSarcophagusCloseUp);
    tomb.SetGuiLayerCount(1);
    tomb.OnVaoFinished(tomb.GetCurrentCloseUp()->FindVertexAnimObj("PouringTheElixirVAO"));
    EXPECT_EQ(Zuvo::GetSceneInt(u"IS_TAKE_COVER", 0), 2);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_SECOND_TIME2", false));
    EXPECT_FALSE(Lid().reverse);
    EXPECT_EQ(tomb.GetOpenCloseUpId(), "");
    EXPECT_EQ(tomb.GetGuiLayerCount(), 0);
}

// A lid opened while its close-up was shut (a game left at the pour's last moment) stands open on
// load without playing; it is shown opening, over the closing close-up, the next time that opens.
TEST_F(NewtonTombStateTest, TheLidIsShownOpeningOnlyFromItsCloseUp)
{
    WriteKeys(Seen({{{u"IS_TAKE_NOTE", 1}, {u"IS_TAKE_COVER", 2}}, {}, {}, {}}));
    CE_NewtonTomb& tomb = Load();
    EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_SECOND_TIME2", false)) << "the load shows no opening";

    Open(CE_NewtonTomb::kSarcophagusCloseUp);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_SECOND_TIME2", false));
    EXPECT_FALSE(Lid().reverse);
    EXPECT_EQ(tomb.GetOpenCloseUpId(), "");
}

// With the book, the key, the apple and the crystal gone, the sarcophagus closes for good the next
// time its close-up opens; while one of them is left it stays open.
TEST_F(NewtonTombStateTest, TheEmptiedSarcophagusClosesForGood)
{
    for (const bool appleLeft : {true, false}) {
        SCOPED_TRACE(appleLeft ? "the apple left" : "all taken");
        WriteKeys(With(kKeyTaken, {{}, {u"IS_CRYSTAL"}, {}, {}}));
        if (!appleLeft)
            Zuvo::SetSceneBool(u"IS_APPLE", true);
        CE_NewtonTomb& tomb = Load();
        Open(CE_NewtonTomb::kSarcophagusCloseUp);
        EXPECT_EQ(tomb.GetOpenCloseUpId() == CE_NewtonTomb::kSarcophagusCloseUp, appleLeft);
        EXPECT_EQ(Zuvo::GetSceneBool(u"IS_SARCOPHAG_CLOSE", false), !appleLeft);
        EXPECT_EQ(Enabled(kSarcophagus), appleLeft);
    }
}

// The tube shows itself opening once: its close-up closes 1.5 s later, and from then on the tube's
// catcher is off.
TEST_F(NewtonTombStateTest, TheTubeIsSeenOpeningOnce)
{
    WriteKeys(Seen({{{u"IS_LATCH_USE", 6}}, {}, {}, {}}));
    CE_NewtonTomb& tomb = Load();
    EXPECT_TRUE(Enabled(kTube));
    Zuvo::CloseUpLoaderBase* tube = Open(CE_NewtonTomb::kTubeCloseUp);
    EXPECT_FALSE(scenetest::CatcherEnabled(tube->FindMotionCatcher(kLatch), kLatch));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_SECOND_TIME_LATCH1", false));
    Tick(140);
    EXPECT_EQ(tomb.GetOpenCloseUpId(), CE_NewtonTomb::kTubeCloseUp);
    Tick(20);
    EXPECT_EQ(tomb.GetOpenCloseUpId(), "");
    EXPECT_FALSE(Enabled(kTube));
    EXPECT_TRUE(Enabled(kSmell));
}

// The smell of inventions caught with the catcher clears the tube's smell at once: its particles do
// not drift on.
using NewtonTombSmellTest = scenetest::CaughtSmellFixture<NewtonTombStateTest>;

TEST_F(NewtonTombSmellTest, TheCaughtSmellsParticlesVanishAtOnce)
{
    WriteKeys(With(kTubeOpen, scenetest::SmellCatcherUsable()));
    Load();
    ExpectCaughtSmellVanishesAtOnce(kSmell, "SMEELS_PALTICLE", 6);
}

// The hidden place opens to the empty hand; opened, it leads to the hidden-object scene.
TEST_F(NewtonTombStateTest, TheHiddenPlaceOpensToTheEmptyHand)
{
    WriteKeys(Seen());
    CE_NewtonTomb& tomb = Load();
    tomb.OnCatcherAction(kClickHiddenPlace, true);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isHOOpen", false));
    EXPECT_FALSE(Enabled(kClickHiddenPlace));
    EXPECT_TRUE(Enabled(kHiddenObjects));
}

// The socket lies under the book: while the book is there the key piece is refused like any wrong
// item and stays in the hand; once the book is taken the piece goes in and the roof key shows.
TEST_F(NewtonTombStateTest, TheKeyPieceGoesInOnlyOnceTheBookIsTaken)
{
    for (const bool bookTaken : {false, true}) {
        SCOPED_TRACE(bookTaken ? "the book taken" : "the book on the socket");
        WriteKeys(bookTaken ? kBookTaken : kLidOpen);
        CE_NewtonTomb& tomb = Load();
        const Zuvo::CloseUpLoaderBase* sarcophagus = Open(CE_NewtonTomb::kSarcophagusCloseUp);
        HoldItem(u"CE-PIECE-ROOF-KEY");
        tomb.OnCloseUpCatcherAction(kSocket, true);
        Tick(60);
        EXPECT_EQ(Zuvo::GetSceneInt(u"IS_PIECE_KEY", 0), bookTaken ? 5 : 0);
        EXPECT_EQ(scenetest::ObjectShown(sarcophagus->FindObject(kRoofKey), kRoofKey), bookTaken);
        EXPECT_EQ(Received(u"CE-PIECE-ROOF-KEY"), bookTaken ? 0 : 1);
        const std::u16string held = bookTaken ? Zuvo::InventoryPanel::kNothing : u"CE-PIECE-ROOF-KEY";
        EXPECT_EQ(tomb.GetInventory()->GetHeldItem(), held);
        if (!bookTaken) {
            const std::u16string refusal = Remark();
            EXPECT_TRUE(refusal == u"bb_you_must_try_something_else" || refusal == u"bb_this_wont_help" ||
                        refusal == u"bb_its_not_what_i_need")
                << Zuvo::NarrowString(refusal);
        }
    }
}

// The empty hand gets each catcher's own remark and changes nothing; the book is taken by any hand.
TEST_F(NewtonTombStateTest, TheEmptyHandGetsEachCatchersRemark)
{
    const struct {
        const char* closeUp;
        LocationKeys keys;
        const char* catcher;
        const char16_t* remark;
    } rows[] = {
        {CE_NewtonTomb::kSarcophagusCloseUp, Seen(), kCover, u"BB_CE_NEWTON_TOMB_SARCOPHAGUS_CU_USE_OPEND_ELIXIR"},
        {CE_NewtonTomb::kSarcophagusCloseUp, kBookTaken, kSocket, u"BB_CE_NEWTONTOMB_SARCOFAG_I_SEE_PART_KEY_UNDER_BOOK"},
        {CE_NewtonTomb::kStationCloseUp, Seen(), kCrystalSockets, u"BB_CE_NEWTON_TOMB_SARCOPHAGUS_CU_USE_CRISTALLS"},
        {CE_NewtonTomb::kStationCloseUp, kCrystalIn, kStone, u"BB_CE_NEWTONTOMB_STATION_I_NEED_GLOVES"},
        {CE_NewtonTomb::kTubeCloseUp, Seen(), kLatch, u"BB_CE_NEWTONTOMB_TUBE_I_NEED_LATCH_FOR_TUBE"},
        {CE_NewtonTomb::kTubeCloseUp, kTubeOpen, kLatch, u"BB_CE_NEWTONTOMB_TUBE_IS_SMELL_OF_INVENTORY"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.catcher);
        WriteKeys(row.keys);
        CE_NewtonTomb& tomb = Load();
        Open(row.closeUp);
        tomb.OnCloseUpCatcherAction(row.catcher, true);
        EXPECT_EQ(Remark(), row.remark);
        EXPECT_EQ(tomb.GetOpenCloseUpId(), row.closeUp);
    }
    EXPECT_EQ(Zuvo::GetSceneInt(u"IS_TAKE_NOTE", 0), 0);
}

} // namespace

} // namespace newton_tomb_state_test
