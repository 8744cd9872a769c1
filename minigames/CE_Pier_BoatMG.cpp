/*
 * Runs the pier boat tiling scene. It builds the desk chips and the reset button from the scene
 * description, creates the twelve pieces, and then restores the board from scene booleans
 * according to the game state. A fresh game adds the mermaid drop area and saves an empty board. A
 * game in progress reloads which pieces and chips are covered. A solved game locks input and
 * leaves. While playing, each tick checks whether every piece is placed and every chip covered,
 * then fires the win through a timer; other timers bring back the reset button, play the cover's
 * animation and clear the selection.
 */
#include "minigames/CE_Pier_BoatMG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/CE_Pier_BoatMGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"

#include <algorithm>

namespace Zuvo {

namespace {

using PierBoatGame = CE_Pier_BoatMG;

// One letter per kind of picture keeps the tables readable; the letters stay inside this namespace.
namespace boardletters {

// Short aliases for the picture codes, so the desk table and the start patterns read as letters.
constexpr int A = PierBoatGame::kAnchor;
constexpr int S = PierBoatGame::kShell;
constexpr int P = PierBoatGame::kShip;
constexpr int N = PierBoatGame::kNone;

// The desk's pictures by row, then column, both zero-based here, while the getters take one-based
// numbers. For example, row 2, column 4 reads kDesk[1][3], an anchor.
constexpr int kDesk[PierBoatGame::kRows][PierBoatGame::kColumns] = {
    {A, S, P, P, P, S, A},
    {S, S, S, A, A, P, P},
    {S, A, A, A, S, S, A},
    {P, S, P, P, S, P, A},
};

// For each piece: its centre on the board, its starting pattern in quarter order, and each
// quarter's screen position.
struct CellRow {
    FPoint centre;
    PierBoatGame::Pattern start;
    std::array<FPoint, 4> quarters;
};
// Indexed by piece number minus one. Four patterns have one empty quarter (L-shapes) and eight
// have two (dominoes). For example, piece 1's {A, S, N, S} is an L, and piece 3's {S, P, N, N} is
// a domino on its top row.
constexpr CellRow kCells[PierBoatGame::kCellCount] = {
    {{282, 60}, {A, S, N, S}, {{{270, 39}, {307, 44}, {298, 84}, {261, 79}}}},
    {{380, 73}, {S, A, N, N}, {{{368, 52}, {404, 57}, {395, 97}, {359, 92}}}},
    {{259, 159}, {S, P, N, N}, {{{246, 138}, {283, 143}, {274, 183}, {237, 178}}}},
    {{357, 171}, {N, A, S, N}, {{{345, 151}, {382, 156}, {373, 195}, {336, 190}}}},
    {{237, 255}, {P, P, N, A}, {{{224, 235}, {261, 239}, {252, 280}, {215, 274}}}},
    {{335, 268}, {S, A, N, P}, {{{322, 248}, {359, 253}, {350, 293}, {313, 288}}}},
    {{215, 350}, {N, P, S, S}, {{{202, 329}, {240, 334}, {231, 374}, {194, 369}}}},
    {{312, 364}, {N, N, A, A}, {{{301, 343}, {337, 348}, {328, 388}, {292, 383}}}},
    {{391, 517}, {N, N, A, S}, {{{380, 496}, {417, 501}, {407, 541}, {370, 536}}}},
    {{490, 531}, {N, N, A, P}, {{{478, 511}, {515, 516}, {506, 555}, {469, 551}}}},
    {{588, 544}, {P, P, N, N}, {{{576, 523}, {612, 528}, {603, 568}, {567, 563}}}},
    {{686, 558}, {P, S, N, N}, {{{673, 537}, {711, 541}, {701, 582}, {664, 577}}}},
};

} // namespace boardletters

// The delay before leaving: a short one when the scene opens already solved, a longer one after a
// fresh win.
constexpr float kPierBoatLeaveAtOnceDelay = 0.2f;
constexpr float kPierBoatLeaveDelay = 1.0f;
// The reset button comes back after kResetBackDelay and fades in over kResetBackFade; the final
// patch fades in over kFinalPatchFade.
constexpr float kResetBackDelay = 2.0f;
constexpr float kFinalPatchFade = 0.5f;
constexpr float kResetBackFade = 0.15f;

} // namespace

CE_Pier_BoatMG::CE_Pier_BoatMG(ZuvoAppBase* app, std::string parent) : MiniGameSceneBase(app, std::move(parent), false)
{
}

// Rows or columns off the desk give kNone, so a lookup beyond the edge never indexes the table.
// Note that the column comes first in the arguments.
int CE_Pier_BoatMG::GetDeskChipPicture(int column, int row)
{
    if (row < 1 || row > kRows || column < 1 || column > kColumns)
        return kNone;
    return boardletters::kDesk[row - 1][column - 1];
}

// Expects a piece number 1..12, because kCells is indexed from zero; the same holds for the two
// getters below.
FPoint CE_Pier_BoatMG::GetCellPosition(int cellIndex)
{
    return boardletters::kCells[cellIndex - 1].centre;
}

FPoint CE_Pier_BoatMG::GetCellQuarterPosition(int cellIndex, int quarter)
{
    return boardletters::kCells[cellIndex - 1].quarters[quarter];
}

CE_Pier_BoatMG::Pattern CE_Pier_BoatMG::GetStartPattern(int cellIndex)
{
    return boardletters::kCells[cellIndex - 1].start;
}

// Desk chip ids carry the row and column digits, and each is looked for as a substring of the id.
// A chip's place in deskChips_, which SaveBoard uses as its key, follows the order in which the
// description creates them. The reset button's id is tested next, and any other id goes to the
// base scene.
BaseGameObj* CE_Pier_BoatMG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace pierboat;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (id.find(StrFormat(kDeskChipFormat, row, column)) != std::string::npos) {
                auto* chip = new VisualChipOnDesk(this, row, column);
                ApplySpriteDesc(chip, description);
                deskChips_.push_back(chip);
                return chip;
            }
    if (id.find(kResetButton) != std::string::npos) {
        resetButton_ = new ResetButton(this);
        return ApplySpriteDesc(resetButton_, description);
    }
    return MiniGameSceneBase::CreateObject(id, description);
}

