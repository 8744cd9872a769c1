// The pictures of the built-in particle effects: the glint, the two room dusts and the skull haze,
// soft glows with a short label so that a person can tell them apart, listed in the first manifest
// under the group "particles".

#include "tools/sampledata/SampleImages.h"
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

} // namespace
} // namespace sampledata
