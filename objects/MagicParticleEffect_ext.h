#pragma once
// A particle-kit effect that can stop emitting after a delay on its clock.

#include "objects/MagicParticleEffect.h"

namespace Zuvo {

class MagicParticleEffect_ext : public MagicParticleEffect {
public:
    static constexpr int kStopTimer = -1000;
    static constexpr int kRemoveTimer = -999;

    MagicParticleEffect_ext(ZuvoScene* owner, const std::u16string& effectName);

    // The live particles finish; the object stays in the scene.
    void StopAfter(float seconds);
    void OnTimerEvent(int timerId, const std::string& name) override;
};

} // namespace Zuvo
