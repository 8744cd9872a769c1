// The race in the player's hands: the figures put in, a horse slid to a stall, the race started and
// judged when the last horse arrives, the horses sent back to their starts.

#include "minigames/CH3_Hippodrome_StableMG.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/CH3_Hippodrome_StableMGKeys.h"

#include <algorithm>

namespace Zuvo {

namespace {

constexpr float kFigureFade = 0.5f;
constexpr int kHippodromeStableMovesLinear = 0;
constexpr float kHippodromeStableMovesResetSpeed = 2.0f;
constexpr float kHippodromeStableMovesResetHold = 2.0f;
constexpr float kHippodromeStableMovesWinLeaveDelay = 1.5f;

} // namespace

// ---- The figures ----

CH3_Hippodrome_StableMG::ApplyObj::ApplyObj(CH3_Hippodrome_StableMG* game)
    : StartItemDropArea(game, stablerace::kGreenHorseItem, stablerace::kMissingItemRemark), game_(game)
{
}

bool CH3_Hippodrome_StableMG::ApplyObj::IsStartItem(const std::u16string& held) const
{
    using namespace stablerace;
    return held == kGreenHorseItem || held == kHorseItem;
}

void CH3_Hippodrome_StableMG::ApplyObj::OnStartItem()
{
    using namespace stablerace;
    const bool green = game_->GetInventory()->GetHeldItem() == kGreenHorseItem;
    SetSceneBool(green ? kGreenHorseGiven : kHorseGiven, true);
    game_->horses_[green ? kGreenHorse : kFigureHorse]->FadeTo(255, kFigureFade, kHippodromeStableMovesLinear);
    game_->GetInventory()->ConsumeHeldItem();
    game_->CompleteHint(green ? kGreenHorseObjective : kHorseObjective);
    PlaySfx(kInsertSound);
    if (GetSceneBool(kGreenHorseGiven, false) && GetSceneBool(kHorseGiven, false)) {
        game_->SetGameState(kPlaying);
        Remove();
    } else {
        OnEmptyHand();
    }
}

// ---- A horse ----

CH3_Hippodrome_StableMG::Horse::Horse(CH3_Hippodrome_StableMG* game, int horseTrack, float horseSpeed)
    : AnimSprite(game), speed(horseSpeed), track(horseTrack), game_(game)
{
    SetMouseListener(this);
}

void CH3_Hippodrome_StableMG::Horse::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    game_->selected_ = this;
    game_->dragCatcher_->EnableMouse(true);
}

void CH3_Hippodrome_StableMG::Horse::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    game_->selected_ = this;
    game_->SaveStalls();
    game_->dragCatcher_->EnableMouse(false);
}

void CH3_Hippodrome_StableMG::Horse::OnMoveFinished()
{
    game_->OnHorseArrived();
}

// ---- The drag ----

CH3_Hippodrome_StableMG::BigObj::BigObj(CH3_Hippodrome_StableMG* game) : BaseGameObj(game), game_(game)
{
    SetSize(1280.0f, 768.0f);
    SetPos(640.0f, 384.0f);
    game->AddToRender(this, 0);
    SetMouseListener(this);
    EnableMouse(false);
}

void CH3_Hippodrome_StableMG::BigObj::OnMouseDrag(BaseGameObj*, float x, float)
{
    Horse* horse = game_->selected_;
    if (!horse)
        return;
    const float left = static_cast<float>(kStallX.front());
    const float right = static_cast<float>(kStallX.back());
    horse->SetPos(std::clamp(x, left, right), static_cast<float>(game_->tracks_[horse->track][0].y));
}

void CH3_Hippodrome_StableMG::BigObj::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    using namespace stablerace;
    Horse* horse = game_->selected_;
    if (!horse)
        return;
    horse->stall = StallAt(horse->x);
    horse->SetPos(static_cast<float>(kStallX[horse->stall]), horse->y);
    game_->SaveStalls();
    PlaySfx(kLatchSound);
    // The horse's own release may miss it when the pointer left the horse; the cover must not stay
    // over the buttons.
    EnableMouse(false);
}

// ---- The buttons ----

CH3_Hippodrome_StableMG::Button::Button(CH3_Hippodrome_StableMG* game, Kind buttonKind)
    : AnimSprite(game), kind(buttonKind), game_(game)
{
    SetMouseListener(this);
    SetHoverPriority(true);
}

void CH3_Hippodrome_StableMG::Button::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    using namespace stablerace;
    if (kind == kStart) {
        game_->StartRace();
    } else {
        game_->ResetHorses();
        // Held until the last horse is back, not for the reset's fixed while.
        game_->LockInput();
    }
    PlaySfx(kButtonSound);
}

void CH3_Hippodrome_StableMG::Button::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void CH3_Hippodrome_StableMG::Button::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

// ---- The race ----

void CH3_Hippodrome_StableMG::StartRace()
{
    // A run counts its own five arrivals: horses still walking back when the start is pressed are
    // turned round and never report the walk's end.
    arrivals_ = 0;
    for (Horse* horse : horses_) {
        const Point finish = tracks_[horse->track][kStallCount];
        horse->MoveWithSpeed(horse->speed, true, static_cast<float>(finish.x), static_cast<float>(finish.y));
    }
    raceRunning_ = true;
    LockInput();
}

void CH3_Hippodrome_StableMG::ResetHorses()
{
    arrivals_ = 0;
    for (Horse* horse : horses_) {
        const Point start = tracks_[horse->track][0];
        horse->MoveWithSpeed(kHippodromeStableMovesResetSpeed, true, static_cast<float>(start.x), static_cast<float>(start.y));
        horse->stall = 0;
    }
    raceRunning_ = false;
    LockInput();
    SetGuiLayerCountLater(0, kHippodromeStableMovesResetHold);
}

void CH3_Hippodrome_StableMG::OnHorseArrived()
{
    using namespace stablerace;
    if (++arrivals_ < kHorseCount)
        return;
    arrivals_ = 0;
    // A skipped or won game keeps the input held until it leaves.
    if (GetGameState() == kSolved)
        return;
    UnlockInput();
    if (IsSolved()) {
        ShowWin();
    } else if (raceRunning_) {
        ShowWrongItemRemark(kLostRaceRemark, 0.0f);
        ResetHorses();
    }
}

void CH3_Hippodrome_StableMG::ShowWin()
{
    raceRunning_ = false;
    LockInput();
    SetGameState(kSolved);
    AddTimer(kLeaveTimer, kHippodromeStableMovesWinLeaveDelay);
}

} // namespace Zuvo
