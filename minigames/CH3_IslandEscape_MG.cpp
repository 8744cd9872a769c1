/*
 * Runs the river escape on a grid of cells whose obstacles come from a random draw seeded the same
 * way each time. The raft and the cell types are saved to the profile after each settled move. A
 * move first checks whether the raft is hit, using the cell types from before the move, then
 * slides every cell with the input held. When the slide ends, the cells take their new types, and
 * the game either plays a crash followed by a reset or saves and tests for the goal. A reset fades
 * the raft and the obstacles out, puts the raft back at the start, deals the layout again, saves
 * it and fades everything in. Timers carry the flow from move end to crash to reset end.
 */
#include "minigames/CH3_IslandEscape_MG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/HoMsg.h"
#include "hud/windows/MgToolButton.h"
#include "minigames/CH3_IslandEscape_MGKeys.h"
#include "minigames/CH3_IslandEscape_MGRules.h"
#include "minigames/common/MiniGameRandom.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

// Shown as the rules text on every load.
constexpr char16_t kIslandEscapeRulesKey[] = u"CH3_ISLAND_ESCAPE_MG_HINT";
// Shown when the crash timer fires, just before the reset starts.
constexpr char16_t kMistakeKey[] = u"CH3_ISLAND_ESCAPE_MG_MISTAKE";

// Both the crash animation's length and the wait before the mistake remark and the reset.
constexpr float kCrashSeconds = 1.0f;
constexpr float kIslandEscapeResetFadeSeconds = 1.0f;
// After a reset the raft and cells fade in over 0.5 s, and the input is freed when the fade ends.
constexpr float kResetReturnSeconds = 0.5f;
constexpr float kIslandEscapeLightSeconds = 0.2f;
constexpr float kIslandEscapeLabelBlinkSeconds = 0.5f;

// GUI layer counts: the player may act, or a move, crash or reset holds the input.
constexpr int kIslandEscapeInputFree = 0;
constexpr int kIslandEscapeInputHeld = 1;

} // namespace

CH3_IslandEscape_MG::CH3_IslandEscape_MG(ZuvoAppBase* app, std::string parentLocation)
    : MiniGameSceneBase(app, std::move(parentLocation), false)
{
}

BaseGameObj* CH3_IslandEscape_MG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace IslandEscape;
    // The element id string maps to the numeric kResetButtonId that the tool-button handlers
    // compare against.
    if (id == kResetButton) {
        auto* button = new MgToolButton(id, this, this, description, 0);
        button->SetId(kResetButtonId);
        return button;
    }
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH3_IslandEscape_MG::OnSceneLoaded()
{
    using namespace IslandEscape;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kIslandEscapeRulesKey);
    // A crash flag from an earlier visit must not end the first move after loading.
    crashed_ = false;
    // A fresh board is always dealt first. A new game saves it as is, while a game in progress
    // overwrites it with the saved types and raft position.
    BuildBoard();
    raft_ = new Raft(this);
    raft_->PlaceOnCell(GetCell(kStartRow, kStartColumn));
    raft_->UpdateArrows();
    HideObject(kResetLightLabel, 0.0f, 0.0f);
    HideObject(kResetLight, 0.0f, 0.0f);
    switch (GetGameState()) {
    case kNotStarted:
        SaveState();
        SetGameState(kPlaying);
        break;
    case kPlaying:
        LoadState();
        // The arrows are refreshed again because LoadState may have moved the raft.
        raft_->UpdateArrows();
        break;
    case kSolved:
        StartFinale();
        break;
    default:
        break;
    }
}

// ---- The river ----

void CH3_IslandEscape_MG::BuildBoard()
{
    using namespace IslandEscape;
    cells_.clear();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = new Cell(this);
            // Cells are stored row by row, so index = row x kColumns + column, which is the lookup
            // GetCell uses.
            cell->Setup(static_cast<int>(cells_.size()), column, row, kRowShifts[static_cast<size_t>(row)]);
            cells_.push_back(cell);
        }
    }
    PlaceObstacles();
}

