// The hurdy-gurdy cylinder game of the street: the cylinder that starts it, the disks and their
// links, the reset, the profile that keeps the disks, the win with its movie and clef, the skip
// and the ways back into a finished or half-finished game.

#include "minigames/Chapter1_Street_HurdyGyrdy_MiniGame.h"

#include "objects/MovieObj.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>

namespace street_hurdy_gyrdy_test {

namespace {

using Zuvo::Chapter1_Street_HurdyGyrdy_MiniGame;
using Zuvo::MiniGameSceneBase;
using Game = Chapter1_Street_HurdyGyrdy_MiniGame;
using Positions = std::array<int, Game::kDiskCount>;

// The disk positions written on the first visit, and what reset returns the disks to.
constexpr Positions kStart = {1, 3, 2, 1, 2, 1, 3};
constexpr char16_t kCylinder[] = u"CH1-CYLINDER";
constexpr char16_t kClef[] = u"CH1-TREBLE-CLEF";
constexpr char kClosedLid[] = "CH1-Street-HurdyGyrdyMG_top-box-close_f";
constexpr char kOpenLid[] = "CH1-Street-HurdyGyrdyMG_top-box-open_f";
constexpr char kShadow[] = "CH1-Street-HurdyGyrdyMG_shadow-disk_f";
// Frames of 10 ms.
constexpr int kTurnFrames = 52;
// After the winning turn, 45 steps (0.45 s) bring the game to kFinishedOpen with the movie shown.
constexpr int kWinFrames = 45;

std::vector<scenetest::MiniGameElement> HurdyGyrdyElements()
{
    // The open lid lies one layer above the closed one at the same place. The button has a normal
    // and a pressed picture at the same point. GO_BACK leads back to the street scene.
    return {
        {"Picture", kClosedLid, 640.0f, 110.0f, 360.0f, 120.0f, 20},
        {"Picture", kOpenLid, 640.0f, 110.0f, 360.0f, 120.0f, 21},
        {"Picture", "CH1-Street-HurdyGyrdyMG_TREBLExCLEF_o", 640.0f, 110.0f, 80.0f, 90.0f, 12},
        {"Picture", kShadow, 636.0f, 381.0f, 600.0f, 300.0f, 25},
        {"Picture", "CH1-Street-HurdyGyrdyMG_button-normal_f", 1100.0f, 560.0f, 140.0f, 70.0f, 10},
        {"Picture", "CH1-Street-HurdyGyrdyMG_button-pressed_f", 1100.0f, 560.0f, 140.0f, 70.0f, 11},
        {"CatcherTeleport", "GO_BACK", 70.0f, 680.0f, 120.0f, 90.0f, 2, " sceneId=\"CH1-StreetNew\""},
    };
}

using scenetest::LeaveRecorder;

class StreetHurdyGyrdyTest : public scenetest::MiniGameFixture<Game> {
protected:
    StreetHurdyGyrdyTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey) { WriteGame(HurdyGyrdyElements()); }

    // Writes the state and every disk's position to the profile before Enter, so the scene loads
    // them as saved.
    Game& EnterInState(int state, const Positions& positions = kStart)
    {
        Zuvo::SetSceneInt(u"GAME_STATE", state);
        for (int disk = 0; disk < Game::kDiskCount; ++disk)
            Zuvo::SetSceneInt(DiskKey(disk), positions[disk]);
        return Enter();
    }
    // One profile key per disk, with a three-digit index: disk 0 uses "Obj-000".
    static std::u16string DiskKey(int disk) { return Zuvo::StrFormatW(u"Obj-%03d", disk); }
    Positions Shown() const
    {
        Positions positions{};
        for (int disk = 0; disk < Game::kDiskCount; ++disk)
            positions[disk] = game->GetDisk(disk)->GetPosition();
        return positions;
    }
    static Positions Stored()
    {
        Positions positions{};
        for (int disk = 0; disk < Game::kDiskCount; ++disk)
            positions[disk] = Zuvo::GetSceneInt(DiskKey(disk), -1);
        return positions;
    }
    // A click on a disk and the turn played out.
    void Turn(int disk)
    {
        Press(game->GetDisk(disk));
        Tick(kTurnFrames);
    }
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
    // Whether the disk shows its still picture rather than a turn.
    bool ShowsStill(int disk) const
    {
        const Game::DiskObj* d = game->GetDisk(disk);
        for (int position = 0; position < Game::kPositionCount; ++position)
            if (d->GetPositionSprite(position)->color.alpha != 0)
                return false;
        return d->GetStillSprite()->color.alpha == 255;
    }
    // The disks set to the solution from the start: 0 twice, 3 twice, 4 once.
    void Solve()
    {
        for (int disk : {0, 0, 3, 3, 4})
            Turn(disk);
    }
    void EndMovie()
    {
        ASSERT_NE(game->GetWinMovie(), nullptr);
        // Calls the finish handler directly instead of playing the video, then gives 30 steps for
        // what follows.
        game->OnMovieFinished(game->GetWinMovie());
        Tick(30);
    }
};

TEST_F(StreetHurdyGyrdyTest, TheCylinderStartsTheGameAndOtherHandsAreRefused)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(Stored(), kStart) << "the start positions are written on the first visit";
    EXPECT_EQ(game->FindObject(kShadow)->color.alpha, 0);
    EXPECT_EQ(game->GetDisk(0)->GetStillSprite()->color.alpha, 0);
    EXPECT_FALSE(game->GetResetButton()->IsEnabled());

    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    HoldItem(u"CH1-ROPE");
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH1-ROPE");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);

