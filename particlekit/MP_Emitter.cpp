/*
 * Simulates and draws one emitter's particles. The constructor starts from default curves and
 * replaces them with the file's keys. Update cuts time into Steps; each Step ages and moves the
 * live particles, and Emit spawns new ones from the emission-rate curves. Render turns every
 * visible particle into a rotated quad in the atlas's texture rectangle. Position and direction
 * changes can carry the live particles along with the emitter.
 */
#include "particlekit/MP_Emitter.h"

#include "app/Ease.h"
#include "objects/PartEmmiter.h"
#include "particlekit/MP_Atlas.h"
#include "particlekit/MP_Device.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Curves = Zuvo::PartEmmiter;
using Zuvo::PartGraphField;

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kChannel = 255.0f;
// Corners about the particle's centre, clockwise from the top left.
constexpr float kCornerX[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
constexpr float kCornerY[4] = {-0.5f, -0.5f, 0.5f, 0.5f};

float Wrapped(float degrees)
{
    // fmod keeps the sign of its input, so -30 becomes 330 after the shift, and 725 becomes 5.
    degrees = std::fmod(degrees, kFullTurn);
    return degrees < 0.0f ? degrees + kFullTurn : degrees;
}

uint32_t Argb(float red, float green, float blue, float alpha)
{
    const auto byte = [](float v) { return static_cast<uint32_t>(v); };
    // Packs alpha into the top byte, followed by red, green and blue. For example, (255, 128, 0,
    // 255) gives 0xFFFF8000.
    return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

} // namespace

MP_Emitter::MP_Emitter(HM_EMITTER handle, const particlekit::PtcEmitter& data)
    : handle_(handle), data_(data),
      curves_(Zuvo::MakeGraphList(Curves::CurveSpecs().data(), Curves::CurveSpecs().size())),
      followMoves_(data.moveWithEmitter), followTurns_(data.turnWithEmitter)
{
    for (const particlekit::PtcCurve& curve : data_.curves) {
        // Only curves whose names match a default spec take the file's keys; any other name in the
        // file is ignored.
        if (PartGraphField* field = Zuvo::FindGraph(curves_, curve.name))
            field->keys = curve.keys;
    }
    position_ = {data_.x, data_.y, data_.z};
    // Precomputes the fixed force's direction. Angle 0 gives (0, -1), toward negative y; angle 90
    // gives (1, 0). This is the same convention Spawn uses for the emission heading.
    fixedForceSin_ = std::sin(data_.fixedForceAngle * kDegrees);
    fixedForceMinusCos_ = -std::cos(data_.fixedForceAngle * kDegrees);
}

void MP_Emitter::SetAtlas(MP_Atlas* atlas, float u0, float v0, float u1, float v1)
{
    atlas_ = atlas;
    u0_ = u0;
    v0_ = v0;
    u1_ = u1;
    v1_ = v1;
}

void MP_Emitter::SetState(int state)
{
    if (state == MAGIC_STATE_STOP) {
        particles_.clear();
        elapsed_ = 0.0;
        cycleTime_ = 0.0f;
        emissionCarry_ = 0.0f;
    } else if (state == MAGIC_STATE_UPDATE && state_ == MAGIC_STATE_STOP) {
        elapsed_ = 0.0;
        cycleTime_ = 0.0f;
        emissionCarry_ = 0.0f;
    } else if (state != MAGIC_STATE_UPDATE && state != MAGIC_STATE_INTERRUPT) {
        return;
    }
    state_ = state;
}

void MP_Emitter::Update(double milliseconds)
{
    // The negated test also rejects NaN.
    if (state_ == MAGIC_STATE_STOP || !(milliseconds > 0.0))
        return;
    if (!interpolate_) {
        Step(milliseconds);
        return;
    }
    // 25 ms runs as steps of 10, 10 and 5. The loop ends early if an interrupted emitter runs out
    // of particles and stops partway.
    for (double left = milliseconds; left > 0.0 && state_ != MAGIC_STATE_STOP; left -= kStepMilliseconds)
        Step(std::min(left, kStepMilliseconds));
}

void MP_Emitter::Step(double milliseconds)
{
    elapsed_ += milliseconds;
    const auto seconds = static_cast<float>(milliseconds / 1000.0);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        // A particle lives through age equal to life and dies only once past it.
        if (p.age > p.life) {
            // Order does not matter to the simulation; drawing follows the vector's order.
            p = particles_.back();
            // The last particle moves into slot i and i does not advance, so that particle is
            // still processed in this step.
            particles_.pop_back();
            continue;
        }
        Live(p, seconds);
        ++i;
    }
    if (state_ == MAGIC_STATE_UPDATE)
        Emit(seconds);
    // Once interrupted, the emitter stops itself when its last particle dies.
    if (state_ == MAGIC_STATE_INTERRUPT && particles_.empty())
        SetState(MAGIC_STATE_STOP);
}

