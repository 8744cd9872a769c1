// The letter board of the perfume maker's house: its levers, its cells and the roll of a line in
// three phases (the old letter leaves, the new one arrives, the cell settles), each a run of step
// timers along the line in the order of the roll.

#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGame.h"
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameKeys.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "objects/EmptyMouseListener.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Zuvo {
namespace {

using HouseGame = CH1_CraftQuarter_TolvarenHouse_MiniGame;
constexpr int kCraftQuarterTolvarenHouseBoardRows = HouseGame::kRows;
constexpr int kCraftQuarterTolvarenHouseBoardColumns = HouseGame::kColumns;
// The middle row, index 2 of rows 0 to 4, is the only row compared with kSolution.
constexpr int kRedRow = 2;

// Values of the letters A, C, E, H, I, L, M: 2k for the k-th letter; entry v of a look list is the
// letter's arriving sequence (F), entry v + 1 its settling one (S).
constexpr int A = 0, C = 2, E = 4, H = 6, I = 8, L = 10, M = 12;
constexpr const char* kLetters = "ACEHILM";

// Row 2 holds L at column 1, M at column 4 and E at column 5, the gap cells that ShowLetterL,
// ShowLetterM and ShowLetterE show.
constexpr int kInitialValues[kCraftQuarterTolvarenHouseBoardRows][kCraftQuarterTolvarenHouseBoardColumns] = {
    {L, A, A, A, A, A, A, E}, {A, A, A, A, A, A, A, A}, {A, L, A, A, M, E, A, H},
    {A, A, A, A, I, A, C, A}, {M, A, A, A, A, A, A, A},
};
// The gaps of the red row, which show nothing until their letter is given.
bool IsGap(int row, int column)
{
    return row == kRedRow && (column == 1 || column == 4 || column == 5);
}
// The red row must read these eight values from left to right; the other rows may hold anything.
constexpr int kSolution[kCraftQuarterTolvarenHouseBoardColumns] = {A, L, C, H, E, M, I, A};

// Cell (row, column) sits at kCellX + 78.3 × column, kCellY + 87 × row. For example, row 2, column
// 4 sits at 683.08, 295.
constexpr float kCellX = 369.88f;
constexpr float kCellY = 121.0f;
constexpr float kCraftQuarterTolvarenHouseBoardCellStepX = 78.3f;
constexpr float kCraftQuarterTolvarenHouseBoardCellStepY = 87.0f;
constexpr float kCraftQuarterTolvarenHouseBoardCellWidth = 78.0f;
constexpr float kCraftQuarterTolvarenHouseBoardCellHeight = 75.0f;
constexpr int kCraftQuarterTolvarenHouseBoardCellLayer = 16;
constexpr int kLeverLayer = 17;
constexpr int kResetLeverLayer = 21;

constexpr float kPull = 50.0f;
constexpr float kPullSpeed = 2.0f;
// Successive cells of one phase start this many seconds apart.
constexpr float kCraftQuarterTolvarenHouseBoardStepSeconds = 0.1f;

// The board's own timers.
constexpr int kLeverBackTimer = 99;
// The board's own timer ids must differ from the step ids (0 to 14 and 30 to 52), because OnTimer
// hands every id it does not recognise to RunStep.
constexpr int kUnlockTimer = 15;
constexpr int kPhaseTimers[] = {20, 21, 22};
// Step timer ids name the phase and the cell: cells 0 to 4 as phase base + cell, cells 5 to 7 of a
// row as the phase's second base + cell - 5.
constexpr int kStepBase[] = {0, 5, 10};
// For example, cell 6 in phase 1 is timer 41 and cell 3 in phase 2 is timer 13. Only rows have
// cells 5 to 7.
constexpr int kLateStepBase[] = {30, 40, 50};

enum class Roll { Down, Up, Left, Right };

// Lever ids 0 to 7 roll the column of the same number; ids 8 to 12 roll rows 0 to 4.
bool RollsColumn(int leverId)
{
    return leverId < kCraftQuarterTolvarenHouseBoardColumns;
}
int LineOf(int leverId)
{
    return RollsColumn(leverId) ? leverId : leverId - kCraftQuarterTolvarenHouseBoardColumns;
}
// Even ids roll a column down or a row left; odd ids roll a column up or a row right. For example,
// lever 3 rolls column 3 up and lever 9 rolls row 1 right.
Roll RollOf(int leverId)
{
    if (RollsColumn(leverId))
        return leverId % 2 == 0 ? Roll::Down : Roll::Up;
    return leverId % 2 == 0 ? Roll::Left : Roll::Right;
}
// Where the lever is pulled to, from where it rests.
FPoint PullOffset(int leverId)
{
    switch (RollOf(leverId)) {
    case Roll::Down:
        return {0.0f, kPull};
    case Roll::Up:
        return {0.0f, -kPull};
    case Roll::Left:
        return {-kPull, 0.0f};
    case Roll::Right:
        return {kPull, 0.0f};
    }
    return {};
}
// The cells of the line in the order of the roll: every cell reads its neighbour before the
// neighbour changes.
std::vector<int> RollOrder(int leverId)
{
    // For example, a down roll of a column gives 4, 3, 2, 1, 0, and a left roll of a row gives 0
    // to 7.
    const int length = RollsColumn(leverId) ? kCraftQuarterTolvarenHouseBoardRows : kCraftQuarterTolvarenHouseBoardColumns;
    std::vector<int> order;
    const bool backwards = RollOf(leverId) == Roll::Down || RollOf(leverId) == Roll::Right;
    for (int k = 0; k < length; ++k)
        order.push_back(backwards ? length - 1 - k : k);
    return order;
}

struct CellPlace {
    int row, column;
};
// The cell at this place of the lever's line.
CellPlace CellOf(int leverId, int place)
{
    const int line = LineOf(leverId);
    // A place counts along the line: it is a row for a column lever and a column for a row lever.
    return RollsColumn(leverId) ? CellPlace{place, line} : CellPlace{line, place};
}

struct LeverLook {
    std::u16string image;
    float x, y, width, height;
};

// Down levers sit below the board at x = 369 + 79 × id, and up levers sit above it at 447 + 79 ×
// (id − 1). So lever 2 is at 527, 499 and lever 3 at 605, 94. Row levers sit at the left (x 320)
// or the right (x 970), at their row's height.
LeverLook LookOf(int leverId)
{
    if (leverId == HouseGame::kResetLeverId)
        return {u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_reset-button-not-push_f", 975.0f, 546.0f, 144.0f, 116.0f};
    if (RollsColumn(leverId)) {
        const std::u16string image = StrFormatW(u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_button-0%d_f", leverId + 1);
        if (RollOf(leverId) == Roll::Down)
            return {image, 369.0f + 79.0f * static_cast<float>(leverId), 499.0f, 74.0f, 154.0f};
        return {image, 447.0f + 79.0f * static_cast<float>(leverId - 1), 94.0f, 74.0f, 154.0f};
    }
    constexpr float kRowY[] = {121.0f, 205.0f, 294.0f, 381.0f, 468.0f};
    const int row = LineOf(leverId);
    if (RollOf(leverId) == Roll::Left)
        return {u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_button-14_f", 320.0f, kRowY[row], 154.0f, 76.0f};
    return {u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_button-09_f", 970.0f, kRowY[row], 154.0f, 76.0f};
}

// The same letters as the first board, each as often, wherever they stand.
bool HasFirstBoardLetters(const std::array<std::array<int, kCraftQuarterTolvarenHouseBoardColumns>, kCraftQuarterTolvarenHouseBoardRows>& values)
{
    std::vector<int> letters;
    std::vector<int> first;
    for (int row = 0; row < kCraftQuarterTolvarenHouseBoardRows; ++row) {
        letters.insert(letters.end(), values[row].begin(), values[row].end());
        first.insert(first.end(), std::begin(kInitialValues[row]), std::end(kInitialValues[row]));
    }
    // is_permutation compares how often each value occurs, ignoring position, which is exactly
    // what the rolls preserve.
    return std::is_permutation(letters.begin(), letters.end(), first.begin(), first.end());
}

std::string SequenceId(int row, int entry)
{
    // A value the profile holds but no letter has shows an A.
    const int value = entry >= 0 && entry < 2 * 7 ? entry / 2 * 2 : A;
    // Even entries give a letter's F sequence and odd ones its S sequence. For example, entry 5
    // gives value 4, letter E, and in the red row E_RED_SEQ_S. An entry out of range gives A's S
    // sequence.
    return std::string(1, kLetters[value / 2]) + (row == kRedRow ? "_RED_SEQ_" : "_BLUE_SEQ_") +
           (entry == value ? "F" : "S");
}

} // namespace

// ---- Levers ----

CH1_CraftQuarter_TolvarenHouse_MiniGame::Button::Button(HouseGame* game, Board* board, int id) : AnimSprite(game), game_(game), board_(board), id_(id)
{
    game->AddToRender(this, 0);
    const LeverLook look = LookOf(id);
    SetImage(look.image, 0);
    SetSize(look.width, look.height);
    SetPos(look.x, look.y);
    // The reset lever draws on a higher layer than the line levers.
    SetLayer(id == kResetLeverId ? kResetLeverLayer : kLeverLayer);
    SetMouseListener(this);
    SetId(id == kResetLeverId ? "CRAFTHOUSE_RESET_LEVER" : StrFormat("CRAFTHOUSE_LEVER_%d", id));
}

void HouseGame::Button::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    // The reset lever acts in two halves: pressing shows the lit plate, and releasing restores it
    // and resets the board. Line levers act on the press alone.
    if (id_ == kResetLeverId) {
        ShowResetPlate(true);
        return;
    }
    board_->PressLever(this);
}

void HouseGame::Button::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    if (id_ != kResetLeverId)
        return;
    ShowResetPlate(false);
    game_->ResetBoard();
}

void HouseGame::Button::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void HouseGame::Button::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
    if (id_ != kResetLeverId)
        return;
    // Leaving the reset lever puts back its unpressed image and size; the reset itself happens
    // only in OnMouseUp.
    SetSize(144.0f, 116.0f);
    SetImage(u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_reset-button-not-push_f", 0);
}

void HouseGame::Button::ShowResetPlate(bool pressed)
{
    if (pressed) {
        // The pressed plate is smaller than the resting one: 104 × 68 against 144 × 116.
        SetSize(104.0f, 68.0f);
        SetImage(u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_reset-button-light_f", 0);
        game_->ShowObject(crafthouse::kResetPressedLabel, 0.0f, 0.0f);
        game_->HideObject(crafthouse::kResetLabel, 0.0f, 0.0f);
        return;
    }
    SetSize(144.0f, 116.0f);
    SetImage(u"IMAGE_CH1-CraftQuarter-TolvarenHouseMG_reset-button-not-push_f", 0);
    game_->HideObject(crafthouse::kResetPressedLabel, 0.0f, 0.0f);
    game_->ShowObject(crafthouse::kResetLabel, 0.0f, 0.0f);
}

// ---- Board ----

CH1_CraftQuarter_TolvarenHouse_MiniGame::Board::Board(HouseGame* game) : BaseGameObj(game), game_(game)
{
    game->AddToRender(this, 0);
    // Thirteen line levers, ids 0 to 12, come first, then the reset lever as id 15, so levers_
    // holds 14 buttons.
    for (int id = 0; id <= 12; ++id)
        levers_.push_back(new Button(game, this, id));
    levers_.push_back(new Button(game, this, kResetLeverId));
    for (int row = 0; row < kCraftQuarterTolvarenHouseBoardRows; ++row)
        for (int column = 0; column < kCraftQuarterTolvarenHouseBoardColumns; ++column) {
            auto* cell = new AnimSprite(game);
            game->AddToRender(cell, 0);
            cell->SetHoverPriority(true);
            cell->SetMouseListener(EmptyMouseListener::Instance());
            cell->SetLayer(kCraftQuarterTolvarenHouseBoardCellLayer);
            cell->SetSize(kCraftQuarterTolvarenHouseBoardCellWidth, kCraftQuarterTolvarenHouseBoardCellHeight);
            cell->SetPos(kCellX + kCraftQuarterTolvarenHouseBoardCellStepX * static_cast<float>(column), kCellY + kCraftQuarterTolvarenHouseBoardCellStepY * static_cast<float>(row));
            cells_[row][column] = cell;
            values_[row][column] = kInitialValues[row][column];
            // The three gap cells start with no animation until their tile is given.
            if (!IsGap(row, column))
                ShowAtRest(row, column);
        }
}

void HouseGame::Board::PlayLook(int row, int column, int entry)
{
    cells_[row][column]->PlayAnimation(SequenceId(row, entry), true);
}

void HouseGame::Board::ShowAtRest(int row, int column)
{
    // A value's own entry is its F sequence; stopping playback holds the cell still on that look.
    PlayLook(row, column, values_[row][column]);
    cells_[row][column]->playing = false;
}

void HouseGame::Board::PressLever(Button* lever)
{
    const int id = lever->GetLeverId();
    pressedLever_ = lever;
    const FPoint pull = PullOffset(id);
    // Timings count from the press: lever back at 0.5 s, the three phases at 0.2, 0.4 and 0.6 s,
    // and input back at 1.4 s. For a row of eight, the last settle step also lands at 0.6 + 0.8 =
    // 1.4 s.
    lever->MoveWithSpeed(kPullSpeed, true, lever->x + pull.x, lever->y + pull.y);
    game_->LockInput();
    SetTimer(0.5f, kLeverBackTimer);
    SetTimer(1.4f, kUnlockTimer);
    SetTimer(0.2f, kPhaseTimers[0]);
    SetTimer(0.4f, kPhaseTimers[1]);
    SetTimer(0.6f, kPhaseTimers[2]);
    // The line ends are taken at press time because the wrapping cell is written last. A down roll
    // writes rows 4 to 0, so by the time row 0 takes row 4's letter, row 4 already holds row 3's.
    RememberLineEnds(id);
    PlaySfx("ch1_craft_quarter/move_small_metal_detail");
}

void HouseGame::Board::RememberLineEnds(int leverId)
{
    const int line = LineOf(leverId);
    if (RollsColumn(leverId)) {
        firstEnd_ = values_[0][line];
        lastEnd_ = values_[kCraftQuarterTolvarenHouseBoardRows - 1][line];
    } else {
        firstEnd_ = values_[line][0];
        lastEnd_ = values_[line][kCraftQuarterTolvarenHouseBoardColumns - 1];
    }
}

void HouseGame::Board::OnTimer(int timerId)
{
    if (timerId == kLeverBackTimer) {
        const FPoint pull = PullOffset(pressedLever_->GetLeverId());
        // The lever moves back by the same offset, measured from wherever it stands now.
        pressedLever_->MoveWithSpeed(kPullSpeed, true, pressedLever_->x - pull.x, pressedLever_->y - pull.y);
        return;
    }
    if (timerId == kUnlockTimer) {
        game_->UnlockInput();
        return;
    }
    for (int phase = 0; phase < 3; ++phase)
        if (timerId == kPhaseTimers[phase]) {
            StartPhase(phase);
            return;
        }
    // Any other id is a step timer, whose phase and cell RunStep decodes.
    RunStep(timerId);
}

void HouseGame::Board::StartPhase(int phase)
{
    const int id = pressedLever_->GetLeverId();
    // A column rolled up reveals and settles from its first cell at once.
    const float first = RollOf(id) == Roll::Up && phase > 0 ? 0.0f : kCraftQuarterTolvarenHouseBoardStepSeconds;
    const std::vector<int> order = RollOrder(id);
    for (size_t k = 0; k < order.size(); ++k) {
        const int cell = order[k];
        // For example, cell 6 in phase 0 is timer 31 and cell 2 is timer 2.
        const int timerId = cell < 5 ? kStepBase[phase] + cell : kLateStepBase[phase] + cell - 5;
        SetTimer(first + kCraftQuarterTolvarenHouseBoardStepSeconds * static_cast<float>(k), timerId);
    }
}

void HouseGame::Board::RunStep(int timerId)
{
    // pressedLever_ stays null until the first press, so no step runs before one.
    if (!pressedLever_)
        return;
    const int id = pressedLever_->GetLeverId();
    for (int phase = 0; phase < 3; ++phase) {
        int cell = -1;
        if (timerId >= kStepBase[phase] && timerId < kStepBase[phase] + 5)
            cell = timerId - kStepBase[phase];
        else if (timerId >= kLateStepBase[phase] && timerId < kLateStepBase[phase] + 3)
            cell = timerId - kLateStepBase[phase] + 5;
        if (cell < 0)
            continue;
        if (phase == 0)
            RollStep(id, cell);
        else if (phase == 1)
            RevealStep(id, cell);
        else
            SettleStep(id, cell);
        return;
    }
}

void HouseGame::Board::RollStep(int leverId, int cell)
{
    const auto [row, column] = CellOf(leverId, cell);
    // The old value's F sequence plays first, then the cell copies the neighbour that precedes it
    // in the roll. For example, column 0 (L, A, A, A, M) rolled down becomes M, L, A, A, A, with
    // row 0 taking the remembered lastEnd_.
    PlayLook(row, column, values_[row][column]);
    switch (RollOf(leverId)) {
    case Roll::Down:
        values_[row][column] = row == 0 ? lastEnd_ : values_[row - 1][column];
        break;
    case Roll::Up:
        values_[row][column] = row == kCraftQuarterTolvarenHouseBoardRows - 1 ? firstEnd_ : values_[row + 1][column];
        break;
    case Roll::Left:
        values_[row][column] = column == kCraftQuarterTolvarenHouseBoardColumns - 1 ? firstEnd_ : values_[row][column + 1];
        break;
    case Roll::Right:
        values_[row][column] = column == 0 ? lastEnd_ : values_[row][column - 1];
        break;
    }
}

void HouseGame::Board::RevealStep(int leverId, int cell)
{
    const auto [row, column] = CellOf(leverId, cell);
    // Value + 1 is the new letter's S sequence.
    PlayLook(row, column, values_[row][column] + 1);
}

void HouseGame::Board::SettleStep(int leverId, int cell)
{
    const auto [row, column] = CellOf(leverId, cell);
    AnimSprite* sprite = cells_[row][column];
    // Held on the frame, so that a longer settling sequence cannot run on over it.
    sprite->playing = false;
    sprite->SetFrame(0);
    // Each settle step saves all 40 cells and checks for a solve, so both happen once per cell of
    // the line.
    Save();
    CheckSolved();
}

bool HouseGame::Board::IsSolved() const
{
    for (int column = 0; column < kCraftQuarterTolvarenHouseBoardColumns; ++column)
        if (values_[kRedRow][column] != kSolution[column])
            return false;
    return true;
}

void HouseGame::Board::CheckSolved()
{
    // The pending flag reads true when absent, so the first solved check passes. It is cleared
    // afterwards, so later settle steps that still see a solved red row do not finish the board
    // twice, even after a reload.
    if (!IsSolved() || !GetSceneBool(crafthouse::kBoardWinPending, true))
        return;
    // Input stays locked into the change of stage.
    KillTimer(kUnlockTimer);
    game_->ShowObject(crafthouse::kFinalPicture, 0.5f, 0.0f);
    game_->FinishBoard();
    SetSceneBool(crafthouse::kBoardWinPending, false);
}

void HouseGame::Board::Save() const
{
    for (int row = 0; row < kCraftQuarterTolvarenHouseBoardRows; ++row)
        for (int column = 0; column < kCraftQuarterTolvarenHouseBoardColumns; ++column)
            SetSceneInt(StrFormatW(crafthouse::kCellValueFormat, kCraftQuarterTolvarenHouseBoardColumns * row + column), values_[row][column]);
}

void HouseGame::Board::Restore()
{
    std::array<std::array<int, kCraftQuarterTolvarenHouseBoardColumns>, kCraftQuarterTolvarenHouseBoardRows> stored{};
    for (int row = 0; row < kCraftQuarterTolvarenHouseBoardRows; ++row)
        for (int column = 0; column < kCraftQuarterTolvarenHouseBoardColumns; ++column)
            stored[row][column] = GetSceneInt(StrFormatW(crafthouse::kCellValueFormat, kCraftQuarterTolvarenHouseBoardColumns * row + column), A);
    // The rolls only move letters about, so a board that does not hold the first board's letters (a
    // damaged save) could never spell the answer: it starts as the first board instead.
    if (HasFirstBoardLetters(stored))
        values_ = stored;
    // Every cell is redrawn, gaps included, so a restored board shows the given letters wherever
    // the rolls left them.
    for (int row = 0; row < kCraftQuarterTolvarenHouseBoardRows; ++row)
        for (int column = 0; column < kCraftQuarterTolvarenHouseBoardColumns; ++column)
            ShowAtRest(row, column);
}

void HouseGame::Board::RemoveAll()
{
    // All levers, the reset lever included, and all cells leave the scene; the board object itself
    // is removed by the caller.
    for (Button* lever : levers_)
        lever->Remove();
    for (auto& row : cells_)
        for (AnimSprite* cell : row)
            cell->Remove();
}

void HouseGame::Board::FadeOut()
{
    const auto fade = [](BaseGameObj* object) {
        // Each object fades over one second and stops taking mouse input, but stays in the scene.
        object->FadeTo(0, 1.0f, 0);
        object->EnableMouse(false);
    };
    for (Button* lever : levers_)
        fade(lever);
    for (auto& row : cells_)
        for (AnimSprite* cell : row)
            fade(cell);
}

void HouseGame::Board::ShowResetLabel(bool skip) const
{
    // Passing true shows nothing; passing false shows the reset label.
    if (!skip)
        game_->ShowObject(crafthouse::kResetLabel, 0.0f, 0.0f);
}

} // namespace Zuvo
