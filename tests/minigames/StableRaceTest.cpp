// The stable's horse race: the two figures that start it, horses slid to stalls, the race won or
// lost, the reset, the stalls kept in the profile, and the skip.

#include "minigames/CH3_Hippodrome_StableMG.h"

#include "app/TextTools.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>

namespace stable_race_test {

namespace {

using Zuvo::CH3_Hippodrome_StableMG;
using Zuvo::MiniGameSceneBase;
using Game = CH3_Hippodrome_StableMG;
using Stalls = std::array<int, Game::kHorseCount>;

constexpr Stalls kAtStart = {0, 0, 0, 0, 0};
// 10 ms steps: a race from the winning stalls takes 1.08 to 1.15 s.
constexpr int kRaceFrames = 120;

// Writes the start button at (1040, 560) and the reset button at (1040, 650), which are the points
// the tests click. It also writes one horse per track at x 355, in rows 70 apart starting at y
// 170. The picture numbers count from 1, while the game's tracks count from 0.
std::vector<scenetest::MiniGameElement> RaceElements()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", "CH3-Hippodrome-StableMG_button-start-not-push_f", 1040.0f, 560.0f, 140.0f, 70.0f, 10},
        {"Picture", "CH3-Hippodrome-StableMG_button-reset-not-push_f", 1040.0f, 650.0f, 140.0f, 70.0f, 10},
    };
    for (int number = 1; number <= Game::kHorseCount; ++number)
        elements.push_back({"Picture", Zuvo::StrFormat("CH3-Hippodrome-StableMG_horse-%02d_f", number), 355.0f,
            100.0f + 70.0f * number, 122.0f, 70.0f, 20});
    return elements;
}

// The horses made in code show the pictures of the scene's horses.
std::vector<std::string> HorsePictures()
{
    std::vector<std::string> pictures;
    for (int number = 1; number <= Game::kHorseCount; ++number)
        pictures.push_back(Zuvo::StrFormat("CH3-Hippodrome-StableMG_horse-%02d_f", number));
    return pictures;
}

using scenetest::LeaveRecorder;

class StableRaceTest : public scenetest::MiniGameFixture<Game> {
protected:
    // The scene file is written from RaceElements before each test, so every Enter loads the same
    // buttons and horses.
    StableRaceTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey, HorsePictures()) { WriteGame(RaceElements()); }

    // Writing GAME_STATE before Enter makes the scene load already started, so the figure step is
    // skipped.
    Game& EnterPlaying()
    {
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return Enter();
    }
    Game::Horse* Horse(int track) const { return game->GetHorse(track); }
    // The player presses a horse, drags it to x and lets it go, through the scene's hit test.
    void Drag(int track, float toX)
    {
        DrawnFrame();
        const Zuvo::FPoint from = game->SceneToScreen(Horse(track)->x, Horse(track)->y, false);
        const Zuvo::FPoint to = game->SceneToScreen(toX, Horse(track)->y, false);
        game->MouseMove(static_cast<int>(from.x), static_cast<int>(from.y));
        game->MouseDown(static_cast<int>(from.x), static_cast<int>(from.y), 0, 1);
        DrawnFrame();
        game->MouseDrag(static_cast<int>(to.x), static_cast<int>(to.y));
        DrawnFrame();
        game->MouseUp(static_cast<int>(to.x), static_cast<int>(to.y), 0, 1);
        game->FlushQueues();
    }
    // A release at a stall's exact x always lands in that stall, as the loop in
    // AReleaseSnapsToAStallAlongTheTrack checks, so each horse ends in the stall asked for.
    void SetStalls(const Stalls& stalls)
    {
        for (int track = 0; track < Game::kHorseCount; ++track)
            Drag(track, static_cast<float>(Game::kStallX[stalls[track]]));
    }
    // Reads the stall each horse has now. StoredStalls instead reads what the profile keeps, and
    // after a lost race the two differ.
    Stalls HorseStalls() const
    {
        Stalls stalls{};
        for (int track = 0; track < Game::kHorseCount; ++track)
            stalls[track] = Horse(track)->stall;
        return stalls;
    }
    // A track with no saved value reads as -1, so a missing key cannot pass for stall 0.
    static Stalls StoredStalls()
    {
        Stalls stalls{};
        for (int track = 0; track < Game::kHorseCount; ++track)
            stalls[track] = Zuvo::GetSceneInt(Zuvo::StrFormatW(u"DATA_ID %d", track), -1);
        return stalls;
    }
    // Input counts as held while the game has any GUI layer.
    bool InputLocked() const { return game->GetGuiLayerCount() != 0; }
    // Rounds each x to the nearest whole number before comparing, so a horse at 354.6 counts as
    // being at 355.
    bool AllAt(int x) const
    {
        for (int track = 0; track < Game::kHorseCount; ++track)
            if (static_cast<int>(Horse(track)->x + 0.5f) != x)
                return false;
        return true;
    }
};

