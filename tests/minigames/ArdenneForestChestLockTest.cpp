// The chest lock of the Ardenne forest: the first visit that starts it, rings turned by dragging
// round their centres with the rings linked to them, the two fixed rings, the release that judges
// the lock, the win that opens the chest and leads back to the forest, the reset, the profile that
// keeps the angles, and the skip.

#include "minigames/CH3_ArdenneForestChest_MG.h"

#include "app/TextTools.h"
#include "hud/windows/MgToolButton.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>
#include <cmath>
#include <numbers>

namespace ardenne_forest_chest_lock_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CH3_ArdenneForestChest_MG;
using Angles = std::array<float, Game::kRingCount>;

// Start angles in degrees, one per ring; rings 3 and 7, both at 0, are the fixed rings that never
// take the pointer.
constexpr Angles kInitial = {34.0f, 134.0f, 24.0f, 0.0f, 94.0f, 111.0f, 223.0f, 0.0f};
// All zero: every ring stands on its mark.
constexpr Angles kAllOnMark = {};
constexpr float kRingSize = 130.0f;
// How far from a ring's centre the pointer takes hold of it.
constexpr float kGrip = 60.0f;
// The pointer lands on whole screen pixels: up to a degree and a half either way.
constexpr float kPointerSlack = 1.5f;
constexpr float kResetX = 637.0f;
constexpr float kResetY = 530.0f;
// The lock and lid are found by these ids so the tests can follow where they move during the win.
constexpr char kLock[] = "CH3-ArdenneForest-ChestMG_lock-programmer-animation_f";
constexpr char kLid[] = "CH3-ArdenneForest-ChestMG_final-programmer-animation_f";
// Start positions for the lock and the lid, against which the win test measures how far each has
// moved.
constexpr float kLockX = 637.0f;
constexpr float kLockY = 315.0f;
constexpr float kLidX = 640.0f;
constexpr float kLidY = 315.0f;

// Four columns 200 apart with an extra 120 after the second: indexes 0 to 3 give x 200, 400, 720
// and 920, and 4 to 7 repeat them on the lower row.
float RingX(int index)
{
    return 200.0f + 200.0f * static_cast<float>(index % 4) + (index % 4 >= 2 ? 120.0f : 0.0f);
}
float RingY(int index)
{
    return index < 4 ? 200.0f : 430.0f;
}

// Indexes 0 to 3 are on the left and 4 to 7 on the right, numbered on from 1 across both: index 4
// gives "CH3-ArdenneForest-ChestMG_ring_right-5_f".
std::string RingId(int index)
{
    const char* side = index < 4 ? "left" : "right";
    return Zuvo::StrFormat("CH3-ArdenneForest-ChestMG_ring_%s-%d_f", side, index + 1);
}

// The lock as the game expects it: eight rings numbered 1 to 8 across both sides, the reset button,
// the lock and the lid behind it.
std::vector<scenetest::MiniGameElement> LockElements()
{
    // The lid comes first, then the lock, then the reset button; the rings follow, all the same
    // square size.
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", kLid, kLidX, kLidY, 1100.0f, 560.0f, 28},
        {"Picture", kLock, kLockX, kLockY, 180.0f, 240.0f, 20},
        {"Picture", "CH3-ArdenneForest-ChestMG_reset-not-push_f", kResetX, kResetY, 140.0f, 60.0f, 10},
    };
    for (int index = 0; index < Game::kRingCount; ++index)
        elements.push_back({"Picture", RingId(index), RingX(index), RingY(index), kRingSize, kRingSize, 10});
    return elements;
}

using scenetest::LeaveRecorder;

