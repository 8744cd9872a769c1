/*
 * The hint (or skip) button: a sprite whose image parts and particle effects are attached to it
 * and move with it. Each frame UpdateEffects advances a meter through charging, ready, used and
 * emptying, then sets the parts' alphas, the sphere frame and the progress strip from the fill.
 * Reaching ready fires a burst and, through a timer, the looping idle effect; leaving ready stops
 * both. A press while ready asks the listener for a hint, and SetGameSceneActive pauses a scene
 * and stops its button charging.
 */
#include "hud/hints/HintPanelBtn.h"

#include "app/Ease.h"
#include "audio/SoundEffectList.h"
#include "hud/HardMode.h"
#include "hud/hints/HintPanelBtn_listener.h"
#include "hud/hints/HintParticleEffect.h"
#include "objects/MagicParticleEffect.h"
#include "scene/HoGameScene.h"

#include <cmath>

namespace Zuvo {
namespace {

constexpr float kHintButtonWidth = 130.0f;
constexpr float kHintButtonHeight = 38.0f;
constexpr float kProgressHomeX = 1104.0f;
constexpr float kProgressTravel = 90.0f;
constexpr float kProgressY = 750.0f;
constexpr float kProgressWidth = 90.0f;
constexpr float kProgressHeight = 28.0f;
constexpr float kLabelFadeSeconds = 0.3f;
constexpr float kIdleEffectDelay = 0.5f;
// The timer id used both to start the idle effect and to cancel it when the meter leaves ready.
constexpr int kIdleEffectTimer = 0;
// The hard-mode value in which the meter never charges by itself.
constexpr int kHardcore = 2;
constexpr float kSphereLastCell = 15.0f;

// Attached where it stands: follows the button's moves and goes with it.
void HangOn(BaseGameObj* part, BaseGameObj* button, bool followVisibility, bool followAlpha, bool removeWithButton)
{
    // Converting the part's current world position into button-local coordinates keeps it where it
    // stands once it is attached.
    const FPoint relative = button->WorldToLocal(part->x, part->y);
    part->inheritAlphaOnly = followAlpha;
    part->AttachTo(button, false, followVisibility, followAlpha, removeWithButton, relative.x, relative.y);
}

uint8_t MeterAlpha(float fill, float top)
{
    // The fill is floored before scaling: a meter at half of kFull gives the eyes about 127 and
    // the light map about 63.
    return static_cast<uint8_t>(std::floor(std::floor(fill) / HintPanelBtn::kFull * top));
}

} // namespace

HintPanelBtn::HintPanelBtn(ZuvoScene* owner, const std::u16string& keyPrefix, bool hintMode,
                           HintPanelBtn_listener* listener)
    : AnimSprite(owner),
      listener_(listener),
      hintMode_(hintMode),
      state_(keyPrefix + u"HINT_PANEL_BTN_STATE", kCharging),
      fill_(keyPrefix + u"HINT_PANEL_BTN_FILL", 0.0f),
      phase1_(keyPrefix + u"HINT_PANEL_SIN1", 0.0f),
      phase2_(keyPrefix + u"HINT_PANEL_SIN2", 0.0f),
      phase3_(keyPrefix + u"HINT_PANEL_SIN3", 0.0f),
      glowValue_(keyPrefix + u"HINT_LIGHT_ALPHA", 0.0f),
      redLightPhase_(keyPrefix + u"HINT_HINT_ALPHA", 0.0f)
{
    // Named as the menus' buttons are, so that a walkthrough can press it.
    SetId("HINT_BUTTON");
    // The button starts at its home position; SlideOut and SlideIn move it between kHome and
    // kHidden.
    Place(0, kHome.x, kHome.y, kHintButtonWidth, kHintButtonHeight);
    SetImage(u"IMAGE_HINT_SKULL", 0);
    SetMouseListener(this);

    backPlate_ = AddPart(u"IMAGE_GameSceneGui_hint-backbutton_f", 1105.0f, 749.0f, 120.0f, 38.0f);
    redLight_ = AddPart(u"IMAGE_GameSceneGui_hint-red_lm", 1067.0f, 674.0f, 50.0f, 16.0f);
    redLight_->additive = true;
    redLight_->SetAlpha(0);
    progress_ = AddPart(u"IMAGE_GameSceneGui_hint-progress_f", kProgressHomeX, kProgressY, kProgressWidth,
                        kProgressHeight);
    progress_->SetClipRect(kProgressHomeX, kProgressY, kProgressWidth, kProgressHeight);
    patch_ = AddPart(u"IMAGE_GameSceneGui_hint-zaplatka_f", 1153.0f, 749.0f, 24.0f, 38.0f);
    eyes_ = AddPart(u"IMAGE_HINT_EYES", 1072.0f, 667.0f, 78.0f, 106.0f, true);
    eyes_->SetAlpha(0);
    lightMap_ = AddPart(u"IMAGE_HINT_LIGHTMAP", 1074.0f, 667.0f, 116.0f, 140.0f, true);
    lightMap_->additive = true;
    lightMap_->SetAlpha(0);
    // The flight effect is not created through AddPart; it is attached further down without
    // following visibility or alpha.
    flight_ = new HintParticleEffect(owner);
    sphere_ = AddPart(u"IMAGE_sphere_f", 1064.0f, 672.0f, 82.0f, 82.0f);
    burst_ = new MagicParticleEffect(owner, u"gui/MenuHintOn");
    burst_->SetLoopMode(0);
    burst_->Stop(true);
    owner->AddToRender(burst_, ZuvoScene::kHudLayer);
    idle_ = new MagicParticleEffect(owner, u"gui/MenuHintIdle");
    idle_->SetLoopMode(1);
    idle_->Stop(true);
    owner->AddToRender(idle_, ZuvoScene::kHudLayer);

    // A button created in the ready state starts the idle effect at once, and effectsOn_ keeps
    // UpdateReadyEffects from firing the burst again.
    if (state_ == kReady) {
        effectsOn_ = true;
        idle_->Start();
    }
    owner->AddToRender(this, ZuvoScene::kHudLayer);
    // hintMode chooses between the hint and the skip label images.
    labelBack_ = AddPart(hintMode ? u"IMAGE_GameSceneGui_hint-darkhint_f" : u"IMAGE_GameSceneGui_hint-skipblack",
                         1067.0f, 674.0f, 48.0f, 16.0f);
    label_ = AddPart(hintMode ? u"IMAGE_GameSceneGui_hint-hint_f" : u"IMAGE_GameSceneGui_hint-skip", 1067.0f, 674.0f,
                     50.0f, 16.0f);
    // The label and its back sit on the button's centre (local origin).
    labelBack_->relX = labelBack_->relY = label_->relX = label_->relY = 0.0f;
    PlaceChild(this, labelBack_);
    PlaceChild(this, label_);

    HangOn(flight_, this, false, false, true);
    for (BaseGameObj* effect : {static_cast<BaseGameObj*>(burst_), static_cast<BaseGameObj*>(idle_)})
        HangOn(effect, this, true, true, true);
    // The backdrop is hung on without removal, so it outlives this button for the next button of
    // the scene.
    if (auto* gameScene = dynamic_cast<HoGameScene*>(owner); gameScene && gameScene->GetHintBackdrop()) {
        AnimSprite* backdrop = gameScene->GetHintBackdrop();
        // A replaced button of the same scene may still hold it.
        backdrop->Detach();
        HangOn(backdrop, this, true, true, false);
    }
    // Places the progress strip and sets the label for the current state before the first frame.
    UpdateParts(0.0f);
}

AnimSprite* HintPanelBtn::AddPart(const char16_t* image, float centreX, float centreY, float partWidth,
                                  float partHeight, bool followVisibility)
{
    // Each part is registered with the scene in the HUD layer and also attached to the button.
    auto* part = new AnimSprite(scene);
    scene->AddToRender(part, ZuvoScene::kHudLayer);
    part->Place(0, centreX, centreY, partWidth, partHeight);
    part->SetImage(image, 0);
    HangOn(part, this, followVisibility, false, true);
    return part;
}

void HintPanelBtn::UpdateEffects(float frame)
{
    AnimSprite::UpdateEffects(frame);
    // The meter is advanced first, so the ready effects, alphas, sphere frame and parts all use
    // this frame's fill and state.
    UpdateMeter(frame);
    UpdateReadyEffects();
    eyes_->SetAlpha(MeterAlpha(fill_, 255.0f));
    lightMap_->SetAlpha(MeterAlpha(fill_, 127.5f));
    // The sphere frame runs from 0 at empty to 15 at full; a meter at half gives frame 7.
    sphere_->SetFrame(static_cast<int>(std::floor(fill_ / kFull * kSphereLastCell)));
    UpdateParts(frame);
}

void HintPanelBtn::UpdateMeter(float frame)
{
    switch (state_) {
    case kCharging: {
        const int mode = GetHardMode();
        // Mode 0 charges at the casual rate, every other mode at the other rate, and hardcore not
        // at all; charging also waits for the button to be enabled and the scene active.
        const float rate = mode == 0 ? kCasualRate : kOtherModesRate;
        if (chargingEnabled_ && sceneActive_ && mode != kHardcore)
            fill_ += rate * frame;
        // Overshoot is clamped, so a ready meter always holds exactly kFull.
        if (fill_ > kFull) {
            PlaySfx("misc/hint_ready");
            fill_ = kFull;
            state_ = kReady;
            // Replays the hover so the glow turns on for a pointer already resting on the button.
            if (hovered_)
                OnMouseMove(this, x, y);
            // Zeroed phases make the ready glow start at its minimum, 85.
            phase1_ = 0.0f;
            phase2_ = 0.0f;
            phase3_ = 0.0f;
        }
        break;
    }
    case kReady: {
        phase1_ += 0.01f * frame;
        phase2_ += 0.03f * frame;
        phase3_ += 0.005f * frame;
        // Each term stays at or above zero, so the glow runs from 85 up to 100 + 20 + 50 + 85 =
        // 255.
        const float glow = 100.0f * std::fabs(std::sin(phase1_.Get())) + 20.0f * std::fabs(std::sin(phase2_.Get())) +
                           50.0f * std::fabs(std::sin(phase3_.Get())) + 85.0f;
        glowValue_ = std::min(glow, 255.0f);
        break;
    }
    case kUsed:
        // A used button fades its glow at 10 per frame unit, for example 255 to 0 in 25.5 units,
        // before the meter drains.
        glowValue_ -= 10.0f * frame;
        if (glowValue_ < 0.0f) {
            glowValue_ = 0.0f;
            state_ = kEmptying;
        }
        break;
    case kEmptying:
        // The meter then drains at 5 per frame unit before charging starts again from 0.1.
        fill_ -= 5.0f * frame;
        if (fill_ < 0.0f) {
            // Not 0: the meter counts as started, as it always has.
            fill_ = 0.1f;
            state_ = kCharging;
        }
        break;
    default:
        break;
    }
}

void HintPanelBtn::UpdateReadyEffects()
{
    if (state_ == kReady && !effectsOn_) {
        // The burst plays first; the idle loop starts half a second later from OnTimer.
        burst_->StartAtInterval1(0.0f);
        burst_->Start();
        SetTimer(kIdleEffectDelay, kIdleEffectTimer);
        burstStarted_ = true;
        effectsOn_ = true;
    } else if (state_ != kReady && effectsOn_) {
        // The burst is stopped only if this object started it; the pending idle timer is cancelled
        // so a stale start cannot follow.
        if (burstStarted_)
            burst_->Stop(true);
        idle_->Stop(false);
        KillTimer(kIdleEffectTimer);
        effectsOn_ = false;
    }
}

void HintPanelBtn::UpdateParts(float frame)
{
    // Drawn only inside its starting box, so a fuller meter shows less of the strip.
    progress_->relX = WorldToLocal(x + kProgressHomeX + kProgressTravel * fill_ / kFull - kHome.x, y).x;
    PlaceChild(this, progress_);

    const bool ready = state_ == kReady;
    switch (labelState_) {
    case kLabelNew:
        // The first update sets the label at once without a fade, so a button created ready does
        // not fade its label in.
        label_->SetAlpha(ready ? 255 : 0);
        labelState_ = ready ? kLabelShown : kLabelHidden;
        break;
    case kLabelHidden:
        if (ready) {
            label_->FadeTo(255, kLabelFadeSeconds, EaseLinear);
            labelState_ = kLabelShown;
        }
        break;
    case kLabelShown:
        if (!ready) {
            label_->FadeTo(0, kLabelFadeSeconds, EaseLinear);
            // Leaving ready also resets the red light's phase so the next pulse starts from dark.
            redLightPhase_ = 0.0f;
            redLight_->FadeTo(0, kLabelFadeSeconds, EaseLinear);
            labelState_ = kLabelHidden;
        }
        break;
    default:
        break;
    }
    if (labelState_ == kLabelShown) {
        // While the label shows, the red light pulses between 0 and 100 alpha.
        redLightPhase_ += 0.01f * frame;
        redLight_->SetAlpha(static_cast<uint8_t>(std::floor(100.0f * std::fabs(std::sin(redLightPhase_.Get())))));
    }
}

void HintPanelBtn::OnTimer(int timerId)
{
    if (timerId == kIdleEffectTimer)
        idle_->Start();
}

void HintPanelBtn::SlideOut()
{
    MoveTo(EaseLinear, kSlideSeconds, kHidden.x, kHidden.y);
}

void HintPanelBtn::SlideIn()
{
    MoveTo(EaseLinear, kSlideSeconds, kHome.x, kHome.y);
}

void HintPanelBtn::ResetCharge()
{
    // The next UpdateEffects sees the non-ready state and stops the ready effects and the label.
    state_ = kCharging;
    fill_ = 0.0f;
}

void HintPanelBtn::BringToFront()
{
    // Each call raises one object to the top, so this order is back to front: the label ends above
    // the button and the two particle effects above all.
    for (BaseGameObj* part : {static_cast<BaseGameObj*>(backPlate_), static_cast<BaseGameObj*>(redLight_),
                              static_cast<BaseGameObj*>(progress_), static_cast<BaseGameObj*>(patch_),
                              static_cast<BaseGameObj*>(eyes_), static_cast<BaseGameObj*>(lightMap_),
                              static_cast<BaseGameObj*>(sphere_), static_cast<BaseGameObj*>(this),
                              static_cast<BaseGameObj*>(labelBack_), static_cast<BaseGameObj*>(label_),
                              static_cast<BaseGameObj*>(burst_), static_cast<BaseGameObj*>(idle_)})
        scene->BringToFront(part);
}

void HintPanelBtn::FlyHintTo(float targetX, float targetY)
{
    // Unlike the press path, this makes a new effect on each call, removed when the button is
    // removed.
    auto* flight = new HintParticleEffect(scene);
    flight->SetPos(x, y);
    HangOn(flight, this, false, false, true);
    flight->FlyTo(true, targetX, targetY);
}

void HintPanelBtn::OnMouseMove(BaseGameObj*, float, float)
{
    hovered_ = true;
    // The glow turns on only while ready; a hover that starts earlier is replayed when the meter
    // fills.
    if (state_ == kReady)
        SetGlow(true);
}

void HintPanelBtn::OnMouseLeave(BaseGameObj*)
{
    hovered_ = false;
    SetGlow(false);
}

void HintPanelBtn::OnLeftButtonDown(BaseGameObj*, float, float)
{
    if (state_ != kReady)
        return;
    PlaySfx("misc/use_hint_1");
    bool fly = false;
    float point[2] = {0.0f, 0.0f};
    // The listener fills in whether to fly and where; with no listener nothing is given and
    // nothing flies.
    const bool given = listener_ && listener_->OnHintButton(fly, point);
    if (given) {
        state_ = kUsed;
        // Leaving the used button clears the hover state and turns off the glow.
        OnMouseLeave(this);
    }
    // The flight is tied to fly, not to given, and is skipped while the existing flight is still
    // busy.
    if (fly && flight_->IsIdle())
        flight_->FlyTo(false, point[0], point[1]);
}

HintPanelBtn* FindSceneHintButton(ZuvoScene* scene)
{
    // Returns the first HintPanelBtn in the HUD layer that is not marked removed, so a replaced
    // button is passed over.
    for (BaseGameObj* object : scene->GetGuiLayer(ZuvoScene::kHudLayer))
        if (auto* button = dynamic_cast<HintPanelBtn*>(object); button && !button->removed)
            return button;
    return nullptr;
}

void SetGameSceneActive(ZuvoScene* scene, bool active)
{
    // The scene is paused whenever it is inactive, and its button stops charging until it is
    // active again.
    scene->SetPaused(!active);
    if (HintPanelBtn* button = FindSceneHintButton(scene))
        button->SetSceneActive(active);
}

} // namespace Zuvo
