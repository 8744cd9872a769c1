// The rules of the virus board: which moves are allowed, the sweep that destroys the virus of the
// passage the pill travels, the failure that builds the board afresh, the cure, and the board's
// place in the profile.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "minigames/VirusBoardGame.h"
#include "scene/PickUpObject.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

VirusBoardGame::Board::Board(VirusBoardGame* scene, bool fadeIn) : BaseGameObj(scene), game_(scene), fadeIn_(fadeIn)
{
    using namespace virusboard;
    for (int i = 0; i < kCellCount; ++i) {
        const CellSpec& spec = CellSpecs()[static_cast<size_t>(i)];
        cells_.push_back(new EmptyCell(scene, i, spec.x, spec.y));
    }
    for (int i = 0; i < kVirusCount; ++i) {
        const VirusSpec& spec = kViruses[static_cast<size_t>(i)];
        viruses_.push_back(new Virus(scene, i, spec.x, spec.y));
    }
    const CellSpec& start = CellSpecs()[kStartCell];
    pill_ = new Tablet(scene, start.x, start.y);
    if (fadeIn_) {
        ForEachPiece([](BaseGameObj* piece) {
            piece->SetAlpha(0);
            piece->FadeTo(255, kFadeSeconds, 0);
        });
        fadeIn_ = false;
    }
    virusTakenThisMove_ = false;

    SetId(kBoardId);
    scene->AddToRender(this, 0);
    SetHoverPriority(true);
    Place(kBoardLayer, kBoardX, kBoardY, kBoardWidth, kBoardHeight);
    SetMouseListener(this);
    SetTimer(kSweepSeconds, kSweepTimer);
    if (scene->GetGameState() == kFinishedOpen)
        ShowCuredLook();
}

void VirusBoardGame::Board::ForEachPiece(void (*act)(BaseGameObj*)) const
{
    for (EmptyCell* cell : cells_)
        act(cell);
    for (Virus* virus : viruses_)
        act(virus);
    act(pill_);
}

// ---- Moves ----

void VirusBoardGame::Board::UpdateGlows()
{
    pill_->SetGlow(true);
    for (EmptyCell* cell : cells_) {
        const bool reachable = std::ranges::find(cell->neighbours, pill_->cell) != cell->neighbours.end();
        cell->SetGlow(reachable);
        if (reachable)
            movesShown_ = true;
    }
}

void VirusBoardGame::Board::ClearCellGlows()
{
    for (EmptyCell* cell : cells_)
        cell->SetGlow(false);
}

void VirusBoardGame::Board::TryMoveTo(EmptyCell* cell)
{
    using namespace virusboard;
    target_ = cell;
    // Until the pill has been pressed and the reachable cells have glowed, no move is allowed.
    const auto passage = std::ranges::find(cell->neighbours, pill_->cell);
    game_->HoldInput();
    if (!movesShown_ || passage == cell->neighbours.end()) {
        game_->ReleaseInputLater(kRefusedHoldSeconds);
        Blink();
        return;
    }
    // A passage travelled is closed from both of its ends.
    *passage = kClosedPassage;
    std::vector<int>& from = cells_[static_cast<size_t>(pill_->cell)]->neighbours;
    std::ranges::replace(from, cell->index, kClosedPassage);
    pill_->MoveWithSpeed(kPillSpeed, true, cell->centreX, cell->centreY);
    game_->PlayGameSound(kMoveSound);
}

void VirusBoardGame::Board::Blink()
{
    using namespace virusboard;
    pill_->FadeTo(0, kBlinkStepSeconds, 0);
    for (int step = 1; step <= kBlinkSteps; ++step)
        pill_->FadeToDelayed(kBlinkStepSeconds * static_cast<float>(step), step % 2 == 1 ? 255 : 0, kBlinkStepSeconds);
}

void VirusBoardGame::Board::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    using namespace virusboard;
    if (!game_->GetRules().boardAnswersInEveryState && game_->GetGameState() != kPlaying)
        return;
    game_->HoldInput();
    game_->ReleaseInputLater(kRefusedHoldSeconds);
    Blink();
}

// ---- The sweep, failure and cure ----

void VirusBoardGame::Board::OnTimer(int timerId)
{
    using namespace virusboard;
    switch (timerId) {
    case kSweepTimer:
        Sweep();
        return;
    case kResetTimer:
        Reset();
        break;
    case kCoverTimer:
        if (BaseGameObj* cover = game_->FindObject(kCoverDown))
            cover->MoveWithSpeed(kCoverSpeed, true, cover->x, cover->y - kCoverRise);
        break;
    default:
        break;
    }
    // A board replaced by its reset has nothing left to watch.
    if (!removed)
        SetTimer(kSweepSeconds, kSweepTimer);
}