class ArdenneForestChestLockTest : public scenetest::MiniGameFixture<Game> {
protected:
    ArdenneForestChestLockTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey)
    {
        // Counted once already: a first count switches save slots, which without a player here
        // empties the profile.
        Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
        WriteGame(LockElements());
    }

    // There is no default here: each test chooses the angles it starts from.
    Game& EnterPlaying(const Angles& angles)
    {
        StoreAngles(angles);
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return Enter();
    }
    static void StoreAngles(const Angles& angles)
    {
        // The keys are not padded: ring 3 is stored under "ObjAngle-3".
        for (int index = 0; index < Game::kRingCount; ++index)
            Zuvo::SetSceneFloat(Zuvo::StrFormatW(u"ObjAngle-%d", index), angles[index]);
    }
    static Angles StoredAngles()
    {
        Angles angles{};
        for (int index = 0; index < Game::kRingCount; ++index)
            angles[index] = Zuvo::GetSceneFloat(Zuvo::StrFormatW(u"ObjAngle-%d", index), -1000.0f);
        return angles;
    }
    // Reads rotation, the drawn angle. After a win it can differ from the stored angle: a ring can
    // be drawn at 371 while 0 is stored.
    Angles Shown() const
    {
        Angles angles{};
        for (int index = 0; index < Game::kRingCount; ++index)
            angles[index] = game->GetRing(index)->rotation;
        return angles;
    }
    // Every ring is checked within kPointerSlack, because the pointer lands only on whole pixels.
    static void ExpectNear(const Angles& found, const Angles& expected, const char* what)
    {
        for (int index = 0; index < Game::kRingCount; ++index)
            EXPECT_NEAR(found[index], expected[index], kPointerSlack) << what << ", ring " << index;
    }
    bool InputLocked() const { return game->GetGuiLayerCount() != 0; }
    // Rounds to the nearest pixel, as a real pointer would: 259.6 becomes 260.
    static int Pixel(float coordinate) { return static_cast<int>(std::lround(coordinate)); }

    // A point on the circle of the grip round the ring's centre, at the angle clockwise from the
    // right on the screen.
    static Zuvo::FPoint Grip(int index, float degrees, float radius = kGrip)
    {
        // Screen y grows downwards, so a positive angle goes clockwise: 90 degrees is the point
        // straight below the centre.
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return {RingX(index) + radius * std::cos(radians), RingY(index) + radius * std::sin(radians)};
    }
    // Each pointer step draws a frame, converts the scene point to rounded screen pixels, and
    // flushes the queues so the game has reacted before the next step.
    void PointerDown(Zuvo::FPoint at, int button = 0, int clicks = 1)
    {
        DrawnFrame();
        const Zuvo::FPoint screen = game->SceneToScreen(at.x, at.y, false);
        // The pointer is moved onto the spot before the press so the press lands where the pointer
        // already is.
        game->MouseMove(Pixel(screen.x), Pixel(screen.y));
        game->MouseDown(Pixel(screen.x), Pixel(screen.y), button, clicks);
        game->FlushQueues();
    }
    void PointerDrag(Zuvo::FPoint to)
    {
        DrawnFrame();
        const Zuvo::FPoint screen = game->SceneToScreen(to.x, to.y, false);
        game->MouseDrag(Pixel(screen.x), Pixel(screen.y));
        game->FlushQueues();
    }
    // The button can be chosen so a test can release a button other than the left one.
    void PointerUp(Zuvo::FPoint at, int button = 0)
    {
        DrawnFrame();
        const Zuvo::FPoint screen = game->SceneToScreen(at.x, at.y, false);
        game->MouseUp(Pixel(screen.x), Pixel(screen.y), button, 1);
        game->FlushQueues();
    }
    // The player takes hold of the ring at the angle, turns the pointer round its centre by the
    // turn (clockwise on the screen when positive) in small steps and lets go.
    void Turn(int index, float turn, float from = 0.0f)
    {
        PointerDown(Grip(index, from));
        // Six drag steps split a 90-degree turn into 15-degree steps, and the -30 turns into
        // 5-degree steps.
        constexpr int kSteps = 6;
        for (int step = 1; step <= kSteps; ++step)
            PointerDrag(Grip(index, from + turn * static_cast<float>(step) / kSteps));
        PointerUp(Grip(index, from + turn));
    }
};

