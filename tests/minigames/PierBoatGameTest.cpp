// The pier's boat game: the complete mermaid that starts it, pieces turned by a click, the placement
// test on the desk for L-shapes and dominoes, a real drag and drop, the profile that keeps which
// pieces lie, the reset, the complete tiling that wins and the skip.

#include "minigames/CE_Pier_BoatMG.h"

#include "hud/inventory/InventoryPanel.h"
#include "resources/Profile.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

#include <algorithm>

namespace pier_boat_game_test {

namespace {

using Zuvo::MiniGameSceneBase;
using Game = Zuvo::CE_Pier_BoatMG;
using Cell = Game::Cell;
using Chip = Game::VisualChipOnDesk;
using Pattern = Game::Pattern;

// Short names for the pictures a desk chip or a piece quarter shows. N marks an empty quarter, and
// also a position outside the desk.
constexpr int A = Game::kAnchor;
constexpr int S = Game::kShell;
constexpr int P = Game::kShip;
constexpr int N = Game::kNone;
// Patch shown over the board once the game is won or skipped.
constexpr char kFinalPatch[] = "CE-Pier-BoatMG_final-patch-big-chips-push_f";
// Shown while the mermaid is missing, and hidden when the complete mermaid starts the game.
constexpr char kMermaidPatch[] = "CE-Pier-BoatMG_without-mermaid-01-patch_f";
constexpr char kResetText[] = "CE-Pier-BoatMG_reset-button-not-push-text_f";

// Centre of the desk chip at a 1-based row and column on a slanted grid. Each column moves 73
// right and 10 down, and each row moves 80 down and 19 left, so (1, 1) is (600, 150) and (2, 1) is
// (581, 230).
Zuvo::FPoint ChipCentre(int row, int column)
{
    return {600.0f + static_cast<float>(column - 1) * 73.0f - static_cast<float>(row - 1) * 19.0f,
        150.0f + static_cast<float>(column - 1) * 10.0f + static_cast<float>(row - 1) * 80.0f};
}

std::vector<scenetest::MiniGameElement> BoatElements()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", kMermaidPatch, 1080, 610, 120, 90, 9},
        {"Picture", "CE-Pier-BoatMG_without-mermaid-02-patch_f", 1180, 560, 100, 80, 9},
        {"Picture", kFinalPatch, 790, 300, 620, 400, 4},
        {"Picture", "CE-Pier-BoatMG_reset-button-not-push_f", 1150, 690, 110, 70, 12},
        {"Picture", kResetText, 1150, 640, 150, 26, 11},
    };
    // One 72 by 78 picture per desk chip, named by row digit then column digit, so row 2, column 7
    // is "CE-Pier-BoatMG_chip-big-27_f".
    for (int row = 1; row <= Game::kRows; ++row)
        for (int column = 1; column <= Game::kColumns; ++column) {
            const Zuvo::FPoint at = ChipCentre(row, column);
            elements.push_back({"Picture", "CE-Pier-BoatMG_chip-big-" + std::to_string(row) + std::to_string(column) + "_f",
                at.x, at.y, 72, 78, 20});
        }
    // The texture pictures are placed off screen at (-600, -600), out of sight of the desk.
    for (const char* picture : {"anchor", "shell", "ship"}) {
        elements.push_back({"Picture", std::string("CE-Pier-BoatMG_chip-mini-texture-") + picture + "_f", -600, -600,
            37, 40, 30});
        elements.push_back({"Picture", std::string("CE-Pier-BoatMG_chip-big-texture-") + picture + "_f", -600, -600,
            100, 96, 30});
    }
    return elements;
}

// One piece of the tiling the desk admits: the clicks that turn it from its start, and the chip that
// takes its quarter 0 (a domino's left or upper chip).
struct Move {
    int piece;
    int turns;
    int row, column;
};
// Twelve moves, one per piece. Played in order they cover all 28 chips; for example piece 12 is
// turned once and laid at (3, 1).
constexpr Move kTiling[] = {
    {1, 0, 1, 1}, {7, 0, 1, 2}, {5, 0, 1, 4}, {2, 0, 1, 6}, {4, 0, 2, 5}, {11, 0, 2, 6},
    {12, 1, 3, 1}, {6, 1, 3, 2}, {8, 0, 3, 3}, {9, 0, 3, 6}, {3, 2, 4, 4}, {10, 0, 4, 6},
};

