/*
 * Runs the virus board scene. On load it hides the description's own piece pictures, looks up the
 * snake, builds a board with a hidden pill and branches on the saved state: playing resumes from
 * the profile, solved holds input and leaves soon after, and not started waits for the heart
 * through ApplyObj. Giving the heart starts the game, a failed board is replaced and saved at
 * once, and taking the snake solves the game and leaves after kFinishLeaveSeconds. Input is held
 * through the GUI layer count and released by kReleaseTimer. Objectives and sounds pass through
 * the rules, so the twin can do without them.
 */
#include "minigames/VirusBoardGame.h"

#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/PickUpObject.h"

namespace Zuvo {

VirusBoardGame::VirusBoardGame(ZuvoAppBase* app, std::string parentLocation, const VirusBoardRules& rules)
    : MiniGameSceneBase(app, std::move(parentLocation), false), rules_(rules)
{
}

void VirusBoardGame::OnSceneLoaded()
{
    using namespace virusboard;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, rules_.ambient, true);
    GetRulesText()->SetTextByKey(kTitleKey);
    // Forced to kSolved here, the switch below takes the solved branch and leaves after
    // kSolvedLeaveSeconds.
    if (rules_.solvedOnEntry)
        SetGameState(kSolved);
    for (const char* id : kHiddenElements)
        HideObject(id, 0.0f, 0.0f);
    snake_ = dynamic_cast<PickUpObject*>(FindObject(kSnake));
    if (snake_)
        snake_->DisableGlint();
    board_ = new Board(this, false);
    // The pill stays hidden until StartGame fades it in or ResumeGame shows it.
    board_->GetPill()->SetAlpha(0);

    switch (GetGameState()) {
    case kPlaying:
        ResumeGame();
        break;
    case kSolved:
        HoldInput();
        ResumeGame();
        AddTimer(kLeaveTimer, kSolvedLeaveSeconds);
        break;
    case kNotStarted:
        new ApplyObj(this);
        // The fresh board is saved at once, so the profile holds a board before the heart is
        // given.
        SaveBoard();
        break;
    default:
        break;
    }
}

void VirusBoardGame::StartGame()
{
    using namespace virusboard;
    board_->GetPill()->FadeTo(255, kFadeSeconds, 0);
    resetButton_ = new Button(this);
    ReleaseInputLater(kStartHoldSeconds);
}

void VirusBoardGame::ResumeGame()
{
    resetButton_ = new Button(this);
    board_->Load();
    board_->GetPill()->SetAlpha(255);
}

void VirusBoardGame::RebuildBoard()
{
    board_->Remove();
    board_ = new Board(this, true);
    // Saved right away so that a reload finds the fresh board, not the failed one.
    SaveBoard();
}

void VirusBoardGame::SaveBoard() const
{
    board_->Save();
}

void VirusBoardGame::OnItemTaken(BaseGameObj*, const std::u16string&)
{
    // The snake is the description's only pick-up object.
    HoldInput();
    FinishGame();
}

void VirusBoardGame::FinishGame()
{
    using namespace virusboard;
    SetGameState(kSolved);
    CompleteObjective(kSnakeTakenObjective);
    SaveBoard();
    AddTimer(kLeaveTimer, kFinishLeaveSeconds);
    HoldInput();
}

void VirusBoardGame::Skip()
{
    MiniGameSceneBase::Skip();
    // The chest opens; the snake still has to be taken.
    board_->FinishCure();
}

void VirusBoardGame::OnTimer(int timerId)
{
    using namespace virusboard;
    if (timerId == kLeaveTimer)
        LeaveForParent();
    else if (timerId == kReleaseTimer)
        SetGuiLayerCount(0);
}

void VirusBoardGame::LeaveForParent()
{
    MotionCatcherTeleport* back = GetBackCatcher();
    // Sends the back catcher a press (button 0, one click) through its own listener, and only
    // while it takes the mouse.
    if (back && back->IsMouseEnabled())
        back->mouseListener->OnMouseDown(back, back->x, back->y, 0, 1);
}

void VirusBoardGame::CompleteObjective(int objective) const
{
    if (rules_.completesObjectives)
        CompleteHint(objective);
}

void VirusBoardGame::PlayGameSound(const char* sound) const
{
    if (rules_.playsSounds)
        PlaySfx(sound);
}

// ---- The heart ----

VirusBoardGame::ApplyObj::ApplyObj(VirusBoardGame* game)
    : StartItemDropArea(game, virusboard::kStartItem, virusboard::kEmptyHandText), game_(game)
{
}

void VirusBoardGame::ApplyObj::OnStartItem()
{
    using namespace virusboard;
    game_->GetInventory()->ConsumeHeldItem();
    game_->StartGame();
    // This hold is released by the timer that StartGame set, kStartHoldSeconds later.
    game_->HoldInput();
    game_->SetGameState(kPlaying);
    game_->CompleteObjective(kHeartGivenObjective);
    Remove();
}

} // namespace Zuvo
