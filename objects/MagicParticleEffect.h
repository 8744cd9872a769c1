#pragma once
// A designed particle effect in a scene: one emitter of the particle kit, loaded from its ".ptc"
// file in "res/particles/", started at once, advanced by drawn-frame time and drawn through the
// kit's device and atlas.

#include "objects/BaseGameObj.h"

#include <string>

class MP_Emitter;

namespace Zuvo {

class MagicParticleEffect : public BaseGameObj {
public:
    // An effect whose file is missing or holds no emitter stays in the scene and shows nothing.
    MagicParticleEffect(ZuvoScene* owner, const std::u16string& effectName);
    ~MagicParticleEffect() override;

    void SetPos(float newX, float newY) override;
    using BaseGameObj::SetPos;
    // Runs the emitter by the frame time x 10 milliseconds while it is running or interrupted.
    void UpdateEffects(float frame) override;
    void Draw(Graphics* g) override;

    void SetScale(float scale);
    // Interpolated, played once, particles left where they are when the emitter moves or turns.
    void SetStaticMode();
    // The modes SetLoopMode takes.
    static constexpr int kPlayOnce = 0;
    static constexpr int kLoopForever = 1;
    void SetLoopMode(int mode);
    void SetFreeParticles();
    // Starts already that far into the effect.
    void StartAtInterval1(float seconds);
    void Start();
    // At once: no particles left; otherwise the live particles finish.
    void Stop(bool immediately);
    // The object covers the emitter's particles.
    void FitToEmitter();

    // The kit's emitter, looked up by handle: null when there is none or the kit has let it go.
    MP_Emitter* GetEmitter() const;
    // "res/particles/<name>.ptc"; a backslash and the character after it become one "/".
    static std::string EffectPath(const std::u16string& effectName);

private:
    int emitterHandle_ = 0; // 0: no emitter
};

} // namespace Zuvo