void CH3_IslandEscape_MG::PlaceObstacles()
{
    using namespace IslandEscape;
    // The random draw is reseeded with the same seed before every deal, including the deal at each
    // reset.
    SeedMiniGameRandom(kLayoutSeed);
    for (const ObstacleCell& obstacle : kObstacleCells)
        GetCell(obstacle.row, obstacle.column)->SetType(DrawMiniGameQuarter() + 1);
}

CH3_IslandEscape_MG::Cell* CH3_IslandEscape_MG::GetCell(int row, int column) const
{
    using namespace IslandEscape;
    // Out-of-range coordinates give null, and LoadState relies on that to catch a bad saved
    // position.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return cells_[static_cast<size_t>(row * kColumns + column)];
}

void CH3_IslandEscape_MG::SaveState() const
{
    using namespace IslandEscape;
    // Each cell's type is saved under its index, together with the raft's column and row.
    for (const Cell* cell : cells_)
        SetSceneInt(StrFormatW(kCellTypeKey, cell->GetIndex()), cell->GetType());
    SetSceneInt(kRaftColumnKey, raft_->GetCurrentCell()->GetColumn());
    SetSceneInt(kRaftRowKey, raft_->GetCurrentCell()->GetRow());
}

void CH3_IslandEscape_MG::LoadState()
{
    using namespace IslandEscape;
    // Saved types 0..4 are accepted; anything else becomes open water.
    constexpr int kObstacleKinds = 4;
    for (Cell* cell : cells_) {
        const int type = GetSceneInt(StrFormatW(kCellTypeKey, cell->GetIndex()), 0);
        // A kind the game never deals would block the raft unseen: open water instead.
        cell->SetType(type >= 0 && type <= kObstacleKinds ? type : 0);
    }
    // A raft saved outside the river starts again on the near bank.
    Cell* cell = GetCell(GetSceneInt(kRaftRowKey, kStartRow), GetSceneInt(kRaftColumnKey, kStartColumn));
    raft_->PlaceOnCell(cell ? cell : GetCell(kStartRow, kStartColumn));
}

bool CH3_IslandEscape_MG::IsWon() const
{
    using namespace IslandEscape;
    const Cell* cell = raft_->GetCurrentCell();
    // The goal is reached only on the goal row and in one of the listed goal columns.
    if (cell->GetRow() != kGoalRow)
        return false;
    for (int column : kGoalColumns)
        if (cell->GetColumn() == column)
            return true;
    return false;
}

bool CH3_IslandEscape_MG::IsRaftHit(int newColumn, int newRow, int oldColumn, int oldRow) const
{
    using namespace IslandEscape;
    RiverFlags occupied{};
    for (const Cell* cell : cells_)
        occupied[static_cast<size_t>(cell->GetRow())][static_cast<size_t>(cell->GetColumn())] = cell->GetType() != 0;
    return IslandEscape::IsRaftHit(occupied, newColumn, newRow, oldColumn, oldRow);
}

// ---- A move ----

void CH3_IslandEscape_MG::OnRaftMoved()
{
    using namespace IslandEscape;
    const Cell* target = raft_->GetCurrentCell();
    // The hit is judged on the types before the slide; new types apply only when the move ends.
    crashed_ = IsRaftHit(target->GetColumn(), target->GetRow(), raft_->GetPreviousColumn(), raft_->GetPreviousRow());
    for (Cell* cell : cells_)
        cell->StartSlide(kMoveSeconds);
    // The input stays held for the whole slide, and the timer calls OnMoveEnd after kMoveSeconds.
    SetGuiLayerCount(kIslandEscapeInputHeld);
    AddTimer(kMoveEndTimer, kMoveSeconds);
}

