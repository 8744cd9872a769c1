#pragma once
// A designed particle effect (a file of the particle library) shown as a scene object: its emitter
// runs from construction, stops at once or lets its live particles finish.
//
// Stand-in until the particle effects are built: it keeps the emitter's state and the effect's
// name, and neither simulates nor draws particles.

#include "objects/BaseGameObj.h"

#include <string>

namespace Zuvo {

class MagicParticleEffect : public BaseGameObj {
public:
    // Emitter states.
    static constexpr int kStopped = 0;
    static constexpr int kRunning = 1;
    static constexpr int kInterrupted = 2; // no new particles; the live ones finish

    MagicParticleEffect(ZuvoScene* owner, const std::u16string& effectName);

    void Start();
    void Stop(bool immediately);

    int GetState() const { return state_; }
    const std::u16string& GetEffectName() const { return effectName_; }

private:
    std::u16string effectName_;
    int state_ = kRunning;
};

} // namespace Zuvo
