// An opaque fill over pixels known exactly is a clear on the Direct3D back ends: the same pixels as
// the drawn strip, on the window and on a render target; every other fill is still drawn.

#include "tests/render/D3DTestBackends.h"

#include <functional>

using namespace d3dtest;
using namespace drawingscenes;

namespace {

using platform::d3d::Simulation;

// Blend factor codes: the default blend by source alpha, and a blend that copies the source, which
// leaves an opaque fill's pixels as the default does but always draws the strip.
constexpr int kSourceAlpha = 4;
constexpr int kOneMinusSourceAlpha = 5;
constexpr int kOne = 1;
constexpr int kZero = 0;

constexpr uint32_t kBlue = Rgb(0, 0, 255);

// What the device was asked to do during one step.
struct DeviceCalls {
    int draws = 0;
    int clears = 0;
};

DeviceCalls callsDuring(const std::function<void()>& step)
{
    const platform::d3d::DeviceCounters before = Simulation::counters();
    step();
    return {Simulation::counters().draws - before.draws, Simulation::counters().targetClears - before.targetClears};
}

// Every pixel of the frame is the colour inside the rectangle and blue outside it.
testing::AssertionResult onlyInside(const testsupport::Frame& frame, const testsupport::FrameRect& box, uint32_t colour)
{
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const uint32_t expected = box.contains(x, y) ? colour : kBlue;
            if (frame.at(x, y) != expected)
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                   << testsupport::DescribePixel(frame.at(x, y)) << ", expected "
                                                   << testsupport::DescribePixel(expected);
        }
    return testing::AssertionSuccess();
}

testing::AssertionResult samePixels(const testsupport::Frame& cleared, const testsupport::Frame& drawn)
{
    if (cleared.width != drawn.width || cleared.height != drawn.height || cleared.pixels.empty())
        return testing::AssertionFailure() << "frames of " << cleared.width << " x " << cleared.height << " and "
                                           << drawn.width << " x " << drawn.height;
    for (int y = 0; y < cleared.height; ++y)
        for (int x = 0; x < cleared.width; ++x)
            if (cleared.at(x, y) != drawn.at(x, y))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") cleared to "
                                                   << testsupport::DescribePixel(cleared.at(x, y)) << ", drawn as "
                                                   << testsupport::DescribePixel(drawn.at(x, y));
    return testing::AssertionSuccess();
}

template <class Backend>
class D3DFillTest : public D3DTest<Backend> {
protected:
    void SetUp() override
    {
        D3DTest<Backend>::SetUp();
        this->openForDrawing(0, 0, 1);
    }

    void TearDown() override
    {
        if (this->window) {
            this->window->setClipRect(false, 0, 0, 0, 0, false);
            this->window->end3D();
            this->window->resetWorldView();
        }
        D3DTest<Backend>::TearDown();
    }

    typename Backend::Picture screen;
};

TYPED_TEST_SUITE(D3DFillTest, Backends, BackendNames);

