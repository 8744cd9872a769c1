// The toggle lock of Antoinette's house: the figure that starts it, clicks that flip a part with the
// parts linked to it, the one way to solve it, the reset button, the profile that keeps the looks,
// the win that leads back to the quarter and the skip.

#include "minigames/CH1_NobleQuarter_AntoinetteHouseMiniGame.h"

#include "hud/windows/MgToolButton.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>
#include <set>

namespace antoinette_house_toggle_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CH1_NobleQuarter_AntoinetteHouseMiniGame;
using Looks = std::array<int, Game::kPartCount>;

// The tests count on kRight being the zero look and kWrong the look one flip away: the solve
// search starts from kAllWrong, flips looks with XOR 1 and calls Looks{} the solved state.
constexpr int kRight = Game::kRightLook;
constexpr int kWrong = Game::kWrongLook;
// Written out for six parts, the same count as the flip table further down; an entry past the
// sixth would be zero, the right look.
constexpr Looks kAllWrong = {kWrong, kWrong, kWrong, kWrong, kWrong, kWrong};
// The reset button sits below and to the right of the part grid, whose spots reach only x 840 and
// y 400, so a click on it never hits a part.
constexpr float kResetX = 1040.0f;
constexpr float kResetY = 500.0f;
// The two patches are found by id so the tests can check that both have faded out once the game is
// playing.
constexpr char kResetPatch[] = "CH1-NobleQuarter-AntoinetteHouseMG_reset-button-patch_f";
constexpr char kFigurePatch[] = "CH1-NobleQuarter-AntoinetteHouseMG_figure-patch_f";
// Frames of 10 ms long enough for a click's flips to settle.
constexpr int kSettleFrames = 60;

// Parts lie on a grid of three columns with spots 200 apart: index 4 gives x 440 + 200 * 1 = 640.
float PartX(int index)
{
    return 440.0f + 200.0f * static_cast<float>(index % 3);
}
// Indexes 0 to 2 make the row at y 200, and 3 to 5 the row at y 400.
float PartY(int index)
{
    return 200.0f + 200.0f * static_cast<float>(index / 3);
}

// The lock's description as the game expects it: each part's two looks on one spot, numbered from 1,
// the figure's patch, the reset button with its pushed picture and its patch.
std::vector<scenetest::MiniGameElement> ToggleElements()
{
    // The reset button's two pictures and its patch share one centre, and the figure's patch
    // covers the figure's part spot.
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_reset-button-not-push_f", kResetX, kResetY, 120.0f, 80.0f, 12},
        {"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_reset-button-push_f", kResetX, kResetY, 120.0f, 80.0f, 11},
        {"Picture", kResetPatch, kResetX, kResetY, 130.0f, 90.0f, 5},
        {"Picture", kFigurePatch, PartX(Game::kFigure), PartY(Game::kFigure), 160.0f, 160.0f, 9},
    };
    // Both looks of a part go on the same spot at the same size, so a click there reaches the part
    // whichever look it shows.
    for (int index = 0; index < Game::kPartCount; ++index) {
        // Index 0 gives the suffix "-1_f".
        const std::string suffix = "-" + std::to_string(index + 1) + "_f";
        elements.push_back({"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_part-false" + suffix, PartX(index),
            PartY(index), 160.0f, 160.0f, 10});
        elements.push_back({"Picture", "CH1-NobleQuarter-AntoinetteHouseMG_part-correct" + suffix, PartX(index),
            PartY(index), 160.0f, 160.0f, 10});
    }
    return elements;
}

using scenetest::LeaveRecorder;