void MP_Emitter::Emit(float seconds)
{
    const float t = cycleTime_;
    const float half = Curve(Curves::kQuantityVar).Evaluate(t) * 0.5f;
    const PartGraphField& base = Curve(Curves::kQuantityBase);
    // The rate in particles per second is the base curve plus a uniform draw within half the
    // variation either way, held to the base curve's range.
    const float rate = std::clamp(base.Evaluate(t) + Zuvo::RandomFloat(-half, half), base.minValue, base.maxValue);
    emissionCarry_ += rate * seconds;
    const int count = static_cast<int>(std::floor(emissionCarry_));
    // Fractions carry over between steps. At 25 per second and 0.01 s steps, each step adds 0.25,
    // so one particle spawns every fourth step. Spawns refused at kMaxParticles are not carried.
    emissionCarry_ -= static_cast<float>(count);
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i)
        Spawn();
    // The cycle clock advances after spawning, so this step's particles use the curves at the
    // cycle time the step began with.
    cycleTime_ += seconds;
    if (cycleTime_ < data_.duration)
        return;
    if (Loops())
        cycleTime_ = std::fmod(cycleTime_, data_.duration);
    else
        state_ = MAGIC_STATE_INTERRUPT;
}

float MP_Emitter::LifeValue(int life, int base, float n, float baseValue) const
{
    const PartGraphField& range = Curve(base);
    // The life curve at normalised age n scales the particle's own base value, and the result is
    // held to the base curve's range. For example, a base of 40 and a life value of 0.5 give 20.
    return std::clamp(Curve(life).Evaluate(n) * baseValue, range.minValue, range.maxValue);
}

float MP_Emitter::Channel(int life, float n) const
{
    const PartGraphField& curve = Curve(life);
    // The curve is held to its own range and then scaled to a byte: 0.5 gives 127.
    return std::trunc(kChannel * std::clamp(curve.Evaluate(n), curve.minValue, curve.maxValue));
}

void MP_Emitter::Spawn()
{
    const float t = cycleTime_;
    const auto varied = [this, t](int base, int variation) {
        // Each per-particle base is drawn once at birth from a base curve and its variation curve,
        // both read at the current cycle time.
        return PartGraphField::RandomVariation(Curve(base), Curve(variation), t);
    };
    Particle p;
    p.x = position_.x;
    p.y = position_.y;
    if (data_.area) {
        p.x += Zuvo::RandomFloat(-0.5f, 0.5f) * data_.width * scale_;
        // Spawn points spread uniformly over the scaled area, centred on the emitter.
        p.y += Zuvo::RandomFloat(-0.5f, 0.5f) * data_.height * scale_;
    }
    p.life = varied(Curves::kParticleLifeBase, Curves::kParticleLifeVar);
    p.baseSizeX = varied(Curves::kSizeXBase, Curves::kSizeXVar);
    p.baseSizeY = data_.fixedAspect ? p.baseSizeX : varied(Curves::kSizeYBase, Curves::kSizeYVar);
    p.baseSpeed = varied(Curves::kSpeedBase, Curves::kSpeedVar);
    p.baseSpin = varied(Curves::kSpinBase, Curves::kSpinVar);
    p.baseFixedForce = varied(Curves::kFixedForceBase, Curves::kFixedForceVar);
    p.baseRandomMotion = varied(Curves::kRandomMotionBase, Curves::kRandomMotionVar);
    const float force = varied(Curves::kEmissionForceBase, Curves::kEmissionForceVar);
    const float angle = varied(Curves::kEmissionAngleBase, Curves::kEmissionAngleVar) + direction_;
    const float arc = varied(Curves::kEmissionArcBase, Curves::kEmissionArcVar);
    // The heading spreads uniformly across the arc centred on the angle: an angle of 90 with an
    // arc of 40 gives 70 to 110.
    const float heading = Wrapped(angle - arc * 0.5f + Zuvo::RandomFloat(0.0f, arc));
    p.velocityX = force * std::sin(heading * kDegrees);
    // Heading 0 points toward negative y and heading 90 toward positive x.
    p.velocityY = -force * std::cos(heading * kDegrees);
    switch (data_.orientation) {
    case particlekit::PtcOrientation::AlongEmission:
        p.rotation = heading;
        break;
    case particlekit::PtcOrientation::Random:
        p.rotation = Wrapped(Zuvo::RandomFloat(data_.randomAngle - data_.randomAngleRange * 0.5f,
                                               data_.randomAngle + data_.randomAngleRange * 0.5f));
        break;
    default:
        // The fixed angle turns with the emitter's direction.
        p.rotation = Wrapped(data_.fixedAngle + direction_);
        break;
    }
    // With zero seconds the particle does not move; this only sets its size, colour and rotation
    // before its first draw.
    Live(p, 0.0f);
    particles_.push_back(p);
}

