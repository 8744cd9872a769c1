/*
 * Decides whether a frame-0 vertex marks a track, by its z truncated toward zero: -100.7 gives id
 * -100, while -99.9 gives -99 and is drawn.
 */
#include "objects/VertexAnimationData.h"

#include <climits>
#include <cmath>

namespace Zuvo {

bool MarkerIdOfVertex(const KVector3& vertex, int32_t& id)
{
    const float truncated = std::trunc(vertex.z);
    if (!(truncated <= static_cast<float>(kFirstMarkerId)))
        return false;
    id = truncated < static_cast<float>(INT_MIN) ? INT_MIN : static_cast<int32_t>(truncated);
    return true;
}

} // namespace Zuvo
