// The toy ship of the weight game: it runs along its rail under the hooks, rises to them to lift a
// pair of weights or to hang the pair it carries, and sinks back to the rail.

#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGame.h"

#include "audio/SoundEffectList.h"
#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGameKeys.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/VertexAnimObj.h"

namespace Zuvo {
namespace {

using Ship = Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj;

constexpr int kShipLayer = 11;
constexpr int kWavesLayer = 13;
constexpr int kCarriedWeightLayer = 16;
constexpr int kHangingWeightLayer = 18;
constexpr float kFirstPositionX = 245.0f;
constexpr float kPositionStep = 101.0f;
constexpr float kShipSuspendedWeightShipRailY = 583.0f;
constexpr float kRaisedY = 471.0f;
constexpr float kWheelTurnDegrees = 90.0f;
// The wheel turns about its hub, a little off the picture's centre (in half sizes).
constexpr float kWheelPivotX = 0.05f;
constexpr float kWheelPivotY = -0.03f;
constexpr float kLandedToDoneSeconds = 0.01f;

float PositionX(int position)
{
    return kFirstPositionX + kPositionStep * static_cast<float>(position);
}

// Hangs the child on the parent where it stands now.
void AttachInPlace(BaseGameObj* child, BaseGameObj* parent, bool inheritRotation, bool inheritColour)
{
    const FPoint offset = parent->WorldToLocal(child->x, child->y);
    child->AttachTo(parent, inheritRotation, true, inheritColour, true, offset.x, offset.y);
}

// The scene's picture of that id; a description without it gets a blank one, so that the ship
// needs no second path for a missing part.
AnimSprite* ScenePicture(Chapter1_Ship_SuspendedWeight_MiniGame* game, const char* id)
{
    if (auto* picture = dynamic_cast<AnimSprite*>(game->FindObject(id)))
        return picture;
    auto* blank = new AnimSprite(game);
    game->AddToRender(blank, 0);
    return blank;
}

} // namespace

Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::ShipObj(Chapter1_Ship_SuspendedWeight_MiniGame* game)
    : BaseGameObj(game), game_(game)
{
    using namespace shipweights;
    game->AddToRender(this, 0);
    SetSize(1.0f, 1.0f);
    SetLayer(kShipLayer);

    waves_ = CreateSceneVao(game, kWavesAnimation);
    waves_->SetLayer(kWavesLayer);
    waves_->looped = true;
    waves_->SetListener(game);
    waves_->PlayAnimation(0.0f);

    wheel_ = ScenePicture(game, kSteeringWheel);
    picture_ = ScenePicture(game, kShipPicture);
    SetPos(picture_->x, picture_->y);
    AttachInPlace(picture_, this, true, true);
    AttachInPlace(wheel_, this, false, true);
    wheel_->rotateAboutCentre = false;
    wheel_->pivotX = kWheelPivotX;
    wheel_->pivotY = kWheelPivotY;
    Reset(0.0f);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::MoveToPosition(int position, float seconds)
{
    const float targetX = PositionX(position);
    if (seconds > 0.0f) {
        MoveTo(0, seconds, targetX, kShipSuspendedWeightShipRailY);
        waves_->MoveTo(0, seconds, targetX, kShipSuspendedWeightShipRailY);
        const float turn = position > position_ ? kWheelTurnDegrees : -kWheelTurnDegrees;
        wheel_->RotateTo(wheel_->rotation + turn, seconds, 0);
    } else {
        SetPos(targetX, kShipSuspendedWeightShipRailY);
        waves_->SetPos(targetX, kShipSuspendedWeightShipRailY);
    }
    position_ = position;
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::Reset(float seconds)
{
    MoveToPosition(kShipStartPosition, seconds);
    for (WeightObj* weight : carried_)
        if (weight)
            weight->Detach();
    ForgetPair();
    carrying_ = false;
    canMove_ = true;
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::ForgetPair()
{
    carried_ = {nullptr, nullptr};
}

bool Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::DoAction(int action, float seconds, bool clearSlots)
{
    switch (action) {
    case kLeft:
        if (!canMove_ || position_ <= 0)
            return false;
        MoveToPosition(position_ - 1, seconds);
        return true;
    case kRight:
        if (!canMove_ || position_ >= kLastShipPosition)
            return false;
        MoveToPosition(position_ + 1, seconds);
        return true;
    case kLiftOrHang:
        return carrying_ ? Hang(seconds) : Lift(seconds);
    case kFinish:
        return Finish(seconds, clearSlots);
    default:
        return false;
    }
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::RiseTo(float y, float seconds)
{
    MoveTo(0, seconds, PositionX(position_), y);
}

bool Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::Hang(float seconds)
{
    if (game_->IsSlotOccupied(position_) || game_->IsSlotOccupied(position_ + 1))
        return false;
    carrying_ = false;
    canMove_ = false;
    RiseTo(kRaisedY, seconds);
    game_->OccupySlot(position_);
    game_->OccupySlot(position_ + 1);
    game_->SetGuiLayerCount(1);
    game_->AddTimer(kHangReachedTimer, seconds);
    SetTimer(seconds, kHangLandsTimer);
    return true;
}

bool Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::Lift(float seconds)
{
    WeightObj* first = game_->FindWeightAtSlot(position_);
    WeightObj* second = game_->FindWeightAtSlot(position_ + 1);
    if (!first || !second)
        return false;
    carrying_ = true;
    carried_ = {first, second};
    canMove_ = false;
    RiseTo(kRaisedY, seconds);
    game_->SetGuiLayerCount(1);
    game_->AddTimer(kLiftReachedTimer, seconds);
    return true;
}

// The ship has reached the hooks: a lifted pair goes with it, and it sinks back to the rail. The
// carrying flag, not the pair, decides: a hung pair stays the ship's until it has landed on its hooks.
bool Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::Finish(float seconds, bool clearSlots)
{
    PlaySfx("ch1_ship/take_weight");
    canMove_ = true;
    if (carrying_) {
        // The timer may come a frame before the rise ends; the pair is taken at the hooks all the same,
        // so that it rides at the same height whatever the frame rate.
        SetPos(PositionX(position_), kRaisedY);
        if (clearSlots) {
            game_->FreeSlot(position_);
            game_->FreeSlot(position_ + 1);
        }
        for (WeightObj* weight : carried_) {
            weight->SetLayer(kCarriedWeightLayer);
            AttachInPlace(weight, this, false, false);
        }
    }
    RiseTo(kShipSuspendedWeightShipRailY, seconds);
    return true;
}

// The hung pair has landed on its hooks.
void Chapter1_Ship_SuspendedWeight_MiniGame::ShipObj::OnTimer(int timerId)
{
    if (timerId != kHangLandsTimer || !carried_[0])
        return;
    for (int which = 0; which < 2; ++which) {
        WeightObj* weight = carried_[which];
        weight->Detach();
        weight->PlaceOnSlot(position_ + which);
        weight->SetLayer(kHangingWeightLayer);
    }
    game_->SetGuiLayerCount(1);
    game_->AddTimer(kHangDoneTimer, kLandedToDoneSeconds);
    ForgetPair();
}

} // namespace Zuvo
