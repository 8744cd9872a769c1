#pragma once
// Floating-point sums of values read from data (widths, advances) turned into int without the
// undefined conversion of a value beyond int's range.

#include <climits>
#include <cmath>

namespace Zuvo {

// The value truncated towards zero as a cast would, held at INT_MIN and INT_MAX; NaN gives 0.
inline int SaturatingInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace Zuvo
