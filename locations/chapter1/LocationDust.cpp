#include "locations/chapter1/LocationDust.h"

#include "objects/MagicParticleEffect.h"
#include "scene/XmlScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kLocationDustDust[] = u"StandartDust";
constexpr int kLocationDustDustLayer = 7;
constexpr int kLoopMode = 1;
constexpr int kLocationDustSceneGui = 0;
// Seconds of the effect's first interval run ahead at once.
constexpr float kLocationDustDustStart = 10.0f;

} // namespace

void AddLocationDust(XmlScene& scene)
{
    if (MagicParticleEffect* dust = scene.AddParticleEffect(kLocationDustDust, kLocationDustDustLayer, kLoopMode, kLocationDustSceneGui))
        dust->StartAtInterval1(kLocationDustDustStart);
}

} // namespace Zuvo