// Every test starts from the same written layout, and each Enter() builds a fresh scene from it
// and from the profile as it stands.
class AntoinetteHouseToggleTest : public scenetest::MiniGameFixture<Game> {
protected:
    // The layout is written before any test body runs, so even a test that only calls Enter()
    // finds all the pictures.
    AntoinetteHouseToggleTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey) { WriteGame(ToggleElements()); }

    // A game in play with the looks stored as given.
    Game& EnterPlaying(const Looks& looks = kAllWrong)
    {
        // The looks and the state must both be in the profile before Enter(), because the game
        // reads them when the scene is entered.
        StoreLooks(looks);
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return Enter();
    }
    // The keys are zero-padded to three digits: index 3 is stored under "Obj-003".
    static void StoreLooks(const Looks& looks)
    {
        for (int index = 0; index < Game::kPartCount; ++index)
            Zuvo::SetSceneInt(Zuvo::StrFormatW(u"Obj-%03d", index), looks[index]);
    }
    static Looks StoredLooks()
    {
        Looks looks{};
        for (int index = 0; index < Game::kPartCount; ++index)
            looks[index] = Zuvo::GetSceneInt(Zuvo::StrFormatW(u"Obj-%03d", index), -100);
        return looks;
    }
    // Reads each part's state, the look the game holds right now, which the tests compare with
    // what the profile holds.
    Looks Shown() const
    {
        Looks looks{};
        for (int index = 0; index < Game::kPartCount; ++index)
            looks[index] = game->GetPart(index)->state;
        return looks;
    }
    // The player's click on a part, through the scene's hit test.
    void Click(int index) { ClickAt(PartX(index), PartY(index)); }
    // 60 frames of 10 ms give a click 0.6 s to play out.
    void ClickAndSettle(int index)
    {
        Click(index);
        Tick(kSettleFrames);
    }
    // Any pushed GUI layer means the scene is holding back input, so a count above zero is read as
    // locked.
    bool InputLocked() const { return game->GetGuiLayerCount() != 0; }
    // What the part shows once its fades are over.
    void ExpectShowing(int index, int look) const
    {
        const Game::PuzzlePart* part = game->GetPart(index);
        EXPECT_EQ(part->state, look) << index;
        // The wrong look shows the part's own picture fully and hides its correct picture; the
        // right look does the reverse.
        EXPECT_EQ(part->color.alpha, look == kWrong ? 255 : 0) << index;
        EXPECT_EQ(part->correct->color.alpha, look == kWrong ? 0 : 255) << index;
        // Both looks must stay clickable, or a part could only ever be flipped once.
        EXPECT_TRUE(part->IsMouseEnabled()) << index;
    }
    void ExpectShowing(const Looks& looks) const
    {
        for (int index = 0; index < Game::kPartCount; ++index)
            ExpectShowing(index, looks[index]);
    }
};

TEST_F(AntoinetteHouseToggleTest, TheFigureIsMissingUntilGivenAndStartsTheGame)
{
    // With no stored state the game starts out not started and stores every look as wrong.
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(StoredLooks(), kAllWrong);
    // The figure's spot is index 2: both of its pictures are invisible and it takes no clicks
    // until the figure is given.
    const Game::PuzzlePart* figure = game->GetPart(Game::kFigure);
    EXPECT_EQ(figure->color.alpha, 0);
    EXPECT_EQ(figure->correct->color.alpha, 0);
    EXPECT_FALSE(figure->IsMouseEnabled());
    for (int index : {0, 1, 3, 4, 5})
        ExpectShowing(index, kWrong);

    // Nothing moves before the figure is in: a click meets the drop area.
    Click(0);
    Tick(kSettleFrames);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    EXPECT_EQ(Shown(), kAllWrong);

    // A wrong item earns a remark and stays in the hand, so it is returned before the figure is
    // picked up.
    HoldItem(u"CH2-NOTE");
    Click(Game::kFigure);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH2-NOTE");
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH1-FIGURE");
    Click(Game::kFigure);
    // "NOTHING" in the hand shows the figure was used up when it was given.
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    // 80 frames let the figure and the patches finish fading.
    Tick(80);
    ExpectShowing(kAllWrong);
    EXPECT_EQ(game->FindObject(kFigurePatch)->color.alpha, 0);
    EXPECT_EQ(game->FindObject(kResetPatch)->color.alpha, 0);

    // The drop area has gone: the figure now flips with its links.
    ClickAndSettle(Game::kFigure);
    // The figure, part 2, flips parts 0 and 3 along with itself, so those three show right.
    EXPECT_EQ(Shown(), (Looks{kRight, kWrong, kRight, kRight, kWrong, kWrong}));
}

