#pragma once
// An emitter of the built-in particle system: spawns particles whose properties follow its curves
// over the effect's age and the particle's own life, keeps them in pooled blocks, and draws them
// as quads of its sprite's picture into the shared particle batch.

#include "objects/PartGraphField.h"
#include "objects/PartParticle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KBatch;

namespace Zuvo {

class Graphics;
class PartEffect;
class Sprite;

class PartEmmiter {
public:
    // The curves in the order they are registered.
    enum Curve : int {
        kParticleLifeBase,
        kParticleLifeVar,
        kQuantityBase,
        kQuantityVar,
        kSizeXBase,
        kSizeXVar,
        kSizeXLife,
        kSizeYBase,
        kSizeYVar,
        kSizeYLife,
        kSpeedBase,
        kSpeedVar,
        kSpeedLife,
        kSpinBase,
        kSpinVar,
        kSpinLife,
        kFixedForceBase,
        kFixedForceVar,
        kFixedForceLife,
        kRandomMotionBase,
        kRandomMotionVar,
        kRandomMotionLife,
        kEmissionForceBase,
        kEmissionForceVar,
        kEmissionAngleBase,
        kEmissionAngleVar,
        kEmissionArcBase,
        kEmissionArcVar,
        kRedLife,
        kGreenLife,
        kBlueLife,
        kVisibilityLife,
        kCurveCount
    };
    enum EmitterType : int { kPointEmitter = 0, kAreaEmitter = 3 };
    enum Orientation : int { kAlignedToEmission = 0, kFixedAngle = 1, kRandomAngle = 2 };

    static constexpr int kDefaultPoolBlockSize = 16;
    // Every curve an emitter registers, with its range and default.
    static const std::array<PartGraphSpec, kCurveCount>& CurveSpecs();

    explicit PartEmmiter(PartEffect* owner);
    virtual ~PartEmmiter();
    PartEmmiter(const PartEmmiter&) = delete;
    PartEmmiter& operator=(const PartEmmiter&) = delete;

    // Every setting and curve, not the particles.
    virtual void CopyTo(PartEmmiter& other) const;

    void SelectGraph(const std::string& graphName);
    PartGraphField* Graph(const std::string& graphName) { return FindGraph(graphs, graphName); }
    PartGraphField& Graph(Curve curve) { return graphs[curve].field; }
    const PartGraphField& Graph(Curve curve) const { return graphs[curve].field; }
    void SetImage(const std::u16string& imageId);
    void SetImage(const std::string& imageId);
    void SetFixedForceAngle(float degrees);
    void SetPivot(float x, float y);
    void ClearParticles();
    // No new particles; a single particle goes at once.
    void StopEmitting();

    // One 10 ms step: ages and moves the particles, then emits.
    void Update();
    // Adds the live particles to the batch; nothing without a picture.
    void Draw(Graphics* g, KBatch* batch);

    int GetLiveCount() const { return liveCount; }
    // Particles held by the pool blocks, alive or free.
    size_t GetPoolCapacity() const { return poolBlocks.size() * static_cast<size_t>(poolBlockSize); }
    // The live particles, oldest first.
    void ForEachParticle(const std::function<void(const PartParticle&)>& visit) const;
    Sprite* GetSprite() const { return sprite.get(); }

    PartEffect* effect;
    std::string name;
    std::array<float, 8> corners{};
    bool stopped = false;
    PartGraphField* selectedGraph = nullptr;
    std::string selectedGraphName;
    PartGraphList graphs;
    int32_t poolBlockSize = kDefaultPoolBlockSize;
    std::vector<std::unique_ptr<PartParticle[]>> poolBlocks;
    PartParticle* freeList = nullptr;
    PartParticle* live = nullptr; // the oldest; its prev is the newest
    int32_t liveCount = 0;
    float emissionTime = 0.0f;
    bool fixedAspect = true;
    float fixedForceAngle = 0.0f;
    float fixedForceSin = 0.0f;
    float fixedForceMinusCos = -1.0f;
    int32_t orientationMode = kFixedAngle;
    float alignOffset = 0.0f;
    bool alignToMotion = false;
    float randomAngle = 0.0f;
    float randomAngleRange = 360.0f;
    float fixedAngle = 0.0f;
    int32_t emitterType = kPointEmitter;
    std::unique_ptr<Sprite> sprite;
    bool wholeImage = false;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    bool useEffectEmission = false;
    bool emissionRelative = false;
    bool additive = false;
    bool singleParticle = false;
    bool attached = false;
    bool rotateWithEffect = false;
    bool newestFirst = false;

private:
    PartParticle* TakeParticle();
    void Release(PartParticle* p);
    void Spawn();
    void Integrate(PartParticle& p, float n, float dt);
    // The life curve at n times the base value, clamped to the range of the matching base curve.
    float LifeValue(Curve life, Curve base, float n, float baseValue) const;
    int Channel(Curve life, float n) const;
    // The drawing context's translation, for the particles of one draw.
    float drawOffsetX = 0.0f;
    float drawOffsetY = 0.0f;

    void DrawParticle(const PartParticle& p, KBatch* batch, float sourceX, float sourceY, float sourceWidth,
                      float sourceHeight);
};

} // namespace Zuvo
