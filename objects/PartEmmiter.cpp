/*
 * Pools each emitter's particles in blocks. Free particles form a singly linked list; live ones
 * form a circular doubly linked ring whose head, live, is the oldest, with new particles inserted
 * before it. Update ages and integrates each live particle by one fixed step, releases expired
 * ones, then spawns new ones from the quantity rate accumulated in emissionTime. Each particle's
 * base values come from base and variation curves sampled at the effect's age and scaled by the
 * effect's curves, then shaped over its life by the "_life" curves. Draw adds one quad per
 * particle to a shared batch.
 */
#include "objects/PartEmmiter.h"

#include "app/Ease.h"
#include "gfx/Graphics.h"
#include "gfx/ZuvoImage.h"
#include "objects/PartEffect.h"
#include "objects/Sprite.h"
#include "render/KBatch.h"
#include "render/KGraphic.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zuvo {

namespace {

// Matches the effect's step, so particle ages and the effect's age advance together.
constexpr float kStep = PartEffect::kStepSeconds;
// Leftover emission time below this is set to zero.
constexpr float kNearlyZero = 0.00000001f;
constexpr float kFullTurn = 360.0f;
// Multiplies degrees into radians.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Colour channels run from 0 to 255.
constexpr float kChannel = 255.0f;

float Wrapped(float degrees)
{
    // fmod keeps the sign, so a negative angle gets a full turn added: -30 gives 330 and 370 gives
    // 10.
    degrees = std::fmod(degrees, kFullTurn);
    return degrees < 0.0f ? degrees + kFullTurn : degrees;
}

} // namespace

const std::array<PartGraphSpec, PartEmmiter::kCurveCount>& PartEmmiter::CurveSpecs()
{
    // Listed in Curve enum order, because graphs is indexed by it. The "_life" curves are
    // evaluated at the particle's age over its life.
    static const std::array<PartGraphSpec, kCurveCount> specs{{
        {"particlelife_base", 1000, 0, 1000, 2},
        {"particlelife_var", 1000, 0, 2000, 0},
        {"quantity_base", 1000, 0, 1000, 5},
        {"quantity_var", 1000, 0, 2000, 0},
        {"sizex_base", 1000, 0, 1000, 30},
        {"sizex_var", 1000, 0, 2000, 0},
        {"sizex_life", 1, -100, 100, 1},
        {"sizey_base", 1000, 0, 1000, 30},
        {"sizey_var", 1000, 0, 2000, 0},
        {"sizey_life", 1, -100, 100, 1},
        {"speed_base", 1000, 0, 1000, 10},
        {"speed_var", 1000, 0, 2000, 0},
        {"speed_life", 1, -100, 100, 1},
        {"spin_base", 1000, -3600, 3600, 0},
        {"spin_var", 1000, 0, 2000, 0},
        {"spin_life", 1, -100, 100, 1},
        {"fixedforce_base", 1000, -1000, 1000, 0},
        {"fixedforce_var", 1000, 0, 2000, 0},
        {"fixedforce_life", 1, -100, 100, 1},
        {"randommotion_base", 1000, 0, 1000, 0},
        {"randommotion_var", 1000, 0, 2000, 0},
        {"randommotion_life", 1, -100, 100, 1},
        {"emissionforce_base", 1000, -1000, 1000, 5},
        {"emissionforce_var", 1000, 0, 2000, 0},
        {"emissionangle_base", 1000, -3600, 3600, 0},
        {"emissionangle_var", 1000, 0, 720, 10},
        {"emissionarc_base", 1000, 0, 360, 360},
        {"emissionarc_var", 1000, 0, 720, 0},
        {"red_life", 1, 0, 1, 1},
        {"green_life", 1, 0, 1, 1},
        {"blue_life", 1, 0, 1, 1},
        {"visibility_life", 1, 0, 1, 1},
    }};
    return specs;
}