TEST_F(AntoinetteHouseToggleTest, AClickFlipsThePartAndItsLinksAndASecondClickUndoesIt)
{
    // Each part with the parts it flips besides itself.
    const std::array<std::set<int>, Game::kPartCount> flips = {{
        {0, 4, 1}, {1, 2, 5}, {2, 0, 3}, {3, 4}, {4, 5, 1}, {5, 0, 2},
    }};
    EnterPlaying();
    // Every part is clicked from the all-wrong start and then clicked again, so each case begins
    // from the same looks.
    for (int index = 0; index < Game::kPartCount; ++index) {
        Click(index);
        // Input stays locked while a click plays out and is let go once it settles.
        EXPECT_TRUE(InputLocked()) << index;
        Tick(kSettleFrames);
        EXPECT_FALSE(InputLocked()) << index;
        Looks expected = kAllWrong;
        for (int flipped : flips[index])
            expected[flipped] = kRight;
        ExpectShowing(expected);
        EXPECT_EQ(StoredLooks(), expected) << index;

        // Each look is flipped with XOR, so a second click on the same part brings back every look
        // it changed.
        ClickAndSettle(index);
        ExpectShowing(kAllWrong);
        EXPECT_EQ(StoredLooks(), kAllWrong) << index;
    }
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
}

TEST_F(AntoinetteHouseToggleTest, OnlyTheFigureAndThePartBelowItSolveTheLock)
{
    EnterPlaying();
    // Every set of parts each clicked once, from the start, through the links the game has made.
    std::vector<int> solving;
    // Clicking a part twice cancels out and the order of clicks does not matter, so the 64 sets of
    // single clicks cover every look the lock can reach. Mask 20 clicks parts 2 and 4: part 2
    // flips 2, 0 and 3, part 4 flips 4, 5 and 1, so each part is flipped once and all show right.
    for (int clicks = 0; clicks < (1 << Game::kPartCount); ++clicks) {
        Looks looks = kAllWrong;
        // part->index is the part's place in the looks array.
        const auto flip = [&looks](const Game::PuzzlePart* part) { looks[part->index] ^= 1; };
        for (int index = 0; index < Game::kPartCount; ++index)
            if (clicks & (1 << index)) {
                flip(game->GetPart(index));
                for (const Game::PuzzlePart* linked : game->GetPart(index)->links)
                    flip(linked);
            }
        if (looks == Looks{})
            solving.push_back(clicks);
    }
    EXPECT_EQ(solving, (std::vector<int>{(1 << 2) | (1 << 4)}));
}

TEST_F(AntoinetteHouseToggleTest, OnlyAPlainLeftClickFlipsAndThePointerHighlightsThePart)
{
    EnterPlaying();
    // A right-button click and a left double click must neither lock input nor flip anything.
    for (const auto& [button, clicks] : {std::pair{1, 1}, {0, 2}}) {
        ClickAt(PartX(3), PartY(3), button, clicks);
        EXPECT_FALSE(InputLocked()) << button << " " << clicks;
        Tick(kSettleFrames);
        EXPECT_EQ(Shown(), kAllWrong) << button << " " << clicks;
    }

    // The pointer steps off the part and back on so the scene sees it arrive over part 3.
    MoveTo(PartX(3) - 5.0f, PartY(3));
    MoveTo(PartX(3), PartY(3));
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    Tick(50);
    // The highlight tints the blue channel of both pictures to 128 over the 50 frames, without
    // changing their alpha.
    EXPECT_EQ(game->GetPart(3)->color.blue, 128);
    EXPECT_EQ(game->GetPart(3)->correct->color.blue, 128);
    EXPECT_EQ(game->GetPart(3)->color.alpha, 255) << "the highlight keeps the look";
    EXPECT_EQ(game->GetPart(3)->correct->color.alpha, 0) << "the highlight keeps the look";
    // These points lie below the part rows and left of the reset button, so the cursor returns to
    // the arrow and the tint goes back to 255.
    MoveTo(kResetX - 200.0f, kResetY + 100.0f);
    MoveTo(kResetX - 205.0f, kResetY + 100.0f);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");
    Tick(50);
    EXPECT_EQ(game->GetPart(3)->color.blue, 255);
}