// Each fill is made twice on a blue window: blended by source alpha, where it is a clear, and
// copying the source, where the strip is drawn. Both leave the same pixels, the fill's rectangle
// as the device draws it (pixel centres on whole positions, an edge through them drawing the
// pixels on its left or top side), cut to the clip.
TYPED_TEST(D3DFillTest, AnOpaqueFillOverWholePixelsIsAClearOfThePixelsTheStripDraws)
{
    auto& window = *this->window;
    struct Case {
        const char* what;
        std::function<void()> before;
        float x1, y1, x2, y2;
        uint32_t colour;
        testsupport::FrameRect box;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"whole window", nothing, 0, 0, 160, 120, Rgb(0, 0, 0), {0, 0, 160, 120}},
        {"beyond the window", nothing, -20, -10, 200, 130, Rgb(255, 255, 255), {0, 0, 160, 120}},
        // Far from the middle row, so that rows counted from the wrong end show.
        {"a rectangle near the top", nothing, 10, 20, 50, 30, Rgb(255, 255, 255), {10, 20, 40, 10}},
        {"corners given the other way round", nothing, 50, 30, 10, 20, Rgb(255, 0, 255), {10, 20, 40, 10}},
        {"edges between pixels", nothing, 10.5f, 20.5f, 50.5f, 30.5f, Rgb(0, 255, 0), {11, 21, 40, 10}},
        {"cut to the clip", [&] { window.setClipRect(true, 20, 25, 40, 60, false); }, 10, 20, 50, 30,
         Rgb(255, 255, 255), {20, 25, 20, 5}},
        {"zoomed view", [&] { window.setWorldView(0, 0, 0, 2, false); }, 60, 50, 70, 55, Rgb(255, 255, 0),
         {40, 40, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fill = [&](int source, int destination) {
            this->clearTo(0, 0, 1);
            c.before();
            this->screen.setBlendFactors(source, destination);
            const float r = KImage::red(c.colour) / 255.0f;
            const float g = KImage::green(c.colour) / 255.0f;
            const float b = KImage::blue(c.colour) / 255.0f;
            const DeviceCalls calls = callsDuring([&] { this->screen.fillRect(c.x1, c.y1, c.x2, c.y2, r, g, b, 1); });
            const testsupport::Frame frame = readGameArea(window);
            window.setClipRect(false, 0, 0, 0, 0, false);
            window.resetWorldView();
            return std::make_pair(calls, frame);
        };
        const auto [clearCalls, cleared] = fill(kSourceAlpha, kOneMinusSourceAlpha);
        EXPECT_EQ(clearCalls.clears, 1);
        EXPECT_EQ(clearCalls.draws, 0);
        const auto [drawCalls, drawn] = fill(kOne, kZero);
        EXPECT_EQ(drawCalls.clears, 0);
        EXPECT_EQ(drawCalls.draws, 1);
        EXPECT_TRUE(samePixels(cleared, drawn));
        EXPECT_TRUE(onlyInside(cleared, c.box, c.colour));
    }
}

// A fill the state or the colour could make differ from a clear is drawn: between pixels, in a
// colour between black and white, translucent, in another blend mode, turned, under a depth test
// or lighting. Where the result is known, the pixels show it.
TYPED_TEST(D3DFillTest, AFillAClearCouldChangeIsDrawn)
{
    auto& window = *this->window;
    const float turned[16] = {0.8f, 0.6f, 0, 0, -0.6f, 0.8f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    struct Case {
        const char* what;
        std::function<void()> before;
        float x1, r, a;
        std::vector<ExpectedPixel> pixels;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        // The column whose centre lies before the corner is left out.
        {"between pixels", nothing, 10.25f, 1, 1, {{10, 25, kBlue, 0}, {11, 25, Rgb(255, 0, 0), 0}}},
        {"grey", nothing, 10, 0.5f, 1, {{10, 25, Rgb(128, 0, 0), 1}}},
        {"translucent", nothing, 10, 1, 0.5f, {{10, 25, Rgb(128, 0, 128), 1}}},
        {"added", [&] { this->screen.setBlendMode(0); }, 10, 1, 1, {{10, 25, Rgb(255, 0, 255), 0}}},
        {"turned", [&] { window.setWorldMatrix(turned); }, 10, 1, 1, {}},
        // The window has no depth buffer, so the test passes everywhere.
        {"depth tested", [&] { window.begin3D(false, false, 0); }, 10, 1, 1, {{10, 25, Rgb(255, 0, 0), 0}}},
        {"lit", [&] { window.enableLighting(1, 1, 1, 1); }, 10, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        this->clearTo(0, 0, 1);
        this->screen.setBlendFactors(kSourceAlpha, kOneMinusSourceAlpha);
        c.before();
        const DeviceCalls calls = callsDuring([&] { this->screen.fillRect(c.x1, 20, 50, 30, c.r, 0, 0, c.a); });
        window.end3D();
        window.resetWorldView();
        EXPECT_EQ(calls.clears, 0);
        EXPECT_EQ(calls.draws, 1);
        const testsupport::Frame frame = readGameArea(window);
        for (const ExpectedPixel& pixel : c.pixels)
            EXPECT_TRUE(PixelsAre(frame, {pixel}));
    }
}

// A render target holds its rows as the window does: a clear of part of it lands where the strip
// would draw, and the target shows it when drawn.
TYPED_TEST(D3DFillTest, AClearOfPartOfATargetLandsOnTheRowsTheStripWouldCover)
{
    typename TypeParam::Picture target;
    ASSERT_TRUE(target.makeRenderTarget(64, 48, true, true, false));
    const auto paint = [&](int source, int destination) {
        target.beginRenderToTarget();
        this->screen.setBlendFactors(source, destination);
        const DeviceCalls calls = callsDuring([&] {
            this->screen.fillRect(0, 0, 64, 48, 0, 0, 1, 1);
            this->screen.fillRect(8, 5, 30, 12, 1, 1, 1, 1);
        });
        target.endRenderToTarget();
        this->clearTo(0, 0, 1);
        target.blitRect(0, 0, 64, 48, 0, 0, false, false);
        return std::make_pair(calls, readGameArea(*this->window));
    };
    const auto [clearCalls, cleared] = paint(kSourceAlpha, kOneMinusSourceAlpha);
    EXPECT_EQ(clearCalls.clears, 2);
    EXPECT_EQ(clearCalls.draws, 0);
    const auto [drawCalls, drawn] = paint(kOne, kZero);
    EXPECT_EQ(drawCalls.draws, 2);
    EXPECT_TRUE(samePixels(cleared, drawn));
    EXPECT_TRUE(onlyInside(cleared, {8, 5, 22, 7}, Rgb(255, 255, 255)));
}

} // namespace
