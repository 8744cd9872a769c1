// The lair rebuilt from its profile keys: each row loads the lair over a scene folder of its ids with
// some keys set and, where the row names one, opens the tackle box; then checks which catchers take
// clicks and which pictures show. Then the two movies' gates, the tackle box's four clicks and the
// pistol.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "hud/HardMode.h"
#include "locations/chapter3/CH3_LairTolvaren.h"
#include "menus/achievements/AchievementTable.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace lair_tolvaren_state_test {

namespace {

using Zuvo::CH3_LairTolvaren;
using scenetest::LocationKeys;

constexpr char kKey[] = "CH3-LairTolvaren";
constexpr char kTackle[] = "CH3-LairTolvaren-TackleCU";

constexpr char kWindow[] = "CATCHER_CLICK_WINDOW";
constexpr char kFlask[] = "CATCHER_CLICK_COLBA";
constexpr char kAntoinette[] = "CATCHER_CLICK_ANTOINETTE";
constexpr char kValerie[] = "CATCHER_CLICK_VALERIE";
constexpr char kGun[] = "CATCHER_CLICK_GUN";
constexpr char kCurtains[] = "CATCHER_CLICK_SHTORA";
constexpr char kHiddenObject[] = "CATCHER_HO";
constexpr char kReleaseGame[] = "CATCHER_RELEASE_MG";
constexpr char kBox[] = "CATCHER_CLICK_TACKLE";
constexpr char kNote[] = "CATCHER_TACKLE_CU_NOTE";

constexpr char kSeated[] = "AntunaettaSidit";
constexpr char kAntoinetteStanding[] = "StoiachaAntunaettaIdle";
constexpr char kValerieStanding[] = "ValeryIdle";
constexpr char kHandHidden[] = "PrijatayaRukaWithPistol";
constexpr char kHandHoldingOut[] = "RukaDaiotPistolIdle";
constexpr char kHandEmpty[] = "RukaBezPistola";
constexpr char kCoil[] = "inv_CH3-COIL_o";

// The first movie seen, so that a row's load starts no monologue of it.
const LocationKeys kMovieSeen{{}, {}, {{u"Is_Video_Played", 1}}, {}};
const LocationKeys kWon = With(kMovieSeen, {{}, {}, {{u"CH3-LairTolvaren-MG_GAME_STATE", 1}}, {}});
const LocationKeys kReunited = With(kWon, {{}, {}, {{u"IS_SISTERS_REUNION", 1}}, {}});
const LocationKeys kHeldOut = With(kReunited, {{}, {u"IS_PISTOL_TAKE"}, {}, {}});
const LocationKeys kTalked = With(kHeldOut, {{}, {}, {{u"IS_SISTERS_TALK", 1}}, {}});
const LocationKeys kPistolTaken = With(kTalked, {{}, {}, {}, {u"isPistoleUsed"}});
// The tackle box's steps, each key with its own value.
const LocationKeys kPliers = With(kMovieSeen, {{{u"IS_FIRST", 5}, {u"IS_FIRST_MOVE", 6}}, {}, {}, {}});
const LocationKeys kPottery = With(kPliers, {{{u"IS_SECOND", 7}, {u"IS_SECOND_MOVE", 8}}, {}, {}, {}});
const LocationKeys kPaper = With(kPottery, {{{u"IS_COIL_READY", 2}, {u"IS_YOU_CAN_TAKE_COIL", 3}}, {}, {}, {}});
const LocationKeys kCoilTaken = With(kPaper, {{{u"IS_NOTE_FREE", 9}}, {}, {}, {}});

class LairTolvarenStateTest : public scenetest::LocationStateFixture<CH3_LairTolvaren> {
protected:
    LairTolvarenStateTest() : LocationStateFixture(kKey, "CH3-Grass")
    {
        // Every load counts an achievement in the players' shared record, which needs a player.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ada"));
        static const std::string tackle = scenetest::CloseUpOpener(kTackle);
        static const std::string note = scenetest::CloseUpOpener("CH3-LairTolvaren-NoteCU");
        WriteLocation({
            {"CatcherClick", kWindow, ""},
            {"CatcherClick", kFlask, ""},
            {"CatcherClick", kAntoinette, ""},
            {"CatcherClick", kValerie, ""},
            {"CatcherClick", kGun, ""},
            {"CatcherClick", kCurtains, ""},
            {"CatcherTeleport", kHiddenObject, " sceneId=\"CH3-LairTolvaren-HO\""},
            {"CatcherTeleport", kReleaseGame, " sceneId=\"CH3-LairTolvaren-MG\""},
            {"CatcherCloseUp", "CATCHER_TACKLE_CU", tackle.c_str()},
            {"VertexAnimObj", "ShtorkiMG", " animName=\"toolstep\" playType=\"firstframe\""},
            {"VertexAnimObj", kSeated, " animName=\"cloth\""},
            {"VertexAnimObj", "AntunaettaGovorit", " animName=\"cloth\""},
            {"VertexAnimObj", kAntoinetteStanding, " animName=\"cloth\""},
            {"VertexAnimObj", kValerieStanding, " animName=\"cloth\""},
            {"VertexAnimObj", "Govorit", " animName=\"cloth\""},
            {"VertexAnimObj", "Razgovor", " animName=\"cloth\""},
            {"VertexAnimObj", kHandHidden, " animName=\"cloth\""},
            {"VertexAnimObj", kHandHoldingOut, " animName=\"cloth\""},
            {"VertexAnimObj", kHandEmpty, " animName=\"cloth\""},
            {"Picture", "CH3-LairTolvaren_broken-pot-patch_f", ""},
            {"Picture", "CH3-LairTolvaren_pot_f", ""},
        });
        WriteCloseUp(kTackle, {{"Picture", kCoil, ""},
                               {"TextObj", "TEXT_CU_NOTE_SMALL", " textID=\"CH3_LAIR_TOLVAREN_NOTE\""},
                               {"VertexAnimObj", "Shipci", " animName=\"toolstep\" playType=\"firstframe\""},
                               {"VertexAnimObj", "Bottle", " animName=\"toolstep\" playType=\"firstframe\""},
                               {"VertexAnimObj", "ListOfPaper", " animName=\"toolstep\" playType=\"firstframe\""},
                               {"CatcherClick", kBox, ""},
                               {"CatcherCloseUp", kNote, note.c_str()}});
    }

