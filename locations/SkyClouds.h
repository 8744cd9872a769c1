#pragma once
// The clouds that drift over the outdoor scenes: each scene names its kinds of cloud and how they
// drift, and owns the clouds from then on.

#include "objects/cHeavenClouds.h"

#include <span>
#include <string>
#include <vector>

namespace Zuvo {

struct CloudDrift {
    int initialCount;
    // Seconds between two new clouds.
    float spawnMin;
    float spawnMax;
    int layer;
    // A new cloud's height runs from the first value towards the second, which may be the smaller.
    float heightFirst;
    float heightSecond;
    float speedMin;
    float speedMax;
};

// The four kinds drawn by one set of pictures of the third chapter, "IMAGE_<set>_cloud1_f" to
// "IMAGE_<set>_cloud4_f" (the cliff's, and the island's, which the lake shows).
std::vector<CloudKind> PictureSetCloudKinds(const std::string& pictureSet);

void StartSkyClouds(ZuvoScene& scene, std::span<const CloudKind> kinds, const CloudDrift& drift);

// The slow sky over the third chapter's shores: five clouds at first, a new one every 20 to 30 s,
// coming in between 80 and 70 and drifting at 0.01 to 0.05.
void StartShoreClouds(ZuvoScene& scene, const std::string& pictureSet, int layer);

} // namespace Zuvo
