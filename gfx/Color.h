#pragma once
// A colour as four channels 0..255: red, green, blue and alpha.

#include <cstdint>

namespace Zuvo {

struct Color {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    int32_t alpha = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace Zuvo
