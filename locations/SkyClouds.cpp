/*
 * Builds a cHeavenClouds object from a list of cloud kinds and a set of drift settings, then
 * starts it. The shore variant fixes the drift and takes its four kinds from a picture set.
 */
#include "locations/SkyClouds.h"

namespace Zuvo {

std::vector<CloudKind> PictureSetCloudKinds(const std::string& pictureSet)
{
    struct Size {
        float width;
        float height;
    };
    // The sizes pair with cloud1 to cloud4 in order, because the number counts up from 1 for each
    // entry. For example, the third entry gives "IMAGE_<set>_cloud3_f" at 436 by 100.
    static constexpr Size kSizes[] = {{172, 86}, {336, 94}, {436, 100}, {436, 100}};
    std::vector<CloudKind> kinds;
    int number = 1;
    for (const Size& size : kSizes)
        kinds.push_back({"IMAGE_" + pictureSet + "_cloud" + std::to_string(number++) + "_f", size.width, size.height});
    return kinds;
}

void StartSkyClouds(ZuvoScene& scene, std::span<const CloudKind> kinds, const CloudDrift& drift)
{
    // Every setter runs before Start. The pointer is not kept here.
    auto* clouds = new cHeavenClouds(&scene);
    for (const CloudKind& kind : kinds)
        clouds->AddCloudKind(kind.imageId, kind.width, kind.height, kind.additive);
    clouds->SetInitialCount(drift.initialCount);
    clouds->SetSpawnInterval(drift.spawnMin, drift.spawnMax);
    clouds->SetCloudLayer(drift.layer);
    clouds->SetHeightRange(drift.heightFirst, drift.heightSecond);
    clouds->SetSpeedRange(drift.speedMin, drift.speedMax);
    clouds->Start();
}

void StartShoreClouds(ZuvoScene& scene, const std::string& pictureSet, int layer)
{
    // Aggregate initialization follows CloudDrift's declaration order, so reordering its fields
    // would silently hand these numbers to other settings.
    StartSkyClouds(scene, PictureSetCloudKinds(pictureSet), {5, 20.0f, 30.0f, layer, 80.0f, 70.0f, 0.01f, 0.05f});
}

} // namespace Zuvo