PartEmmiter::PartEmmiter(PartEffect* owner)
    : effect(owner), graphs(MakeGraphList(CurveSpecs().data(), CurveSpecs().size())),
      sprite(std::make_unique<Sprite>(owner->scene))
{
    // The pivot starts centred. A force angle of 0 primes the cached direction to (0, -1), which
    // points up.
    SetPivot(0.5f, 0.5f);
    SetFixedForceAngle(0.0f);
}

PartEmmiter::~PartEmmiter() = default;

void PartEmmiter::CopyTo(PartEmmiter& other) const
{
    // Copies settings only, never particles or pool. The setters rebuild the cached force
    // direction and corners. An empty image id leaves the other's image as it is.
    other.name = name;
    for (size_t i = 0; i < graphs.size(); ++i)
        graphs[i].field.CopyTo(other.graphs[i].field);
    other.poolBlockSize = poolBlockSize;
    other.fixedAspect = fixedAspect;
    other.SetFixedForceAngle(fixedForceAngle);
    other.orientationMode = orientationMode;
    other.alignOffset = alignOffset;
    other.alignToMotion = alignToMotion;
    other.randomAngle = randomAngle;
    other.randomAngleRange = randomAngleRange;
    other.fixedAngle = fixedAngle;
    other.emitterType = emitterType;
    if (!sprite->imageId.empty())
        other.SetImage(sprite->imageId);
    other.wholeImage = wholeImage;
    other.SetPivot(pivotX, pivotY);
    other.useEffectEmission = useEffectEmission;
    other.emissionRelative = emissionRelative;
    other.additive = additive;
    other.singleParticle = singleParticle;
    other.attached = attached;
    other.rotateWithEffect = rotateWithEffect;
    other.newestFirst = newestFirst;
}

void PartEmmiter::SelectGraph(const std::string& graphName)
{
    selectedGraph = FindGraph(graphs, graphName);
    // An unknown name leaves both the selection and its name empty.
    selectedGraphName = selectedGraph ? graphName : std::string();
}

void PartEmmiter::SetImage(const std::u16string& imageId)
{
    sprite->SetImage(imageId, 0);
}

void PartEmmiter::SetImage(const std::string& imageId)
{
    sprite->SetImage(imageId, 0);
}

void PartEmmiter::SetFixedForceAngle(float degrees)
{
    fixedForceAngle = degrees;
    // The direction is x = sin and y = -cos: 0° gives (0, -1), up, and 90° gives (1, 0), right.
    fixedForceSin = std::sin(degrees * kDegrees);
    fixedForceMinusCos = -std::cos(degrees * kDegrees);
}

void PartEmmiter::SetPivot(float x, float y)
{
    pivotX = x;
    pivotY = y;
    // Corners run clockwise from top left, relative to the pivot, in units of particle size. Pivot
    // (0.5, 0.5) gives (-0.5,-0.5), (0.5,-0.5), (0.5,0.5), (-0.5,0.5).
    corners = {-x, -y, 1.0f - x, -y, 1.0f - x, 1.0f - y, -x, 1.0f - y};
}

PartParticle* PartEmmiter::TakeParticle()
{
    // An empty free list gets a new block of poolBlockSize particles, at least 1, chained in
    // order. Blocks stay in poolBlocks until the emitter is destroyed, so particle pointers stay
    // valid.
    if (!freeList) {
        const int size = std::max(poolBlockSize, 1);
        auto block = std::make_unique<PartParticle[]>(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i)
            block[i].next = i + 1 < size ? &block[i + 1] : nullptr;
        freeList = &block[0];
        poolBlocks.push_back(std::move(block));
    }
    PartParticle* p = freeList;
    freeList = p->next;
    *p = PartParticle{};
    // Inserting before the head puts the particle at the ring's tail, so walking from live goes
    // oldest to newest.
    if (live) {
        p->prev = live->prev;
        p->next = live;
        live->prev->next = p;
        live->prev = p;
    } else {
        // A lone particle links to itself both ways.
        p->prev = p->next = p;
        live = p;
    }
    ++liveCount;
    return p;
}