// The pictures the pieces show, which the fixture's elements do not name.
std::vector<std::string> PictureTemplates()
{
    // All eight size and picture pairs, including "none", which the scene description does not
    // contain; they are handed to the fixture as templates.
    std::vector<std::string> pictures;
    for (const char* size : {"mini", "big"})
        for (const char* picture : {"anchor", "shell", "ship", "none"})
            pictures.push_back(std::string("CE-Pier-BoatMG_chip-") + size + "-texture-" + picture + "_f");
    return pictures;
}

class PierBoatGameTest : public scenetest::MiniGameFixture<Game> {
protected:
    // The templates go to the fixture, and the scene description is written before every test.
    PierBoatGameTest()
        : MiniGameFixture(Game::kSceneKey, Game::kParentKey, PictureTemplates())
    {
        WriteGame(BoatElements());
    }

    // A game in play on a board nobody has touched.
    Game& EnterPlaying()
    {
        // Clearing the profile and choosing slot 0 lets a test re-enter an untouched board as
        // often as it needs, as the placement cases do.
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return Enter();
    }
    // Pieces are numbered from 1 as in kTiling, so C(1) is the first element of GetCells.
    Cell* C(int index) const { return game->GetCells()[index - 1]; }
    Chip* D(int row, int column) const { return game->FindDeskChip(row, column); }
    // The piece picked up as a press does, turned by clicks, and dropped on the chip.
    void Turn(int index, int turns)
    {
        for (int turn = 0; turn < turns; ++turn)
            C(index)->Rotate();
    }
    bool Drop(int index, int row, int column)
    {
        // The press makes the piece the selected one, which PlaceSelectedOn then tries to lay on
        // the chip. Disabling the drag catcher afterwards keeps it from taking the next press, and
        // filled tells whether the drop was accepted.
        Press(C(index));
        game->PlaceSelectedOn(*D(row, column));
        game->GetDragCatcher()->EnableMouse(false);
        return C(index)->filled;
    }
    static bool StoredFilled(int index)
    {
        // The profile counts pieces from 0, so piece 1 is stored under VECTOR_CELLS_0.
        return Zuvo::GetSceneBool(Zuvo::StrFormatW(u"VECTOR_CELLS_%d", index - 1), false);
    }
    static bool StoredUsed(size_t chipIndex)
    {
        // chipIndex is zero-based; the chip at (1, 6) is read as index 5.
        return Zuvo::GetSceneBool(Zuvo::StrFormatW(u"VECTOR_CHIP_ON_DESK_%d", static_cast<int>(chipIndex)), false);
    }
    int UsedChips() const
    {
        const auto& chips = game->GetDeskChips();
        // Counts the desk chips marked used. 28 means the whole desk is covered.
        return static_cast<int>(std::count_if(chips.begin(), chips.end(), [](const Chip* chip) { return chip->used; }));
    }
    // A player's click on the piece: the press, a frame in which the drag catcher comes up, the release.
    void ClickPiece(int index)
    {
        // A drawn frame before the press and another before the release, each followed by flushed
        // queues, let the drag catcher come up in between as in a real click.
        DrawnFrame();
        // MouseDown and MouseUp take screen points, so the piece's scene position is converted
        // first. Button 0 with a click count of 1 is a plain left click.
        const Zuvo::FPoint at = game->SceneToScreen(C(index)->x, C(index)->y, false);
        game->MouseDown(static_cast<int>(at.x), static_cast<int>(at.y), 0, 1);
        game->FlushQueues();
        DrawnFrame();
        game->MouseUp(static_cast<int>(at.x), static_cast<int>(at.y), 0, 1);
        game->FlushQueues();
    }
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
    int Alpha(const char* id) const { return game->FindObject(id)->color.alpha; }
};

TEST_F(PierBoatGameTest, OnlyTheCompleteMermaidOpensTheDesk)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(Alpha(kMermaidPatch), 255);
    // With an empty hand, the click names a missing item.
    ClickAt(790, 300);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");

    // The first hold is half a mermaid and is refused without starting the game. After it is
    // returned, a second hold makes the item complete, as the assertion checks, and only then does
    // the desk open, the hand empty and the patch hide.
    HoldItem(u"CE-MERMAID");
    ClickAt(790, 300);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else") << "half a mermaid";
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CE-MERMAID");
    ASSERT_TRUE(game->GetInventory()->HasCompleteItem(u"CE-MERMAID"));
    ClickAt(790, 300);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(Alpha(kMermaidPatch), 0);
}

