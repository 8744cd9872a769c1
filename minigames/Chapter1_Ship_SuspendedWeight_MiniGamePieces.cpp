// The weights on their hooks and the four wooden buttons of the ship weights game.

#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGame.h"

#include "app/TextTools.h"
#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGameKeys.h"

namespace Zuvo {
namespace {

constexpr float kWeightWidth = 78.0f;
constexpr float kWeightHeight = 182.0f;
constexpr int kWeightLayer = 18;
// Hook slot n hangs at x = 175 + 102·n, so slot 0 is at 175 and slot 9 at 1093, all at the same
// height.
constexpr float kFirstSlotX = 175.0f;
constexpr float kSlotStep = 102.0f;
constexpr float kHooksY = 350.0f;
// Id of the weight's own timer that ends a rehang's fade-out.
constexpr int kReappearTimer = 0;

constexpr float kShipSuspendedWeightPiecesLightSeconds = 0.2f;
// A press fades over 0.2 s, and the release starts 0.3 s later and takes another 0.3 s.
constexpr float kPushSeconds = 0.2f;
constexpr float kReleaseDelay = 0.3f;
constexpr float kReleaseSeconds = 0.3f;

// A picture of the button made with it, owned by the scene.
AnimSprite* ButtonPart(ZuvoScene* scene)
{
    auto* part = new AnimSprite(scene);
    scene->AddToRender(part, 0);
    // Each part starts invisible and is shown only by the buttons' fades.
    part->SetAlpha(0);
    return part;
}

} // namespace

// ---- Weights ----

Chapter1_Ship_SuspendedWeight_MiniGame::WeightObj::WeightObj(Chapter1_Ship_SuspendedWeight_MiniGame* game, int index,
                                                             int kind, int homeSlot, const std::u16string& image)
    : AnimSprite(game), index_(index), kind_(kind), homeSlot_(homeSlot)
{
    game->AddToRender(this, 0);
    SetId(StrFormat(shipweights::kWeightId, index));
    SetPos(0.0f, 0.0f);
    SetSize(kWeightWidth, kWeightHeight);
    SetLayer(kWeightLayer);
    SetImage(image, 0);
    // Sets both the slot and the position, so a new weight already hangs on its home hook.
    PlaceOnSlot(homeSlot);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::WeightObj::PlaceOnSlot(int slot)
{
    slot_ = slot;
    SetPos(kFirstSlotX + kSlotStep * static_cast<float>(slot), kHooksY);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::WeightObj::Rehang(int slot, float fadeOutSeconds, float fadeInSeconds)
{
    // The slot changes at once, so FindWeightAtSlot and IsSolved see the new hook while the
    // picture is still fading out at the old one.
    slot_ = slot;
    fadeInSeconds_ = fadeInSeconds;
    FadeTo(0, fadeOutSeconds, 0);
    SetTimer(fadeOutSeconds, kReappearTimer);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::WeightObj::OnTimer(int timerId)
{
    if (timerId != kReappearTimer)
        return;
    // Reads slot_ only now, so a later Rehang during the fade decides where the weight reappears.
    PlaceOnSlot(slot_);
    FadeTo(255, fadeInSeconds_, 0);
}

// ---- Buttons ----

Chapter1_Ship_SuspendedWeight_MiniGame::ActionObj::ActionObj(Chapter1_Ship_SuspendedWeight_MiniGame* game, Action action)
    : AnimSprite(game), game_(game), action_(action), light_(ButtonPart(game)), pushed_(ButtonPart(game))
{
    game->AddToRender(this, 0);
    // The button is its own mouse listener, so the enter, leave and down events come back to this
    // object.
    SetMouseListener(this);
    SetHoverPriority(true);
    EnableMouse(true);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ActionObj::OnMouseEnter(BaseGameObj*)
{
    light_->FadeTo(255, kShipSuspendedWeightPiecesLightSeconds, 0);
    light_->SetGlow(true);
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ActionObj::OnMouseLeave(BaseGameObj*)
{
    light_->FadeTo(0, kShipSuspendedWeightPiecesLightSeconds, 0);
    light_->SetGlow(false);
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ActionObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a left single click counts; the press runs the push step at once through OnTimer
    // instead of waiting for a timer.
    if (button == 0 && clickCount == 1)
        OnTimer(kPushTimer);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ActionObj::OnTimer(int timerId)
{
    switch (timerId) {
    case kPushTimer:
        light_->FadeTo(0, kPushSeconds, 0);
        FadeTo(0, kPushSeconds, 0);
        pushed_->FadeTo(255, kPushSeconds, 0);
        (game_->*action_)(this);
        SetTimer(kReleaseDelay, kReleaseTimer);
        break;
    case kReleaseTimer:
        pushed_->FadeTo(0, kReleaseSeconds, 0);
        FadeTo(255, kReleaseSeconds, 0);
        break;
    default:
        break;
    }
}

// Also clears a light or push look that is still partly shown.
void Chapter1_Ship_SuspendedWeight_MiniGame::ActionObj::ShowNormalLook(float seconds)
{
    light_->FadeTo(0, seconds, 0);
    pushed_->FadeTo(0, seconds, 0);
    FadeTo(255, seconds, 0);
}

} // namespace Zuvo
