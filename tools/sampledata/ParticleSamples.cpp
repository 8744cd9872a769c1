// The particles of the sample data. The pictures of the built-in effects (the glint, the two room
// dusts and the skull haze) are soft glows with a short label so that a person can tell them
// apart, listed in the first manifest under the group "particles". The designed effects are ".ptc"
// files written from their readable sources below, with their textures and the default particle
// texture.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleTree.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sampledata {
namespace {

struct ParticlePicture {
    const char* id;
    const char* path;
    int size;
    uint32_t red, green, blue;
    const char* label;
};

const ParticlePicture kBuiltInParticles[] = {
    {"IMAGE_PART5", "Res/images/Particles/glint.png", 64, 255, 250, 210, "glint"},
    {"IMAGE_ROOMPARTICLE1", "Res/images/Particles/room_dust1.png", 32, 235, 225, 200, "D1"},
    {"IMAGE_ROOMPARTICLE2", "Res/images/Particles/room_dust2.png", 32, 210, 220, 235, "D2"},
    {"IMAGE_GRAVE_SKULL_PARTICLE", "Res/images/Particles/skull_haze.png", 64, 190, 230, 190, "haze"},
};

// A round glow fading to transparent at its rim, with the label in dark letters across the middle.
KImage SoftGlow(LabelRenderer& labels, int size, uint32_t red, uint32_t green, uint32_t blue, const std::string& label)
{
    KImage image = makeImage(size, size, KImage::pixel(red, green, blue, 0));
    const float radius = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius;
            const float dy = static_cast<float>(y) + 0.5f - radius;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / radius);
            image.pixels[static_cast<size_t>(y * size + x)] =
                KImage::pixel(red, green, blue, static_cast<uint32_t>(255.0f * fall));
        }
    }
    labels.drawCentred(image, label, size / 2, size / 2, std::max(8, size / 5), KImage::pixel(40, 30, 20, 230));
    return image;
}

void writeBuiltInParticles(SampleTree& tree)
{
    std::string lines;
    for (const ParticlePicture& p : kBuiltInParticles) {
        writePng(SoftGlow(tree.labels(), p.size, p.red, p.green, p.blue, p.label), tree.at(p.path));
        lines += std::string("    <Image id=\"") + p.id + "\" path=\"" + p.path + "\"/>\n";
    }
    tree.addResources(SampleTree::kFirstManifest, "particles", lines);
}

const SampleTopicRegistration kBuiltInParticleTopic(40, "built-in particles", writeBuiltInParticles);

const ParticlePicture kEffectTextures[] = {
    {"", "Res/particles/textures/dust.png", 32, 240, 230, 205, "dust"},
    {"", "Res/particles/textures/sparkle.png", 32, 255, 245, 170, "*"},
    {"", "Res/particles/textures/smoke.png", 64, 200, 200, 210, "smoke"},
    {"", "Res/images/Particles/default_part.png", 32, 255, 255, 255, "?"},
};

struct EffectSource {
    const char* file;
    const char* source;
};

// Room dust drifting over the whole view of a scene.
constexpr char kStandartDust[] = R"(name = StandartDust
texture = dust.png 32 32
position = 640 384 0
area = 1280 768
duration = 10
loop = yes
orientation = random 0 360
curve particlelife_base = 0:6
curve particlelife_var = 0:3
curve quantity_base = 0:12
curve sizex_base = 0:5
curve sizex_var = 0:6
curve speed_base = 0:1
curve emissionforce_base = 0:4
curve randommotion_base = 0:20
curve visibility_life = 0:0 0.2:0.6 0.8:0.5 1:0
)";

// The sparkles of a teleport: a ring of short-lived glints.
constexpr char kHO[] = R"(name = HO
texture = sparkle.png 32 32
position = 0 0 0
area = 60 60
duration = 2
loop = yes
additive = yes
orientation = random 0 360
curve particlelife_base = 0:0.8
curve particlelife_var = 0:0.4
curve quantity_base = 0:30
curve sizex_base = 0:14
curve sizex_life = 0:0.2 0.3:1 1:0
curve spin_base = 0:180
curve speed_base = 0:2
curve emissionforce_base = 0:10
curve visibility_life = 0:0 0.2:1 1:0
)";

// The same sparkles, larger and slower, for the bigger teleports.
constexpr char kHO2[] = R"(name = HO2
texture = sparkle.png 32 32
position = 0 0 0
area = 120 90
duration = 3
loop = yes
additive = yes
orientation = random 0 360
curve particlelife_base = 0:1.4
curve quantity_base = 0:24
curve sizex_base = 0:22
curve sizex_life = 0:0.1 0.4:1 1:0
curve spin_base = 0:90
curve speed_base = 0:1
curve visibility_life = 0:0 0.3:0.9 1:0
)";

// A burst of sparkles that plays once, for a found object.
constexpr char kSparkleBurst[] = R"(name = SparkleBurst
texture = sparkle.png 32 32
position = 0 0 0
duration = 0.3
loop = no
additive = yes
orientation = along
curve particlelife_base = 0:0.9
curve quantity_base = 0:200
curve sizex_base = 0:12
curve speed_base = 0:12
curve emissionforce_base = 0:8
curve emissionangle_var = 0:0
curve fixedforce_base = 0:-40
fixed_force_angle = 0
curve visibility_life = 0:1 1:0
)";

// Smoke rising from a chimney or a candle, moving with its emitter.
constexpr char kChimneySmoke[] = R"(name = ChimneySmoke
texture = smoke.png 64 64
position = 0 0 0
area = 12 4
duration = 4
loop = yes
move_with_emitter = yes
orientation = random 0 40
curve particlelife_base = 0:3
curve quantity_base = 0:6
curve sizex_base = 0:24
curve sizex_life = 0:0.4 1:1.6
curve speed_base = 0:4
curve emissionarc_base = 0:30
curve emissionangle_var = 0:0
curve visibility_life = 0:0 0.2:0.5 1:0
)";

const EffectSource kParticleEffects[] = {
    {"Res/particles/StandartDust.ptc", kStandartDust}, {"Res/particles/HO.ptc", kHO},
    {"Res/particles/HO2.ptc", kHO2},                   {"Res/particles/SparkleBurst.ptc", kSparkleBurst},
    {"Res/particles/ChimneySmoke.ptc", kChimneySmoke},
};

void writeParticleEffects(SampleTree& tree)
{
    for (const ParticlePicture& p : kEffectTextures)
        writePng(SoftGlow(tree.labels(), p.size, p.red, p.green, p.blue, p.label), tree.at(p.path));
    for (const EffectSource& effect : kParticleEffects)
        writeParticleEffect(tree, effect.file, effect.source);
}

const SampleTopicRegistration kParticleEffectTopic(41, "particle effects", writeParticleEffects);

} // namespace
} // namespace sampledata