    ~LairTolvarenStateTest() override { Zuvo::CurrentUserIndex = -1; }

    int SceneInt(const char16_t* key) const { return Zuvo::GetSceneInt(key, 0); }
};

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"Antoinette bound, Valerie not yet here",
     kMovieSeen,
     {{kWindow, kFlask, kAntoinette, kCurtains, kHiddenObject, kReleaseGame},
      {kValerie, kGun},
      {kSeated},
      {kAntoinetteStanding, kValerieStanding, kHandHidden, kHandHoldingOut, kHandEmpty,
       "CH3-LairTolvaren_broken-pot-patch_f", "CH3-LairTolvaren_pot_f"}},
     nullptr,
     {}},
    {"the curtains opened",
     With(kMovieSeen, {{}, {u"IS_SHTORA_TAKEN"}, {}, {}}),
     {{kWindow}, {kCurtains}, {}, {}},
     nullptr,
     {}},
    {"the hidden-object scene done",
     With(kMovieSeen, {{}, {}, {{u"CH3-LairTolvaren-HO_complete_no_object_name", 1}}, {}}),
     {{kReleaseGame}, {kHiddenObject}, {}, {}},
     nullptr,
     {}},
    {"the game won before the reunion has begun",
     kWon,
     {{kAntoinette, kFlask}, {kReleaseGame, kWindow, kValerie, kGun}, {kSeated}, {kValerieStanding}},
     nullptr,
     {}},
    {"the sisters reunited: only Valerie answers, her hand hides the pistol",
     kReunited,
     {{kValerie},
      {kAntoinette, kGun, kWindow, kFlask, kReleaseGame},
      {kAntoinetteStanding, kValerieStanding, kHandHidden},
      {kSeated, kHandHoldingOut, kHandEmpty}},
     nullptr,
     {}},
    {"the talk left before its end: the hand holds the pistol out, Valerie answers again",
     kHeldOut,
     {{kValerie}, {kGun}, {kHandHoldingOut}, {kHandHidden, kHandEmpty}},
     nullptr,
     {}},
    {"the talk seen through: only the pistol answers",
     kTalked,
     {{kGun}, {kValerie, kAntoinette}, {kHandHoldingOut}, {kHandHidden, kHandEmpty}},
     nullptr,
     {}},
    {"the pistol taken: the hand is empty and nothing of the sisters answers",
     kPistolTaken,
     {{kCurtains, kHiddenObject},
      {kGun, kValerie, kAntoinette, kWindow, kFlask},
      {kHandEmpty, kAntoinetteStanding, kValerieStanding},
      {kHandHoldingOut, kHandHidden, kSeated}},
     nullptr,
     {}},
    {"the reunion without the game's win still shows both sisters",
     With(kMovieSeen, {{}, {}, {{u"IS_SISTERS_REUNION", 1}}, {}}),
     {{kValerie, kReleaseGame}, {kAntoinette}, {kValerieStanding}, {kSeated}},
     nullptr,
     {}},
    {"the tackle box untouched",
     kMovieSeen,
     {},
     kTackle,
     {{kBox}, {kNote}, {kCoil, "Shipci", "Bottle", "ListOfPaper"}, {}}},
    {"the tackle box with its contents lifted out",
     kPaper,
     {},
     kTackle,
     {{kBox}, {kNote}, {kCoil}, {}}},
    {"the coil taken frees the note",
     kCoilTaken,
     {},
     kTackle,
     {{kNote}, {kBox}, {}, {kCoil}}},
};

