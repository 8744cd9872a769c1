#pragma once
// A point with integer coordinates.

#include <cstdint>

namespace Zuvo {

struct IntPoint {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

} // namespace Zuvo