TEST_F(PierBoatGameTest, TheDeskAndThePiecesAreBuiltFromTheirTables)
{
    EnterPlaying();
    // Four rows of seven chips and twelve pieces.
    ASSERT_EQ(game->GetDeskChips().size(), 28u);
    ASSERT_EQ(game->GetCells().size(), 12u);
    EXPECT_EQ(D(1, 1)->picture, A);
    EXPECT_EQ(D(2, 7)->picture, P);
    EXPECT_EQ(D(4, 2)->picture, S);
    // A row outside the desk yields N rather than a picture.
    EXPECT_EQ(Game::GetDeskChipPicture(1, 5), N) << "no fifth row";
    EXPECT_EQ(C(7)->pattern, (Pattern{N, P, S, S}));
    EXPECT_FLOAT_EQ(C(12)->x, 686.0f);
    // The quarters hang on the piece at their own points and show the small pictures, an empty one
    // faintly.
    EXPECT_FLOAT_EQ(C(1)->quarters[2]->x, 298.0f);
    EXPECT_FLOAT_EQ(C(1)->quarters[2]->y, 84.0f);
    EXPECT_EQ(C(1)->quarters[0]->GetImageId(), u"IMAGE_CE-Pier-BoatMG_chip-mini-texture-anchor_f");
    // Quarter 2 of piece 1 is empty, so it shows at alpha 50 against 255 for a quarter with a
    // picture.
    EXPECT_EQ(C(1)->quarters[2]->color.alpha, 50);
    EXPECT_EQ(C(1)->quarters[1]->color.alpha, 255);
    EXPECT_EQ(C(1)->color.alpha, 0) << "the piece itself only takes the mouse";
}

TEST_F(PierBoatGameTest, AClickTurnsThePieceAQuarterAndTheTurnIsNotKept)
{
    EnterPlaying();
    // One click shifts the pattern one place, so the start {S, A, N, P} becomes {A, N, P, S} and
    // quarter 0 shows the anchor. Input is held for less than 40 frames while the piece turns.
    ClickPiece(6);
    EXPECT_EQ(C(6)->pattern, (Pattern{A, N, P, S}));
    EXPECT_EQ(C(6)->quarters[0]->GetImageId(), u"IMAGE_CE-Pier-BoatMG_chip-mini-texture-anchor_f");
    EXPECT_TRUE(InputHeld());
    Tick(40);
    EXPECT_FALSE(InputHeld());
    EXPECT_EQ(game->GetSelected(), nullptr);
    EXPECT_EQ(game->GetCopy()->color.alpha, 0);

    // Another button or a double click turns nothing.
    DrawnFrame();
    const Zuvo::FPoint at = game->SceneToScreen(C(6)->x, C(6)->y, false);
    // Button 1 and a click count of 2 are both ignored: nothing is selected and the drag catcher
    // stays off.
    game->MouseDown(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1);
    game->MouseDown(static_cast<int>(at.x), static_cast<int>(at.y), 0, 2);
    game->FlushQueues();
    EXPECT_EQ(game->GetSelected(), nullptr);
    EXPECT_FALSE(game->GetDragCatcher()->IsMouseEnabled());

    // Entering again reloads the untouched board, and the piece is back at its start pattern.
    EnterPlaying();
    EXPECT_EQ(C(6)->pattern, (Pattern{S, A, N, P}));

    // Press and release within one step, before the drag catcher takes the mouse: still one turn.
    DrawnFrame();
    const Zuvo::FPoint quick = game->SceneToScreen(C(6)->x, C(6)->y, false);
    game->MouseDown(static_cast<int>(quick.x), static_cast<int>(quick.y), 0, 1);
    game->MouseUp(static_cast<int>(quick.x), static_cast<int>(quick.y), 0, 1);
    game->FlushQueues();
    EXPECT_EQ(C(6)->pattern, (Pattern{A, N, P, S}));
    EXPECT_FALSE(game->GetDragCatcher()->IsMouseEnabled());
}

