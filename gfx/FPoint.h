#pragma once
// A point or vector with float coordinates, y growing downwards as on the screen.

namespace Zuvo {

struct FPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const FPoint&, const FPoint&) = default;
};

} // namespace Zuvo
