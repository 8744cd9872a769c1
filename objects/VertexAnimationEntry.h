#pragma once
// One vertex animation the manager knows by name: where its compiled file lies and, once it has
// been looked up, its mesh with every frame, its playback numbers, its placement, its texture and
// its marker tracks.

#include "objects/KModel_ext.h"
#include "objects/KModelTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

class ZuvoImage;

struct VertexAnimationEntry {
    // The compiled file has been read (an unreadable one leaves the entry loaded and empty).
    bool loaded = false;
    std::unique_ptr<KModel_ext> model;
    int32_t fps = 0;
    int32_t frameCount = 0;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    // Upper case.
    std::u16string group;
    std::u16string textureName;
    // Ends in a slash.
    std::u16string folder;
    // From the counted picture table.
    ZuvoImage* texture = nullptr;
    int32_t trackCount = 0;
    // Per track, its point in every frame: x, y and the marker id in z.
    std::vector<std::vector<KVector3>> tracks;
};

struct VertexAnimationGroupInfo {
    int animationCount = 0;
    int loadedCount = 0;
};

} // namespace Zuvo
