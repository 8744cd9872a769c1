// The wardrobe rebuilt from its profile keys: each row loads the wardrobe over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then the screen, the steward's note and its comic, the
// nightingale, the casket's opening and the towers, and the costumes mini-game's states.

#include "app/ProfileVariables.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter2/CH2_Wardrobe.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace wardrobe_state_test {

namespace {

using Zuvo::CH2_Wardrobe;
using Zuvo::CloseUpLoaderBase;
using scenetest::LocationKeys;

constexpr char kKey[] = "CH2-Wardrobe";
constexpr char kSteward[] = "CH2-Wardrobe-DeadStewardCU";
constexpr char kNote[] = "CH2-Wardrobe-DeadStewardCUnote";
constexpr char kDresser[] = "CH2-Wardrobe-SetDresserCU";

constexpr char kCover[] = "CH2-Wardrobe_cover-patch_f";
constexpr char kCoins[] = "CH2-Wardrobe_coins-patch_f";
constexpr char kPaper[] = "CH2-Wardrobe_paper-patch_f";
constexpr char kNightingale[] = "CH2-Wardrobe_nightingale-patch_f";
constexpr char kOpenCasket[] = "CH2-Wardrobe_open-casket-patch_f";
constexpr char kTowers[] = "CH2-Wardrobe_tower-patch_f";
constexpr char kCuPaper[] = "CH2-Wardrobe-DeadStewardCU_paper_f";
constexpr char kCuNoSun[] = "CH2-Wardrobe-SetDresserCU_without-sun_f";
constexpr char kCuLid[] = "CH2-Wardrobe-SetDresserCU_close-casket_f";

constexpr char16_t kCoverOpened[] = u"ON_COVER_CLICK";
constexpr char16_t kCoinsTaken[] = u"IS_COINS_TAKEN";
constexpr char16_t kComicShown[] = u"FIRST_TIME_LOOK_AT_MONOLOG";
constexpr char16_t kNoteRead[] = u"IS_NOTE_READED";
constexpr char16_t kNightingaleTaken[] = u"IS_NIGHTINGALE_TAKEN";
constexpr char16_t kSunUsed[] = u"IS_SUN_USED";
constexpr char16_t kCasketOpened[] = u"FIRST_TIME_OPEN_BOX";
constexpr char16_t kTowersTaken[] = u"IS_TOWERS_TAKEN";
constexpr char16_t kGameState[] = u"CH2-Wardrobe-CostumesMG_GAME_STATE";

constexpr const char* kComicPages[] = {"VAO_COMIX_1", "VAO_COMIX_2", "VAO_COMIX_3", "VAO_COMIX_4"};

LocationKeys Bools(std::vector<const char16_t*> keys)
{
    return {{}, std::move(keys), {}, {}};
}

class WardrobeStateTest : public scenetest::LocationStateFixture<CH2_Wardrobe> {
protected:
    WardrobeStateTest() : LocationStateFixture(kKey, "CH2-CeremonyHall")
    {
        static const std::string steward = scenetest::CloseUpOpener(kSteward);
        static const std::string note = scenetest::CloseUpOpener(kNote);
        static const std::string dresser = scenetest::CloseUpOpener(kDresser);
        std::vector<scenetest::LocationElement> wardrobe{
            {"CatcherClick", "CATCHER_COVER", ""},
            {"CatcherCloseUp", "CATCHER_DEAD_STEWIE", steward.c_str()},
            {"CatcherCloseUp", "CATCHER_SET_DRESSER", dresser.c_str()},
            {"CatcherTeleport", "CATCHER_CostumesMG", " sceneId=\"CH2-Wardrobe-CostumesMG\""},
        };
        for (const char* picture : {kCover, kCoins, kPaper, kNightingale, kOpenCasket, kTowers})
            wardrobe.push_back({"Picture", picture, ""});
        for (const char* page : kComicPages)
            wardrobe.push_back({"VertexAnimObj", page, " animName=\"toolstep\""});
        WriteLocation(wardrobe);
        WriteCloseUp(kSteward, {{"Picture", kCuPaper, ""},
                                {"CatcherCloseUp", "CU1_CATCHER_NOTE", note.c_str()},
                                {"CatcherClick", "CU1_CATCHER_TAKE_NIGHTINGALE", ""}});
        WriteCloseUp(kNote, {{"CatcherClick", "CU1_CATCHER_LETTER_TAKE", ""}});
        WriteCloseUp(kDresser, {{"Picture", kCuNoSun, ""},
                                {"Picture", kCuLid, ""},
                                {"CatcherClick", "CU2_CATCHER_USE_SUN", ""},
                                {"CatcherClick", "CU2_CATCHER_TAKE_TOWER", ""}});
    }
};

const LocationKeys kCoinsOff = Bools({kCoverOpened, kCoinsTaken});
const LocationKeys kNoteDone = With(kCoinsOff, Bools({kComicShown, kNoteRead}));
const LocationKeys kCasketOpen = Bools({kSunUsed, kCasketOpened});

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{"CATCHER_COVER", "CATCHER_SET_DRESSER", "CATCHER_CostumesMG"},
      {"CATCHER_DEAD_STEWIE"},
      {kCover, kCoins, kPaper, kNightingale},
      {kOpenCasket, kTowers, kComicPages[0], kComicPages[1], kComicPages[2], kComicPages[3]}},
     nullptr,
     {}},
    // The screen and the dead steward behind it.
    {"the screen opened shows the steward",
     Bools({kCoverOpened}),
     {{"CATCHER_DEAD_STEWIE"}, {"CATCHER_COVER"}, {kCoins, kPaper, kNightingale}, {kCover}},
     kSteward,
     {{}, {"CU1_CATCHER_NOTE", "CU1_CATCHER_TAKE_NIGHTINGALE"}, {kCuPaper}, {}}},
    {"the coins taken free the note",
     kCoinsOff,
     {{"CATCHER_DEAD_STEWIE"}, {}, {kPaper, kNightingale}, {kCoins}},
     kSteward,
     {{"CU1_CATCHER_NOTE"}, {"CU1_CATCHER_TAKE_NIGHTINGALE"}, {kCuPaper}, {}}},
    {"the comic seen, the note not yet read again",
     With(kCoinsOff, Bools({kComicShown})),
     {{"CATCHER_DEAD_STEWIE"}, {}, {kPaper}, {kCoins}},
     kSteward,
     {{"CU1_CATCHER_NOTE"}, {"CU1_CATCHER_TAKE_NIGHTINGALE"}, {kCuPaper}, {}}},
    {"the note read offers the nightingale",
     kNoteDone,
     {{"CATCHER_DEAD_STEWIE"}, {}, {kNightingale}, {kCoins, kPaper}},
     kSteward,
     {{"CU1_CATCHER_TAKE_NIGHTINGALE"}, {"CU1_CATCHER_NOTE"}, {}, {kCuPaper}}},
    {"the nightingale taken closes the steward",
     With(kNoteDone, Bools({kNightingaleTaken})),
     {{}, {"CATCHER_DEAD_STEWIE", "CATCHER_COVER"}, {}, {kCoins, kPaper, kNightingale}},
     nullptr,
     {}},
    {"the nightingale taken behind a shut screen keeps the steward closed",
     Bools({kNightingaleTaken}),
     {{"CATCHER_COVER"}, {"CATCHER_DEAD_STEWIE"}, {kCover}, {kNightingale}},
     nullptr,
     {}},
    // The set dresser's casket.
    {"the casket shut waits for the sun",
     {},
     {{"CATCHER_SET_DRESSER"}, {}, {}, {kOpenCasket, kTowers}},
     kDresser,
     {{"CU2_CATCHER_USE_SUN"}, {"CU2_CATCHER_TAKE_TOWER"}, {kCuNoSun, kCuLid}, {}}},
    {"the casket opened shows the towers",
     kCasketOpen,
     {{"CATCHER_SET_DRESSER"}, {}, {kOpenCasket, kTowers}, {}},
     kDresser,
     {{"CU2_CATCHER_TAKE_TOWER"}, {"CU2_CATCHER_USE_SUN"}, {}, {kCuNoSun, kCuLid}}},
    {"the towers taken close the dresser",
     With(kCasketOpen, Bools({kTowersTaken})),
     {{}, {"CATCHER_SET_DRESSER"}, {kOpenCasket}, {kTowers}},
     nullptr,
     {}},
};

