#pragma once
// Small image files for the image and cache tests, encoded by our own codecs into a TempDir.

#include "gfx/KImage.h"
#include "tests/gfx/ImageTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace gfxtest {

// Writes width x height pixels (bytes red, green, blue, alpha) in the codec's format; returns the
// file's full path.
inline std::string WriteImageFile(const testsupport::TempDir& dir, const std::string& relative, int type, int width,
                                  int height, const std::vector<uint32_t>& pixels)
{
    KImage image;
    uint32_t* block = KImage::allocatePixels(width, height);
    std::memcpy(block, pixels.data(), pixels.size() * sizeof(uint32_t));
    image.setPixels(width, height, true, block);
    imagetest::Encoded encoded;
    EXPECT_TRUE(KImage::encode(type, &encoded.data, &encoded.size, image)) << relative;
    return dir.write(relative, std::string(reinterpret_cast<const char*>(encoded.data), encoded.size)).string();
}

// A PNG of one colour.
inline std::string WritePng(const testsupport::TempDir& dir, const std::string& relative, int width, int height,
                            uint32_t pixel = KImage::pixel(10, 20, 30, 255))
{
    return WriteImageFile(dir, relative, K_IMAGE_PNG, width, height, std::vector<uint32_t>(size_t(width) * height, pixel));
}

} // namespace gfxtest