TEST_F(StableRaceTest, BothFiguresMustGoInBeforeTheRaceStarts)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(Horse(Game::kGreenHorse)->color.alpha, 0);
    EXPECT_EQ(Horse(Game::kFigureHorse)->color.alpha, 0);
    EXPECT_EQ(Horse(0)->color.alpha, 255);
    // Besides its two hidden figure horses, the scene's own second horse picture is hidden too.
    EXPECT_EQ(game->FindObject("CH3-Hippodrome-StableMG_horse-02_f")->color.alpha, 0) << "the patch gives way";

    HoldItem(u"CH2-NOTE");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH3-HORSE-FIGURE");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseHorse", false));
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    // Sixty steps (0.6 s) give the placed figure time to become fully visible.
    Tick(60);
    EXPECT_EQ(Horse(Game::kFigureHorse)->color.alpha, 255);

    // A visit in between keeps the figure that is in.
    Enter();
    EXPECT_EQ(Horse(Game::kFigureHorse)->color.alpha, 255);
    EXPECT_EQ(Horse(Game::kGreenHorse)->color.alpha, 0);

    HoldItem(u"CH3-GREEN-HORSE-FIGURE");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    // Before the start, a drop at 612 would reach the area; here it moves horse 0, so the area is
    // gone.
    Drag(0, 612.0f);
    EXPECT_EQ(Horse(0)->stall, 4) << "the drop area is gone";
    Tick(60);
    Drag(Game::kFigureHorse, 612.0f);
    EXPECT_EQ(Horse(Game::kFigureHorse)->stall, 4) << "a horse put in moves as the others";
}

TEST_F(StableRaceTest, AReleaseSnapsToAStallAlongTheTrack)
{
    struct Case {
        float x;
        int stall;
    };
    // The pairs sit on either side of a stall border, for example 414 gives stall 0 and 416 gives
    // stall 1. They pin where each border lies. Points before the first stall give stall 0, and
    // points past the last give stall 7.
    const Case cases[] = {
        {300.0f, 0}, {414.0f, 0}, {416.0f, 1}, {480.0f, 1}, {500.0f, 2}, {611.0f, 3}, {613.0f, 4},
        {700.0f, 5}, {745.0f, 6}, {797.0f, 6}, {799.0f, 7}, {808.0f, 7}, {950.0f, 7},
    };
    EnterPlaying();
    // All cases use horse 0 without entering again, so each drag starts from the stall the case
    // before left it in.
    for (const Case& c : cases) {
        Drag(0, c.x);
        EXPECT_EQ(Horse(0)->stall, c.stall) << c.x;
        EXPECT_EQ(Horse(0)->x, static_cast<float>(Game::kStallX[c.stall])) << c.x;
        EXPECT_EQ(Horse(0)->y, 168.0f) << "a horse keeps to its track";
        EXPECT_EQ(StoredStalls()[0], c.stall) << c.x;
    }
    // Every release at a stall's own x leaves it there.
    for (int stall = 0; stall < Game::kStallCount; ++stall)
        EXPECT_EQ(Game::StallAt(static_cast<float>(Game::kStallX[stall])), stall);
    // The cover is gone after the release: the buttons take the pointer again.
    ClickAt(1040.0f, 560.0f);
    // A click on the start button starts the race, which shows the button takes the pointer again.
    EXPECT_TRUE(game->IsRaceRunning());
}

