/*
 * Sets up an effect as one of four fixed looks. Each public setup calls ApplyPreset, which makes
 * the effect endless, trims it to one emitter through EnsureSingleEmitter, writes the emitter's
 * shared settings and then rewrites the named curves from key lists. Curves are found by their
 * registered names, so each list entry must match a name the emitter registers. Only the first
 * emitter is configured.
 */
#include "objects/ParticlePresets.h"

#include "objects/PartEffect.h"
#include "objects/PartEmmiter.h"

#include <initializer_list>
#include <utility>

namespace Zuvo {

namespace {

using KeyList = std::initializer_list<std::pair<float, float>>;

// One curve's name with the (time, value) keys added after its reset.
struct CurveKeys {
    const char* curve;
    KeyList keys;
};

// The per-preset part of the emitter's settings; the rest are the same for all presets.
struct PresetLook {
    const char* image;
    int emitterType;
    int orientation;
    bool additive;
    bool useEffectEmission;
};

// Settings every preset shares, then its own look and curves; curves not named keep their defaults.
void ApplyPreset(PartEffect* effect, const PresetLook& look, std::initializer_list<CurveKeys> curves)
{
    if (!effect)
        return;
    effect->lifeMode = PartEffect::kLifeInfinite;
    effect->life = 0.0f;
    // Called first so that front() below has an emitter to return.
    EnsureSingleEmitter(effect);
    PartEmmiter& emitter = *effect->emitters.front();
    emitter.SetImage(std::string(look.image));
    emitter.emitterType = look.emitterType;
    emitter.orientationMode = look.orientation;
    // These are written even where they match the header defaults, so an emitter that was set up
    // before ends the same as a fresh one.
    emitter.fixedAngle = 0.0f;
    emitter.randomAngle = 0.0f;
    emitter.randomAngleRange = 360.0f;
    emitter.additive = look.additive;
    emitter.useEffectEmission = look.useEffectEmission;
    emitter.fixedAspect = true;
    emitter.SetPivot(0.5f, 0.5f);
    emitter.SetFixedForceAngle(0.0f);
    emitter.singleParticle = false;
    emitter.attached = false;
    emitter.rotateWithEffect = false;
    emitter.emissionRelative = false;
    emitter.newestFirst = false;
    for (const CurveKeys& entry : curves) {
        PartGraphField* curve = emitter.Graph(entry.curve);
        // The reset leaves the one key (0, default) with the range kept; AddKey at time 0 then
        // overwrites that key's value, so a one-pair list gives a constant curve. A key past the
        // curve's maxTime is dropped, as AddKey returns -1.
        curve->ResetToDefault();
        for (const auto& [time, value] : entry.keys)
            curve->AddKey(time, value);
    }
}

} // namespace

void EnsureSingleEmitter(PartEffect* effect)
{
    if (!effect)
        return;
    if (effect->emitters.empty()) {
        // The new emitter gets this effect as its owner.
        effect->emitters.push_back(new PartEmmiter(effect));
        return;
    }
    // Emitters are held as raw pointers, so the extras are deleted before resize drops their
    // slots; the first one keeps its settings.
    for (size_t i = 1; i < effect->emitters.size(); ++i)
        delete effect->emitters[i];
    effect->emitters.resize(1);
}

void ApplyGlintPreset(PartEffect* effect)
{
    // Point emitter, fixed orientation, additive on, useEffectEmission off. sizex_life rises from
    // 0 to about 0.81 near mid-life and back to 0, so with LifeValue scaling the base width of
    // about 105 a particle peaks near 86 before the clamp; spin_life turns from about +0.93 to -1,
    // reversing the spin; visibility_life starts and ends at 0.
    ApplyPreset(effect, {"IMAGE_PART5", PartEmmiter::kPointEmitter, PartEmmiter::kFixedAngle, true, false},
                {
                    {"particlelife_base", {{0, 2.37975f}}},
                    {"particlelife_var", {{0, 1.98861f}}},
                    {"quantity_base", {{0, 0.107089f}}},
                    {"quantity_var", {{0, 0.2f}}},
                    {"sizex_base", {{0, 105.304f}}},
                    {"sizex_var", {{0, 4.23418f}}},
                    {"sizex_life",
                     {{0, 0}, {0.157059f, 0.43038f}, {0.351176f, 0.750633f}, {0.549608f, 0.813291f},
                      {0.847255f, 0.513924f}, {1, 0}}},
                    {"sizey_base", {{0, 10.3165f}}},
                    {"speed_base", {{0, 0}}},
                    {"speed_var", {{0, 1.03165f}}},
                    {"spin_base", {{0, 200.506f}}},
                    {"spin_life", {{0, 0}, {0.398627f, 0.931646f}, {1, -1}}},
                    {"randommotion_base", {{0, 25.6329f}}},
                    {"randommotion_var", {{0, 19.6203f}}},
                    {"emissionforce_base", {{0, 0}}},
                    {"emissionangle_var", {{0, 0}}},
                    {"red_life",
                     {{0, 1}, {0.157059f, 0.91076f}, {0.290784f, 0.917722f}, {0.497843f, 0.938608f},
                      {0.683333f, 0.868987f}, {0.886078f, 0.715823f}, {1, 0.764557f}}},
                    {"green_life",
                     {{0, 1}, {0.01902f, 0.228481f}, {0.303726f, 0.743671f}, {0.342549f, 0.235443f},
                      {0.480588f, 0.848101f}, {0.683333f, 0.291139f}, {0.799804f, 0.882911f},
                      {0.920588f, 0.339873f}, {1, 0.764557f}}},
                    {"blue_life",
                     {{0, 1}, {0.031961f, 0.165823f}, {0.13549f, 0.868987f}, {0.161373f, 0.110127f},
                      {0.299412f, 0.855063f}, {0.394314f, 0.110127f}, {0.566863f, 0.771519f},
                      {0.635882f, 0.068354f}, {0.79549f, 0.792405f}, {0.817059f, 0.137975f},
                      {0.911961f, 0.214557f}, {0.946471f, 0.757595f}, {1, 0.987342f}}},
                    {"visibility_life",
                     {{0, 0}, {0.208824f, 0.463291f}, {0.35549f, 0.802532f}, {0.506471f, 0.470253f},
                      {0.704902f, 0.532911f}, {0.851569f, 0.349367f}, {1, 0}}},
                });
}

void ApplyRoomDustPreset1(PartEffect* effect)
{
    // Area emitter, random orientation, useEffectEmission on. Base curves run over the effect's
    // age: speed_base climbs from 0 to about 3, and emissionforce_var reaches 986 at 0.653 and
    // stays there as Evaluate holds the last key; emissionarc_base opens to about 188, then
    // narrows to about 112. visibility_life peaks near 0.47.
    ApplyPreset(effect, {"IMAGE_ROOMPARTICLE1", PartEmmiter::kAreaEmitter, PartEmmiter::kRandomAngle, false, true},
                {
                    {"particlelife_base", {{0, 5.20886f}}},
                    {"quantity_base", {{0, 50.6962f}}},
                    {"sizex_base", {{0, 2.65823f}}},
                    {"sizex_var", {{0, 14.4937f}}},
                    {"sizex_life", {{0, 0.974684f}}},
                    {"sizey_base", {{0, 2.65823f}}},
                    {"sizey_var", {{0, 11.7089f}}},
                    {"speed_base", {{0, 0}, {0.13549f, 2.21519f}, {0.454706f, 2.98101f}, {0.998235f, 2.56329f}}},
                    {"speed_life", {{0, 0.892405f}}},
                    {"spin_base", {{0, 0.696203f}}},
                    {"spin_var", {{0, 0}, {1, 49.3671f}}},
                    {"randommotion_base", {{0, 5}}},
                    {"randommotion_var", {{0, 0}, {1, 40.5063f}}},
                    {"emissionforce_base", {{0, 13.9241f}}},
                    {"emissionforce_var", {{0, 0}, {0.653137f, 986.076f}}},
                    {"emissionangle_var", {{0, 0}, {0.739412f, 445.215f}}},
                    {"emissionarc_base", {{0, 0}, {0.674706f, 187.519f}, {0.972353f, 112.329f}}},
                    {"green_life", {{0, 0.764557f}}},
                    {"blue_life", {{0, 0.701899f}}},
                    {"visibility_life",
                     {{0, 0}, {0.126863f, 0.207595f}, {0.329608f, 0.409494f}, {0.549608f, 0.46519f},
                      {0.739412f, 0.374684f}, {0.911961f, 0.200633f}, {1, 0.047468f}}},
                });
}

void ApplyRoomDustPreset2(PartEffect* effect)
{
    // Same settings as the first dust with its own picture. emissionarc_base starts at 360,
    // narrows to about 77 and widens to about 248, while emissionangle_base swings from about +90
    // at 0.45 to about -95 at 1; visibility_life reaches 1 by about 0.49 and stays near it until
    // about 0.78.
    ApplyPreset(effect, {"IMAGE_ROOMPARTICLE2", PartEmmiter::kAreaEmitter, PartEmmiter::kRandomAngle, false, true},
                {
                    {"particlelife_base", {{0, 3.05063f}}},
                    {"quantity_base", {{0, 4.05063f}}},
                    {"sizex_base", {{0, 6.46203f}}},
                    {"sizex_life", {{0, 0.974684f}}},
                    {"sizey_base", {{0, 5}}},
                    {"speed_base", {{0, 0}, {0.118235f, 0.335443f}, {1, 0.994304f}}},
                    {"speed_life", {{0, 0.892405f}}},
                    {"spin_base", {{0, 0.696203f}}},
                    {"spin_var", {{0, 0}, {1, 49.3671f}}},
                    {"randommotion_base", {{0, 5}, {1, 0.265823f}}},
                    {"randommotion_var", {{0, 19.6203f}}},
                    {"emissionforce_var", {{0, 0}, {0.653137f, 986.076f}}},
                    {"emissionangle_base", {{0, 0}, {0.450392f, 90.2278f}, {1, -95.2405f}}},
                    {"emissionangle_var", {{0, 0}}},
                    {"emissionarc_base", {{0, 360}, {0.709216f, 77.2405f}, {0.929216f, 247.671f}}},
                    {"visibility_life",
                     {{0, 0}, {0.044902f, 0.681013f}, {0.195882f, 0.98038f}, {0.493529f, 1}, {0.782549f, 0.994304f},
                      {0.942157f, 0.597468f}, {1, 0.047468f}}},
                });
}

void ApplySkullParticlePreset(PartEffect* effect)
{
    // Point emitter, fixed orientation, additive and useEffectEmission off. sizex_life is a
    // constant 0.126582, so LifeValue gives a width of about 801.772 × 0.126582 ≈ 101.5 before the
    // clamp to the base curve's range; visibility_life rises from 0 to 1 by about 0.49, holds
    // until about 0.65 and falls back to 0.
    ApplyPreset(effect, {"IMAGE_GRAVE_SKULL_PARTICLE", PartEmmiter::kPointEmitter, PartEmmiter::kFixedAngle, false, false},
                {
                    {"particlelife_base", {{0, 1.03165f}}},
                    {"quantity_base", {{0, 3.03038f}}},
                    {"sizex_base", {{0, 801.772f}}},
                    {"sizex_life", {{0, 0.126582f}}},
                    {"sizey_base", {{0, 2}}},
                    {"speed_base", {{0, 0.207595f}}},
                    {"spin_var", {{0, 5.6962f}}},
                    {"fixedforce_base", {{0, 90.2532f}}},
                    {"randommotion_base", {{0, 472.152f}}},
                    {"emissionforce_base", {{0, 0}}},
                    {"emissionangle_base", {{0, 45.1139f}}},
                    {"emissionangle_var", {{0, 0}}},
                    {"red_life", {{0, 0.715823f}}},
                    {"visibility_life",
                     {{0, 0}, {0.070784f, 0.061392f}, {0.122549f, 0.151899f}, {0.217451f, 0.353797f},
                      {0.308039f, 0.597468f}, {0.385686f, 0.855063f}, {0.493529f, 1}, {0.653137f, 1},
                      {0.748039f, 0.806329f}, {0.812745f, 0.597468f}, {0.860196f, 0.346835f},
                      {0.920588f, 0.144937f}, {1, 0}}},
                });
}

} // namespace Zuvo
