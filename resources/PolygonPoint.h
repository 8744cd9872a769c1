#pragma once
// One corner of a collision polygon, in the units of whatever the polygon belongs to.

namespace Zuvo {

struct PolygonPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const PolygonPoint&, const PolygonPoint&) = default;
};

} // namespace Zuvo
