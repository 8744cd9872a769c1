// The Versailles entrance rebuilt from its profile keys: each row loads the entrance over a scene
// folder of its ids with some keys set and, where the row names one, opens a close-up; then checks
// which catchers take clicks and which pictures show. Then the lock's wheels, the hint that points at
// them, the statue's hint noted, and the destruction that opens the way into the palace hall.

#include "app/ProfileVariables.h"
#include "locations/chapter2/CH2_VersailleEntrance.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace versaille_entrance_state_test {

namespace {

using Zuvo::CH2_VersailleEntrance;
using Zuvo::CloseUpLoaderBase;
using scenetest::LocationKeys;

constexpr char kKey[] = "CH2-VersailleEntrance";
constexpr char kDiary[] = "CH2-VersailleEntrance-DiaryCU";
constexpr char kWindow[] = "CH2-VersailleEntrance-WindowCU";
constexpr char kMusketeer[] = "CH2-VersailleEntrance-MusketeerCU";
constexpr char kHint[] = "CH2-VersailleEntrance-MusketeerCUhint";
constexpr char kDoor[] = "CH2-VersailleEntrance-DoorCU";

constexpr char kHorseshoe[] = "CH2-VersailleEntrance_horseshoe-patch_f";
constexpr char kWindowHole[] = "CH2-VersailleEntrance_window-hole-patch_f";
constexpr char kNoSword1[] = "CH2-VersailleEntrance_without-sword-01-patch_f";
constexpr char kNoSword2[] = "CH2-VersailleEntrance_without-sword-02-patch_f";
constexpr char kWholeStatue[] = "CH2-VersailleEntrance_broken-statue-patch_f";
constexpr char kHalberd[] = "CH2-HALBERD";
constexpr char kIntoPalace[] = "CATHCER_TELEPORT_PALACE_HALL";
constexpr char kFakeDoor[] = "CATHCER_CLICK_FAKE_TELEPORT";

constexpr char16_t kDiaryNoted[] = u"isAddToJ";
constexpr char16_t kHorseshoeTaken[] = u"isTakeHORSESHOE";
constexpr char16_t kGlassCut[] = u"isAppRing";
constexpr char16_t kCloakTaken[] = u"isTakeMUSKETEERS";
constexpr char16_t kSwordPieceTaken[] = u"isTakeSWORD";
constexpr char16_t kSwordGiven[] = u"isAppSWORD";
constexpr char16_t kHintNoted[] = u"isAddHintToJournal";
constexpr char16_t kUnlocked[] = u"isOpenDoor";
constexpr char16_t kDestroyed[] = u"isPlayDestroy";
constexpr char16_t kHalberdTaken[] = u"isTakeHALBERD";
constexpr const char16_t* kWheels[] = {u"LockCode_Angle_0", u"LockCode_Angle_1", u"LockCode_Angle_2",
                                       u"LockCode_Angle_3"};
constexpr const char* kWheelCatchers[] = {"CATHCER_CLICK_CODE_1", "CATHCER_CLICK_CODE_2", "CATHCER_CLICK_CODE_3",
                                          "CATHCER_CLICK_CODE_4"};

// The lock's wheels at these positions (wheel 1 to 4).
LocationKeys Wheels(int w1, int w2, int w3, int w4)
{
    return {{{kWheels[0], w1}, {kWheels[1], w2}, {kWheels[2], w3}, {kWheels[3], w4}}, {}, {}, {}};
}

class VersailleEntranceStateTest : public scenetest::LocationStateFixture<CH2_VersailleEntrance> {
protected:
    VersailleEntranceStateTest() : LocationStateFixture(kKey, "CH1-NobleQuarter")
    {
        static const std::string diary = scenetest::CloseUpOpener(kDiary);
        static const std::string window = scenetest::CloseUpOpener(kWindow);
        static const std::string musketeer = scenetest::CloseUpOpener(kMusketeer);
        static const std::string door = scenetest::CloseUpOpener(kDoor);
        static const std::string hint = scenetest::CloseUpOpener(kHint);
        WriteLocation({
            {"CatcherCloseUp", "CATCHER_CLOSEUP_DIARY", diary.c_str()},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_WINDOW", window.c_str()},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_MUSKETEER", musketeer.c_str()},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_DOOR", door.c_str()},
            {"CatcherTeleport", kIntoPalace, " sceneId=\"CH2-PalaceHall\""},
            {"CatcherClick", kFakeDoor, ""},
            {"Picture", kHalberd, ""},
            {"Picture", kHorseshoe, ""},
            {"Picture", kWindowHole, ""},
            {"Picture", kNoSword1, ""},
            {"Picture", kNoSword2, ""},
            {"Picture", kWholeStatue, ""},
        });
        WriteCloseUp(kDiary, {{"CatcherClick", "CATHCER_CLICK_ADD_TO_JOURNAL", ""}});
        WriteCloseUp(kWindow, {{"CatcherClick", "CATHCER_CLICK_APPLY_RING", ""},
                               {"CatcherClick", "CATHCER_CLICK_TAKE_MUSKETEERS", ""},
                               {"CatcherClick", "CATHCER_CLICK_TAKE_SWORD", ""},
                               {"Picture", "CH2-VersailleEntrance-WindowCU_close-hole_f", ""},
                               {"Picture", "CH1-CLOAK-MUSKETEERS", ""}});
        WriteCloseUp(kMusketeer, {{"CatcherClick", "CATHCER_CLICK_APPLY_SWORD", ""},
                                  {"CatcherCloseUp", "CATCHER_CLOSEUP_HINT", hint.c_str()},
                                  {"Picture", "CH2-VersailleEntrance-MusketeerCU_without-sword-01_f", ""},
                                  {"Picture", "CH2-VersailleEntrance-MusketeerCU_without-sword-02_f", ""},
                                  {"Picture", "CH2-VersailleEntrance-MusketeerCU_hand-up_f", ""}});
        WriteCloseUp(kHint, {{"CatcherClick", "CATHCER_CLICK_CLOSE_HINT", ""}});
        WriteCloseUp(kDoor, {{"CatcherClick", kWheelCatchers[0], ""},
                             {"CatcherClick", kWheelCatchers[1], ""},
                             {"CatcherClick", kWheelCatchers[2], ""},
                             {"CatcherClick", kWheelCatchers[3], ""},
                             {"CatcherClick", "CATHCER_CLICK_LOCK_INFO", ""},
                             {"Picture", "CH2-VersailleEntrance-DoorCU_0", ""},
                             {"Picture", "CH2-VersailleEntrance-DoorCU_1", ""},
                             {"Picture", "CH2-VersailleEntrance-DoorCU_2", ""},
                             {"Picture", "CH2-VersailleEntrance-DoorCU_3", ""}});
    }

