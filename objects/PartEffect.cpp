/*
 * Runs a built-in particle effect in fixed steps of kStepSeconds. Each Update adds one step to the
 * effect's age whatever clock it is given, updates every emitter and counts the live particles.
 * When age reaches life, lifeMode decides between restarting, stopping with removal, or stopping.
 * Once stopping with no live particles, Stop ends the run and removes the effect if removeWhenDone
 * was set. Remove and Stop defer removal while particles are alive.
 */
#include "objects/PartEffect.h"

#include "objects/ParticleEmitterBatch.h"
#include "objects/PartEmmiter.h"

#include <cmath>

namespace Zuvo {

const std::array<PartGraphSpec, PartEffect::kCurveCount>& PartEffect::CurveSpecs()
{
    // Each entry holds a curve name and its numbers. The order must match the Curve enum, because
    // graphs is indexed by it.
    static const std::array<PartGraphSpec, kCurveCount> specs{{
        {"particlelife_scale", 1000, 0, 100, 1},
        {"quantity_scale", 1000, 0, 100, 1},
        {"sizex_scale", 1000, 0, 100, 1},
        {"sizey_scale", 1000, 0, 100, 1},
        {"speed_scale", 1000, 0, 100, 1},
        {"randommotion_scale", 1000, 0, 100, 1},
        {"visibility_scale", 1000, 0, 100, 1},
        {"spin_scale", 1000, -100, 100, 1},
        {"fixedforce_scale", 1000, -100, 100, 1},
        {"emissionforce_base", 1000, -1000, 1000, 5},
        {"emissionforce_var", 1000, 0, 2000, 0},
        {"emissionangle_base", 1000, -3600, 3600, 0},
        {"emissionangle_var", 1000, 0, 720, 0},
        {"emissionarc_base", 1000, 0, 360, 360},
        {"emissionarc_var", 1000, 0, 720, 0},
    }};
    return specs;
}

PartEffect::PartEffect(ZuvoScene* owner)
    : BaseGameObj(owner), graphs(MakeGraphList(CurveSpecs().data(), CurveSpecs().size()))
{
    typeName = u"PartEffect";
    // One emitter comes with every effect. The effect deletes every emitter in its list.
    emitters.push_back(new PartEmmiter(this));
}

PartEffect::~PartEffect()
{
    for (PartEmmiter* emitter : emitters)
        delete emitter;
}

int PartEffect::GetLiveCount() const
{
    int count = 0;
    for (const PartEmmiter* emitter : emitters)
        count += emitter->GetLiveCount();
    return count;
}

void PartEffect::Restart(bool clearParticles)
{
    // Resets the effect's age and each emitter's emission accumulator. Particles kept when
    // clearParticles is false live on.
    age = 0.0f;
    for (PartEmmiter* emitter : emitters) {
        emitter->emissionTime = 0.0f;
        if (clearParticles)
            emitter->ClearParticles();
        emitter->stopped = false;
    }
    stopping = false;
    removeWhenDone = false;
    running = true;
}

void PartEffect::StopEmitting(bool removeAtEnd)
{
    for (PartEmmiter* emitter : emitters)
        emitter->StopEmitting();
    stopping = true;
    if (removeAtEnd)
        removeWhenDone = true;
}

void PartEffect::Stop(bool waitForParticles, bool kill)
{
    // An effect that is not running ignores Stop unless kill is asked, so kill still removes an
    // idle effect.
    if (!running && !kill)
        return;
    if (waitForParticles) {
        // When waiting, removal is left to Update, which acts once no particle is alive.
        StopEmitting(kill);
        return;
    }
    for (PartEmmiter* emitter : emitters)
        emitter->ClearParticles();
    age = 0.0f;
    stopping = false;
    removeWhenDone = false;
    running = false;
    if (kill)
        BaseGameObj::Remove();
}

void PartEffect::Prewarm(float seconds)
{
    prewarming = true;
    // Only whole steps count: 0.5 s gives 50 updates. The loop ends early if the effect stops
    // running.
    const int steps = static_cast<int>(std::trunc(seconds / kStepSeconds));
    for (int i = 0; i < steps && running; ++i)
        Update(GetTime());
    prewarming = false;
}

void PartEffect::Remove()
{
    // Removal is already scheduled, so a second call does nothing.
    if (removeWhenDone)
        return;
    if (!running) {
        BaseGameObj::Remove();
        return;
    }
    // A running effect stops emitting and removes itself once its particles are gone.
    StopEmitting(true);
}

void PartEffect::Update(float clock)
{
    if (!prewarming)
        BaseGameObj::Update(clock);
    if (!running)
        return;
    age += kStepSeconds;
    int alive = 0;
    for (PartEmmiter* emitter : emitters) {
        emitter->Update();
        alive += emitter->GetLiveCount();
    }
    // stopping makes the end of life act only once. With life 2.0 it acts after 200 updates.
    // kLifeInfinite and unknown modes do nothing.
    if (!stopping && age >= life) {
        switch (lifeMode) {
        case kLifeCycle:
            Restart(true);
            break;
        case kLifeKill:
            StopEmitting(true);
            break;
        case kLifeStop:
            StopEmitting(false);
            break;
        default:
            break;
        }
    }
    // Clears, resets and, when removal was asked, removes the effect.
    if (stopping && alive == 0)
        Stop(false, removeWhenDone);
}

void PartEffect::Draw(Graphics* g)
{
    if (!visible)
        return;
    // Every emitter draws into the one shared batch.
    KBatch* batch = GetParticleEmitterBatch();
    for (PartEmmiter* emitter : emitters)
        emitter->Draw(g, batch);
}

} // namespace Zuvo
