#pragma once
// Shared by the OpenGL drawing tests: a small window on the test's private X server, frames read
// back from it and compared with the goldens of tests/render/data/golden, and test pictures made
// from pixels.

#include "gfx/KImage.h"
#include "platform/MessageBoxService.h"
#include "render/gl/KGraphicGL.h"
#include "render/gl/KWindowGL.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace gltest {

constexpr uint32_t kRed = KImage::pixel(255, 0, 0, 255);
constexpr uint32_t kGreen = KImage::pixel(0, 255, 0, 255);
constexpr uint32_t kBlue = KImage::pixel(0, 0, 255, 255);
constexpr uint32_t kWhite = KImage::pixel(255, 255, 255, 255);

// A size x size picture in four quadrants: red top-left, green top-right, blue bottom-left, white
// bottom-right.
inline std::vector<uint32_t> Quadrants(int size)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<size_t>(y) * size + x] =
                y < size / 2 ? (x < size / 2 ? kRed : kGreen) : (x < size / 2 ? kBlue : kWhite);
    return pixels;
}

// Every pixel its own colour: red grows to the right, green downwards, blue to the left.
inline uint32_t GradientPixel(int x, int y)
{
    return KImage::pixel((x * 4) & 0xFF, (y * 5) & 0xFF, (255 - x * 3) & 0xFF, 255);
}

inline std::vector<uint32_t> Gradient(int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] = GradientPixel(x, y);
    return pixels;
}

constexpr uint32_t Rgb(int r, int g, int b)
{
    return KImage::pixel(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b), 255);
}

// A pixel a frame must show: its red, green and blue each within the tolerance.
struct ExpectedPixel {
    int x;
    int y;
    uint32_t colour;
    int tolerance = 2;
};

// Checks every pixel of the table and names each one that differs.
inline testing::AssertionResult PixelsAre(const testsupport::Frame& frame, std::initializer_list<ExpectedPixel> table)
{
    testing::AssertionResult result = testing::AssertionSuccess();
    bool failed = false;
    for (const ExpectedPixel& expected : table) {
        const uint32_t pixel = frame.at(expected.x, expected.y);
        const auto near = [&](uint8_t a, uint8_t b) { return std::abs(a - b) <= expected.tolerance; };
        if (near(KImage::red(pixel), KImage::red(expected.colour)) &&
            near(KImage::green(pixel), KImage::green(expected.colour)) &&
            near(KImage::blue(pixel), KImage::blue(expected.colour)))
            continue;
        if (!failed)
            result = testing::AssertionFailure();
        failed = true;
        result << "\n  pixel (" << expected.x << ", " << expected.y << ") is " << testsupport::DescribePixel(pixel)
               << ", expected " << testsupport::DescribePixel(expected.colour);
    }
    return result;
}

class GLDrawingTest : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override { openWindow(kWidth, kHeight); }

    void openWindow(int width, int height)
    {
        testsupport::UsePrivateDisplay();
        platform::MessageBoxService::setHeadless(true);
        window = std::make_unique<KWindowGL>(true);
        ASSERT_TRUE(window->createGameWindow(width, height, -1, true, "Picture test"));
        window->setMaxFrameRate(-1);
    }

    // Starts a frame cleared to the colour.
    void clear(float r, float g, float b)
    {
        window->setClearColor(r, g, b, 1.0f);
        window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, true);
    }

    std::unique_ptr<KGraphicGL> picture(const std::vector<uint32_t>& pixels, int width, int height, bool alpha = true,
        bool tiled = false, const KTileRecord* plan = nullptr)
    {
        auto made = std::make_unique<KGraphicGL>();
        EXPECT_TRUE(made->makePictureFromPixels(pixels.data(), width, height, true, alpha, tiled, plan));
        return made;
    }

    testsupport::Frame frame() { return testsupport::GoldenImage::readGameArea(*window); }

    const testsupport::GoldenImage golden{ZUVO_TEST_DATA_DIR "/golden", ZUVO_BUILD_DIR "/golden-actual"};
    std::unique_ptr<KWindowGL> window;
};

} // namespace gltest