void PartEmmiter::Release(PartParticle* p)
{
    // A particle linked to itself is the only one, so the ring becomes empty.
    if (p->next == p) {
        live = nullptr;
    } else {
        p->prev->next = p->next;
        p->next->prev = p->prev;
        // Removing the head makes the next oldest the head.
        if (live == p)
            live = p->next;
    }
    // next is reused as the free-list link.
    p->prev = nullptr;
    p->next = freeList;
    freeList = p;
    --liveCount;
}

void PartEmmiter::ClearParticles()
{
    // Releases the head until the ring is empty.
    while (live)
        Release(live);
}

void PartEmmiter::StopEmitting()
{
    stopped = true;
    // A single-particle emitter drops its particle at once; other emitters let theirs live out.
    if (singleParticle)
        ClearParticles();
}

void PartEmmiter::ForEachParticle(const std::function<void(const PartParticle&)>& visit) const
{
    const PartParticle* p = live;
    // Walks liveCount entries from the head, oldest first.
    for (int i = 0; i < liveCount; ++i, p = p->next)
        visit(*p);
}

float PartEmmiter::LifeValue(Curve life, Curve base, float n, float baseValue) const
{
    const PartGraphField& range = Graph(base);
    // The life curve at n times the base value, clamped to the base curve's range: a life value of
    // 0.5 on a base size of 30 gives 15.
    return std::clamp(Graph(life).Evaluate(n) * baseValue, range.minValue, range.maxValue);
}

int PartEmmiter::Channel(Curve life, float n) const
{
    const PartGraphField& curve = Graph(life);
    // Clamps to the curve's range, then truncates to 0..255: 0.5 gives 127.
    return static_cast<int>(kChannel * std::clamp(curve.Evaluate(n), curve.minValue, curve.maxValue));
}

