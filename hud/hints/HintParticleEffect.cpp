/*
 * Runs a hint's particle flight. The constructor puts the owner, which draws nothing, and two
 * stopped effects into the heads-up layer. FlyTo sends the fly effect from kStart to the target.
 * When the fly effect finishes its move, it calls OnArrived, which stops it and starts the circle
 * effect at the target. Each effect points back at its owner, and each destructor clears the other
 * side's pointer, so the one that goes first leaves nothing dangling.
 */
#include "hud/hints/HintParticleEffect.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kEffectSize = 200.0f;
constexpr float kEffectsLingerSeconds = 8.0f;

} // namespace

HintParticleEffect::MyPartEffect::MyPartEffect(ZuvoScene* scene, const std::u16string& effectName,
                                               HintParticleEffect* owner)
    : MagicParticleEffect(scene, effectName), owner_(owner)
{
    SetSize(kEffectSize, kEffectSize);
}

// An effect that the scene removes before its owner clears the owner's pointer to it, so FlyTo
// later sees null and returns.
HintParticleEffect::MyPartEffect::~MyPartEffect()
{
    if (!owner_)
        return;
    if (owner_->flyEffect_ == this)
        owner_->flyEffect_ = nullptr;
    if (owner_->circleEffect_ == this)
        owner_->circleEffect_ = nullptr;
}

void HintParticleEffect::MyPartEffect::OnMoveFinished()
{
    MagicParticleEffect::OnMoveFinished();
    // Only the fly effect's finished move counts as arrival; the circle effect has the same class,
    // but its moves are ignored.
    if (owner_ && this == owner_->flyEffect_)
        owner_->OnArrived();
}

HintParticleEffect::HintParticleEffect(ZuvoScene* scene) : BaseGameObj(scene)
{
    scene->AddToRender(this, ZuvoScene::kHudLayer);
    flyEffect_ = new MyPartEffect(scene, u"hint_fly", this);
    flyEffect_->SetId("HINT_FLIGHT");
    flyEffect_->SetLoopMode(1);
    flyEffect_->SetFreeParticles();
    flyEffect_->Stop(true);
    scene->AddToRender(flyEffect_, ZuvoScene::kHudLayer);
    circleEffect_ = new MyPartEffect(scene, u"hint_circle", this);
    circleEffect_->SetId("HINT_CIRCLE");
    circleEffect_->SetLoopMode(0);
    circleEffect_->Stop(true);
    scene->AddToRender(circleEffect_, ZuvoScene::kHudLayer);
}

HintParticleEffect::~HintParticleEffect()
{
    for (MyPartEffect* effect : {flyEffect_, circleEffect_})
        if (effect)
            effect->owner_ = nullptr;
}

void HintParticleEffect::FlyTo(bool removeAfterArrival, float targetX, float targetY)
{
    if (!flyEffect_ || !circleEffect_)
        return;
    target_ = {targetX, targetY};
    idle_ = false;
    removeAfterArrival_ = removeAfterArrival;
    flyEffect_->SetPos(kStart.x, kStart.y);
    // Stopping before Start lets a second FlyTo restart a flight already under way from kStart;
    // stopping the circle clears the mark of an earlier arrival.
    flyEffect_->Stop(true);
    flyEffect_->Start();
    circleEffect_->Stop(true);
    flyEffect_->MoveWithSpeed(kSpeed, true, targetX, targetY);
}

void HintParticleEffect::OnArrived()
{
    idle_ = true;
    flyEffect_->Stop(false);
    if (circleEffect_) {
        circleEffect_->SetPos(target_.x, target_.y);
        circleEffect_->Start();
    }
    if (!removeAfterArrival_)
        return;
    // The effects are not removed along with the object: each one is scheduled to go
    // kEffectsLingerSeconds later.
    Remove();
    for (MyPartEffect* effect : {flyEffect_, circleEffect_})
        if (effect)
            effect->RemoveAfter(kEffectsLingerSeconds);
}

} // namespace Zuvo