    float WheelAngle(const CloseUpLoaderBase& door, int wheel) const
    {
        return door.FindObject("CH2-VersailleEntrance-DoorCU_" + std::to_string(wheel))->rotation;
    }
};

LocationKeys Bools(std::vector<const char16_t*> keys)
{
    return {{}, std::move(keys), {}, {}};
}

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{"CATCHER_CLOSEUP_DIARY", "CATCHER_CLOSEUP_WINDOW", "CATCHER_CLOSEUP_MUSKETEER", "CATCHER_CLOSEUP_DOOR"},
      {kIntoPalace, kFakeDoor},
      {kHorseshoe, kWindowHole, kNoSword1, kNoSword2, kWholeStatue},
      {kHalberd}},
     nullptr,
     {}},
    // The diary and the horseshoe: the diary's opener goes only when both are done.
    {"the diary unread",
     {},
     {},
     kDiary,
     {{"CATHCER_CLICK_ADD_TO_JOURNAL"}, {}, {}, {}}},
    {"the diary noted, the horseshoe still there",
     Bools({kDiaryNoted}),
     {{"CATCHER_CLOSEUP_DIARY"}, {}, {kHorseshoe}, {}},
     kDiary,
     {{}, {"CATHCER_CLICK_ADD_TO_JOURNAL"}, {}, {}}},
    {"the horseshoe taken, the diary unread",
     Bools({kHorseshoeTaken}),
     {{"CATCHER_CLOSEUP_DIARY"}, {}, {}, {kHorseshoe}},
     kDiary,
     {{"CATHCER_CLICK_ADD_TO_JOURNAL"}, {}, {}, {}}},
    {"the diary noted and the horseshoe taken",
     Bools({kDiaryNoted, kHorseshoeTaken}),
     {{}, {"CATCHER_CLOSEUP_DIARY"}, {}, {kHorseshoe}},
     nullptr,
     {}},
    // The window: the ring first, then the cloak, then the sword's piece.
    {"the glass whole",
     {},
     {{"CATCHER_CLOSEUP_WINDOW"}, {}, {kWindowHole}, {}},
     kWindow,
     {{"CATHCER_CLICK_APPLY_RING"},
      {"CATHCER_CLICK_TAKE_MUSKETEERS", "CATHCER_CLICK_TAKE_SWORD"},
      {"CH2-VersailleEntrance-WindowCU_close-hole_f", "CH1-CLOAK-MUSKETEERS"},
      {}}},
    {"the glass cut offers the cloak",
     Bools({kGlassCut}),
     {{"CATCHER_CLOSEUP_WINDOW"}, {}, {}, {kWindowHole}},
     kWindow,
     {{"CATHCER_CLICK_TAKE_MUSKETEERS"},
      {"CATHCER_CLICK_APPLY_RING", "CATHCER_CLICK_TAKE_SWORD"},
      {"CH1-CLOAK-MUSKETEERS"},
      {"CH2-VersailleEntrance-WindowCU_close-hole_f"}}},
    {"the cloak taken offers the sword's piece",
     Bools({kGlassCut, kCloakTaken}),
     {{"CATCHER_CLOSEUP_WINDOW"}, {}, {}, {kWindowHole}},
     kWindow,
     {{"CATHCER_CLICK_TAKE_SWORD"},
      {"CATHCER_CLICK_APPLY_RING", "CATHCER_CLICK_TAKE_MUSKETEERS"},
      {},
      {"CH1-CLOAK-MUSKETEERS"}}},
    {"the window emptied",
     Bools({kGlassCut, kCloakTaken, kSwordPieceTaken}),
     {{}, {"CATCHER_CLOSEUP_WINDOW"}, {}, {kWindowHole}},
     nullptr,
     {}},
    // The musketeer: the sword back in his hand shows his hint, which once noted closes him.
    {"the statue without its sword",
     {},
     {{"CATCHER_CLOSEUP_MUSKETEER"}, {}, {kNoSword1, kNoSword2}, {}},
     kMusketeer,
     {{"CATHCER_CLICK_APPLY_SWORD"},
      {"CATCHER_CLOSEUP_HINT"},
      {"CH2-VersailleEntrance-MusketeerCU_without-sword-01_f", "CH2-VersailleEntrance-MusketeerCU_hand-up_f"},
      {}}},
    {"the sword given shows the hint",
     Bools({kSwordGiven}),
     {{"CATCHER_CLOSEUP_MUSKETEER"}, {}, {}, {kNoSword1, kNoSword2}},
     kMusketeer,
     {{"CATCHER_CLOSEUP_HINT"},
      {"CATHCER_CLICK_APPLY_SWORD"},
      {},
      {"CH2-VersailleEntrance-MusketeerCU_without-sword-01_f", "CH2-VersailleEntrance-MusketeerCU_without-sword-02_f",
       "CH2-VersailleEntrance-MusketeerCU_hand-up_f"}}},
    {"the hint noted closes the statue",
     Bools({kSwordGiven, kHintNoted}),
     {{"CATCHER_CLOSEUP_DOOR"}, {"CATCHER_CLOSEUP_MUSKETEER"}, {}, {kNoSword1, kNoSword2}},
     nullptr,
     {}},
    // The door: the wheels take clicks only once the hint is noted.
    {"the lock before the hint tells only that it is locked",
     {},
     {},
     kDoor,
     {{"CATHCER_CLICK_LOCK_INFO"},
      {kWheelCatchers[0], kWheelCatchers[1], kWheelCatchers[2], kWheelCatchers[3]},
      {},
      {}}},
    {"the lock after the hint turns its wheels",
     Bools({kSwordGiven, kHintNoted}),
     {},
     kDoor,
     {{kWheelCatchers[0], kWheelCatchers[1], kWheelCatchers[2], kWheelCatchers[3]},
      {"CATHCER_CLICK_LOCK_INFO"},
      {},
      {}}},
    {"the wheels at the solution without the unlock leave the door locked",
     With(Wheels(3, 2, 3, 1), Bools({kHintNoted})),
     {{"CATCHER_CLOSEUP_DOOR"}, {kIntoPalace, kFakeDoor}, {kWholeStatue}, {kHalberd}},
     nullptr,
     {}},
    {"the door unlocked waits for the first step through",
     Bools({kHintNoted, kUnlocked}),
     {{kFakeDoor}, {"CATCHER_CLOSEUP_DOOR", kIntoPalace}, {kWholeStatue}, {kHalberd}},
     nullptr,
     {}},
    {"the destruction over opens the palace and leaves the halberd",
     Bools({kHintNoted, kUnlocked, kDestroyed}),
     {{kIntoPalace}, {"CATCHER_CLOSEUP_DOOR", kFakeDoor}, {kHalberd}, {kWholeStatue}},
     nullptr,
     {}},
    {"the halberd taken",
     Bools({kHintNoted, kUnlocked, kDestroyed, kHalberdTaken}),
     {{kIntoPalace}, {kFakeDoor}, {}, {kHalberd, kWholeStatue}},
     nullptr,
     {}},
    // A destruction recorded without the unlock (a half-written profile) keeps the door shut.
    {"the destruction without the unlock",
     Bools({kDestroyed}),
     {{"CATCHER_CLOSEUP_DOOR"}, {kIntoPalace, kFakeDoor}, {kHalberd}, {kWholeStatue}},
     nullptr,
     {}},
};