void PartEmmiter::Spawn()
{
    using GF = PartGraphField;
    const float a = effect->age;
    PartParticle& p = *TakeParticle();
    // Point emitters and single particles start at the effect's position. Area emitters pick a
    // random point within the effect's half extents. Attached particles keep effect-relative
    // coordinates, which DrawParticle offsets.
    if (singleParticle || emitterType != kAreaEmitter) {
        if (!attached) {
            p.x = effect->x;
            p.y = effect->y;
        }
    } else {
        p.x = RandomFloat(-effect->halfWidth, effect->halfWidth);
        p.y = RandomFloat(-effect->halfHeight, effect->halfHeight);
        if (!attached) {
            p.x += effect->x;
            p.y += effect->y;
        }
    }
    const auto scale = [this](PartEffect::Curve c) -> const GF& { return effect->Graph(c); };
    // Each base value mixes the base and variation curves at the effect's age a, scaled by the
    // effect's matching curve.
    p.life = GF::RandomVariationLife(Graph(kParticleLifeBase), Graph(kParticleLifeVar),
                                     scale(PartEffect::kParticleLifeScale), a);
    p.baseSizeX = GF::RandomVariationLife(Graph(kSizeXBase), Graph(kSizeXVar), scale(PartEffect::kSizeXScale), a);
    p.baseSizeY = fixedAspect ? p.baseSizeX
                              : GF::RandomVariationLife(Graph(kSizeYBase), Graph(kSizeYVar),
                                                        scale(PartEffect::kSizeYScale), a);
    // Single particles never get speed or random motion, so they stay where they start.
    if (!singleParticle)
        p.baseSpeed = GF::RandomVariationLife(Graph(kSpeedBase), Graph(kSpeedVar), scale(PartEffect::kSpeedScale), a);
    p.baseSpin = GF::RandomVariationLife(Graph(kSpinBase), Graph(kSpinVar), scale(PartEffect::kSpinScale), a);
    p.baseFixedForce = GF::RandomVariationLife(Graph(kFixedForceBase), Graph(kFixedForceVar),
                                               scale(PartEffect::kFixedForceScale), a);
    if (!singleParticle)
        p.baseRandomMotion = GF::RandomVariationLife(Graph(kRandomMotionBase), Graph(kRandomMotionVar),
                                                     scale(PartEffect::kRandomMotionScale), a);

    float heading = 0.0f;
    if (!singleParticle) {
        // useEffectEmission takes the effect's shared emission curves instead of the emitter's
        // own.
        const auto curve = [this](Curve own, PartEffect::Curve shared) -> const GF& {
            return useEffectEmission ? effect->Graph(shared) : Graph(own);
        };
        const float force = GF::RandomVariation(curve(kEmissionForceBase, PartEffect::kEmissionForceBase),
                                                curve(kEmissionForceVar, PartEffect::kEmissionForceVar), a);
        float angle = GF::RandomVariation(curve(kEmissionAngleBase, PartEffect::kEmissionAngleBase),
                                          curve(kEmissionAngleVar, PartEffect::kEmissionAngleVar), a);
        if (emissionRelative)
            angle += effect->rotation;
        const float arc = GF::RandomVariation(curve(kEmissionArcBase, PartEffect::kEmissionArcBase),
                                              curve(kEmissionArcVar, PartEffect::kEmissionArcVar), a);
        // The heading is uniform within the arc centred on the angle: angle 90 and arc 60 give 60
        // to 120.
        heading = Wrapped(angle - arc * 0.5f + RandomFloat(0.0f, 1.0f) * arc);
        // 0° points up. A heading of 90 gives a velocity of (force, 0).
        p.velocityX = force * std::sin(heading * kDegrees);
        p.velocityY = -force * std::cos(heading * kDegrees);
    }
    switch (orientationMode) {
    case kAlignedToEmission:
        // Single particles have heading 0, so they take minus the offset.
        p.rotation = Wrapped(heading - alignOffset);
        break;
    case kRandomAngle:
        p.rotation = Wrapped(RandomFloat(randomAngle - randomAngleRange * 0.5f, randomAngle + randomAngleRange * 0.5f));
        break;
    default:
        p.rotation = Wrapped(fixedAngle);
        break;
    }
    p.red = Channel(kRedLife, 0.0f);
    p.green = Channel(kGreenLife, 0.0f);
    p.blue = Channel(kBlueLife, 0.0f);
    const PartGraphField& visibility = Graph(kVisibilityLife);
    p.alpha = static_cast<int>(kChannel * std::clamp(visibility.Evaluate(0.0f) *
                                                         effect->Graph(PartEffect::kVisibilityScale).Evaluate(0.0f),
                                                     visibility.minValue, visibility.maxValue));
    // With dt 0 this fills sizes and colours at n = 0 and records prevX and prevY without moving
    // the particle.
    Integrate(p, 0.0f, 0.0f);
}

