// The hurdy-gurdy game's reset button, the clef in the open box and the place where the cylinder
// goes in.

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/Chapter1_Street_HurdyGyrdy_MiniGame.h"
#include "minigames/Chapter1_Street_HurdyGyrdy_MiniGameKeys.h"

namespace Zuvo {

namespace {

constexpr float kPressSeconds = 0.2f;
constexpr float kPressedReleaseSeconds = 0.4f;
constexpr float kButtonReleaseSeconds = 0.3f;
constexpr float kStreetHurdyGyrdyPartsButtonShowSeconds = 0.4f;
constexpr float kRewardFadeSeconds = 1.2f;
constexpr float kClefTakenDelay = 0.5f;
constexpr float kShadowFadeSeconds = 0.5f;

} // namespace

using StreetHurdyGyrdyGame = Chapter1_Street_HurdyGyrdy_MiniGame;

// The pressed picture is a separate sprite owned by the scene, and the button starts with its
// mouse off.
StreetHurdyGyrdyGame::ActionObj::ActionObj(StreetHurdyGyrdyGame* game, Action action)
    : AnimSprite(game), game_(game), action_(action), pressed_(new AnimSprite(game))
{
    game->Adopt(pressed_);
    SetMouseListener(this);
    SetHoverPriority(true);
    SetEnabled(false);
}

void StreetHurdyGyrdyGame::ActionObj::SetEnabled(bool enabled)
{
    // The flag and the mouse are set together, so a disabled button gets no clicks.
    enabled_ = enabled;
    EnableMouse(enabled);
}

// Show and Hide both fade the pressed picture out; Show fades the normal picture in, Hide fades it
// out.
void StreetHurdyGyrdyGame::ActionObj::Show(float seconds)
{
    using namespace hurdygurdy;
    pressed_->FadeTo(0, seconds, kLinear);
    FadeTo(255, seconds, kLinear);
}

void StreetHurdyGyrdyGame::ActionObj::Hide(float seconds)
{
    using namespace hurdygurdy;
    pressed_->FadeTo(0, seconds, kLinear);
    FadeTo(0, seconds, kLinear);
}

void StreetHurdyGyrdyGame::ActionObj::OnTimer(int timerId)
{
    using namespace hurdygurdy;
    // A press swaps to the pressed picture over 0.2 s and runs the action through the member
    // pointer. The action must schedule kReleaseTimer on the button to bring the normal picture
    // back, as ResetAction does after 0.4 s.
    if (timerId == kPressTimer) {
        pressed_->FadeTo(255, kPressSeconds, kLinear);
        FadeTo(0, kPressSeconds, kLinear);
        (game_->*action_)(this);
    } else if (timerId == kReleaseTimer) {
        // Release: the pressed picture fades out over 0.4 s and the normal picture fades in over
        // 0.3 s.
        pressed_->FadeTo(0, kPressedReleaseSeconds, kLinear);
        FadeTo(255, kButtonReleaseSeconds, kLinear);
    }
}

void StreetHurdyGyrdyGame::ActionObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Other buttons, double clicks, a disabled button or a null action do nothing; a valid press
    // runs at once rather than on a timer.
    if (button != 0 || clickCount != 1 || !enabled_ || !action_)
        return;
    OnTimer(kPressTimer);
}

void StreetHurdyGyrdyGame::ActionObj::OnMouseEnter(BaseGameObj*)
{
    if (hoverCursor_)
        game_->ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
}

void StreetHurdyGyrdyGame::ActionObj::OnMouseLeave(BaseGameObj*)
{
    if (hoverCursor_)
        game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
}

// Added at render layer 0 and untakeable until the scene activates it.
StreetHurdyGyrdyGame::TakeObj::TakeObj(StreetHurdyGyrdyGame* game, std::u16string itemKey) : AnimSprite(game), itemKey_(std::move(itemKey)), game_(game)
{
    game->AddToRender(this, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
    SetActive(false);
}

void StreetHurdyGyrdyGame::TakeObj::SetActive(bool active)
{
    active_ = active;
    EnableMouse(active);
}

void StreetHurdyGyrdyGame::TakeObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    using namespace hurdygurdy;
    if (button != 0 || clickCount != 1)
        return;
    // Taking the clef completes the objective and turns the reward inactive so it cannot be taken
    // twice. The item goes to the inventory and the sprite fades over 1.2 s; the scene's
    // kClefTakenTimer, 0.5 s later, marks the game solved.
    game_->CompleteHint(kClefObjective);
    SetActive(false);
    game_->GetInventory()->AddItem(itemKey_, 0.0f, 0.0f, 0.0f, 0.0f, false);
    FadeTo(0, kRewardFadeSeconds, kLinear);
    game_->AddTimer(kClefTakenTimer, kClefTakenDelay);
}

void StreetHurdyGyrdyGame::TakeObj::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
    game_->ChangeCursor(u"ANIM_CURSOR_TAKE", 28.0f, 29.0f);
}

void StreetHurdyGyrdyGame::TakeObj::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
}

// A drop area for the cylinder item, with a remark for when the item is missing.
Chapter1_Street_HurdyGyrdy_MiniGame::ApplyObj::ApplyObj(Chapter1_Street_HurdyGyrdy_MiniGame* game)
    : StartItemDropArea(game, hurdygurdy::kStartItem, hurdygurdy::kMissingItemRemark), game_(game)
{
}

// When the cylinder is dropped, the reset button fades in and a global flag records the cylinder
// as placed. The shadow and the disks fade in over 0.5 s, the button starts taking clicks, and
// StartGame is called with the insert sound and the cylinder objective.
void Chapter1_Street_HurdyGyrdy_MiniGame::ApplyObj::OnStartItem()
{
    using namespace hurdygurdy;
    game_->resetButton_->Show(kStreetHurdyGyrdyPartsButtonShowSeconds);
    SetGlobalInt(kCylinderPlaced, 1);
    if (BaseGameObj* shadow = game_->FindObject(kDiskShadow))
        shadow->FadeTo(255, kShadowFadeSeconds, kLinear);
    for (DiskObj* disk : game_->disks_)
        disk->ShowDisk(true, kShadowFadeSeconds);
    game_->resetButton_->SetEnabled(true);
    StartGame(kInsertSound, kCylinderObjective);
}

} // namespace Zuvo
