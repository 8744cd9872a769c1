// The caves rebuilt from their profile keys: each row loads the caves over a scene folder of their ids
// with some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the stranger's cut-scene, Valery's idle and talk once per
// visit, her coins, the letter and the notes emptied, the fuse and the explosion, the burning torch at
// the fuse and at the labyrinth's mouth, and the refusals of an empty hand.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "hud/HardMode.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter3/CH3_Caves.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/SceneManager.h"
#include "tests/locations/LocationStateFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace caves_state_test {

namespace {

using scenetest::LocationKeys;
using Zuvo::CH3_Caves;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH3-Caves";
constexpr char kNotes[] = "CH3-Caves-PerfumeNotesCU";
constexpr char kDoor[] = "CH3-Caves-DoorCU";

constexpr char kDoorOpener[] = "CATCHER_DoorCU";
constexpr char kNotesOpener[] = "CATCHER_PerfumeNotesCU";
constexpr char kLabyrinth[] = "CATCHER_LabyrinthMG";
constexpr char kMouth[] = "CATCHER_PRE_LABYRINTH";
constexpr char kMeadow[] = "CATCHER_TP_GRASS";
constexpr char kValery[] = "CATCHER_VALERY";
constexpr char kAfterCoins[] = "CATCHER_VALERY_BB";
constexpr char kDoorShut[] = "CH3-Caves_door-patch_f";
constexpr char kDoorParts[] = "CH3-Caves_door-parts_f";
constexpr char kBombAtDoor[] = "CH3-Caves_bomb-patch_f";
constexpr char kTorch[] = "CH3-Caves_torch_f";
constexpr char kBomb[] = "CH3-Caves_bomb_f";
constexpr char kNote[] = "CH3-Caves_note-patch_f";
constexpr char kLetter[] = "CU1_CATCHER_LETTER_TAKE";
constexpr char kNoteCatcher[] = "CU1_CATCHER_NOTE";
constexpr char kNoteInCloseUp[] = "CH3-Caves-PerfumeNotesCU_note_f";
constexpr char kBombInDoor[] = "CH3-Caves-DoorCU_bomb_f";
constexpr char kFuse[] = "VAO_FIRE_IN_DA_HOLE";

class CavesStateTest : public scenetest::LocationStateFixture<CH3_Caves> {
protected:
    CavesStateTest() : LocationStateFixture(kKey, "CH3-Cliff")
    {
        // Valery's talk counts an achievement in the players' shared record, which needs a player.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ada"));
        static const std::string door = scenetest::CloseUpOpener(kDoor);
        static const std::string notes = scenetest::CloseUpOpener(kNotes);
        WriteLocation({
            {"VertexAnimObj", "VAO_VALERY", " animName=\"toolstep\" looped=\"\""},
            {"VertexAnimObj", "VAO_VALERY_TALK", " animName=\"toolstep\""},
            {"VertexAnimObj", "VAO_VALERY_WITH_COIN", " animName=\"toolstep\" playType=\"firstframe\""},
            {"VertexAnimObj", "VAO_VALERY_HAND", " animName=\"toolstep\" playType=\"firstframe\""},
            {"CatcherClick", kValery, ""},
            {"CatcherClick", kAfterCoins, ""},
            {"CatcherClick", kMouth, ""},
            {"CatcherTeleport", kLabyrinth, " sceneId=\"CH3-Caves-LabyrinthMG\""},
            {"CatcherTeleport", kMeadow, " sceneId=\"CH3-Grass\""},
            {"CatcherCloseUp", kDoorOpener, door.c_str()},
            {"CatcherCloseUp", kNotesOpener, notes.c_str()},
            {"MovieObj", "MOV_STRANGER_RUNS", ""},
            {"MovieObj", "MOV_EXPLOSION", ""},
            {"Picture", kTorch, ""},
            {"Picture", kBomb, ""},
            {"Picture", kNote, ""},
            {"Picture", kBombAtDoor, ""},
            {"Picture", kDoorShut, ""},
            {"Picture", kDoorParts, ""},
            {"Picture", "CH3-Caves_Valery-patch_f", ""},
            {"Picture", "CH3-Caves_hand-open_o", ""},
            {"Picture", "CH3-Caves_top-hand_f", ""},
            {"Picture", "CH3-Caves_hand-close_f", ""},
        });
        WriteCloseUp(kNotes, {{"Picture", kNoteInCloseUp, ""},
                              {"PickUpObj", "CH3-TORCH", ""},
                              {"PickUpObj", "CH3-BOMB", ""},
                              {"CatcherClick", kLetter, ""},
                              {"CatcherClick", kNoteCatcher, ""}});
        WriteCloseUp(kDoor, {{"Picture", kBombInDoor, ""},
                             {"VertexAnimObj", kFuse, " animName=\"toolstep\""},
                             {"MagicParticleObj", "PTC_BOMB", ""},
                             {"CatcherClick", "CU2_CATCHER_DOOR", ""}});
        Zuvo::SetHardMode(Zuvo::kCasualMode);
    }
    ~CavesStateTest() override { Zuvo::CurrentUserIndex = -1; }

