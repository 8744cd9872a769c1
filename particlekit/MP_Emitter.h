#pragma once
// One loaded emitter of the particle kit: simulates its particles by milliseconds from the curves
// of its effect file, with its state, loop, position, direction and scale, and draws them through
// its atlas.

#include "objects/PartGraphField.h"
#include "particlekit/MagicTypes.h"
#include "particlekit/PtcFile.h"

#include <vector>

class MP_Atlas;

class MP_Emitter {
public:
    // The most particles one emitter keeps alive; a file asking for more is held to it.
    static constexpr size_t kMaxParticles = 20000;
    static constexpr double kStepMilliseconds = 10.0;

    MP_Emitter(HM_EMITTER handle, const particlekit::PtcEmitter& data);

    HM_EMITTER GetEmitter() const { return handle_; }
    const particlekit::PtcEmitter& GetData() const { return data_; }
    // 0 stopped (no particles), 1 running, 2 interrupted (no new particles; the live ones finish).
    int GetState() const { return state_; }
    // 1 on a stopped emitter starts it afresh; 0 drops every particle.
    void SetState(int state);
    // Nothing for a stopped emitter.
    void Update(double milliseconds);
    // Draws the live particles through the atlas and the current device; context goes with each.
    void Render(void* context);

    void GetPosition(MAGIC_POSITION& position) const { position = position_; }
    void SetPosition(const MAGIC_POSITION& position);
    // Where the live particles are; the emitter's own area while there are none.
    void GetRect(MAGIC_RECT& rect) const;
    int GetParticleCount() const { return static_cast<int>(particles_.size()); }
    double GetTime() const { return elapsed_; }

    void SetInterpolationMode(bool interpolate) { interpolate_ = interpolate; }
    bool GetInterpolationMode() const { return interpolate_; }
    void SetLoopMode(int mode) { loopMode_ = mode; }
    int GetLoopMode() const { return loopMode_; }
    void SetPositionMode(bool follow) { followMoves_ = follow; }
    bool GetPositionMode() const { return followMoves_; }
    void SetDirectionMode(bool follow) { followTurns_ = follow; }
    bool GetDirectionMode() const { return followTurns_; }
    void SetDirection(float degrees);
    float GetDirection() const { return direction_; }
    void SetScale(float scale) { scale_ = scale; }
    float GetScale() const { return scale_; }
    void SetInterval1(double milliseconds) { interval1_ = milliseconds; }
    double GetInterval1() const { return interval1_; }
    bool ToInterval1(float speed, void (*progress)(double done));

    // Set by the manager when it builds the atlases: the atlas and the texture's place in it (0 to 1).
    void SetAtlas(MP_Atlas* atlas, float u0, float v0, float u1, float v1);
    MP_Atlas* GetAtlas() const { return atlas_; }

private:
    struct Particle {
        float x = 0.0f;
        float y = 0.0f;
        float velocityX = 0.0f;
        float velocityY = 0.0f;
        float age = 0.0f;
        float life = 0.0f;
        float baseSizeX = 0.0f;
        float baseSizeY = 0.0f;
        float baseSpeed = 0.0f;
        float baseSpin = 0.0f;
        float baseFixedForce = 0.0f;
        float baseRandomMotion = 0.0f;
        float sizeX = 0.0f;
        float sizeY = 0.0f;
        float rotation = 0.0f;
        uint32_t color = 0;
    };

    const Zuvo::PartGraphField& Curve(int curve) const { return curves_[static_cast<size_t>(curve)].field; }
    bool Loops() const { return loopMode_ == 2 ? data_.loop : loopMode_ == 1; }
    void Step(double milliseconds);
    void Emit(float seconds);
    void Spawn();
    void Live(Particle& p, float seconds);
    float LifeValue(int life, int base, float n, float baseValue) const;
    float Channel(int life, float n) const;

    HM_EMITTER handle_;
    particlekit::PtcEmitter data_;
    Zuvo::PartGraphList curves_;
    std::vector<Particle> particles_;
    int state_ = MAGIC_STATE_STOP;
    MAGIC_POSITION position_;
    float direction_ = 0.0f;
    float scale_ = 1.0f;
    bool interpolate_ = false;
    int loopMode_ = 2;
    bool followMoves_;
    bool followTurns_;
    double interval1_ = 0.0;
    double elapsed_ = 0.0;   // milliseconds since the start
    float cycleTime_ = 0.0f; // seconds into the current cycle
    float emissionCarry_ = 0.0f;
    float fixedForceSin_ = 0.0f;
    float fixedForceMinusCos_ = -1.0f;
    MP_Atlas* atlas_ = nullptr;
    float u0_ = 0.0f;
    float v0_ = 0.0f;
    float u1_ = 1.0f;
    float v1_ = 1.0f;
};
