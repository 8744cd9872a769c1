// The ship weights game's buttons and its board: which hooks hold a weight, the solution, and the
// layout kept in the profile.

#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGame.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGameKeys.h"

namespace Zuvo {
namespace {

using ShipSuspendedWeightGame = Chapter1_Ship_SuspendedWeight_MiniGame;

constexpr float kShipSuspendedWeightMovesMoveSeconds = 0.4f;
constexpr float kInputHoldSeconds = 0.5f;
constexpr float kResetFadeOutSeconds = 0.6f;
constexpr float kResetFadeInSeconds = 0.7f;
constexpr float kResetShipSeconds = 0.5f;
// The two middle hooks are the empty ones at the start and in the solution.
constexpr int kFirstMiddleSlot = 4;
constexpr int kSecondMiddleSlot = 5;

std::u16string WeightSlotKey(int index)
{
    using namespace shipweights;
    return StrFormatW(kWeightSlotKey, index);
}

bool IsMiddleSlot(int slot)
{
    return slot == kFirstMiddleSlot || slot == kSecondMiddleSlot;
}

} // namespace

bool Chapter1_Ship_SuspendedWeight_MiniGame::TakesMoves() const
{
    return GetGameState() == kPlaying && !winStarted_;
}

void Chapter1_Ship_SuspendedWeight_MiniGame::HoldInputBriefly()
{
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, kInputHoldSeconds);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::OnResetPressed(ActionObj*)
{
    if (!TakesMoves())
        return;
    PlaySfx("ch1_ship/wood_button");
    HoldInputBriefly();
    for (WeightObj* weight : weights_)
        weight->Rehang(weight->GetHomeSlot(), kResetFadeOutSeconds, kResetFadeInSeconds);
    ship_->Reset(kResetShipSeconds);
    ResetOccupancy();
    SaveLayout();
}

void Chapter1_Ship_SuspendedWeight_MiniGame::OnTakePressed(ActionObj*)
{
    if (!TakesMoves())
        return;
    PlaySfx("ch1_ship/take_weight");
    if (ship_->DoAction(ShipObj::kLiftOrHang, kShipSuspendedWeightMovesMoveSeconds, true))
        HoldInputBriefly();
}

void Chapter1_Ship_SuspendedWeight_MiniGame::OnLeftPressed(ActionObj*)
{
    MoveShipSideways(ShipObj::kLeft);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::OnRightPressed(ActionObj*)
{
    MoveShipSideways(ShipObj::kRight);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::MoveShipSideways(int action)
{
    if (!TakesMoves())
        return;
    // The sound plays whether or not the ship can go.
    PlaySfx("ch1_ship/move_ship");
    if (ship_->DoAction(action, kShipSuspendedWeightMovesMoveSeconds, true))
        HoldInputBriefly();
}

// ---- The board ----

Chapter1_Ship_SuspendedWeight_MiniGame::WeightObj* Chapter1_Ship_SuspendedWeight_MiniGame::FindWeightAtSlot(int slot) const
{
    for (WeightObj* weight : weights_)
        if (weight && weight->GetSlot() == slot)
            return weight;
    return nullptr;
}

bool Chapter1_Ship_SuspendedWeight_MiniGame::IsSolved() const
{
    if (FindWeightAtSlot(kFirstMiddleSlot) || FindWeightAtSlot(kSecondMiddleSlot))
        return false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (IsMiddleSlot(slot))
            continue;
        const WeightObj* weight = FindWeightAtSlot(slot);
        const int wanted = slot < kFirstMiddleSlot ? kWater : kAir;
        if (weight && weight->GetKind() != wanted)
            return false;
    }
    return true;
}

bool Chapter1_Ship_SuspendedWeight_MiniGame::IsSlotOccupied(int slot) const
{
    return slot >= 0 && slot < kSlotCount && occupied_[slot];
}

void Chapter1_Ship_SuspendedWeight_MiniGame::OccupySlot(int slot)
{
    if (slot >= 0 && slot < kSlotCount)
        occupied_[slot] = true;
}

void Chapter1_Ship_SuspendedWeight_MiniGame::FreeSlot(int slot)
{
    if (slot >= 0 && slot < kSlotCount)
        occupied_[slot] = false;
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ResetOccupancy()
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        occupied_[slot] = !IsMiddleSlot(slot);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::SaveLayout() const
{
    using namespace shipweights;
    for (const WeightObj* weight : weights_)
        SetSceneInt(WeightSlotKey(weight->GetIndex()), weight->GetSlot());
    SetSceneInt(kShipKey, ship_->GetPosition());
}

void Chapter1_Ship_SuspendedWeight_MiniGame::RestoreLayout()
{
    using namespace shipweights;
    occupied_.fill(false);
    std::array<int, kWeightCount> slots{};
    std::array<bool, kSlotCount> taken{};
    bool apart = true;
    for (const WeightObj* weight : weights_) {
        int slot = GetSceneInt(WeightSlotKey(weight->GetIndex()), -1);
        // A weight without a hook of its own in the profile goes home rather than off the board.
        if (slot < 0 || slot >= kSlotCount)
            slot = weight->GetHomeSlot();
        apart = apart && !taken[static_cast<size_t>(slot)];
        taken[static_cast<size_t>(slot)] = true;
        slots[static_cast<size_t>(weight->GetIndex())] = slot;
    }
    // Two weights saved on one hook (a damaged save) would hang as one, and the pairs could never fill
    // every hook again: all of them start from home.
    for (WeightObj* weight : weights_) {
        const int slot = apart ? slots[static_cast<size_t>(weight->GetIndex())] : weight->GetHomeSlot();
        weight->PlaceOnSlot(slot);
        OccupySlot(slot);
    }
    int position = GetSceneInt(kShipKey, 0);
    if (position < 0 || position > kLastShipPosition)
        position = kShipStartPosition;
    ship_->MoveToPosition(position, 0.0f);
}

} // namespace Zuvo