void MP_Emitter::Live(Particle& p, float seconds)
{
    // A zero life reads the curves at their end, which also avoids dividing by zero.
    const float n = p.life > 0.0f ? p.age / p.life : 1.0f;
    p.sizeX = LifeValue(Curves::kSizeXLife, Curves::kSizeXBase, n, p.baseSizeX) * scale_;
    p.sizeY = data_.fixedAspect ? p.sizeX : LifeValue(Curves::kSizeYLife, Curves::kSizeYBase, n, p.baseSizeY) * scale_;
    const float speed = LifeValue(Curves::kSpeedLife, Curves::kSpeedBase, n, p.baseSpeed);
    const float fixedForce = LifeValue(Curves::kFixedForceLife, Curves::kFixedForceBase, n, p.baseFixedForce);
    const float randomMotion = LifeValue(Curves::kRandomMotionLife, Curves::kRandomMotionBase, n, p.baseRandomMotion);
    if (randomMotion != 0.0f) {
        p.velocityX += Zuvo::RandomFloat(-0.5f, 0.5f) * randomMotion * seconds;
        p.velocityY += Zuvo::RandomFloat(-0.5f, 0.5f) * randomMotion * seconds;
    }
    // Random jitter and the fixed force change the velocity first. The speed curve then scales
    // that velocity, and the emitter's scale scales the distance moved.
    p.velocityX += seconds * fixedForce * fixedForceSin_;
    p.velocityY += seconds * fixedForce * fixedForceMinusCos_;
    p.x += seconds * speed * p.velocityX * scale_;
    p.y += seconds * speed * p.velocityY * scale_;
    // Spin is the spin life curve times the particle's base spin, in degrees per second, with no
    // range clamp.
    p.rotation = Wrapped(p.rotation + seconds * Curve(Curves::kSpinLife).Evaluate(n) * p.baseSpin);
    p.color = Argb(Channel(Curves::kRedLife, n), Channel(Curves::kGreenLife, n), Channel(Curves::kBlueLife, n),
                   Channel(Curves::kVisibilityLife, n));
}

void MP_Emitter::SetPosition(const MAGIC_POSITION& position)
{
    if (followMoves_) {
        for (Particle& p : particles_) {
            // Following particles move by the same offset as the emitter. Otherwise they stay put,
            // and only new particles come from the new place.
            p.x += position.x - position_.x;
            p.y += position.y - position_.y;
        }
    }
    position_ = position;
}