TEST_F(AntoinetteHouseToggleTest, TheResetButtonPutsEveryPartBackOnItsWrongLook)
{
    EnterPlaying();
    ASSERT_NE(game->GetResetButton(), nullptr);
    // Button id 0 is the id that a reset reported through OnToolButtonClick carries.
    EXPECT_EQ(game->GetResetButton()->GetButtonId(), 0);
    ClickAndSettle(0);
    ClickAndSettle(3);
    ASSERT_NE(StoredLooks(), kAllWrong);

    // The stored looks go back at once, the shown looks by 56 frames, and input stays held until
    // somewhere between 56 and 66 frames.
    ClickAt(kResetX, kResetY);
    Tick(1);
    EXPECT_TRUE(InputLocked());
    EXPECT_EQ(StoredLooks(), kAllWrong);
    Tick(55);
    ExpectShowing(kAllWrong);
    EXPECT_TRUE(InputLocked());
    Tick(10);
    EXPECT_FALSE(InputLocked());
    ClickAndSettle(1);
    // From the reset start, part 1 flips 1, 2 and 5, which shows the reset left no flipped look
    // behind.
    EXPECT_EQ(StoredLooks(), (Looks{kWrong, kRight, kRight, kWrong, kWrong, kRight}));
}

TEST_F(AntoinetteHouseToggleTest, ComingBackShowsTheStoredLooks)
{
    const Looks looks = {kRight, kWrong, kRight, kRight, kWrong, kRight};
    EnterPlaying(looks);
    ExpectShowing(looks);
    EXPECT_EQ(game->FindObject(kFigurePatch)->color.alpha, 0);
    EXPECT_EQ(game->FindObject(kResetPatch)->color.alpha, 0);

    // A look never stored, or one no part has, is the part's start look.
    Zuvo::Profile::GetInstance()->Clear();
    Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
    Zuvo::SetSceneInt(u"Obj-000", 7);
    Enter();
    ExpectShowing(kAllWrong);
}

TEST_F(AntoinetteHouseToggleTest, TheFigureAndThePartBelowItWinAndLeadBackToTheQuarter)
{
    // Counted once already: a first count switches save slots, which without a player here empties
    // the profile.
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    // Parts 4 and 2 are the one solving pair found by the search above; together they flip all six
    // parts once.
    ClickAndSettle(4);
    Click(2);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying) << "the win waits for the click to settle";
    Tick(kSettleFrames);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredLooks(), Looks{});
    EXPECT_TRUE(InputLocked()) << "the solved lock takes no more clicks";
    Tick(55);
    // 55 frames after the settle both pictures of a part carry the win's blue tint of 128.
    EXPECT_EQ(game->GetPart(0)->color.blue, 128);
    EXPECT_EQ(game->GetPart(0)->correct->color.blue, 128);
    // The game leaves for the quarter between 55 and 95 frames after the win.
    EXPECT_EQ(leave.count, 0);
    Tick(40);
    EXPECT_EQ(leave.count, 1);
}

TEST_F(AntoinetteHouseToggleTest, ASolvedLockLeavesAtOnce)
{
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    // A stored solved state with all right looks sends the player back at once; the checks run on
    // the scene as it was entered.
    StoreLooks(Looks{});
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    ExpectEnteredGameLeaves(25, [&] {
        EXPECT_TRUE(InputLocked());
        ExpectShowing(Looks{});
        EXPECT_EQ(game->FindObject(kFigurePatch)->color.alpha, 0);
    });
}

TEST_F(AntoinetteHouseToggleTest, ASkipTurnsEveryPartRightThenWinsAndLeaves)
{
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    // A click still settling when the skip comes adds no win of its own.
    Click(0);
    // FlushQueues lets the skip's queued work land before the checks.
    game->Skip();
    game->FlushQueues();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredLooks(), Looks{});
    EXPECT_TRUE(InputLocked());
    Tick(95);
    ExpectShowing(Looks{});
    // A press after the skip meets locked input, so nothing flips.
    Press(game->GetPart(1));
    Tick(20);
    EXPECT_EQ(Shown(), Looks{}) << "no part moves after the skip";
    EXPECT_EQ(game->GetPart(0)->color.blue, 255) << "the win comes 1.3 s after the skip";
    // 95 + 20 + 80 = 195 frames after the skip the tint is there; the leave comes 40 frames later.
    Tick(80);
    EXPECT_EQ(game->GetPart(0)->color.blue, 128);
    EXPECT_EQ(leave.count, 0);
    Tick(40);
    EXPECT_EQ(leave.count, 1);
    // 200 more frames bring no second leave, so the click that was still playing out added no win
    // of its own.
    Tick(200);
    EXPECT_EQ(leave.count, 1);
}

} // namespace

} // namespace antoinette_house_toggle_test