TEST_F(ArdenneForestChestLockTest, TheFirstVisitStartsTheGameAndKeepsTheInitialAngles)
{
    // On the first visit, with nothing stored, the game starts playing at once and stores the
    // start angles.
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredAngles(), kInitial);
    EXPECT_EQ(Shown(), kInitial);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(game->GetRulesText()->textKey, u"CH3_ArdenneForestChest_MG");
    // Each ring picture found by id must be the same object the game holds as that ring.
    for (int index = 0; index < Game::kRingCount; ++index)
        EXPECT_EQ(game->FindObject(RingId(index)), game->GetRing(index)) << index;

    // Left and entered again: the angles of the last save.
    const Angles saved = {10.0f, 400.0f, 24.0f, 0.0f, 300.0f, 111.0f, 5.5f, 0.0f};
    StoreAngles(saved);
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(Shown(), saved);
    for (int index = 0; index < Game::kRingCount; ++index)
        EXPECT_EQ(game->GetRing(index)->angle, saved[index]) << index;
}

TEST_F(ArdenneForestChestLockTest, ADragTurnsTheRingAndTheOneRingLinkedToIt)
{
    struct Row {
        int ring;
        int linked; // -1: none
    };
    // The link goes one level only: ring 4 turns ring 1, but not ring 6, which ring 1 turns.
    const std::array<Row, 6> rows = {{{0, -1}, {1, 6}, {2, 4}, {4, 1}, {5, -1}, {6, 0}}};
    // Every case enters again from the start angles, so turns from earlier cases do not pile up.
    for (const Row& row : rows) {
        EnterPlaying(kInitial);
        Turn(row.ring, 90.0f);
        Angles expected = kInitial;
        // For ring 2, for example, the ring goes from 24 to 114 and its linked ring 4 from 94 to
        // 184.
        expected[row.ring] += 90.0f;
        if (row.linked >= 0)
            expected[row.linked] += 90.0f;
        ExpectNear(Shown(), expected, "shown");
        ExpectNear(StoredAngles(), expected, "stored at the release");
        EXPECT_FALSE(InputLocked()) << row.ring;
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying) << row.ring;
    }
}

TEST_F(ArdenneForestChestLockTest, TheFixedRingsNeverTakeThePointer)
{
    EnterPlaying(kInitial);
    // Rings 3 and 7 take no mouse, so a drag over them neither locks input nor turns anything.
    for (const int fixed : {3, 7}) {
        EXPECT_FALSE(game->GetRing(fixed)->IsMouseEnabled()) << fixed;
        Turn(fixed, 120.0f);
        EXPECT_FALSE(InputLocked()) << fixed;
    }
    EXPECT_EQ(Shown(), kInitial);
    EXPECT_EQ(StoredAngles(), kInitial);
}

TEST_F(ArdenneForestChestLockTest, ATurnBackwardsAddsNearlyAWholeTurnWhichTheLockStillReadsAsOneTurn)
{
    EnterPlaying(kInitial);
    // The drag goes back from 40 to 10 degrees, yet the ring gains 330 rather than losing 30: 34 +
    // 330 = 364.
    Turn(0, -30.0f, 40.0f);
    EXPECT_NEAR(game->GetRing(0)->angle, 34.0f + 330.0f, kPointerSlack);
    EXPECT_NEAR(StoredAngles()[0], 364.0f, kPointerSlack);
    EXPECT_TRUE(game->GetRing(0)->IsAligned()) << "364 degrees stands 4 degrees past the mark";

    // The angle keeps growing from drag to drag.
    Turn(0, -30.0f, 200.0f);
    EXPECT_NEAR(game->GetRing(0)->angle, 364.0f + 330.0f, kPointerSlack);
    EXPECT_FALSE(game->GetRing(0)->IsAligned()) << "694 degrees stands 26 degrees short of the mark";
}