void VirusBoardGame::Board::Sweep()
{
    using namespace virusboard;
    for (Virus* virus : viruses_) {
        const float distance = std::hypot(virus->centreX - pill_->x, virus->centreY - pill_->y);
        if (distance < kVirusReach && !virusTakenThisMove_) {
            virus->FadeTo(0, kFadeSeconds, 0);
            virus->destroyed = true;
            ++destroyedCount_;
            virusTakenThisMove_ = true;
        }
        if (destroyedCount_ == kVirusCount) {
            if (GetSceneBool(kCureFromSweepPendingKey, true)) {
                FinishCure();
                SetSceneBool(kArrivalReleasesKey, false);
                SetSceneBool(kCureFromSweepPendingKey, false);
            }
            return;
        }
        if (pill_->cell == kEndCell)
            FailAndRestart();
    }
    SetTimer(kSweepSeconds, kSweepTimer);
}

void VirusBoardGame::Board::FailAndRestart()
{
    using namespace virusboard;
    // A board whose failure has begun is already on its way out.
    if (failing_)
        return;
    failing_ = true;
    ForEachPiece([](BaseGameObj* piece) { piece->FadeTo(0, kFadeSeconds, 0); });
    SetTimer(kFadeSeconds, kResetTimer);
    game_->HoldInput();
    game_->ReleaseInputLater(kFailHoldSeconds);
}

void VirusBoardGame::Board::Reset()
{
    ForEachPiece([](BaseGameObj* piece) { piece->Remove(); });
    game_->RebuildBoard();
}

void VirusBoardGame::Board::FinishCure()
{
    using namespace virusboard;
    game_->HoldInput();
    game_->SetGameState(kFinishedOpen);
    game_->CompleteObjective(kCuredObjective);
    if (PickUpObject* snake = game_->GetSnake())
        snake->EnableGlint();
    if (GetSceneBool(kCureReleasePendingKey, true)) {
        game_->ReleaseInputLater(kCureHoldSeconds);
        SetSceneBool(kCureReleasePendingKey, false);
    }
    for (EmptyCell* cell : cells_) {
        cell->FadeTo(0, kFadeSeconds, 0);
        cell->EnableMouse(false);
    }
    for (Virus* virus : viruses_)
        virus->FadeTo(0, kFadeSeconds, 0);
    game_->HideObject(kStartPatch, kFadeSeconds, 0.0f);
    if (BaseGameObj* cover = game_->FindObject(kCoverUp))
        cover->FadeToDelayed(kFadeSeconds, 0, kFadeSeconds);
    pill_->FadeTo(0, kFadeSeconds, 0);
    pill_->EnableMouse(false);
    // Presses now reach the snake beneath the board.
    EnableMouse(false);
    SetTimer(kCoverDelaySeconds, kCoverTimer);
}

void VirusBoardGame::Board::ShowCuredLook()
{
    using namespace virusboard;
    game_->SetGameState(kPlaying);
    game_->SetGameState(kFinishedOpen);
    game_->CompleteObjective(kCuredObjective);
    if (PickUpObject* snake = game_->GetSnake())
        snake->EnableGlint();
    for (EmptyCell* cell : cells_) {
        cell->SetAlpha(0);
        cell->EnableMouse(false);
    }
    for (Virus* virus : viruses_)
        virus->SetAlpha(0);
    pill_->SetAlpha(0);
    // As after the cure itself: the unseen pill must not take the presses meant for the snake.
    pill_->EnableMouse(false);
    EnableMouse(false);
    for (const char* id : {kStartPatch, kCoverUp, kCoverDown})
        game_->HideObject(id, 0.0f, 0.0f);
}

// ---- The profile ----

void VirusBoardGame::Board::Save() const
{
    using namespace virusboard;
    SetSceneInt(kPillCellKey, pill_->cell);
    SetSceneInt(kDestroyedCountKey, destroyedCount_);
    for (const Virus* virus : viruses_)
        SetSceneBool(StrFormatW(kVirusDestroyedKeyFormat, virus->index), virus->destroyed);
    for (const EmptyCell* cell : cells_)
        for (size_t slot = 0; slot < cell->neighbours.size(); ++slot)
            SetSceneInt(StrFormatW(kPassageKeyFormat, cell->index, static_cast<int>(slot)), cell->neighbours[slot]);
}

void VirusBoardGame::Board::Load()
{
    using namespace virusboard;
    // Values the game never writes (a cell off the board, an entry that names another passage) are
    // read as the fresh board has them.
    const int stored = GetSceneInt(kPillCellKey, kStartCell);
    pill_->cell = stored >= 0 && stored < kCellCount ? stored : kStartCell;
    const EmptyCell* standing = cells_[static_cast<size_t>(pill_->cell)];
    pill_->SetPos(standing->centreX, standing->centreY);
    int flagged = 0;
    for (Virus* virus : viruses_) {
        if (!GetSceneBool(StrFormatW(kVirusDestroyedKeyFormat, virus->index), false))
            continue;
        virus->destroyed = true;
        virus->SetAlpha(0);
        ++flagged;
    }
    // The viruses' own flags count them: a stored count that disagrees (a damaged save) would end the
    // cure early or never.
    destroyedCount_ = flagged;
    for (EmptyCell* cell : cells_)
        for (size_t slot = 0; slot < cell->neighbours.size(); ++slot) {
            int& entry = cell->neighbours[slot];
            const int read = GetSceneInt(StrFormatW(kPassageKeyFormat, cell->index, static_cast<int>(slot)), entry);
            if (read == kClosedPassage)
                entry = kClosedPassage;
        }
}

} // namespace Zuvo
