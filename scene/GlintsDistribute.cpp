/*
 * Runs the glints as two alternating timers. The start timer shows a glint at the next registered
 * point of the current context and arms the end timer. The end timer removes the glint and arms
 * the start timer after a random pause. Points are kept only in casual mode, keyed by the object
 * that registered them, and the top of the context stack selects which points take part.
 */
#include "scene/GlintsDistribute.h"

#include "app/Random.h"
#include "hud/HardMode.h"
#include "objects/PartEffect.h"
#include "objects/PartEmmiter.h"
#include "objects/ParticlePresets.h"

namespace Zuvo {
namespace {

constexpr float kFirstGlintSeconds = 1.0f;
constexpr float kGlintSeconds = 6.0f;
constexpr float kPauseSeconds = 0.5f;
constexpr float kPauseSpreadSeconds = 1.0f;
constexpr float kPrewarmSeconds = 4.0f;
// The next glint lies right of the last one.
constexpr float kSweepStep = 0.1f;

bool IsCasual()
{
    return GetHardMode() == kCasualMode;
}

} // namespace

HoGameScene::GlintsDistribute::GlintsDistribute(ZuvoScene* scene) : BaseGameObj(scene)
{
    scene->AddToRender(this, 0);
    SetTimer(kFirstGlintSeconds, kStartGlintTimer);
}

void HoGameScene::GlintsDistribute::AddGlintPoint(BaseGameObj* object, const std::u16string& context, float px,
                                                  float py)
{
    // A second registration by the same object replaces its point.
    if (IsCasual())
        points_[object] = {context, px, py};
}

void HoGameScene::GlintsDistribute::RemoveGlintPoint(BaseGameObj* object)
{
    if (!IsCasual())
        return;
    // Removing the object under the current glint ends that glint now and restarts the pause, so
    // no glint stays on a point that is gone.
    if (currentGlint_ && currentKey_ == object) {
        KillTimer(kEndGlintTimer);
        EndGlint();
    }
    points_.erase(object);
}

void HoGameScene::GlintsDistribute::PopContext()
{
    if (!contexts_.empty())
        contexts_.pop_back();
}

void HoGameScene::GlintsDistribute::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (enabled)
        return;
    KillTimer(kStartGlintTimer);
    KillTimer(kEndGlintTimer);
    EndGlint();
}

void HoGameScene::GlintsDistribute::OnTimer(int timerId)
{
    // Outside casual mode a timer that fires stops the cycle, as neither timer is set again.
    if (!IsCasual())
        return;
    if (timerId == kStartGlintTimer)
        StartGlint();
    else if (timerId == kEndGlintTimer)
        EndGlint();
}

void HoGameScene::GlintsDistribute::StartGlint()
{
    const std::u16string context = GetContext();
    const auto pick = [&]() {
        // The left-most point right of the sweep; the map's order decides among equals.
        const std::pair<BaseGameObj* const, Point>* chosen = nullptr;
        for (const auto& entry : points_)
            if (entry.second.context == context && entry.second.x > sweepX_ && (!chosen || entry.second.x < chosen->second.x))
                chosen = &entry;
        return chosen;
    };
    if (enabled_) {
        const auto* chosen = pick();
        // Past the right-most point the sweep wraps to the left. With points at x 100 and 300 and
        // the sweep at 300.1, the second pick finds 100.
        if (!chosen) {
            sweepX_ = kSweepStart;
            chosen = pick();
        }
        if (chosen) {
            sweepX_ = chosen->second.x + kSweepStep;
            auto* glint = new PartEffect(scene);
            scene->AddToRender(glint, 0);
            glint->Place(0, chosen->second.x, chosen->second.y, glint->width, glint->height);
            ApplyGlintPreset(glint);
            glint->Restart(false);
            glint->Prewarm(kPrewarmSeconds);
            currentGlint_ = glint;
            currentKey_ = chosen->first;
        }
    }
    // The end timer is armed even when disabled or without a point, so the cycle keeps ticking.
    SetTimer(kGlintSeconds, kEndGlintTimer);
}

void HoGameScene::GlintsDistribute::EndGlint()
{
    if (currentGlint_) {
        for (PartEmmiter* emitter : currentGlint_->emitters)
            emitter->ClearParticles();
        currentGlint_->Remove();
    }
    currentGlint_ = nullptr;
    currentKey_ = nullptr;
    SetTimer(kPauseSeconds + RandomFloatUpTo(kPauseSpreadSeconds), kStartGlintTimer);
}

} // namespace Zuvo