    CH3_Caves& LoadWith(const LocationKeys& keys)
    {
        WriteKeys(keys);
        return Load();
    }
    static bool Flag(const char16_t* key) { return Zuvo::GetSceneBool(key, false); }
    int CursorOf(const char* id) const
    {
        const Zuvo::MotionCatcher* catcher = location->FindMotionCatcher(id);
        EXPECT_NE(catcher, nullptr) << id;
        return catcher ? catcher->GetCursorKind() : -1;
    }
};

// Every row but the first visit's has seen the stranger run.
LocationKeys Seen(std::vector<const char16_t*> keys = {}, std::vector<std::pair<const char16_t*, int>> globals = {})
{
    keys.push_back(u"IS_STRANGERS_MOVIE_END");
    return {{}, std::move(keys), std::move(globals), {}};
}

const LocationKeys kBlown = Seen({u"IS_BOMB_USED", u"IS_TORCH_FIRE_USED", u"IS_VAO_END", u"IS_EXPLOSION_MOVIE_END"});
const LocationKeys kTalked = Seen({u"ON_VALERY_CLICK", u"first_time_start_vao", u"IS_VALERY_MOVIE_END"});

const scenetest::LocationCloseUpStateRow kStates[] = {
    // The door and the ways behind it.
    {"a shut door", Seen(),
     {{kDoorOpener, kNotesOpener, kValery},
      {kLabyrinth, kMouth, kMeadow, kAfterCoins},
      {kDoorShut, kBombAtDoor},
      {kDoorParts, "CH3-Caves_Valery-patch_f", "CH3-Caves_hand-open_o", "CH3-Caves_top-hand_f",
       "CH3-Caves_hand-close_f"}},
     kDoor, {{"CU2_CATCHER_DOOR"}, {}, {}, {kBombInDoor}}},
    {"the bomb placed", Seen({u"IS_BOMB_USED"}), {{kDoorOpener}, {kLabyrinth}, {kDoorShut}, {kBombAtDoor}}, kDoor,
     {{}, {}, {kBombInDoor}, {}}},
    {"the door blown opens the labyrinth", kBlown,
     {{kLabyrinth, kMouth}, {kDoorOpener, kMeadow}, {kDoorParts}, {kDoorShut, kBombAtDoor}}, nullptr, {}},
    {"the torch used at the mouth leaves the labyrinth's way",
     With(kBlown, Seen({u"IS_TORCH_FIRE_SECOND_USED", u"one_more_time_loaded"})),
     {{kLabyrinth}, {kMouth, kMeadow}, {kDoorParts}, {}}, nullptr, {}},
    {"the labyrinth solved opens the way to the meadow",
     With(kBlown, Seen({u"IS_TORCH_FIRE_SECOND_USED", u"one_more_time_loaded"}, {{u"CH3-Caves-LabyrinthMG_GAME_STATE", 1}})),
     {{kMeadow}, {kLabyrinth, kMouth, kDoorOpener}, {kDoorParts}, {kDoorShut}}, nullptr, {}},
    {"a labyrinth left unsolved keeps the meadow shut",
     With(kBlown, Seen({}, {{u"CH3-Caves-LabyrinthMG_GAME_STATE", 0}})), {{kLabyrinth, kMouth}, {kMeadow}, {}, {}},
     nullptr, {}},

    // The notes.
    {"the notes full", Seen(), {{kNotesOpener}, {}, {kTorch, kBomb}, {kNote}}, kNotes,
     {{kLetter, kNoteCatcher}, {}, {"CH3-TORCH", "CH3-BOMB", kNoteInCloseUp}, {}}},
    {"the torch taken", Seen({u"IS_TORCH_TAKEN"}), {{kNotesOpener}, {}, {kBomb}, {kTorch}}, kNotes,
     {{}, {}, {"CH3-BOMB"}, {"CH3-TORCH"}}},
    {"the letter read", Seen({u"IS_NOTE_READED"}), {{kNotesOpener}, {}, {kNote, kTorch}, {}}, kNotes,
     {{kLetter}, {kNoteCatcher}, {"CH3-TORCH"}, {kNoteInCloseUp}}},
    {"the notes emptied", Seen({u"IS_TORCH_TAKEN", u"IS_BOMB_TAKEN", u"IS_NOTE_READED"}),
     {{}, {kNotesOpener}, {kNote}, {kTorch, kBomb}}, nullptr, {}},

    // Valery.
    {"Valery waiting", Seen(), {{kValery}, {kAfterCoins}, {"VAO_VALERY", "VAO_VALERY_HAND"},
                                {"VAO_VALERY_TALK", "VAO_VALERY_WITH_COIN"}}, nullptr, {}},
    {"Valery holding out the coin", With(kTalked, Seen({u"READY_TO_GIVE_COIN"})),
     {{kValery}, {kAfterCoins}, {"VAO_VALERY_WITH_COIN"}, {"VAO_VALERY_HAND", "VAO_VALERY_TALK"}}, nullptr, {}},
    {"the coins received", With(kTalked, Seen({u"READY_TO_GIVE_COIN", u"READY_TO_TAKE_COINS", u"IS_COINS_TAKEN"})),
     {{}, {kValery, kAfterCoins}, {}, {"VAO_VALERY", "VAO_VALERY_WITH_COIN", "VAO_VALERY_TALK", "VAO_VALERY_HAND"}},
     nullptr, {}},
};

TEST_F(CavesStateTest, EachLoadShowsTheCavesAsTheirKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The first visit shows only the stranger's video; its cut-scene's closing gives the caves back and
// records the run.
TEST_F(CavesStateTest, TheFirstVisitShowsTheStrangerRunning)
{
    Load();
    ASSERT_NE(location->GetMonolog(), nullptr);
    EXPECT_TRUE(location->hideObjects);
    location->OnMonologClosing(CH3_Caves::kStrangerCutScene);
    EXPECT_FALSE(location->hideObjects);
    EXPECT_TRUE(Flag(u"IS_STRANGERS_MOVIE_END"));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_52", 0), 1);

    Load();
    EXPECT_EQ(location->GetMonolog(), nullptr);
    EXPECT_FALSE(location->hideObjects);
}

// Each visit starts Valery's idle once with its marker, which carries her other animations.
TEST_F(CavesStateTest, ValerysIdleStartsOncePerVisitAndCarriesHerParts)
{
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        LoadWith(Seen());
        EXPECT_TRUE(Flag(u"first_time_start_valery"));
        Zuvo::VertexAnimObj* idle = location->FindVertexAnimObj("VAO_VALERY");
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->markers.size(), 1u);
        location->UpdateValery();
        EXPECT_EQ(idle->markers.size(), 1u);
        location->OnVaoMarkerEnter(idle, idle->FindMarker210(), CH3_Caves::kEffectMarker, 0);
        for (const char* part : {"VAO_VALERY_TALK", "VAO_VALERY_WITH_COIN", "VAO_VALERY_HAND"})
            EXPECT_EQ(location->FindObject(part)->parent, idle->FindMarker210()) << part;
    }
}

