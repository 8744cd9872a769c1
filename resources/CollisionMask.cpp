/*
 * Reads a collision mask file into memory. An 8-byte header gives the width and height as
 * little-endian signed 32-bit numbers, and the file must then hold at least width times height
 * bytes, which are taken as they are. ReadCollisionMask writes its outputs only on success.
 * LoadCollisionMask wraps the result in a shared handle and also refuses a mask with no bytes.
 */
#include "resources/CollisionMask.h"

#include "app/Log.h"
#include "gfx/codecs/ByteOrder.h"
#include "platform/PathResolver.h"

#include <cstdio>

namespace Zuvo {

bool ReadCollisionMask(const std::string& path, std::vector<uint8_t>& bytes, int& width, int& height)
{
    FILE* file = platform::OpenFile(path, "rb");
    if (!file)
        return false;
    unsigned char header[8];
    bool read = std::fread(header, 1, sizeof header, file) == sizeof header;
    int32_t w = read ? static_cast<int32_t>(loadLE32(header)) : 0;
    int32_t h = read ? static_cast<int32_t>(loadLE32(header + 4)) : 0;
    std::vector<uint8_t> pixels;
    if (read && w >= 0 && h >= 0) {
        // The size is checked against the file before anything is allocated for it.
        const uint64_t count = static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
        long start = std::ftell(file);
        // Measures what remains after the header by seeking to the end and back. A 4 by 3 mask
        // needs a file of at least 20 bytes; bytes past the mask are allowed.
        read = std::fseek(file, 0, SEEK_END) == 0 && start >= 0 &&
               static_cast<uint64_t>(std::ftell(file) - start) >= count && std::fseek(file, start, SEEK_SET) == 0;
        // A zero width or height reads nothing and still succeeds here.
        if (read && count > 0) {
            pixels.resize(static_cast<size_t>(count));
            read = std::fread(pixels.data(), 1, pixels.size(), file) == pixels.size();
        }
    } else {
        read = false;
    }
    std::fclose(file);
    if (!read) {
        logMessage("Resource: collision mask '%s' is damaged", path.c_str());
        return false;
    }
    bytes = std::move(pixels);
    width = w;
    height = h;
    return true;
}

CollisionMaskRef LoadCollisionMask(const std::string& path)
{
    auto mask = std::make_shared<CollisionMask>();
    // A zero-sized mask passes ReadCollisionMask but gives null here.
    if (!ReadCollisionMask(path, mask->bytes, mask->width, mask->height) || mask->bytes.empty())
        return nullptr;
    return mask;
}

} // namespace Zuvo
