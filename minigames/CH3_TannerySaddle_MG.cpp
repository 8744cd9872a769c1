/*
 * Runs the saddle scene that has no puzzle. On a first visit an ApplyObj waits for the leather
 * seat. When the seat is given, it leaves the hand, the saddle goes into the inventory and
 * FinishExchange marks the game solved. FinishExchange also holds input with one GUI layer and
 * starts the leave timer, after which OnTimer presses the back catcher.
 */
#include "minigames/CH3_TannerySaddle_MG.h"

#include "hud/inventory/InventoryPanel.h"
#include "minigames/CH3_TannerySaddleKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "scene/AmbientSound.h"

namespace Zuvo {

namespace {

constexpr float kTannerySaddleLeaveAtOnceDelay = 0.2f;
// Long enough to see the saddle fly into the strip.
constexpr float kExchangeLeaveDelay = 1.5f;

} // namespace

CH3_TannerySaddle_MG::ApplyObj::ApplyObj(CH3_TannerySaddle_MG* game)
    : StartItemDropArea(game, saddle::kLeatherSeat, saddle::kMissingItemRemark), game_(game)
{
}

// The seat is consumed before the saddle is added, so the held item is gone by the time the
// exchange finishes.
void CH3_TannerySaddle_MG::ApplyObj::OnStartItem()
{
    using namespace saddle;
    InventoryPanel* inventory = game_->GetInventory();
    inventory->ConsumeHeldItem();
    inventory->AddItem(kSaddle, 0.0f, 0.0f, 0.0f, 0.0f, false);
    game_->FinishExchange();
    // Remove comes last, after the game has been reached through game_ for the exchange.
    Remove();
}

CH3_TannerySaddle_MG::CH3_TannerySaddle_MG(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
}

void CH3_TannerySaddle_MG::OnSceneLoaded()
{
    using namespace saddle;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    // This scene never sets kPlaying, so any state other than the two handled falls to the default
    // and builds nothing.
    switch (GetGameState()) {
    case kNotStarted:
        new ApplyObj(this);
        break;
    case kSolved:
        SetGuiLayerCount(1);
        // A solved game shown again leaves after 0.2 seconds, with input held meanwhile.
        AddTimer(kLeaveTimer, kTannerySaddleLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

void CH3_TannerySaddle_MG::OnTimer(int timerId)
{
    if (timerId == kLeaveTimer)
        PressBackCatcher(*this);
}

void CH3_TannerySaddle_MG::FinishExchange()
{
    SetGuiLayerCount(1);
    SetGameState(kSolved);
    AddTimer(kLeaveTimer, kExchangeLeaveDelay);
}

} // namespace Zuvo
