#pragma once
// Collision mask files, used by image resources and atlas cells for hit testing: a 32-bit width W
// and height H (little-endian), then W x H bytes column by column, so the byte of pixel (x, y) is
// at 8 + x * H + y. The bytes are kept as they are; the hit test decides what counts as solid.

#include <cstdint>
#include <string>
#include <vector>

namespace Zuvo {

// False, with the outputs untouched, when the file cannot be opened, is shorter than its header or
// its W x H bytes, or gives a negative size.
bool ReadCollisionMask(const std::string& path, std::vector<uint8_t>& bytes, int& width, int& height);

} // namespace Zuvo
