#pragma once
// Shared by the image codec tests: fixture files, their expected pictures, and the log lines a
// decode writes.

#include "tests/support/LogCapture.h"
#include "app/Log.h"
#include "gfx/KImage.h"
#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace imagetest {

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& path)
{
    std::string bytes = testsupport::ReadFile(path);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// A file below tests/gfx/data/.
inline std::vector<unsigned char> ReadFixture(const std::string& name)
{
    return ReadBytes(std::filesystem::path(testsupport::TestDataDir()) / name);
}

// A picture as the fixture generator wrote it beside a fixture ("<name>.rgba").
struct Expected {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<uint32_t> pixels;
};

inline Expected ReadExpected(const std::string& name)
{
    std::vector<unsigned char> bytes = ReadFixture(name + ".rgba");
    Expected out;
    if (bytes.size() < 9)
        return out;
    std::memcpy(&out.width, bytes.data(), 4);
    std::memcpy(&out.height, bytes.data() + 4, 4);
    out.hasAlpha = bytes[8] != 0;
    for (size_t i = 9; i + 3 < bytes.size(); i += 4)
        out.pixels.push_back(KImage::pixel(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]));
    return out;
}

// Fails with the first pixel whose channels differ by more than the tolerance.
inline ::testing::AssertionResult SamePixels(const uint32_t* got, const std::vector<uint32_t>& want, int width, int tolerance,
    int columns, int rows)
{
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            uint32_t a = got[y * width + x], b = want[size_t(y) * width + x];
            for (int shift = 0; shift < 32; shift += 8) {
                int diff = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
                if (std::abs(diff) > tolerance) {
                    char text[96];
                    std::snprintf(text, sizeof text, "pixel (%d, %d) is %08X, expected %08X", x, y, a, b);
                    return ::testing::AssertionFailure() << text;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Sends the log to a file of its own for the lifetime of the object.
using testsupport::LogCapture;

// An encoded block from the C allocator, freed at the end of the scope.
struct Encoded {
    unsigned char* data = nullptr;
    size_t size = 0;
    ~Encoded() { std::free(data); }
};

} // namespace imagetest
