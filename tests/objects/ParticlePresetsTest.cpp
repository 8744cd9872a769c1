// The preset setups of the built-in particle system: the look and the curve keys each one gives,
// the defaults it leaves alone, and the one emitter it leaves.

#include "objects/PartEffect.h"
#include "objects/PartEmmiter.h"
#include "objects/ParticlePresets.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::SceneFixture;
using Zuvo::PartEffect;
using Zuvo::PartEmmiter;
using Key = Zuvo::PartGraphField::Key;

namespace {

struct PresetCase {
    const char* name;
    void (*apply)(PartEffect*);
    const char* image;
    int emitterType;
    int orientation;
    bool additive;
    bool useEffectEmission;
    // One curve of the preset with all its keys, and a curve it leaves at its default.
    const char* curve;
    std::vector<Key> keys;
    const char* untouched;
    float untouchedValue;
};

const PresetCase kPresets[] = {
    {"glint", Zuvo::ApplyGlintPreset, "IMAGE_PART5", PartEmmiter::kPointEmitter, PartEmmiter::kFixedAngle, true, false,
     "spin_life", {{0, 0}, {0.398627f, 0.931646f}, {1, -1}}, "emissionarc_base", 360},
    {"dust1", Zuvo::ApplyRoomDustPreset1, "IMAGE_ROOMPARTICLE1", PartEmmiter::kAreaEmitter, PartEmmiter::kRandomAngle,
     false, true, "speed_base", {{0, 0}, {0.13549f, 2.21519f}, {0.454706f, 2.98101f}, {0.998235f, 2.56329f}},
     "red_life", 1},
    {"dust2", Zuvo::ApplyRoomDustPreset2, "IMAGE_ROOMPARTICLE2", PartEmmiter::kAreaEmitter, PartEmmiter::kRandomAngle,
     false, true, "emissionarc_base", {{0, 360}, {0.709216f, 77.2405f}, {0.929216f, 247.671f}}, "speed_var", 0},
    {"skull", Zuvo::ApplySkullParticlePreset, "IMAGE_GRAVE_SKULL_PARTICLE", PartEmmiter::kPointEmitter,
     PartEmmiter::kFixedAngle, false, false, "fixedforce_base", {{0, 90.2532f}}, "emissionforce_var", 0},
};

class ParticlePresetsTest : public SceneFixture, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(ParticlePresetsTest, GivesItsLookAndKeysAndLeavesTheRestAtTheDefaults)
{
    const PresetCase& c = GetParam();
    PartEffect effect(scene.get());
    effect.lifeMode = PartEffect::kLifeCycle;
    effect.life = 4;
    effect.emitters.push_back(new PartEmmiter(&effect));
    effect.emitters.push_back(new PartEmmiter(&effect));
    PartEmmiter* first = effect.emitters.front();
    first->Graph(c.untouched)->AddKey(0, 77); // an earlier setting of a curve the preset does not name stays
    first->SetPivot(0, 0);
    first->attached = true;

    c.apply(&effect);

    ASSERT_EQ(effect.emitters.size(), 1u);
    ASSERT_EQ(effect.emitters.front(), first);
    EXPECT_EQ(effect.lifeMode, PartEffect::kLifeInfinite);
    EXPECT_FLOAT_EQ(effect.life, 0);
    EXPECT_EQ(first->emitterType, c.emitterType);
    EXPECT_EQ(first->orientationMode, c.orientation);
    EXPECT_EQ(first->additive, c.additive);
    EXPECT_EQ(first->useEffectEmission, c.useEffectEmission);
    EXPECT_TRUE(first->fixedAspect);
    EXPECT_FALSE(first->attached);
    EXPECT_FLOAT_EQ(first->pivotX, 0.5f);
    EXPECT_FLOAT_EQ(first->fixedForceMinusCos, -1); // the fixed force pushes up the screen
    EXPECT_EQ(first->Graph(c.curve)->GetKeys(), c.keys);
    EXPECT_FLOAT_EQ(first->Graph(c.untouched)->Evaluate(0), 77);
    // The fixture's data has none of the game's particle pictures: the error names the one asked for.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{std::string("Error!!!: Image - [") + c.image + "] - not found!!!"}));
}

INSTANTIATE_TEST_SUITE_P(Presets, ParticlePresetsTest, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

class PresetCurvesTest : public SceneFixture {};

TEST_F(PresetCurvesTest, EveryNamedCurveIsResetBeforeItsKeys)
{
    PartEffect effect(scene.get());
    PartEmmiter& emitter = *effect.emitters.front();
    emitter.Graph("sizex_life")->AddKey(0.5f, 9); // gone after the preset
    Zuvo::ApplyGlintPreset(&effect);
    EXPECT_EQ(emitter.Graph("sizex_life")->GetKeys(),
              (std::vector<Key>{{0, 0}, {0.157059f, 0.43038f}, {0.351176f, 0.750633f}, {0.549608f, 0.813291f},
                                {0.847255f, 0.513924f}, {1, 0}}));
    EXPECT_EQ(emitter.Graph("blue_life")->GetKeys().size(), 13u);
    EXPECT_FLOAT_EQ(emitter.Graph("quantity_base")->Evaluate(0), 0.107089f);
    EXPECT_FLOAT_EQ(emitter.Graph("quantity_base")->maxValue, 1000); // the range is kept

    Zuvo::ApplyRoomDustPreset1(&effect);
    EXPECT_EQ(emitter.Graph("sizex_life")->GetKeys(), (std::vector<Key>{{0, 0.974684f}}));
    EXPECT_FLOAT_EQ(emitter.Graph("quantity_base")->Evaluate(0), 50.6962f);
    // Dust takes its emission from the effect, whose curves stay at force 5, angle 0, arc 360.
    EXPECT_FLOAT_EQ(effect.Graph(PartEffect::kEmissionForceBase).Evaluate(0), 5);
    EXPECT_FLOAT_EQ(effect.Graph(PartEffect::kEmissionArcBase).Evaluate(0), 360);
}

TEST_F(PresetCurvesTest, EnsureSingleEmitterMakesOneAndANullEffectIsIgnored)
{
    PartEffect effect(scene.get());
    for (PartEmmiter* emitter : effect.emitters)
        delete emitter;
    effect.emitters.clear();
    Zuvo::EnsureSingleEmitter(&effect);
    EXPECT_EQ(effect.emitters.size(), 1u);
    Zuvo::EnsureSingleEmitter(nullptr);
    Zuvo::ApplySkullParticlePreset(nullptr);
}

} // namespace