    HoldItem(kCylinder);
    ClickAt(640.0f, 300.0f);
    Tick(60);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    // Placing the cylinder also sets this global flag.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_DISK_IN_STREET_MG_PLACED", 0), 1);
    EXPECT_FALSE(game->GetInventory()->HasItem(kCylinder));
    EXPECT_TRUE(game->GetResetButton()->IsEnabled());
    EXPECT_EQ(game->FindObject(kShadow)->color.alpha, 255);
    EXPECT_EQ(game->GetDisk(3)->GetStillSprite()->color.alpha, 255);
}

TEST_F(StreetHurdyGyrdyTest, AClickTurnsTheDiskAndItsLinkedOneAndHoldsInputUntilSaved)
{
    struct Case {
        int disk;
        Positions after;
    };
    // The cases show the links: disk 0 also moves disk 5, disk 1 moves disk 3, disk 6 moves disk
    // 4, and disk 4 moves disk 2. Disk 3 moves alone. Positions go up by one and wrap after 3.
    const Case cases[] = {
        {3, {1, 3, 2, 2, 2, 1, 3}}, // the one disk without a link
        {0, {2, 3, 2, 1, 2, 2, 3}},
        {1, {1, 0, 2, 2, 2, 1, 3}}, // position 3 turns to 0
        {6, {1, 3, 2, 1, 3, 1, 0}},
        {4, {1, 3, 3, 1, 3, 1, 3}},
    };
    // Each case enters again from kStart, so the cases do not build on one another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disk);
        EnterInState(MiniGameSceneBase::kPlaying);
        Press(game->GetDisk(c.disk));
        EXPECT_EQ(Shown(), c.after);
        EXPECT_TRUE(InputHeld());
        EXPECT_EQ(Stored(), kStart) << "saved only once the turn is judged";
        Tick(kTurnFrames);
        EXPECT_FALSE(InputHeld());
        EXPECT_EQ(Stored(), c.after);
    }
}