TEST_F(PierBoatGameTest, APieceDraggedOntoItsPicturesStaysThere)
{
    EnterPlaying();
    // Piece 1 dragged to chip (1, 1) lies on (1, 1), (1, 2) and (2, 1). Each of these chips names
    // piece 1 as its cover and shows fully, and the piece stops taking the mouse.
    const Zuvo::FPoint target = ChipCentre(1, 1);
    DragBetween(C(1)->x, C(1)->y, target.x, target.y);
    EXPECT_TRUE(C(1)->filled) << "the catcher's release runs first, and the chip still finds the piece";
    EXPECT_FALSE(C(1)->IsMouseEnabled());
    EXPECT_EQ(game->GetSelected(), nullptr);
    EXPECT_FALSE(game->GetDragCatcher()->IsMouseEnabled());
    for (const auto& [row, column] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
        EXPECT_TRUE(D(row, column)->used) << row << column;
        EXPECT_EQ(D(row, column)->coveringCell, 1);
        EXPECT_EQ(D(row, column)->color.alpha, 255);
    }
    EXPECT_FALSE(D(2, 2)->used) << "the L's empty corner stays free";
    EXPECT_TRUE(StoredFilled(1));
    EXPECT_EQ(UsedChips(), 3);
    // After 40 frames the dragged copy and the piece's own quarters are hidden, leaving the desk
    // chips to show the pictures.
    Tick(40);
    EXPECT_EQ(game->GetCopy()->color.alpha, 0);
    EXPECT_EQ(C(1)->quarters[0]->color.alpha, 0);

    // A domino with its right column full is carried by its quarter 1.
    const Zuvo::FPoint upright = ChipCentre(2, 5);
    DragBetween(C(4)->x, C(4)->y, upright.x, upright.y);
    EXPECT_TRUE(C(4)->filled);
    EXPECT_TRUE(D(3, 5)->used);
}

TEST_F(PierBoatGameTest, ARefusedDropLeavesThePieceOnTheBoard)
{
    EnterPlaying();
    // Chip (2, 1) does not match piece 1's pictures, so nothing is used. After 40 frames the piece
    // is back in view, taking the mouse, and input is free.
    const Zuvo::FPoint wrong = ChipCentre(2, 1);
    DragBetween(C(1)->x, C(1)->y, wrong.x, wrong.y);
    EXPECT_FALSE(C(1)->filled);
    EXPECT_EQ(UsedChips(), 0);
    EXPECT_EQ(game->GetSelected(), nullptr);
    Tick(40);
    EXPECT_TRUE(C(1)->IsMouseEnabled());
    EXPECT_EQ(C(1)->quarters[0]->color.alpha, 255);
    EXPECT_EQ(game->GetCopy()->color.alpha, 0);
    EXPECT_FALSE(InputHeld());

    // With no piece in the hand, the desk takes no drop.
    game->PlaceSelectedOn(*D(1, 1));
    EXPECT_EQ(UsedChips(), 0);
}

TEST_F(PierBoatGameTest, ThePlacementTestKnowsTheDesksEdgesAndTheChipsInUse)
{
    struct Case {
        const char* what;
        int piece, turns, row, column;
        bool accepted;
    };
    // Each case re-enters a clear board, turns the piece and drops it on one chip. The last row
    // refuses an L and an upright domino, and the last column refuses an L and a lying domino.
    const Case cases[] = {
        {"L on its pictures", 1, 0, 1, 1, true},
        {"L on other pictures", 1, 0, 2, 2, false},
        {"L on the last row", 1, 0, 4, 1, false},
        {"L on the last column", 5, 0, 1, 7, false},
        {"upright domino on the last row", 4, 0, 4, 5, false},
        {"lying domino on the last column", 2, 0, 1, 7, false},
        {"lying domino on its pictures", 2, 0, 1, 6, true},
        {"lying domino turned twice reads the other way", 11, 2, 2, 6, true},
        {"upright domino with its left column", 12, 1, 3, 1, true},
    };
    for (const Case& c : cases) {
        EnterPlaying();
        Turn(c.piece, c.turns);
        EXPECT_EQ(Drop(c.piece, c.row, c.column), c.accepted) << c.what;
    }

    // An L's empty corner may lie on a used chip; a domino may not touch one.
    EnterPlaying();
    // Piece 7's pattern {N, P, S, S} puts its empty quarter 0 on (1, 2), which piece 1 uses. Piece
    // 12 at (2, 1) would put its picture P on the used chip (2, 1).
    ASSERT_TRUE(Drop(1, 1, 1));
    EXPECT_TRUE(Drop(7, 1, 2)) << "its empty quarter 0 over the first L's chip";
    EXPECT_FALSE(Drop(12, 2, 1)) << "a domino over a used chip";
}