TEST_F(ArdenneForestChestLockTest, ARingIsAlignedWithinTwentyThreeDegreesOfItsMarkEitherWayRound)
{
    EnterPlaying(kAllOnMark);
    struct Row {
        float angle;
        bool aligned;
    };
    // A ring is aligned when it is strictly within 23 degrees of a whole number of turns: 22.9 and
    // 337.1 are, 23.0, 337.0 and 383.0 are not, 1090 is 10 past 1080, and -10 is 10 short of 0.
    // All other rings are on their marks, so IsSolved follows ring 5 alone.
    const std::array<Row, 10> rows = {{{0.0f, true}, {22.9f, true}, {23.0f, false}, {180.0f, false},
        {337.0f, false}, {337.1f, true}, {383.0f, false}, {370.0f, true}, {1090.0f, true}, {-10.0f, true}}};
    Game::GameObj* ring = game->GetRing(5);
    for (const Row& row : rows) {
        ring->SetAngle(row.angle);
        EXPECT_EQ(ring->IsAligned(), row.aligned) << row.angle;
        EXPECT_EQ(game->IsSolved(), row.aligned) << row.angle;
    }
    // A ring with no stored angle stands on its mark.
    Zuvo::Profile::GetInstance()->Clear();
    Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
    Enter();
    EXPECT_EQ(Shown(), kAllOnMark);
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(ArdenneForestChestLockTest, DuringADragTheWholeScreenTurnsTheRingUntilTheLeftButtonLetsGo)
{
    EnterPlaying(kInitial);
    // A plain left press within the grip takes hold: input locks and the drag object holds ring 5.
    PointerDown(Grip(5, 0.0f));
    EXPECT_TRUE(InputLocked());
    EXPECT_TRUE(game->GetDragObj()->active);
    EXPECT_EQ(game->GetDragObj()->ring, game->GetRing(5));
    // Far off the ring, over another ring and over the reset button: the ring follows.
    PointerDrag(Grip(5, 90.0f, 300.0f));
    EXPECT_NEAR(game->GetRing(5)->angle, 111.0f + 90.0f, kPointerSlack);
    PointerDrag({kResetX, kResetY});
    const float overReset = game->GetRing(5)->angle;
    // The reset button lies about 22.9 degrees clockwise from ring 5's centre at (400, 430), so
    // the ring should stand near 111 + 22.9.
    const float towardsReset = std::atan2(kResetY - RingY(5), kResetX - RingX(5)) * 180.0f / std::numbers::pi_v<float>;
    EXPECT_NEAR(overReset, 111.0f + towardsReset, kPointerSlack);
    // Ring 5 has no linked ring, so ring 0 stays exactly where it started.
    EXPECT_EQ(game->GetRing(0)->angle, 34.0f);
    // Another button's release does not end the drag.
    PointerUp(Grip(5, 0.0f), 1);
    EXPECT_TRUE(game->GetDragObj()->active);
    // Nothing is stored until the left button lets go.
    EXPECT_EQ(StoredAngles(), kInitial);
    PointerUp({kResetX, kResetY});
    EXPECT_FALSE(game->GetDragObj()->active);
    EXPECT_EQ(game->GetDragObj()->ring, nullptr);
    EXPECT_FALSE(game->GetDragObj()->IsMouseEnabled());
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(StoredAngles()[5], overReset);
    // 100 frames later the angle is unchanged, so the release over the reset button never worked
    // the reset.
    Tick(100);
    EXPECT_EQ(StoredAngles()[5], overReset) << "the release over the reset button was the drag's";
}

TEST_F(ArdenneForestChestLockTest, OnlyAPlainLeftPressTakesHoldAndThePointerLightsTheRing)
{
    EnterPlaying(kInitial);
    // Neither a right press nor a left double press takes hold, so the drag that follows turns
    // nothing.
    for (const auto& [button, clicks] : {std::pair{1, 1}, {0, 2}}) {
        PointerDown(Grip(2, 0.0f), button, clicks);
        EXPECT_FALSE(InputLocked()) << button << " " << clicks;
        PointerDrag(Grip(2, 90.0f));
        PointerUp(Grip(2, 90.0f), button);
    }
    EXPECT_EQ(Shown(), kInitial);

    // The pointer steps onto the ring's centre and then to y 315, which lies between the two rows
    // of rings.
    MoveTo(RingX(2) + 5.0f, RingY(2));
    MoveTo(RingX(2), RingY(2));
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    EXPECT_TRUE(game->GetRing(2)->glow);
    MoveTo(RingX(2), 315.0f);
    MoveTo(RingX(2) + 5.0f, 315.0f);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_FALSE(game->GetRing(2)->glow);
}

TEST_F(ArdenneForestChestLockTest, APressOnTheVeryCentreTurnsFromTheFirstPointOffIt)
{
    // A press on the exact centre gives no angle to start from, so the first drag point only sets
    // where the turn counts from.
    EnterPlaying(kInitial);
    Press(game->GetRing(0));
    EXPECT_TRUE(InputLocked());
    PointerDrag(Grip(0, 0.0f));
    EXPECT_EQ(game->GetRing(0)->angle, 34.0f) << "no quarter turn from the centre";
    PointerDrag(Grip(0, 45.0f));
    EXPECT_NEAR(game->GetRing(0)->angle, 34.0f + 45.0f, kPointerSlack);
    // Back on the centre there is again no angle, so the ring keeps its last value: 34 + 45 = 79.
    PointerDrag({RingX(0), RingY(0)});
    EXPECT_NEAR(game->GetRing(0)->angle, 34.0f + 45.0f, kPointerSlack) << "back on the centre it rests";
    PointerUp(Grip(0, 45.0f));
    EXPECT_NEAR(StoredAngles()[0], 79.0f, kPointerSlack);
}

TEST_F(ArdenneForestChestLockTest, TheLastRingTurnedIntoLineOpensTheChestAndLeadsBackToTheForest)
{
    // Ring 2 at 350 is already within the band, so turning only ring 5, which turns no other ring,
    // onto its mark solves the lock.
    Angles nearlySolved = kAllOnMark;
    nearlySolved[5] = 111.0f;
    nearlySolved[2] = 350.0f;
    EnterPlaying(nearlySolved);
    const LeaveRecorder& leave = RecordLeaving();
    // 100 degrees backwards: 111 + 260 = 371, 11 degrees past the mark.
    Turn(5, -100.0f, 180.0f);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputLocked()) << "the opened lock takes no more turns";
    // On the win every stored angle is set to its mark, while ring 5 is still drawn at 371.
    EXPECT_EQ(StoredAngles(), kAllOnMark);
    EXPECT_NEAR(game->GetRing(5)->rotation, 371.0f, kPointerSlack);

    // The timing: the rings wait 28 frames, are on their marks by 65, the lock starts moving from
    // 0.4 s, and the lid follows once the lock has gone.
    Tick(28);
    EXPECT_NEAR(game->GetRing(5)->rotation, 371.0f, kPointerSlack) << "the rings wait 0.3 s";
    EXPECT_FLOAT_EQ(game->FindObject(kLock)->y, kLockY);
    Tick(37);
    EXPECT_EQ(Shown(), kAllOnMark) << "and turn onto their marks, through the whole turn, by 0.6 s";
    const float lockY = game->FindObject(kLock)->y;
    EXPECT_LT(lockY, kLockY) << "the lock moves off from 0.4 s";
    EXPECT_GT(lockY, 125.0f);
    EXPECT_FLOAT_EQ(game->FindObject(kLid)->y, kLidY) << "the lid waits for the lock";
    Tick(65);
    EXPECT_FLOAT_EQ(game->FindObject(kLid)->y, 63.0f);
    EXPECT_NEAR(game->FindObject(kLock)->x, 637.0f, 0.01f);
    // The lid rises 315 - 63 = 252, and the lock rises the same from 125, ending at -127.
    EXPECT_NEAR(game->FindObject(kLock)->y, 125.0f - (kLidY - 63.0f), 0.01f) << "the lock rides up with the lid";
    ExpectLeavesAfter(leave, 25, 10);

    // Solved, the game sends the player straight back with the rings on their marks.
    ExpectEnteredGameLeaves(25, [&] {
        EXPECT_TRUE(InputLocked());
        EXPECT_EQ(Shown(), kAllOnMark);
    });
}