TEST_F(StreetHurdyGyrdyTest, TheSolutionOpensTheBoxPlaysTheMovieAndTheClefEndsTheGame)
{
    EnterInState(MiniGameSceneBase::kPlaying);
    const LeaveRecorder& leave = RecordLeaving();
    Solve();
    EXPECT_TRUE(game->IsSolved());
    EXPECT_TRUE(InputHeld());
    Tick(kWinFrames);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen);
    ASSERT_NE(game->GetWinMovie(), nullptr);
    // The movie sits on GUI layer 1, which by itself keeps the input held.
    EXPECT_EQ(game->GetWinMovie()->guiLayer, 1);
    EXPECT_EQ(game->GetWinMovie()->GetMovieFileName(), u"Res/video/Mgsharmanka.ogv");
    EXPECT_FALSE(game->GetResetButton()->IsEnabled());
    EXPECT_FALSE(game->GetDisk(2)->IsMouseEnabled());
    Tick(60);
    EXPECT_EQ(game->GetOpenLid()->color.alpha, 255);
    EXPECT_EQ(game->GetClosedLid()->color.alpha, 0);
    EXPECT_FALSE(game->GetReward()->IsActive()) << "the clef waits for the movie";

    EndMovie();
    EXPECT_EQ(game->GetWinMovie(), nullptr);
    EXPECT_FALSE(InputHeld());
    EXPECT_TRUE(game->GetReward()->IsActive());
    EXPECT_EQ(game->GetReward()->color.alpha, 255);

    // A press on the clef takes it off the board at once.
    Press(game->GetReward());
    EXPECT_FALSE(game->GetReward()->IsActive());
    Tick(60);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(Stored(), (Positions{3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(leave.count, 0);
    // The leave comes between 60 and 370 steps after the clef press.
    Tick(310);
    EXPECT_EQ(leave.count, 1);
    // The clef flies into the strip first.
    for (int i = 0; i < 1000 && !game->GetInventory()->IsIdle(); ++i)
        Tick(1);
    EXPECT_EQ(game->GetInventory()->GetItemCount(kClef), 1);
}

TEST_F(StreetHurdyGyrdyTest, ResetTurnsBackOnlyTheDisksThatMoved)
{
    EnterInState(MiniGameSceneBase::kPlaying);
    Turn(0);
    Press(game->GetResetButton());
    EXPECT_EQ(Shown(), kStart);
    EXPECT_EQ(Stored(), kStart);
    // Disk 0 was turned away from its start, so it plays a turn back and shows its position-1
    // picture.
    EXPECT_FALSE(ShowsStill(0)) << "a moved disk turns back";
    EXPECT_EQ(game->GetDisk(0)->GetPositionSprite(1)->color.alpha, 255);
    // Disk 3 is unlinked to disk 0 and never moved, so it shows no turn.
    EXPECT_TRUE(ShowsStill(3)) << "a disk at its start stays still";
    // The pressed picture of the button shows only after a short delay. At 1.05 s the normal
    // picture is back and the input is free.
    EXPECT_EQ(game->GetResetButton()->GetPressedSprite()->color.alpha, 0);
    Tick(25);
    EXPECT_EQ(game->GetResetButton()->GetPressedSprite()->color.alpha, 255);
    Tick(80);
    EXPECT_EQ(game->GetResetButton()->color.alpha, 255);
    EXPECT_FALSE(InputHeld());
}

TEST_F(StreetHurdyGyrdyTest, ComingBackShowsTheSavedDisksStillAndReadsNonsenseAsTheStart)
{
    const Positions saved = {0, 2, 3, 1, 0, 2, 9};
    EnterInState(MiniGameSceneBase::kPlaying, saved);
    // Disk 6 was saved as 9, out of range, so it loads as its start position 3.
    EXPECT_EQ(Shown(), (Positions{0, 2, 3, 1, 0, 2, 3}));
    for (int disk = 0; disk < Game::kDiskCount; ++disk)
        EXPECT_TRUE(ShowsStill(disk)) << disk;
    // Disk 4 was saved at 0, but its start stays 2.
    EXPECT_EQ(game->GetDisk(4)->GetStartPosition(), 2) << "the start is the table's, not the profile's";
    EXPECT_TRUE(game->GetResetButton()->IsEnabled());
}

TEST_F(StreetHurdyGyrdyTest, SkipTurnsTheDisksThenWinsOnceEvenWithATurnBeingJudged)
{
    EnterInState(MiniGameSceneBase::kPlaying);
    Press(game->GetDisk(3));
    // Skip comes while disk 3's turn is still being judged.
    game->Skip();
    game->FlushQueues();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kFinishedOpen);
    EXPECT_EQ(Stored(), (Positions{3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(game->GetWinMovie(), nullptr) << "the disks turn first";
    // The skip's win comes at 0.6 s, the judged turn's would at 0.9 s.
    Tick(65);
    Zuvo::MovieObj* movie = game->GetWinMovie();
    ASSERT_NE(movie, nullptr);
    Tick(50);
    EXPECT_EQ(game->GetWinMovie(), movie) << "one win, one movie";
    EndMovie();
    EXPECT_TRUE(game->GetReward()->IsActive());
}

TEST_F(StreetHurdyGyrdyTest, AWinLeftWithoutTheClefShowsItReadyAndASolvedGameLeaves)
{
    // A game won but left before the clef was taken reloads with the clef ready, the lid open and
    // the disks locked.
    EnterInState(MiniGameSceneBase::kFinishedOpen, {3, 3, 3, 3, 3, 3, 3});
    EXPECT_TRUE(game->GetReward()->IsActive());
    EXPECT_EQ(game->GetReward()->color.alpha, 255);
    EXPECT_EQ(game->GetOpenLid()->color.alpha, 255);
    EXPECT_EQ(game->GetClosedLid()->color.alpha, 0);
    EXPECT_FALSE(game->GetDisk(0)->IsMouseEnabled());

    EnterInState(MiniGameSceneBase::kSolved, {3, 3, 3, 3, 3, 3, 3});
    const LeaveRecorder& leave = RecordLeaving();
    // A solved game holds the input at once and leaves within 25 steps.
    EXPECT_TRUE(InputHeld());
    EXPECT_EQ(game->GetReward()->color.alpha, 0);
    Tick(25);
    EXPECT_EQ(leave.count, 1);
}

} // namespace

} // namespace street_hurdy_gyrdy_test