// The first click starts Valery's talk; a talk cut short by leaving the game starts again on the
// next visit instead of leaving her silent for good.
TEST_F(CavesStateTest, ValerysTalkStartsAtTheFirstClickAndAgainAfterAnInterruption)
{
    LoadWith(Seen());
    location->OnCatcherAction(kValery, true);
    EXPECT_TRUE(Flag(u"ON_VALERY_CLICK"));
    EXPECT_TRUE(Flag(u"first_time_start_vao"));
    ASSERT_NE(location->GetMonolog(), nullptr);

    Load();
    EXPECT_NE(location->GetMonolog(), nullptr);
}

// Once her talk is over, Valery's cursor takes; a click gives the coins, her catcher goes and the
// word after them comes; their presentation's end records them.
TEST_F(CavesStateTest, TheSecondClickGivesValerysCoins)
{
    LoadWith(With(kTalked, Seen({u"READY_TO_GIVE_COIN"})));
    EXPECT_EQ(CursorOf(kValery), Zuvo::MotionCatcher::kCursorTake);
    location->OnCatcherAction(kValery, true);
    EXPECT_TRUE(Flag(u"READY_TO_TAKE_COINS"));
    EXPECT_EQ(Received(u"CH2-COINS"), 1);
    EXPECT_FALSE(Enabled(kValery));
    EXPECT_TRUE(Enabled(kAfterCoins));
    location->OnItemPresented(u"CH2-COINS");
    EXPECT_TRUE(Flag(u"IS_COINS_TAKEN"));
}

