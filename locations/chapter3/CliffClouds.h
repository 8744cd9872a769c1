#pragma once
// The cliff's four kinds of cloud, which drift over other outdoor scenes as well.

#include "objects/cHeavenClouds.h"

namespace Zuvo {

inline void AddCliffCloudKinds(cHeavenClouds& clouds)
{
    struct Kind {
        const char* image;
        float width;
        float height;
    };
    static constexpr Kind kKinds[] = {
        {"IMAGE_CH3-Cliff_cloud1_f", 172, 86},
        {"IMAGE_CH3-Cliff_cloud2_f", 336, 94},
        {"IMAGE_CH3-Cliff_cloud3_f", 436, 100},
        {"IMAGE_CH3-Cliff_cloud4_f", 436, 100},
    };
    for (const Kind& kind : kKinds)
        clouds.AddCloudKind(kind.image, kind.width, kind.height, false);
}

} // namespace Zuvo
