#pragma once
// A rectangle with float coordinates: the fractional source rectangle of image drawing.

namespace Zuvo {

struct FRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const FRect&, const FRect&) = default;
};

} // namespace Zuvo