TEST_F(WardrobeStateTest, EachLoadShowsTheWardrobeAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The way into the costumes takes clicks until the game is solved, skipped or waits for its reward;
// each state the wardrobe sees is logged once.
TEST_F(WardrobeStateTest, TheCostumesCloseOnceTheirGameIsOver)
{
    struct GameCase {
        int state;
        bool open;
        const char16_t* logged;
    };
    const GameCase cases[] = {
        {2, true, u"CH2-Wardrobe-CostumesMG_log_GAME_NOT_STARTED"},
        {0, true, u"CH2-Wardrobe-CostumesMG_log_GAME_IN_PROCESS"},
        {1, false, u"CH2-Wardrobe-CostumesMG_log_GAME_WIN"},
        {3, false, u"CH2-Wardrobe-CostumesMG_log_GAME_WIN_NOT_COMPLETE_WITHOUT_INVENTORY"},
        {4, false, u"CH2-Wardrobe-CostumesMG_log_GAME_WIN_NOT_COMPLETE_WITH_INVENTORY"},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.state);
        WriteKeys({{}, {}, {{kGameState, c.state}}, {}});
        Load();
        EXPECT_EQ(Enabled("CATCHER_CostumesMG"), c.open);
        EXPECT_TRUE(Zuvo::GetSceneBool(c.logged, false));
    }
}

