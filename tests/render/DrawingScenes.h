#pragma once
// The drawing scenes every renderer back end must draw alike. Each scene draws one frame through
// the abstract window, picture and batch interfaces, checks the pixels it states and, for most,
// compares the frame with its golden image in tests/render/data/golden; the OpenGL and the two
// Direct3D back ends run the same scenes against the same goldens.

#include "gfx/KImage.h"
#include "render/KBatch.h"
#include "render/KGraphicBase.h"
#include "render/KWindow.h"
#include "tests/support/GoldenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace drawingscenes {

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
        if (expected.x < 0 || expected.y < 0 || expected.x >= frame.width || expected.y >= frame.height)
            return testing::AssertionFailure() << "pixel (" << expected.x << ", " << expected.y
                                               << ") lies outside the " << frame.width << " x " << frame.height
                                               << " frame";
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

constexpr float kGrey = 0.25f; // clears to (64, 64, 64)

// A 32 x 32 yellow disc: opaque within 8 pixels of the centre, half transparent out to 14, and
// transparent black beyond.
std::vector<uint32_t> Disc();
// A 64 x 48 picture's plan of six tiles in three textures, ended by an all-zero record.
extern const KTileRecord kSixTiles[7];

// A back end as the scenes see it: its window, new pictures and batches, and the frame drawn so far.
class SceneBackend {
public:
    virtual ~SceneBackend() = default;

    virtual KWindow& window() = 0;
    virtual std::unique_ptr<KGraphicBase> newPicture() = 0;
    virtual std::unique_ptr<KBatch> newBatch() = 0;
    // The game area of the back buffer: what was drawn since the last flip.
    virtual testsupport::Frame frame() = 0;
    virtual bool renderingToTarget() = 0;
    // Closes the window and opens one of the size.
    virtual void reopen(int width, int height) = 0;
    // Untextured primitives of alpha 0 are drawn (Direct3D) rather than skipped (OpenGL).
    virtual bool drawsTransparentPrimitives() { return false; }
    // A batch cuts a quad into the triangles (0, 1, 3) and (1, 2, 3) of its corners (Direct3D)
    // rather than (0, 1, 2) and (0, 2, 3) (OpenGL), which maps a picture onto a quad that is no
    // parallelogram a little differently.
    virtual bool batchQuadsCutFromCorner1() { return false; }

    // A picture made from the pixels (true colour).
    std::unique_ptr<KGraphicBase> picture(const std::vector<uint32_t>& pixels, int width, int height, bool alpha = true,
        bool tiled = false, const KTileRecord* plan = nullptr);
    // Starts a frame cleared to the colour.
    void clear(float r, float g, float b);
};

// Looks at a scene's batch at a stated moment, for checks of one back end.
using BatchProbe = std::function<void(const char* moment, KBatch& batch)>;
// Looks at the scene's render target right after it was made.
using TargetProbe = std::function<void(KGraphicBase& target)>;

void PlainBlits(SceneBackend& backend, const testsupport::GoldenImage& golden);
void ColouredBlits(SceneBackend& backend, const testsupport::GoldenImage& golden);
void BlendModes(SceneBackend& backend, const testsupport::GoldenImage& golden);
void RotatedBlits(SceneBackend& backend, const testsupport::GoldenImage& golden);
void TiledPictureWithoutSeams(SceneBackend& backend, const testsupport::GoldenImage& golden);
void BuiltPlanOf800x600WithoutSeams(SceneBackend& backend);
void RenderToTextureAndDrawTheResult(
    SceneBackend& backend, const testsupport::GoldenImage& golden, const TargetProbe& afterMake = {});
void NestedTargets(SceneBackend& backend);
// Probed at "blits added" and, for the shapes batch, "triangles added" and "rectangle added".
void BatchOfQuadsAndTriangles(
    SceneBackend& backend, const testsupport::GoldenImage& golden, const BatchProbe& probe = {});

} // namespace drawingscenes
