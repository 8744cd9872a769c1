/*
 * Builds one cHeavenClouds for the scene from three cloud pictures and their sizes, then gives it
 * its starting count, spawn gap, layer, height range and speed range before Start; every setter
 * runs before Start is called.
 */
#include "locations/bonus/OutdoorClouds.h"

#include "objects/cHeavenClouds.h"

namespace Zuvo {

void StartOutdoorClouds(ZuvoScene& scene)
{
    struct Kind {
        const char* image;
        float width;
        float height;
    };
    static constexpr Kind kKinds[] = {
        {"IMAGE_OUTDOOR_CLOUDS2_1", 172, 86},
        {"IMAGE_OUTDOOR_CLOUDS2_2", 336, 94},
        {"IMAGE_OUTDOOR_CLOUDS2_3", 436, 190},
    };
    auto* clouds = new cHeavenClouds(&scene);
    for (const Kind& kind : kKinds)
        clouds->AddCloudKind(kind.image, kind.width, kind.height, false);
    clouds->SetInitialCount(5);
    clouds->SetSpawnInterval(20.0f, 30.0f);
    clouds->SetCloudLayer(29);
    clouds->SetHeightRange(80.0f, 180.0f);
    clouds->SetSpeedRange(0.01f, 0.02f);
    clouds->Start();
}

} // namespace Zuvo