void MP_Emitter::SetDirection(float degrees)
{
    if (followTurns_) {
        const float c = std::cos((degrees - direction_) * kDegrees);
        const float s = std::sin((degrees - direction_) * kDegrees);
        for (Particle& p : particles_) {
            const float dx = p.x - position_.x;
            const float dy = p.y - position_.y;
            // Rotates each particle about the emitter by the change in direction. Going from 0 to
            // 90 moves a particle 10 along x to 10 along y, and turns its velocity and rotation by
            // the same angle.
            p.x = position_.x + dx * c - dy * s;
            p.y = position_.y + dx * s + dy * c;
            const float vx = p.velocityX;
            p.velocityX = vx * c - p.velocityY * s;
            p.velocityY = vx * s + p.velocityY * c;
            p.rotation = Wrapped(p.rotation + degrees - direction_);
        }
    }
    direction_ = degrees;
}

void MP_Emitter::GetRect(MAGIC_RECT& rect) const
{
    if (particles_.empty()) {
        // With no particles the rect is the scaled emission area, or a zero-size rect at the
        // position when there is no area.
        const float halfWidth = data_.area ? data_.width * scale_ * 0.5f : 0.0f;
        const float halfHeight = data_.area ? data_.height * scale_ * 0.5f : 0.0f;
        rect = {position_.x - halfWidth, position_.y - halfHeight, position_.x + halfWidth, position_.y + halfHeight};
        return;
    }
    rect = {particles_.front().x, particles_.front().y, particles_.front().x, particles_.front().y};
    for (const Particle& p : particles_) {
        // Each particle is padded by half its larger side.
        const float reach = std::max(p.sizeX, p.sizeY) * 0.5f;
        rect.left = std::min(rect.left, p.x - reach);
        rect.top = std::min(rect.top, p.y - reach);
        rect.right = std::max(rect.right, p.x + reach);
        rect.bottom = std::max(rect.bottom, p.y + reach);
    }
}

bool MP_Emitter::ToInterval1(float speed, void (*progress)(double done))
{
    SetState(MAGIC_STATE_STOP);
    // Stopping and then running clears the particles and the clocks, so the run always starts
    // afresh.
    SetState(MAGIC_STATE_UPDATE);
    // A speed of 0 or less counts as 1. An interval of 1000 at speed 5 takes twenty 50 ms steps;
    // these steps go straight to Step, so interpolation does not split them.
    const double step = kStepMilliseconds * (speed > 0.0f ? speed : 1.0f);
    while (elapsed_ < interval1_ && state_ != MAGIC_STATE_STOP) {
        // The last step is trimmed to land exactly on interval 1. The loop ends early if a
        // non-looping emitter runs out of particles.
        Step(std::min(step, interval1_ - elapsed_));
        if (progress)
            progress(std::min(1.0, elapsed_ / interval1_));
    }
    return true;
}

void MP_Emitter::Render(void* context)
{
    MP_Device* device = MP_Device::GetCurrent();
    if (particles_.empty() || !atlas_ || !device)
        return;
    // Blending is set through the device before the atlas begins drawing. The device skips the
    // call when this scene already left the atlas in the same mode.
    device->UseBlending(atlas_, data_.additive);
    atlas_->BeginDrawParticles();
    const float us[4] = {u0_, u1_, u1_, u0_};
    // The texture rectangle's corners go to the quad's corners in the same clockwise order as
    // kCornerX and kCornerY.
    const float vs[4] = {v0_, v0_, v1_, v1_};
    MAGIC_PARTICLE_VERTEXES vertices;
    for (const Particle& p : particles_) {
        // An alpha byte of 0 reads as opaque at the atlas: an invisible particle is not drawn.
        if ((p.color >> 24) == 0)
            continue;
        const float c = std::cos(p.rotation * kDegrees);
        const float s = std::sin(p.rotation * kDegrees);
        for (int k = 0; k < 4; ++k) {
            const float lx = kCornerX[k] * p.sizeX;
            const float ly = kCornerY[k] * p.sizeY;
            vertices.x[k] = p.x + lx * c - ly * s;
            // Each corner is scaled by the particle's size, rotated about its centre and then
            // moved to its position.
            vertices.y[k] = p.y + lx * s + ly * c;
            vertices.u[k] = us[k];
            vertices.v[k] = vs[k];
        }
        vertices.color = p.color;
        // One vertex record is refilled for every particle; each Draw sees only the current
        // particle's quad.
        atlas_->Draw(vertices, context);
    }
    atlas_->EndDrawParticles();
}