void CH3_IslandEscape_MG::OnMoveEnd()
{
    using namespace IslandEscape;
    for (Cell* cell : cells_)
        cell->ApplyPendingType();
    // After a crash nothing is saved, so the profile keeps the position from before the crashing
    // move. The input stays held through the crash and the reset.
    if (crashed_) {
        crashed_ = false;
        raft_->PlayCrash(kCrashSeconds);
        AddTimer(kCrashTimer, kCrashSeconds);
        return;
    }
    raft_->UpdateArrows();
    SaveState();
    // The input is freed before the win test. A win also sets the story flag and starts the
    // finale.
    SetGuiLayerCount(kIslandEscapeInputFree);
    if (IsWon()) {
        SetGameState(kSolved);
        SetGlobalInt(kStoryWonKey, 1);
        StartFinale();
    }
}

// ---- Reset ----

void CH3_IslandEscape_MG::StartReset()
{
    SetGuiLayerCount(kIslandEscapeInputHeld);
    raft_->FadeOutAll(kIslandEscapeResetFadeSeconds);
    AddTimer(kResetEndTimer, kIslandEscapeResetFadeSeconds);
    // Only obstacles fade out; open-water cells stay visible.
    for (Cell* cell : cells_)
        if (cell->GetType() != 0)
            cell->FadeTo(0, kIslandEscapeResetFadeSeconds, 0);
}

void CH3_IslandEscape_MG::OnResetEnd()
{
    using namespace IslandEscape;
    SetGuiLayerCountLater(kIslandEscapeInputFree, kResetReturnSeconds);
    raft_->PlaceOnCell(GetCell(kStartRow, kStartColumn));
    raft_->FadeTo(255, kResetReturnSeconds, 0);
    raft_->UpdateArrows();
    for (Cell* cell : cells_)
        cell->SetType(0);
    PlaceObstacles();
    // The new deal is saved so that a reload right after the reset sees it.
    SaveState();
    for (Cell* cell : cells_)
        cell->FadeTo(255, kResetReturnSeconds, 0);
}

void CH3_IslandEscape_MG::OnTimer(int timerId)
{
    switch (timerId) {
    case kMoveEndTimer:
        OnMoveEnd();
        break;
    case kCrashTimer:
        // The remark comes first, then the reset with the input still held.
        ShowRemark(kMistakeKey, 0.0f);
        StartReset();
        break;
    case kResetEndTimer:
        OnResetEnd();
        break;
    default:
        break;
    }
}

// ---- Reset button ----

void CH3_IslandEscape_MG::ShowResetLight(bool show)
{
    using namespace IslandEscape;
    // The light and its label always show and hide together.
    for (const char* id : {kResetLightLabel, kResetLight}) {
        if (show)
            ShowObject(id, kIslandEscapeLightSeconds, 0.0f);
        else
            HideObject(id, kIslandEscapeLightSeconds, 0.0f);
    }
}

void CH3_IslandEscape_MG::OnToolButtonClick(int buttonId, MgToolButton*)
{
    using namespace IslandEscape;
    if (buttonId != kResetButtonId)
        return;
    ShowResetLight(false);
    if (BaseGameObj* label = FindObject(kResetLabel)) {
        label->FadeTo(0, kIslandEscapeLabelBlinkSeconds, 0);
        label->FadeToDelayed(kIslandEscapeLabelBlinkSeconds, 255, kIslandEscapeLabelBlinkSeconds);
    }
    // The label blinks out and back in while the reset runs.
    StartReset();
}

void CH3_IslandEscape_MG::OnToolButtonEnter(int buttonId, MgToolButton*)
{
    if (buttonId == kResetButtonId)
        ShowResetLight(true);
}

void CH3_IslandEscape_MG::OnToolButtonLeave(int buttonId, MgToolButton*)
{
    if (buttonId == kResetButtonId)
        ShowResetLight(false);
}

// ---- Skip ----

void CH3_IslandEscape_MG::Skip()
{
    using namespace IslandEscape;
    // Skipping is refused while a move, crash or reset holds the input, so a skip never cuts into
    // one.
    if (GetGuiLayerCount() != kIslandEscapeInputFree)
        return;
    MiniGameSceneBase::Skip();
    SetGameState(kSolved);
    // A skip sets the same story flag as a real win before the finale starts.
    SetGlobalInt(kStoryWonKey, 1);
    StartFinale();
}

} // namespace Zuvo