void PartEmmiter::Integrate(PartParticle& p, float n, float dt)
{
    // The previous position is saved before any move.
    p.prevX = p.x;
    p.prevY = p.y;
    const SceneCamera& camera = effect->scene->GetCamera(effect->IsGui());
    const float sizeX = LifeValue(kSizeXLife, kSizeXBase, n, p.baseSizeX);
    // Sizes are scaled by the camera of the object's layer; speed and forces are not.
    p.sizeX = sizeX * camera.scaleX;
    p.sizeY = (fixedAspect ? sizeX : LifeValue(kSizeYLife, kSizeYBase, n, p.baseSizeY)) * camera.scaleY;
    p.speed = LifeValue(kSpeedLife, kSpeedBase, n, p.baseSpeed);
    p.fixedForce = LifeValue(kFixedForceLife, kFixedForceBase, n, p.baseFixedForce);
    p.randomMotion = LifeValue(kRandomMotionLife, kRandomMotionBase, n, p.baseRandomMotion);
    // Facing the motion replaces spin with a heading taken from the velocity.
    const bool facesMotion = orientationMode == kAlignedToEmission && alignToMotion;
    if (!facesMotion)
        p.spin = Graph(kSpinLife).Evaluate(n) * p.baseSpin;
    p.red = Channel(kRedLife, n);
    p.green = Channel(kGreenLife, n);
    p.blue = Channel(kBlueLife, n);
    p.alpha = Channel(kVisibilityLife, n);
    if (!singleParticle) {
        if (p.randomMotion != 0.0f) {
            // Each step adds a random velocity change within ±half the random motion, times dt.
            const float half = p.randomMotion * 0.5f;
            p.velocityX += RandomFloat(-half, half) * dt;
            p.velocityY += RandomFloat(-half, half) * dt;
        }
        if (p.fixedForce != 0.0f) {
            // Pushes along the cached force direction each step.
            p.velocityX += dt * p.fixedForce * fixedForceSin;
            p.velocityY += dt * p.fixedForce * fixedForceMinusCos;
        }
        // A frozen particle keeps gaining velocity but does not move.
        if (!p.frozen) {
            p.x += dt * p.speed * p.velocityX;
            p.y += dt * p.speed * p.velocityY;
        }
    }
    if (facesMotion) {
        // atan2(vx, -vy) measures clockwise from up: a velocity of (1, 0) gives 90.
        const float motionHeading = Wrapped(std::atan2(p.velocityX, -p.velocityY) / kDegrees);
        p.rotation = -alignOffset - motionHeading;
    } else if (p.spin != 0.0f) {
        // Spin is in degrees per second, so it is multiplied by dt.
        p.rotation = Wrapped(p.rotation + dt * p.spin);
    }
}

void PartEmmiter::Update()
{
    PartParticle* p = live;
    // Counting down from the starting liveCount, with next saved first, keeps Release from
    // breaking the walk.
    for (int i = liveCount; i > 0; --i) {
        PartParticle* next = p->next;
        p->age += kStep;
        // Particles expire once their age passes their life. A life of 0 expires any particle,
        // single ones included, which also avoids dividing by zero.
        if ((!singleParticle && p->age > p->life) || p->life == 0.0f)
            Release(p);
        else
            Integrate(*p, p->age / p->life, kStep);
        p = next;
    }
    if (stopped)
        return;
    // A single-particle emitter makes a new particle only when none is live.
    if (singleParticle) {
        if (liveCount == 0)
            Spawn();
        return;
    }
    emissionTime += kStep;
    const float a = effect->age;
    const PartGraphField& base = Graph(kQuantityBase);
    const float half = Graph(kQuantityVar).Evaluate(a) * 0.5f;
    // Particles per second: the base at the effect's age, plus a random ±half of the variation,
    // times the effect's quantity scale, clamped to the base curve's range.
    const float rate = std::clamp((base.Evaluate(a) + RandomFloat(-half, half)) *
                                      effect->Graph(PartEffect::kQuantityScale).Evaluate(a),
                                  base.minValue, base.maxValue);
    // A rate of 50 with 0.03 s accumulated gives 1 particle, leaving 0.01 s.
    const int count = static_cast<int>(std::floor(rate * emissionTime));
    // A rate of 0 or less returns here, before the division below.
    if (count <= 0)
        return;
    // The unused time carries over to the next step.
    emissionTime = std::max(0.0f, emissionTime - static_cast<float>(count) / rate);
    if (emissionTime < kNearlyZero)
        emissionTime = 0.0f;
    for (int i = 0; i < count; ++i)
        Spawn();
}

