#pragma once
// Collision mask files, used by image resources and atlas cells for hit testing: a 32-bit width W
// and height H (little-endian), then W x H bytes column by column, so the byte of pixel (x, y) is
// at 8 + x * H + y. The bytes are kept as they are; the hit test decides what counts as solid.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

// A mask as the resource records and the sprites that hit-test with it share it: the records and the
// sprites hold it by a counted handle, so that it stays while a sprite tests with it after its record
// has gone with its group.
struct CollisionMask {
    std::vector<uint8_t> bytes; // column by column
    int width = 0;
    int height = 0;
};
using CollisionMaskRef = std::shared_ptr<const CollisionMask>;

// False, with the outputs untouched, when the file cannot be opened, is shorter than its header or
// its W x H bytes, or gives a negative size.
bool ReadCollisionMask(const std::string& path, std::vector<uint8_t>& bytes, int& width, int& height);
// The mask of the file; null when ReadCollisionMask refuses it or it holds no byte.
CollisionMaskRef LoadCollisionMask(const std::string& path);

} // namespace Zuvo