TEST_F(LairTolvarenStateTest, EachLoadShowsTheLairAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// Every load counts the lair's achievement (the hint objectives, which need the game's hint table,
// are the walkthroughs').
TEST_F(LairTolvarenStateTest, EveryLoadCountsTheAchievement)
{
    WriteKeys(kMovieSeen);
    Load();
    Load();
    int progress = 0;
    EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot, [&] { progress = Zuvo::GetAchievementProgress(14); }));
    EXPECT_EQ(progress, 2);
}

// The first visit hides the scene under Tolvaren's movie and starts its monologue once; the record of
// either the start or the end keeps it from playing again.
TEST_F(LairTolvarenStateTest, TheFirstVisitMoviePlaysOnce)
{
    WriteKeys({});
    Load();
    EXPECT_TRUE(location->hideObjects);
    EXPECT_NE(location->GetMonolog(), nullptr);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"VIDEO_MOVIE_PLAY", false));

    Load();
    EXPECT_FALSE(location->hideObjects);
    EXPECT_EQ(location->GetMonolog(), nullptr);

    WriteKeys(kMovieSeen);
    Load();
    EXPECT_FALSE(location->hideObjects);
    EXPECT_EQ(location->GetMonolog(), nullptr);
}

// The reunion movie starts at the first load after the win, which is recorded once; never again once
// it has begun, nor when the reunion has been seen.
TEST_F(LairTolvarenStateTest, TheReunionMoviePlaysAtTheFirstLoadAfterTheWin)
{
    WriteKeys(kWon);
    Load();
    EXPECT_NE(location->GetMonolog(), nullptr);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"VOSS_MOVIE_PLAY", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CH3-LairTolvaren-MG_log_GAME_WIN", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isSceneLoadFromGame", false));

    Load();
    EXPECT_EQ(location->GetMonolog(), nullptr);

    WriteKeys(kReunited);
    Load();
    EXPECT_EQ(location->GetMonolog(), nullptr);
}

// Four clicks of an empty hand: the pliers, the pottery, the paper, then the coil taken and the note
// freed; each step is its own key with its own value, and the close-up reopens as it was left.
TEST_F(LairTolvarenStateTest, TheTackleBoxGivesItsContentsOneClickAtATime)
{
    WriteKeys(kMovieSeen);
    Load();
    Zuvo::CloseUpLoaderBase* tackle = Open(kTackle);
    const struct {
        const char16_t* key;
        int value;
    } steps[] = {{u"IS_FIRST_MOVE", 6}, {u"IS_SECOND_MOVE", 8}, {u"IS_YOU_CAN_TAKE_COIL", 3}, {u"IS_NOTE_FREE", 9}};
    for (const auto& step : steps) {
        EXPECT_EQ(SceneInt(step.key), 0);
        location->OnCloseUpCatcherAction(kBox, true);
        location->FlushQueues();
        EXPECT_EQ(SceneInt(step.key), step.value);
    }
    EXPECT_EQ(SceneInt(u"IS_NOTE_TAKEN"), 10);
    scenetest::ExpectInCloseUp(*tackle, {{kNote}, {kBox}, {}, {kCoil}});
}

// The pistol held out takes the take cursor; once taken the hand shows empty and the catcher goes.
TEST_F(LairTolvarenStateTest, ThePistolIsTakenOnce)
{
    WriteKeys(kTalked);
    Load();
    EXPECT_EQ(location->FindMotionCatcher(kGun)->GetCursorKind(), Zuvo::MotionCatcher::kCursorTake);
    location->OnCatcherAction(kGun, true);
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"isPistoleUsed", false));
    EXPECT_FALSE(Enabled(kGun));
    EXPECT_TRUE(Shown(kHandEmpty));
    EXPECT_FALSE(Shown(kHandHoldingOut));
}

// The window and the flask answer an empty hand with their own remarks in every mode, not with the
// wrong-item path, which outside casual mode shows a generic line instead.
TEST_F(LairTolvarenStateTest, TheWindowAndTheFlaskShowTheirOwnRemarksInEveryMode)
{
    WriteKeys(kMovieSeen);
    Load();
    for (const int mode : {Zuvo::kCasualMode, Zuvo::kAdvancedMode, Zuvo::kHardcoreMode}) {
        SCOPED_TRACE(mode);
        Zuvo::SetHardMode(mode);
        location->OnCatcherAction(kWindow, true);
        EXPECT_EQ(Remark(), u"BB_CH3_LAIR_TOLVAREN_WINDOW");
        location->OnCatcherAction(kFlask, true);
        EXPECT_EQ(Remark(), u"TT_CH3_LAIR_TOLVAREN_COLBA");
    }
    Zuvo::SetHardMode(Zuvo::kCasualMode);
}

} // namespace

} // namespace lair_tolvaren_state_test
