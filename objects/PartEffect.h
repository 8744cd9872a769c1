#pragma once
// The scene object of the built-in particle system: one or more emitters driven by the effect's
// own curves over its age, a cycle length with what happens at its end, and removal once its
// particles are gone.

#include "objects/BaseGameObj.h"
#include "objects/PartGraphField.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

class PartEmmiter;

class PartEffect : public BaseGameObj {
public:
    enum Curve : int {
        kParticleLifeScale,
        kQuantityScale,
        kSizeXScale,
        kSizeYScale,
        kSpeedScale,
        kRandomMotionScale,
        kVisibilityScale,
        kSpinScale,
        kFixedForceScale,
        kEmissionForceBase,
        kEmissionForceVar,
        kEmissionAngleBase,
        kEmissionAngleVar,
        kEmissionArcBase,
        kEmissionArcVar,
        kCurveCount
    };
    enum LifeMode : int32_t { kLifeInfinite = 0, kLifeCycle = 1, kLifeKill = 2, kLifeStop = 3 };

    static constexpr float kStepSeconds = 0.01f;
    static const std::array<PartGraphSpec, kCurveCount>& CurveSpecs();

    explicit PartEffect(ZuvoScene* owner);
    ~PartEffect() override;

    void Update(float clock) override;
    void Draw(Graphics* g) override;
    void Remove() override;

    void Restart(bool clearParticles);
    void Stop(bool waitForParticles, bool kill);
    void Prewarm(float seconds);

    PartGraphField* Graph(const std::string& graphName) { return FindGraph(graphs, graphName); }
    PartGraphField& Graph(Curve curve) { return graphs[curve].field; }
    const PartGraphField& Graph(Curve curve) const { return graphs[curve].field; }
    int GetLiveCount() const;

    std::vector<PartEmmiter*> emitters; // owned
    bool running = false;
    float life = 0.0f;
    bool stopping = false;
    bool removeWhenDone = false;
    bool prewarming = false;
    int32_t lifeMode = kLifeInfinite;
    std::string name;
    PartGraphList graphs;
    float age = 0.0f;

private:
    // Every emitter stops emitting, the effect ends once its particles are gone.
    void StopEmitting(bool removeAtEnd);
};

} // namespace Zuvo
