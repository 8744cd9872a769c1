#pragma once
// The third chapter's four kinds of cloud, which drift over several outdoor scenes: the cliff's
// pictures, and the island's, which the lake shows.

#include "objects/cHeavenClouds.h"
#include "scene/ZuvoScene.h"

#include <string>

namespace Zuvo {

// The four kinds drawn by one set of pictures, "IMAGE_<set>_cloud1_f" to "IMAGE_<set>_cloud4_f".
inline void AddSkyCloudKinds(cHeavenClouds& clouds, const std::string& pictureSet)
{
    struct Kind {
        float width;
        float height;
    };
    static constexpr Kind kKinds[] = {{172, 86}, {336, 94}, {436, 100}, {436, 100}};
    int number = 1;
    for (const Kind& kind : kKinds)
        clouds.AddCloudKind("IMAGE_" + pictureSet + "_cloud" + std::to_string(number++) + "_f", kind.width,
                            kind.height, false);
}

inline void AddCliffCloudKinds(cHeavenClouds& clouds)
{
    AddSkyCloudKinds(clouds, "CH3-Cliff");
}

// The slow sky over the third chapter's shores: five clouds at first, a new one every 20 to 30 s,
// coming in between 80 and 70 (the first bound is the larger) and drifting at 0.01 to 0.05. The
// scene owns the clouds.
inline void StartShoreClouds(ZuvoScene& scene, const std::string& pictureSet, int layer)
{
    auto* clouds = new cHeavenClouds(&scene);
    AddSkyCloudKinds(*clouds, pictureSet);
    clouds->SetInitialCount(5);
    clouds->SetSpawnInterval(20.0f, 30.0f);
    clouds->SetCloudLayer(layer);
    clouds->SetHeightRange(80.0f, 70.0f);
    clouds->SetSpeedRange(0.01f, 0.05f);
    clouds->Start();
}

} // namespace Zuvo