TEST_F(StableRaceTest, TheWinningStallsBringEveryHorseHomeTogetherAndLeave)
{
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    SetStalls(Game::kWinningStalls);
    EXPECT_EQ(StoredStalls(), Game::kWinningStalls);
    ClickAt(1040.0f, 560.0f);
    EXPECT_TRUE(InputLocked());
    // After 105 steps (1.05 s) no finish is possible yet. Twelve more steps reach 1.17 s, which is
    // past the latest finish of 1.15 s.
    Tick(105);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying) << "not all home before 1.08 s";
    Tick(12);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(AllAt(Game::kFinishX));
    EXPECT_TRUE(InputLocked());
    ExpectLeavesAfter(leave, 140, 20);

    // Solved, the game sends the player straight back.
    ExpectEnteredGameLeaves(25, [&] {
        EXPECT_TRUE(InputLocked());
    });
}

TEST_F(StableRaceTest, ALostRaceWalksTheHorsesBackAndKeepsTheSavedStalls)
{
    const Stalls tried = {4, 0, 6, 0, 3};
    EnterPlaying();
    SetStalls(tried);
    ClickAt(1040.0f, 560.0f);
    // 150 steps after the start: the race is lost and the horses are walking back.
    Tick(kRaceFrames + 30);
    EXPECT_EQ(Remark(), u"CH3_HIPPODROME_STABLE_MG_NOT_WIN");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    // The horses already count as at stall 0 while they walk back, but the profile still holds the
    // tried stalls.
    EXPECT_EQ(HorseStalls(), kAtStart);
    EXPECT_EQ(StoredStalls(), tried) << "the stalls stay saved until the next move";
    EXPECT_TRUE(InputLocked());
    Tick(210);
    EXPECT_FALSE(InputLocked()) << "free after 2 s while the slowest still walk";
    EXPECT_FALSE(AllAt(355));
    Tick(150);
    EXPECT_TRUE(AllAt(355));
    EXPECT_FALSE(game->IsRaceRunning());

    Enter();
    EXPECT_EQ(HorseStalls(), tried);
    // Horse 4 was tried at stall 3, so it reloads at that stall's x of 547.
    EXPECT_EQ(Horse(4)->x, 547.0f);
}

TEST_F(StableRaceTest, AStartWhileTheHorsesWalkBackRunsAFreshRace)
{
    EnterPlaying();
    SetStalls({4, 0, 6, 0, 3});
    ClickAt(1040.0f, 560.0f);
    Tick(kRaceFrames + 30);
    Tick(210);
    ASSERT_FALSE(InputLocked());
    ASSERT_FALSE(AllAt(355));
    // The input is free again but the horses have not all arrived, so this start interrupts the
    // walk back.
    ClickAt(1040.0f, 560.0f);
    Tick(30);
    EXPECT_TRUE(InputLocked()) << "the walk back, cut short, must not end the new race";
    EXPECT_TRUE(game->IsRaceRunning());
    // The slowest horse runs the longest way from where the walk stopped, then all walk back.
    Tick(700);
    EXPECT_TRUE(AllAt(355)) << "lost again and walked back";
    EXPECT_FALSE(InputLocked());
}

TEST_F(StableRaceTest, ResetHoldsTheInputUntilTheLastHorseIsBack)
{
    EnterPlaying();
    // Stall 7 is the farthest from the start, so this gives the longest walk back.
    SetStalls({7, 7, 7, 7, 7});
    ClickAt(1040.0f, 650.0f);
    EXPECT_EQ(HorseStalls(), kAtStart);
    EXPECT_TRUE(InputLocked());
    // After 2.1 s the input is still held. Another 0.6 s brings every horse back, and only then is
    // it released.
    Tick(210);
    EXPECT_TRUE(InputLocked()) << "not for a fixed while but until they are back";
    Tick(60);
    EXPECT_TRUE(AllAt(355));
    EXPECT_FALSE(InputLocked());
    // A reset shows no remark.
    EXPECT_EQ(Remark(), u"");

    // Every horse already at the start: the five arrivals come at the next step.
    ClickAt(1040.0f, 650.0f);
    EXPECT_TRUE(InputLocked());
    Tick(2);
    EXPECT_FALSE(InputLocked());
}

TEST_F(StableRaceTest, SkipRunsTheHorsesHomeAndLeavesWithTheInputHeld)
{
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    // Skip marks the game solved at once and stores that state before any horse moves.
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    Tick(150);
    EXPECT_TRUE(AllAt(Game::kFinishX));
    EXPECT_EQ(Remark(), u"");
    EXPECT_TRUE(InputLocked()) << "nothing to play while the game leaves";
    ExpectLeavesAfter(leave, 340, 20);
}

} // namespace

} // namespace stable_race_test