void PartEmmiter::Draw(Graphics* g, KBatch* batch)
{
    ZuvoImage* image = sprite->image;
    KGraphic* picture = image ? image->GetTexture() : nullptr;
    // Nothing is drawn without particles, a batch or a texture.
    if (liveCount == 0 || !batch || !picture)
        return;
    float sourceX = sprite->srcX;
    float sourceY = sprite->srcY;
    float sourceWidth = sprite->srcWidth;
    float sourceHeight = sprite->srcHeight;
    // wholeImage ignores the sprite's source rectangle.
    if (wholeImage) {
        sourceX = sourceY = 0.0f;
        sourceWidth = static_cast<float>(image->GetWidth());
        sourceHeight = static_cast<float>(image->GetHeight());
    }
    // The Graphics translation is read once here and added to every corner in DrawParticle.
    drawOffsetX = g->GetTranslateX();
    drawOffsetY = g->GetTranslateY();
    // Additive blending is set back to alpha afterwards, so later draws with this texture blend
    // normally.
    picture->setBlendMode(additive ? kBlendAdditive : kBlendAlpha);
    g->PrepareTarget();
    batch->beginBatch(picture);
    const Color& tint = effect->color;
    int lastRed = -1;
    int lastGreen = -1;
    int lastBlue = -1;
    int lastAlpha = -1;
    // The default walk draws the oldest first, so newer particles land on top. newestFirst walks
    // backwards from live->prev.
    const PartParticle* p = newestFirst ? live->prev : live;
    for (int i = 0; i < liveCount; ++i, p = newestFirst ? p->prev : p->next) {
        // Consecutive particles of the same colour share one setTextureColor call.
        if (p->red != lastRed || p->green != lastGreen || p->blue != lastBlue || p->alpha != lastAlpha) {
            lastRed = p->red;
            lastGreen = p->green;
            lastBlue = p->blue;
            lastAlpha = p->alpha;
            const auto channel = [](int effectChannel, int particleChannel) {
                // The integer product is truncated by /255: a tint of 128 and a particle of 128
                // give 64, which becomes about 0.25.
                return static_cast<float>(effectChannel * particleChannel / 255) / kChannel;
            };
            picture->setTextureColor(channel(tint.red, p->red), channel(tint.green, p->green),
                                     channel(tint.blue, p->blue), channel(tint.alpha, p->alpha));
        }
        DrawParticle(*p, batch, sourceX, sourceY, sourceWidth, sourceHeight);
    }
    batch->endBatch();
    if (additive)
        picture->setBlendMode(kBlendAlpha);
}

void PartEmmiter::DrawParticle(const PartParticle& p, KBatch* batch, float sourceX, float sourceY, float sourceWidth,
                               float sourceHeight)
{
    float worldX = p.x;
    float worldY = p.y;
    float turn = p.rotation;
    if (attached) {
        // Attached particles are rotated about the effect by its rotation and turned with it, then
        // offset by its position.
        if (rotateWithEffect) {
            const float c = std::cos(effect->rotation * kDegrees);
            const float s = std::sin(effect->rotation * kDegrees);
            worldX = p.x * c - p.y * s;
            worldY = p.x * s + p.y * c;
            turn += effect->rotation;
        }
        worldX += effect->x;
        worldY += effect->y;
    }
    // Converts to screen space through the camera of the object's layer.
    const FPoint at = effect->scene->SceneToScreen(worldX, worldY, effect->IsGui());
    const float c = std::cos(turn * kDegrees);
    const float s = std::sin(turn * kDegrees);
    float screen[8];
    // Each corner is scaled by size, rotated by turn and placed at the screen point plus the draw
    // offset. A size of 30 with a centred pivot and no turn gives corners at ±15.
    for (int k = 0; k < 4; ++k) {
        const float lx = corners[2 * k] * p.sizeX;
        const float ly = corners[2 * k + 1] * p.sizeY;
        screen[2 * k] = at.x + drawOffsetX + lx * c - ly * s;
        screen[2 * k + 1] = at.y + drawOffsetY + lx * s + ly * c;
    }
    const float right = sourceX + sourceWidth;
    const float bottom = sourceY + sourceHeight;
    // The source corners follow the same clockwise order from top left as the screen corners.
    batch->addQuad(sourceX, sourceY, right, sourceY, right, bottom, sourceX, bottom, screen[0], screen[1], screen[2],
                   screen[3], screen[4], screen[5], screen[6], screen[7]);
}

} // namespace Zuvo
