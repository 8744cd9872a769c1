#pragma once
// The body of every decoder fuzz target: the decode must return, and a picture it gives must be
// whole; a lossless codec must also read its own encoding of that picture back unchanged.

#include "gfx/KImage.h"

#include <cstdint>
#include <cstdlib>

// Pictures larger than this are not re-encoded: the encoders write 16-bit sizes, and time spent
// there is not spent on the decoder.
constexpr int kFuzzRoundTripSide = 1024;

// Without alpha only the colour survives an encoding: a decoder may leave other alpha values in a
// picture it marks as having none (the BMP run-length fill does).
inline bool FuzzSamePicture(const KImage& a, const KImage& b)
{
    if (a.width != b.width || a.height != b.height || a.hasAlpha != b.hasAlpha)
        return false;
    const uint32_t mask = a.hasAlpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
    for (size_t i = 0, count = size_t(a.width) * size_t(a.height); i < count; ++i) {
        if ((a.pixels[i] ^ b.pixels[i]) & mask)
            return false;
    }
    return true;
}

inline int FuzzDecoder(int type, const uint8_t* data, size_t size)
{
    KImage image;
    if (!KImage::decode(type, data, size, &image))
        return 0;
    if (!image.hasPixels() || !KImage::isDecodableSize(image.width, image.height))
        std::abort();
    if (type == K_IMAGE_JPG || type == K_IMAGE_GIF || image.width > kFuzzRoundTripSide || image.height > kFuzzRoundTripSide)
        return 0;
    unsigned char* encoded = nullptr;
    size_t encodedSize = 0;
    if (!KImage::encode(type, &encoded, &encodedSize, image))
        std::abort();
    KImage back;
    const bool same = KImage::decode(type, encoded, encodedSize, &back) && FuzzSamePicture(image, back);
    std::free(encoded);
    if (!same)
        std::abort();
    return 0;
}
