#pragma once
// The amount of video memory of the display's graphics renderer, asked of the display server
// without opening a window.

#include <cstdint>

namespace platform {

// Total (not free) video memory of the default display's first renderer in bytes; 0 when there is
// no display or the driver does not tell.
uint64_t TotalVideoMemoryBytes();

} // namespace platform