// A click on the screen, whatever the hand holds, opens it for good.
TEST_F(WardrobeStateTest, TheScreenOpensOnAClick)
{
    WriteKeys({});
    CH2_Wardrobe& scene = Load();
    scene.OnCatcherAction("CATCHER_COVER", true);
    scene.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(kCoverOpened, false));
    EXPECT_FALSE(Enabled("CATCHER_COVER"));
    EXPECT_TRUE(Enabled("CATCHER_DEAD_STEWIE"));
}

// The coins taken in the steward's close-up free his note at once.
TEST_F(WardrobeStateTest, TheCoinsTakenFreeTheNote)
{
    WriteKeys(Bools({kCoverOpened}));
    CH2_Wardrobe& scene = Load();
    CloseUpLoaderBase* steward = Open(kSteward);
    ASSERT_FALSE(scenetest::CatcherEnabled(steward->FindMotionCatcher("CU1_CATCHER_NOTE"), "CU1_CATCHER_NOTE"));
    scene.OnItemTaken(nullptr, u"CH2-COINS");
    EXPECT_TRUE(Zuvo::GetSceneBool(kCoinsTaken, false));
    EXPECT_TRUE(scenetest::CatcherEnabled(steward->FindMotionCatcher("CU1_CATCHER_NOTE"), "CU1_CATCHER_NOTE"));
}

// The note opened the first time starts the comic and closes the note and the steward under it;
// opened again it is read, and stays open.
TEST_F(WardrobeStateTest, TheNoteTellsItsComicOnceAndIsReadAfterwards)
{
    WriteKeys(kCoinsOff);
    CH2_Wardrobe& scene = Load();
    CloseUpLoaderBase* steward = Open(kSteward);
    CloseUpLoaderBase* note = Open(kNote);
    ASSERT_NE(scene.GetMonolog(), nullptr);
    EXPECT_EQ(scene.GetMonolog()->GetId(), CH2_Wardrobe::kComicMonolog);
    EXPECT_TRUE(note->IsClosing());
    EXPECT_TRUE(steward->IsClosing());
    EXPECT_EQ(scene.GetOpenCloseUpId(), "");
    EXPECT_TRUE(Zuvo::GetSceneBool(kComicShown, false));
    EXPECT_FALSE(Zuvo::GetSceneBool(kNoteRead, false));

    scene.OnMonologEnd(CH2_Wardrobe::kComicMonolog);
    EXPECT_EQ(scene.GetMonolog(), nullptr);
    Open(kSteward);
    CloseUpLoaderBase* again = Open(kNote);
    EXPECT_EQ(scene.GetMonolog(), nullptr);
    EXPECT_FALSE(again->IsClosing());
    EXPECT_TRUE(Zuvo::GetSceneBool(kNoteRead, false));
    EXPECT_FALSE(Shown(kPaper));
}