TEST_F(ArdenneForestChestLockTest, TheResetTurnsEveryRingBackToItsOwnStartAndHoldsTheInputAWhile)
{
    EnterPlaying(kInitial);
    // Ring 4 turns ring 1 and ring 6 turns ring 0, so the reset has linked rings to put back as
    // well.
    Turn(4, 90.0f);
    Turn(6, 45.0f);
    ASSERT_NE(StoredAngles(), kInitial);

    // The start angles are stored at once; the rings are drawn back on them by 57 frames, and
    // input stays held until 63.
    ClickAt(kResetX, kResetY);
    Tick(1);
    EXPECT_TRUE(InputLocked());
    EXPECT_EQ(StoredAngles(), kInitial) << "saved at once";
    EXPECT_NE(Shown(), kInitial) << "the rings turn back over a while";
    Tick(56);
    EXPECT_EQ(Shown(), kInitial) << "each ring back on its own start, the links left out";
    EXPECT_TRUE(InputLocked());
    Tick(6);
    EXPECT_FALSE(InputLocked());
    Turn(2, 30.0f);
    // Turning ring 2 also turns its linked ring 4, from its restored 94 to 124, which shows the
    // reset had put ring 4 back on its own start.
    EXPECT_NEAR(game->GetRing(4)->angle, 124.0f, kPointerSlack);
}

