#pragma once
// Golden-image checks for drawing tests: a frame read back from the OpenGL window is compared with
// a small committed PNG at a per-channel tolerance. On a mismatch the actual frame is written
// beside the build for inspection. ZUVO_UPDATE_GOLDEN=1 writes the frame as the new golden instead;
// every golden must then be looked at once and its expectation stated in its test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class KWindowGL;

namespace testsupport {

// Pixels of a frame, rows top to bottom, bytes red, green, blue, alpha.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A rectangle of a frame, in pixels.
struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

class GoldenImage {
public:
    static constexpr int kDefaultTolerance = 2;

    // Goldens are read from goldenDirectory; failed frames go to actualDirectory.
    GoldenImage(std::string goldenDirectory, std::string actualDirectory, int tolerance = kDefaultTolerance);

    // The game area of the window's back buffer: what was drawn since the last flip.
    static Frame readGameArea(KWindowGL& window);

    // Every channel of every pixel lies within the tolerance of <name>.png. On a mismatch the frame
    // is written to <actual directory>/<name>.png and the failure names the first pixel that
    // differs. With ZUVO_UPDATE_GOLDEN=1 the frame replaces the golden and the check passes.
    // Pixels inside the ignored rectangles are not compared: a back end whose documented behaviour
    // differs there checks them on its own, and never replaces the golden.
    testing::AssertionResult matches(
        const Frame& frame, const std::string& name, const std::vector<FrameRect>& ignored = {}) const;

private:
    std::string goldenDirectory_;
    std::string actualDirectory_;
    int tolerance_;
};

// "(r, g, b, a)" of a pixel, for failure messages.
std::string DescribePixel(uint32_t pixel);

} // namespace testsupport
