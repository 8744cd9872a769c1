#pragma once
// The particle flight of a hint: a stream of particles from the hint button's corner of the screen
// to the hinted point, and a circle of particles there on arrival. The object itself draws nothing;
// its two effects are separate objects of the scene's heads-up layer.

#include "gfx/FPoint.h"
#include "objects/MagicParticleEffect.h"

namespace Zuvo {

class HintParticleEffect : public BaseGameObj {
public:
    // Every flight starts here, wherever the button is.
    static constexpr FPoint kStart = {1124.0f, 768.0f};
    // Scene units per 10 ms.
    static constexpr float kSpeed = 5.0f;

    explicit HintParticleEffect(ZuvoScene* scene);
    // The effects outlive their owner (they fade out on their own); each forgets the other first.
    ~HintParticleEffect() override;
    HintParticleEffect(const HintParticleEffect&) = delete;
    HintParticleEffect& operator=(const HintParticleEffect&) = delete;

    // Starts (or restarts) a flight from kStart; with removeAfterArrival the object removes itself on
    // arrival and its effects go 8 s later.
    void FlyTo(bool removeAfterArrival, float targetX, float targetY);
    bool IsIdle() const { return idle_; }
    FPoint GetTarget() const { return target_; }

    class MyPartEffect : public MagicParticleEffect {
    public:
        MyPartEffect(ZuvoScene* scene, const std::u16string& effectName, HintParticleEffect* owner);
        ~MyPartEffect() override;
        MyPartEffect(const MyPartEffect&) = delete;
        MyPartEffect& operator=(const MyPartEffect&) = delete;
        void OnMoveFinished() override;

    private:
        friend class HintParticleEffect;
        HintParticleEffect* owner_; // not owned; null once the owner is gone
    };

    MyPartEffect* GetFlyEffect() const { return flyEffect_; }
    MyPartEffect* GetCircleEffect() const { return circleEffect_; }

private:
    void OnArrived();

    FPoint target_;
    bool idle_ = true;
    bool removeAfterArrival_ = false;
    MyPartEffect* flyEffect_;    // owned by the scene
    MyPartEffect* circleEffect_; // owned by the scene
};

} // namespace Zuvo