TEST_F(ArdenneForestChestLockTest, ASkipTurnsEveryRingOntoItsMarkOpensTheChestAndLeaves)
{
    EnterPlaying(kInitial);
    const LeaveRecorder& leave = RecordLeaving();
    // Ring 1 is left 40 degrees off, with its linked ring 6, before the skip sets every ring on
    // its mark.
    Turn(1, 40.0f);
    game->Skip();
    game->FlushQueues();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredAngles(), kAllOnMark);
    EXPECT_TRUE(InputLocked());
    // A reset that reports after the skip turns nothing back.
    game->OnToolButtonClick(0, game->GetResetButton());
    EXPECT_EQ(StoredAngles(), kAllOnMark);
    // After 49 frames the lock has not moved; by 69 the rings are on their marks and the lock is
    // moving.
    Tick(49);
    EXPECT_FLOAT_EQ(game->FindObject(kLock)->y, kLockY) << "the lock waits 0.5 s";
    Tick(20);
    EXPECT_EQ(Shown(), kAllOnMark);
    EXPECT_EQ(StoredAngles(), kAllOnMark);
    EXPECT_NE(game->FindObject(kLock)->y, kLockY);
    ExpectLeavesAfter(leave, 95, 15);
}

TEST_F(ArdenneForestChestLockTest, ARingNumberTheLockLacksStaysAPlainPicture)
{
    // A ring number of 9 and one that is not a number are added beside the eight real rings.
    std::vector<scenetest::MiniGameElement> elements = LockElements();
    elements.push_back({"Picture", "CH3-ArdenneForest-ChestMG_ring_left-9_f", 640.0f, 650.0f, 60.0f, 60.0f, 10});
    elements.push_back({"Picture", "CH3-ArdenneForest-ChestMG_ring_right-x_f", 740.0f, 650.0f, 60.0f, 60.0f, 10});
    WriteGame(elements);
    Enter();
    for (const char* id : {"CH3-ArdenneForest-ChestMG_ring_left-9_f", "CH3-ArdenneForest-ChestMG_ring_right-x_f"}) {
        const Zuvo::BaseGameObj* picture = game->FindObject(id);
        ASSERT_NE(picture, nullptr) << id;
        // Neither picture becomes a ring object, and the eight real rings are found as before.
        EXPECT_EQ(dynamic_cast<const Game::GameObj*>(picture), nullptr) << id;
    }
    for (int index = 0; index < Game::kRingCount; ++index)
        EXPECT_EQ(game->FindObject(RingId(index)), game->GetRing(index)) << index;
}

} // namespace

} // namespace ardenne_forest_chest_lock_test