TEST_F(PierBoatGameTest, TheProfileKeepsWhichPiecesLieAndWhichChipsAreCovered)
{
    EnterPlaying();
    // Piece 2 is laid from (1, 6) along row 1, and piece 12, turned once, from (3, 1), four chips
    // in all.
    ASSERT_TRUE(Drop(2, 1, 6));
    Turn(12, 1);
    ASSERT_TRUE(Drop(12, 3, 1));
    EXPECT_TRUE(StoredFilled(2));
    EXPECT_TRUE(StoredUsed(5)) << "chip (1, 6) is the sixth of the description";

    // Enter without clearing reloads from the profile. Both pieces lie again and their chips are
    // used and shown, while (1, 1) stays hidden.
    Enter();
    EXPECT_TRUE(C(2)->filled);
    EXPECT_TRUE(C(12)->filled);
    EXPECT_FALSE(C(12)->IsMouseEnabled());
    EXPECT_EQ(C(12)->quarters[0]->color.alpha, 0);
    EXPECT_EQ(C(12)->pattern, (Pattern{P, S, N, N})) << "the turn is not kept";
    EXPECT_TRUE(D(1, 7)->used);
    EXPECT_EQ(D(1, 7)->color.alpha, 255);
    EXPECT_EQ(D(1, 1)->color.alpha, 0);
    EXPECT_EQ(UsedChips(), 4);
}

TEST_F(PierBoatGameTest, TheResetFreesTheDeskAndTheButtonComesBackLater)
{
    EnterPlaying();
    // Piece 1 is laid and piece 6 turned three times before the reset button is pressed.
    ASSERT_TRUE(Drop(1, 1, 1));
    Turn(6, 3);
    Press(game->FindObject("CE-Pier-BoatMG_reset-button-not-push_f"));
    EXPECT_EQ(UsedChips(), 0);
    EXPECT_FALSE(C(1)->filled);
    EXPECT_TRUE(C(1)->IsMouseEnabled());
    // The reset also brings piece 6 back to its start pattern and clears the stored filled flag of
    // piece 1.
    EXPECT_EQ(C(6)->pattern, (Pattern{S, A, N, P}));
    EXPECT_FALSE(StoredFilled(1));
    // The button text hides and the button stops taking the mouse; after 220 frames both return.
    EXPECT_EQ(Alpha(kResetText), 0);
    EXPECT_FALSE(game->FindObject("CE-Pier-BoatMG_reset-button-not-push_f")->IsMouseEnabled());
    Tick(220);
    EXPECT_EQ(Alpha(kResetText), 255);
    EXPECT_TRUE(game->FindObject("CE-Pier-BoatMG_reset-button-not-push_f")->IsMouseEnabled());
}

TEST_F(PierBoatGameTest, TheCoveredDeskWinsAndLeadsBackToThePier)
{
    EnterPlaying();
    const scenetest::LeaveRecorder& leave = RecordLeaving();
    // Each move is turned and then dropped, and all twelve must be accepted.
    for (const Move& move : kTiling) {
        Turn(move.piece, move.turns);
        EXPECT_TRUE(Drop(move.piece, move.row, move.column)) << move.piece;
    }
    EXPECT_EQ(UsedChips(), 28);
    // Two frames after the last drop the game is solved and stored, with input held. The final
    // patch is full 60 frames later, and the leave comes 50 frames after that.
    Tick(2);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputHeld());
    Tick(60);
    EXPECT_EQ(Alpha(kFinalPatch), 255);
    EXPECT_EQ(leave.count, 0);
    Tick(50);
    EXPECT_EQ(leave.count, 1);
    // Each move's quarter-0 chip ends with a covering piece.
    for (const Move& move : kTiling)
        EXPECT_EQ(D(move.row, move.column)->coveringCell != 0, true) << move.piece;
}

TEST_F(PierBoatGameTest, TheSkipShowsTheFinalPatchOverTheUnfinishedBoard)
{
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    EnterPlaying();
    const scenetest::LeaveRecorder& leave = RecordLeaving();
    ASSERT_TRUE(Drop(1, 1, 1));
    // After one piece is laid, the skip stores solved and shows the final patch within 60 frames
    // while the three used chips stay as they were. The leave follows 50 frames later.
    game->Skip();
    Tick(60);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(Alpha(kFinalPatch), 255);
    EXPECT_EQ(UsedChips(), 3) << "the board itself is not filled";
    Tick(50);
    EXPECT_EQ(leave.count, 1);
}

TEST_F(PierBoatGameTest, ASolvedGameLeavesAtOnce)
{
    // A game stored as solved leaves on entry, holding input meanwhile and with the mermaid patch
    // already hidden.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    ExpectEnteredGameLeaves(30, [&] {
        EXPECT_TRUE(InputHeld());
        EXPECT_EQ(Alpha(kMermaidPatch), 0);
    });
}

} // namespace

} // namespace pier_boat_game_test
