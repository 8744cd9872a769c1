// Collision mask files: a mask is read whole, of the size its header gives, or not at all.
#include "resources/CollisionMask.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("msk");
    file.write(data, size);
    std::vector<uint8_t> mask;
    int width = -1, height = -1;
    if (Zuvo::ReadCollisionMask(file.path(), mask, width, height) &&
        (width < 0 || height < 0 || mask.size() != static_cast<size_t>(width) * static_cast<size_t>(height)))
        std::abort();
    return 0;
}