void CE_Pier_BoatMG::OnSceneLoaded()
{
    using namespace pierboat;
    // The base load runs first; scene booleans are read only in the kPlaying branch below, after
    // every piece and chip exists.
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kPanelTitle);

    cells_.clear();
    selected_ = nullptr;
    dragCatcher_ = new BigObj(this);
    copy_ = new VisualChip(this);
    // The cover's still pictures, the final patch and the borrowed templates start hidden in every
    // state, and the copy starts transparent.
    for (const char* patch : kCoverPatches)
        HideObject(patch, 0.0f, 0.0f);
    CreateCells();
    UpdateDeskChips();
    copy_->UpdatePictures();
    copy_->FadeAll(0, 0.0f);
    HideObject(kFinalPatch, 0.0f, 0.0f);
    for (const char* picture : kPictureTemplates)
        HideObject(picture, 0.0f, 0.0f);
    for (Cell* cell : cells_)
        cell->UpdatePictures();

    switch (GetGameState()) {
    // A fresh game waits for the mermaid. The drop area is created here, and an all-clear board is
    // saved so that a later kPlaying load finds every key.
    case kNotStarted:
        new ApplyObj(this);
        SaveBoard();
        break;
    // Opened after the win: the board is not reloaded, input is locked, and the scene leaves after
    // kPierBoatLeaveAtOnceDelay.
    case kSolved:
        HidePatches();
        LockInput();
        AddTimer(kLeaveTimer, kPierBoatLeaveAtOnceDelay);
        break;
    // A game in progress hides the cover's animated parts and restores pieces and chips from the
    // saved booleans.
    case kPlaying:
        HidePatches();
        for (const char* cover : kCoverAnimations)
            HideObject(cover, 0.0f, 0.0f);
        LoadBoard();
        break;
    default:
        break;
    }
}

void CE_Pier_BoatMG::CreateCells()
{
    for (int index = 1; index <= kCellCount; ++index)
        cells_.push_back(new Cell(this, index));
}

// The load has already hidden the cover's still pictures, the final patch and the pictures the
// pieces borrow; a started game also shows the boat with its mermaid.
void CE_Pier_BoatMG::HidePatches()
{
    using namespace pierboat;
    for (const char* patch : kMermaidPatches)
        HideObject(patch, 0.0f, 0.0f);
}

void CE_Pier_BoatMG::OnTick(double gameClock)
{
    // The frame's tick charges the skip button and sizes the rules text.
    MiniGameSceneBase::OnTick(gameClock);
    // The check runs only in kPlaying and only until the win is queued, because winPending_ stays
    // set afterwards.
    if (GetGameState() != kPlaying || winPending_)
        return;
    // A win needs every piece filled and every chip used. Eight dominoes and four L-shapes cover
    // 8*2 + 4*3 = 28 chips, exactly the 4*7 desk.
    const bool allFilled = std::all_of(cells_.begin(), cells_.end(), [](const Cell* cell) { return cell->filled; });
    const bool allUsed =
        std::all_of(deskChips_.begin(), deskChips_.end(), [](const VisualChipOnDesk* chip) { return chip->used; });
    if (allFilled && allUsed) {
        winPending_ = true;
        // A zero-second timer runs ShowWin from OnTimer rather than from inside the tick.
        AddTimer(kWinTimer, 0.0f);
    }
}