// The letter taken closes the note; a moment later the steward beneath shows the nightingale, whose
// taking closes him for good.
TEST_F(WardrobeStateTest, TheLetterTakenOffersTheNightingale)
{
    WriteKeys(With(kCoinsOff, Bools({kComicShown})));
    CH2_Wardrobe& scene = Load();
    CloseUpLoaderBase* steward = Open(kSteward);
    CloseUpLoaderBase* note = Open(kNote);
    scene.OnCloseUpCatcherAction("CU1_CATCHER_LETTER_TAKE", true);
    EXPECT_TRUE(note->IsClosing());
    ASSERT_EQ(scene.GetOpenCloseUpId(), kSteward);
    scene.OnTimer(CH2_Wardrobe::kLetterTakenTimer);
    scene.FlushQueues();
    EXPECT_TRUE(scenetest::CatcherEnabled(steward->FindMotionCatcher("CU1_CATCHER_TAKE_NIGHTINGALE"), "nightingale"));
    EXPECT_FALSE(scenetest::CatcherEnabled(steward->FindMotionCatcher("CU1_CATCHER_NOTE"), "note"));

    scene.OnCloseUpCatcherAction("CU1_CATCHER_TAKE_NIGHTINGALE", true);
    scene.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(kNightingaleTaken, false));
    EXPECT_TRUE(steward->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_DEAD_STEWIE"));
}

// A player may close the read note beside the letter instead of taking it: the steward beneath
// then shows the note gone and offers the nightingale as well, or the note's place would only open
// the note again and the nightingale could never be taken.
TEST_F(WardrobeStateTest, TheNoteClosedBesideTheLetterAlsoOffersTheNightingale)
{
    WriteKeys(With(kCoinsOff, Bools({kComicShown})));
    CH2_Wardrobe& scene = Load();
    CloseUpLoaderBase* steward = Open(kSteward);
    CloseUpLoaderBase* note = Open(kNote);
    ASSERT_TRUE(Zuvo::GetSceneBool(kNoteRead, false));
    CloseUpLoaderBase::Close(note);
    // The close-up's fade and removal, then the steward's update and the paper's fade: two seconds
    // of steps and drawn frames of 10 ms.
    for (int step = 0; step < 200; ++step) {
        scene.Update();
        scene.UpdateF(1.0f);
    }
    ASSERT_EQ(scene.GetOpenCloseUpId(), kSteward);
    EXPECT_TRUE(scenetest::CatcherEnabled(steward->FindMotionCatcher("CU1_CATCHER_TAKE_NIGHTINGALE"), "nightingale"));
    EXPECT_FALSE(scenetest::CatcherEnabled(steward->FindMotionCatcher("CU1_CATCHER_NOTE"), "note"));
    EXPECT_FALSE(scenetest::ObjectShown(steward->FindObject(kCuPaper), kCuPaper));
}

// The casket refuses an empty hand. With the sun in place it plays its opening once, deaf to the
// player meanwhile; a later visit finds it open at once. The towers taken close the dresser.
TEST_F(WardrobeStateTest, TheCasketOpensOnceAndGivesTheTowers)
{
    WriteKeys({});
    CH2_Wardrobe& scene = Load();
    Open(kDresser);
    scene.OnCloseUpCatcherAction("CU2_CATCHER_USE_SUN", true);
    EXPECT_FALSE(Zuvo::GetSceneBool(kSunUsed, false));

    // The sun recorded as the player's click left it: the casket still to open.
    WriteKeys(Bools({kSunUsed}));
    CH2_Wardrobe& again = Load();
    ASSERT_EQ(again.GetGuiLayerCount(), 0);
    CloseUpLoaderBase* dresser = Open(kDresser);
    EXPECT_TRUE(Zuvo::GetSceneBool(kCasketOpened, false));
    EXPECT_EQ(again.GetGuiLayerCount(), 1);
    EXPECT_TRUE(scenetest::CatcherEnabled(dresser->FindMotionCatcher("CU2_CATCHER_TAKE_TOWER"), "towers"));

    again.OnCloseUpCatcherAction("CU2_CATCHER_TAKE_TOWER", true);
    again.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(kTowersTaken, false));
    EXPECT_TRUE(dresser->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_SET_DRESSER"));
    EXPECT_FALSE(Shown(kTowers));
}

} // namespace

} // namespace wardrobe_state_test
