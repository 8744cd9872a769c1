#include "locations/chapter1/LocationDust.h"

#include "objects/MagicParticleEffect.h"
#include "scene/XmlScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kDust[] = u"StandartDust";
constexpr int kDustLayer = 7;
constexpr int kLoopMode = 1;
constexpr int kSceneGui = 0;
// Seconds of the effect's first interval run ahead at once.
constexpr float kDustStart = 10.0f;

} // namespace

void AddLocationDust(XmlScene& scene)
{
    if (MagicParticleEffect* dust = scene.AddParticleEffect(kDust, kDustLayer, kLoopMode, kSceneGui))
        dust->StartAtInterval1(kDustStart);
}

} // namespace Zuvo
