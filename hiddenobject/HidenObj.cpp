/*
 * Drives the found effect in two timer steps. StartFoundEffect tells the scene, spawns a flare and
 * a lit copy that fades in, and arms the highlight timer. When that timer fires, OnTimer drops the
 * copy, fades the object out and arms the strike timer. The strike timer then tells the scene the
 * effect ended, and the object is hidden.
 */
#include "hiddenobject/HidenObj.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "objects/MagicParticleEffect_ext.h"

namespace Zuvo {
namespace {

constexpr char16_t kContainerKeyFormat[] = u"%s_inContainer";
constexpr char16_t kFoundFlare[] = u"HOFire";
constexpr float kFlareSeconds = 5.0f;
constexpr float kHighlightLingerSeconds = 1.0f;
constexpr int kHudLayer = ZuvoScene::kHudLayer;

} // namespace

HidenObj::HidenObj(HidenSceneBase* owner, bool mayBeInContainer)
    : AnimSprite(owner), owner_(owner), mayBeInContainer_(mayBeInContainer)
{
}

void HidenObj::Update(float clock)
{
    // Skips AnimSprite's update and calls BaseGameObj's directly, so tweens and timers run but the
    // frame never steps.
    BaseGameObj::Update(clock);
}

std::u16string HidenObj::ContainerKey(const std::string& id)
{
    return StrFormatW(kContainerKeyFormat, WidenString(id).c_str());
}

bool HidenObj::IsInContainer() const
{
    // An unset container flag reads as true, so the object counts as shut in until the scene
    // clears the flag.
    return mayBeInContainer_ && GetSceneBool(ContainerKey(GetId()), true);
}

void HidenObj::StartFoundEffect(float targetX, float targetY)
{
    // The scene is told first; it marks the object found and completes the scene when this was the
    // last active object.
    owner_->OnFoundEffectStarted(this);
    target_ = {targetX, targetY};
    SetTimer(kHighlightSeconds, kHighlightEndTimer);

    if (MagicParticleEffect_ext* flare = owner_->AddParticleEffectAt(kFoundFlare, x, y, 0, 0, kHudLayer))
        flare->RemoveAfter(kFlareSeconds);

    // The copy is handed to the scene's render list and given the same place, image and frame,
    // starting transparent.
    highlight_ = new AnimSprite(owner_);
    owner_->AddToRender(highlight_, kHudLayer);
    highlight_->Place(0, x, y, width, height);
    highlight_->SetImage(imageId, frame);
    highlight_->SetColor(color.red, color.green, color.blue, 0);
    highlight_->FadeTo(255, kHighlightSeconds, 0);
}

void HidenObj::OnTimer(int timerId)
{
    if (timerId == kHighlightEndTimer) {
        if (highlight_) {
            highlight_->SetVisible(false);
            // The copy is hidden at once and removed a second later; forgetting the pointer keeps
            // a later timer from touching it.
            highlight_->RemoveAfter(kHighlightLingerSeconds);
            highlight_ = nullptr;
        }
        SetTimer(kFadeOutSeconds, kStrikeTimer);
        FadeTo(0, kFadeOutSeconds, 0);
    } else if (timerId == kStrikeTimer) {
        owner_->OnFoundEffectEnded(this);
        SetVisible(false);
    }
}

} // namespace Zuvo