TEST_F(VersailleEntranceStateTest, EachLoadShowsTheEntranceAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The door stands open between the unlock and the destruction, and takes the pointer only after it.
TEST_F(VersailleEntranceStateTest, TheDoorOpensWithTheLockAndLeadsInAfterTheDestruction)
{
    WriteKeys({});
    EXPECT_FALSE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_FALSE(location->GetDoor()->IsScripted());

    WriteKeys(Bools({kUnlocked}));
    EXPECT_FALSE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_TRUE(location->GetDoor()->IsScripted());

    WriteKeys(Bools({kUnlocked, kDestroyed}));
    EXPECT_TRUE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
}

// The wheels stand at their saved quarter turns; a click turns one a quarter on, from the last back
// to the first; the solution unlocks the door and closes the lock.
TEST_F(VersailleEntranceStateTest, TheWheelsTurnAndTheSolutionUnlocksTheDoor)
{
    WriteKeys(With(Wheels(1, 2, 3, 0), Bools({kSwordGiven, kHintNoted})));
    CH2_VersailleEntrance& scene = Load();
    CloseUpLoaderBase* door = Open(kDoor);
    EXPECT_FLOAT_EQ(WheelAngle(*door, 0), 90.0f);
    EXPECT_FLOAT_EQ(WheelAngle(*door, 1), 180.0f);
    EXPECT_FLOAT_EQ(WheelAngle(*door, 2), 270.0f);
    EXPECT_FLOAT_EQ(WheelAngle(*door, 3), 0.0f);

    scene.OnCloseUpCatcherAction(kWheelCatchers[2], true);
    EXPECT_EQ(CH2_VersailleEntrance::WheelPosition(2), 0);
    // From the last symbol back to the first the wheel keeps turning forward.
    EXPECT_FLOAT_EQ(WheelAngle(*door, 2), -90.0f);
    scene.OnCloseUpCatcherAction(kWheelCatchers[0], true);
    EXPECT_EQ(CH2_VersailleEntrance::WheelPosition(0), 2);
    EXPECT_FALSE(Zuvo::GetSceneBool(kUnlocked, false));
    EXPECT_FALSE(door->IsClosing());

    // One turn each from the solution (3, 2, 3, 1).
    WriteKeys(With(Wheels(2, 2, 3, 1), Bools({kSwordGiven, kHintNoted})));
    CH2_VersailleEntrance& again = Load();
    Open(kDoor);
    again.OnCloseUpCatcherAction("CATHCER_CLICK_LOCK_INFO", true);
    EXPECT_EQ(CH2_VersailleEntrance::WheelPosition(0), 2);
    again.OnCloseUpCatcherAction(kWheelCatchers[0], true);
    EXPECT_TRUE(CH2_VersailleEntrance::IsLockSolved());
    EXPECT_TRUE(Zuvo::GetSceneBool(kUnlocked, false));
    // The lock leaves the scene at once and fades away after the last turn.
    EXPECT_EQ(again.GetCurrentCloseUp(), nullptr);
    EXPECT_TRUE(Enabled(kFakeDoor));
    EXPECT_FALSE(Enabled("CATCHER_CLOSEUP_DOOR"));
    EXPECT_TRUE(again.GetDoor()->IsScripted());
}

// In the lock the hint rings the first wheel out of place, in the lock's own units; with every wheel
// right, for another objective or in another close-up the table's point stands.
TEST_F(VersailleEntranceStateTest, TheHintRingsTheFirstWrongWheel)
{
    constexpr int kDoorObjective = 175;
    constexpr Zuvo::FPoint kWheelPoints[] = {
        {485.629f, 301.305f}, {584.924f, 408.305f}, {483.747f, 504.305f}, {379.276f, 404.305f}};
    const struct {
        int wheels[4];
        int wheel; // the wheel the hint rings; -1 for the table's point
    } rows[] = {
        {{0, 0, 0, 0}, 0}, {{3, 0, 0, 0}, 1}, {{3, 2, 0, 0}, 2},  {{3, 2, 3, 0}, 3},
        {{0, 2, 3, 1}, 0}, {{3, 2, 3, 2}, 3}, {{3, 2, 3, 1}, -1},
    };
    for (const auto& row : rows) {
        const auto& [w1, w2, w3, w4] = row.wheels;
        SCOPED_TRACE(::testing::Message() << "wheels at " << w1 << w2 << w3 << w4);
        WriteKeys(With(Wheels(w1, w2, w3, w4), Bools({kSwordGiven, kHintNoted})));
        CH2_VersailleEntrance& scene = Load();
        Open(kDoor);
        Zuvo::FPoint step{-1.0f, -1.0f};
        EXPECT_FALSE(scene.FindCloseUpStep(kDoorObjective - 1, kDoor, step));
        EXPECT_FALSE(scene.FindCloseUpStep(kDoorObjective, kWindow, step));
        EXPECT_EQ(step, (Zuvo::FPoint{-1.0f, -1.0f}));
        ASSERT_EQ(scene.FindCloseUpStep(kDoorObjective, kDoor, step), row.wheel >= 0);
        if (row.wheel >= 0)
            EXPECT_EQ(step, kWheelPoints[row.wheel]);
    }
}

// The lock adds no answer of its own to the hint's: where the hint finds nothing to do in it (in the
// game, before the statue's hint is noted and the wheels turn), the button keeps its charge.
TEST_F(VersailleEntranceStateTest, TheLockKeepsTheChargeWhereTheHintFindsNothing)
{
    WriteKeys(Wheels(0, 0, 0, 0));
    CH2_VersailleEntrance& scene = Load();
    Open(kDoor);
    bool handled = true;
    float point[2] = {0.0f, 0.0f};
    EXPECT_FALSE(scene.OnHintButton(handled, point));
    EXPECT_FALSE(handled);
}

// Closing the statue's hint notes it, and the statue's close-up under it closes too.
TEST_F(VersailleEntranceStateTest, TheHintClosedIsNotedAndClosesTheStatue)
{
    WriteKeys(Bools({kSwordGiven}));
    CH2_VersailleEntrance& scene = Load();
    CloseUpLoaderBase* statue = Open(kMusketeer);
    CloseUpLoaderBase* hint = Open(kHint);
    ASSERT_EQ(scene.GetOpenCloseUpId(), kHint);
    scene.OnCloseUpCatcherAction("CATHCER_CLICK_CLOSE_HINT", true);
    EXPECT_TRUE(hint->IsClosing());
    EXPECT_TRUE(Zuvo::GetSceneBool(kHintNoted, false));
    EXPECT_TRUE(statue->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_CLOSEUP_MUSKETEER"));
}

// The first step through the open door starts the destruction once; its closing records it and
// opens the way into the palace hall.
TEST_F(VersailleEntranceStateTest, TheDestructionOpensTheWayIn)
{
    WriteKeys(Bools({kUnlocked}));
    CH2_VersailleEntrance& scene = Load();
    scene.OnCatcherAction(kFakeDoor, true);
    ASSERT_NE(scene.GetMonolog(), nullptr);
    EXPECT_EQ(scene.GetMonolog()->GetId(), CH2_VersailleEntrance::kDestructionCutScene);
    scene.OnMonologClosing(CH2_VersailleEntrance::kDestructionCutScene);
    scene.FlushQueues();
    EXPECT_EQ(scene.GetMonolog(), nullptr);
    EXPECT_TRUE(Zuvo::GetSceneBool(kDestroyed, false));
    EXPECT_TRUE(Enabled(kIntoPalace));
    EXPECT_FALSE(Enabled(kFakeDoor));
    EXPECT_TRUE(Shown(kHalberd));
    EXPECT_FALSE(Shown(kWholeStatue));
}

} // namespace

} // namespace versaille_entrance_state_test
