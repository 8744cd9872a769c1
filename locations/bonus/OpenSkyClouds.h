#pragma once
// The slow clouds of the bonus chapter's open sky, the same over the embankment and the abbey roof:
// five at the start, a new one every 20 to 30 s, drifting high behind the scene.

#include "locations/SkyClouds.h"

namespace Zuvo {

inline void StartOutdoorClouds(ZuvoScene& scene)
{
    static const CloudKind kKinds[] = {
        {"IMAGE_OUTDOOR_CLOUDS2_1", 172, 86},
        {"IMAGE_OUTDOOR_CLOUDS2_2", 336, 94},
        {"IMAGE_OUTDOOR_CLOUDS2_3", 436, 190},
    };
    StartSkyClouds(scene, kKinds, {5, 20.0f, 30.0f, 29, 80.0f, 180.0f, 0.01f, 0.02f});
}

} // namespace Zuvo