// The letter read closes the notes and writes the journal; the torch and the bomb taken after it
// empty the notes for good.
TEST_F(CavesStateTest, TheNotesGiveTheLetterTheTorchAndTheBomb)
{
    LoadWith(Seen());
    CloseUpLoaderBase* notes = Open(kNotes);
    EXPECT_EQ(Remark(), u"BB_CH3_CAVES_TOLVAREN_NOTES_CU");
    location->OnCloseUpCatcherAction(kLetter, true);
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"IS_NOTE_READED"));
    EXPECT_TRUE(notes->IsClosing());
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_51", 0), 1);
    EXPECT_TRUE(Shown(kNote));

    notes = Open(kNotes);
    location->OnItemTaken(nullptr, u"CH3-TORCH");
    EXPECT_FALSE(notes->IsClosing());
    location->OnItemTaken(nullptr, u"CH3-BOMB");
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"IS_TORCH_TAKEN"));
    EXPECT_TRUE(Flag(u"IS_BOMB_TAKEN"));
    EXPECT_TRUE(notes->IsClosing());
    EXPECT_FALSE(Enabled(kNotesOpener));
}

// With the fuse lit the door's close-up burns it with the input held; the fuse's end closes the
// close-up and starts the explosion (which holds the input itself), whose closing blows the door
// open.
TEST_F(CavesStateTest, TheFuseBurnsDownAndTheDoorBlowsOpen)
{
    LoadWith(Seen({u"IS_BOMB_USED", u"IS_TORCH_FIRE_USED"}));
    CloseUpLoaderBase* door = Open(kDoor);
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    Zuvo::VertexAnimObj* fuse = door->FindVertexAnimObj(kFuse);
    ASSERT_NE(fuse, nullptr);
    ASSERT_NE(fuse->FindMarker210(), nullptr);
    EXPECT_EQ(door->FindObject("PTC_BOMB")->parent, fuse->FindMarker210());

    location->OnVaoFinished(fuse);
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"IS_VAO_END"));
    EXPECT_TRUE(door->IsClosing());
    ASSERT_NE(location->GetMonolog(), nullptr);

    location->OnMonologClosing(CH3_Caves::kExplosionCutScene);
    location->FlushQueues();
    EXPECT_TRUE(Flag(u"IS_EXPLOSION_MOVIE_END"));
    EXPECT_TRUE(Shown(kDoorParts));
    EXPECT_FALSE(Shown(kDoorShut));
    EXPECT_TRUE(Enabled(kLabyrinth));
    EXPECT_TRUE(Enabled(kMouth));
}

