/*
 * Reports the platform's total video memory, clamped so that it fits in 32 bits.
 */
#include "render/VideoMemory.h"

#include "platform/VideoMemory.h"

#include <algorithm>
#include <limits>

uint32_t getAvailableVideoMemory()
{
    constexpr uint64_t kLargest = std::numeric_limits<uint32_t>::max();
    return uint32_t(std::min(platform::TotalVideoMemoryBytes(), kLargest));
}
