#pragma once
// The table behind the sprite code's fast reciprocal square root: for the low exponent bit and the
// top eight mantissa bits of a float, the exponent and mantissa bits of 1 / sqrt of it.

#include <array>
#include <cstdint>

namespace Zuvo {

inline constexpr int kReciprocalTableSize = 512;

// Builds the table once; later calls change nothing.
void InitReciprocalTable();
bool IsReciprocalTableBuilt();
const std::array<uint32_t, kReciprocalTableSize>& GetReciprocalTable();

} // namespace Zuvo