// The burning torch lights the fuse and goes back into the strip; at the blown door's mouth it is used
// up and the caves enter the labyrinth by themselves, on that load only: later loads stay in the caves.
TEST_F(CavesStateTest, TheBurningTorchServesTheFuseAndThenTheLabyrinthsMouth)
{
    LoadWith(Seen({u"IS_BOMB_USED"}));
    CloseUpLoaderBase* door = Open(kDoor);
    HoldItem(u"CH3-TORCH-FIRE");
    location->OnCloseUpCatcherAction("CU2_CATCHER_DOOR", true);
    EXPECT_TRUE(Flag(u"IS_TORCH_FIRE_USED"));
    EXPECT_EQ(location->GetGuiLayerCount(), 1) << "the fuse burns";
    EXPECT_EQ(Received(u"CH3-TORCH-FIRE"), 1);
    EXPECT_EQ(location->GetInventory()->GetHeldItem(), Zuvo::InventoryPanel::kNothing);

    // The fuse burns down and the explosion's video ends.
    location->OnVaoFinished(door->FindVertexAnimObj(kFuse));
    ASSERT_NE(location->GetMonolog(), nullptr);
    location->GetMonolog()->Finish();
    Tick(100);
    ASSERT_TRUE(Flag(u"IS_EXPLOSION_MOVIE_END"));
    ASSERT_TRUE(Enabled(kMouth));

    std::optional<Zuvo::SceneManager> scenes{std::in_place};
    HoldItemFromStrip(u"CH3-TORCH-FIRE");
    location->OnCatcherAction(kMouth, true);
    EXPECT_TRUE(Flag(u"IS_TORCH_FIRE_SECOND_USED"));
    EXPECT_FALSE(Enabled(kMouth));
    EXPECT_EQ(Received(u"CH3-TORCH-FIRE"), 0);
    EXPECT_EQ(scenes->GetNextSceneName(), "CH3-Caves-LabyrinthMG");

    scenes.emplace();
    Load();
    EXPECT_EQ(scenes->GetNextSceneName(), "");
    EXPECT_TRUE(Enabled(kLabyrinth)) << "the way in stays for the player";
    EXPECT_FALSE(Enabled(kMouth));
}

// Left during the explosion, the caves play it again on the next visit.
TEST_F(CavesStateTest, AnExplosionLeftUnseenPlaysAgain)
{
    LoadWith(Seen({u"IS_BOMB_USED", u"IS_TORCH_FIRE_USED", u"IS_VAO_END"}));
    EXPECT_NE(location->GetMonolog(), nullptr);
}

// An empty hand is told what each place still needs.
TEST_F(CavesStateTest, AnEmptyHandIsToldWhatIsMissing)
{
    struct Case {
        const char* name;
        LocationKeys keys;
        const char* closeUp;
        const char* catcher;
        const char16_t* remark;
    };
    const Case cases[] = {
        {"the door wants the bomb", Seen(), kDoor, "CU2_CATCHER_DOOR", u"BB_CH3_CAVES_USE_BOMB"},
        {"the bomb wants a flame", Seen({u"IS_BOMB_USED"}), kDoor, "CU2_CATCHER_DOOR", u"BB_CH3_CAVES_USE_TORCH_FIRE"},
        {"the mouth wants a light", kBlown, nullptr, kMouth, u"BB_CH3_CAVES_USE_TORCH_FIRE_MG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWith(c.keys);
        if (c.closeUp) {
            Open(c.closeUp);
            EXPECT_EQ(Remark(), u"BB_CH3_CAVES_DOOR_CU");
            location->OnCloseUpCatcherAction(c.catcher, true);
        } else {
            location->OnCatcherAction(c.catcher, true);
        }
        EXPECT_EQ(Remark(), c.remark);
    }
}

} // namespace

} // namespace caves_state_test