void CE_Pier_BoatMG::OnTimer(int timerId)
{
    using namespace pierboat;
    switch (timerId) {
    case kWinTimer:
        ShowWin();
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    // Ends the reset pause: the button's text and picture fade back, and the button takes the
    // mouse again.
    case kResetBackTimer:
        ShowObject(kResetText, kResetBackFade, 0.0f);
        if (resetButton_) {
            resetButton_->FadeTo(255, kResetBackFade, 0);
            resetButton_->EnableMouse(true);
        }
        break;
    case kCoverTimer:
        for (const char* cover : kCoverAnimations)
            PlayVertexAnimation(cover, 0.0f);
        break;
    // Clears the selection after a release, once the desk chip's own release handler has had the
    // chance to use it.
    case kDeselectTimer:
        selected_ = nullptr;
        break;
    default:
        break;
    }
}

// Locks input, shows the final patch, and sets kSolved so that later loads take the solved branch;
// the scene then leaves after kPierBoatLeaveDelay.
void CE_Pier_BoatMG::ShowWin()
{
    using namespace pierboat;
    LockInput();
    ShowObject(kFinalPatch, kFinalPatchFade, 0.0f);
    SetGameState(kSolved);
    CompleteHint(kSolvedObjective);
    AddTimer(kLeaveTimer, kPierBoatLeaveDelay);
}

// Skipping takes the same win path as a real solve, and winPending_ stops the tick from queuing a
// second win timer.
void CE_Pier_BoatMG::Skip()
{
    MiniGameSceneBase::Skip();
    winPending_ = true;
    AddTimer(kWinTimer, 0.0f);
}

// Searches from the back, so if two chips share a row and column, the one created last is found.
// Positions off the desk give nullptr, which the placement test treats as a refusal.
CE_Pier_BoatMG::VisualChipOnDesk* CE_Pier_BoatMG::FindDeskChip(int row, int column) const
{
    const auto found = std::find_if(deskChips_.rbegin(), deskChips_.rend(),
        [row, column](const VisualChipOnDesk* chip) { return chip->row == row && chip->column == column; });
    return found == deskChips_.rend() ? nullptr : *found;
}

// A covered chip shows its element's picture fully opaque; an uncovered chip is transparent.
void CE_Pier_BoatMG::UpdateDeskChips()
{
    for (VisualChipOnDesk* chip : deskChips_)
        chip->FadeTo(chip->used ? 255 : 0, 0.0f, 0);
}

// Filled pieces stop taking the mouse and hide their quarters; unfilled pieces show theirs, with
// empty quarters kept faint.
void CE_Pier_BoatMG::UpdateCells()
{
    for (Cell* cell : cells_) {
        cell->EnableMouse(!cell->filled);
        cell->SetPictureAlpha(cell->filled ? 0 : 255);
    }
}

// Keys use the zero-based list position, so the piece with index 1 is stored under key 0.
void CE_Pier_BoatMG::SaveBoard() const
{
    using namespace pierboat;
    for (size_t index = 0; index < cells_.size(); ++index)
        SetSceneBool(StrFormatW(kCellFilledFormat, static_cast<int>(index)), cells_[index]->filled);
    for (size_t index = 0; index < deskChips_.size(); ++index)
        SetSceneBool(StrFormatW(kChipUsedFormat, static_cast<int>(index)), deskChips_[index]->used);
}

// Only a kPlaying game has saved values to read; a missing key reads as false.
void CE_Pier_BoatMG::LoadBoard()
{
    using namespace pierboat;
    if (GetGameState() != kPlaying)
        return;
    for (size_t index = 0; index < cells_.size(); ++index)
        cells_[index]->filled = GetSceneBool(StrFormatW(kCellFilledFormat, static_cast<int>(index)), false);
    for (size_t index = 0; index < deskChips_.size(); ++index)
        deskChips_[index]->used = GetSceneBool(StrFormatW(kChipUsedFormat, static_cast<int>(index)), false);
    UpdateCells();
    UpdateDeskChips();
}

// Every piece returns to its start orientation and every chip is freed. The reset button stays
// hidden until kResetBackTimer fires after kResetBackDelay, and the cleared board is saved at
// once.
void CE_Pier_BoatMG::ResetBoard()
{
    using namespace pierboat;
    for (Cell* cell : cells_) {
        cell->filled = false;
        cell->ResetPattern();
    }
    for (VisualChipOnDesk* chip : deskChips_) {
        chip->used = false;
        chip->coveringCell = 0;
    }
    UpdateDeskChips();
    UpdateCells();
    AddTimer(kResetBackTimer, kResetBackDelay);
    SaveBoard();
    PlaySfx(kResetSound);
}

} // namespace Zuvo
