#pragma once
// One vertex animation in memory, as the source parser or the compiled-file reader leaves it: the
// triangles, every frame's vertex positions, the placement, the texture's name, the opacity of each
// frame and the marker tracks. It lives only while a source is compiled or a compiled file becomes
// a loaded animation.

#include "objects/KModelTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zuvo {

// The version text of a source with marker tracks and per-frame opacity.
inline constexpr char16_t kVertexAnimationVersionWithTracks[] = u"1.1";

// A vertex whose frame-0 z, truncated toward zero, is this or less marks a track instead of being
// drawn; the truncated z is its marker id.
inline constexpr int kFirstMarkerId = -100;
// A track point whose id lies below this holds no marker in that frame.
inline constexpr int kNoMarkerBelow = -1000;

struct VertexAnimationData {
    int32_t fps = 0;
    int32_t faceCount = 0;
    int32_t frameCount = 0;
    int32_t verticesPerFrame = 0;
    // Per frame, verticesPerFrame positions.
    std::vector<std::vector<KVector3>> frames;
    std::vector<KModelFace> faces;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    std::u16string textureName;
    std::u16string version;
    // Per frame.
    std::vector<float> alphas;
    int32_t trackCount = 0;
    // Per frame, trackCount points: x, y and the marker id held as a float in z.
    std::vector<std::vector<KVector3>> tracks;
    // What the source parser found (the compiler's input; a compiled file has no marker vertices).
    int32_t markerVertexCount = 0;
    // Per track, the frame-0 vertex that stands for it.
    std::vector<int32_t> trackVertices;
};

// The marker id of a frame-0 vertex (its z truncated toward zero), or false for a vertex that is
// drawn.
bool MarkerIdOfVertex(const KVector3& vertex, int32_t& id);

} // namespace Zuvo
