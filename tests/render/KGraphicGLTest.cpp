#include "render/gl/KGraphicGL.h"

#include "platform/win32/Wgl.h"
#include "render/gl/GLDrawState.h"
#include "render/gl/GLExtensions.h"
#include "tests/render/GLDrawingTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <GL/gl.h>

#include <cmath>
#include <filesystem>

using namespace gltest;

namespace {

constexpr float kGrey = 0.25f; // clears to (64, 64, 64)

// A 32 x 32 yellow disc: opaque within 8 pixels of the centre, half transparent out to 14, and
// transparent black beyond.
std::vector<uint32_t> Disc()
{
    std::vector<uint32_t> pixels(32 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x - 15.5, y - 15.5);
            pixels[y * 32 + x] = d < 8 ? KImage::pixel(255, 255, 0, 255)
                : d < 14               ? KImage::pixel(255, 255, 0, 128)
                                       : KImage::pixel(0, 0, 0, 0);
        }
    }
    return pixels;
}

class KGraphicGLTest : public GLDrawingTest {
protected:
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    const std::vector<uint32_t> discPixels = Disc();
};

// The plain frame, on grey (64, 64, 64):
// - row 1: the quadrant picture (red, green / blue, white) at (8, 8); flipped in x at (48, 8)
//   (green, red / white, blue); flipped in y at (88, 8) (blue, white / red, green); its middle
//   16 x 16 at (128, 8), four 8-pixel quadrants;
// - row 2: the disc blended at (8, 56): yellow centre, a half-yellow ring (160, 160, 32), grey
//   outside; the same disc drawn opaque at (48, 56): its transparent pixels show the colour they
//   were given, a one-pixel yellow rim around the ring and black beyond it.
TEST_F(KGraphicGLTest, PlainBlitsGolden)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    auto disc = picture(discPixels, 32, 32);
    clear(kGrey, kGrey, kGrey);
    quadrants->blitRect(0, 0, 32, 32, 8, 8, false, false);
    quadrants->blitRect(0, 0, 32, 32, 48, 8, true, false);
    quadrants->blitRect(0, 0, 32, 32, 88, 8, false, true);
    quadrants->blitRect(8, 8, 24, 24, 128, 8, false, false);
    disc->blitAlphaRect(0, 0, 32, 32, 8, 56, false, false);
    disc->blitRect(0, 0, 32, 32, 48, 56, false, false);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {7, 8, Rgb(64, 64, 64)},
            {8, 8, kRed},
            {39, 8, kGreen},
            {8, 39, kBlue},
            {39, 39, kWhite},
            {40, 40, Rgb(64, 64, 64)},
            {48, 8, kGreen},
            {79, 39, kBlue},
            {88, 8, kBlue},
            {119, 39, kGreen},
            {128, 8, kRed},
            {143, 23, kWhite},
            {144, 8, Rgb(64, 64, 64)},
            {24, 72, Rgb(255, 255, 0)},
            {8 + 26, 72, Rgb(160, 160, 32)},
            {8, 56, Rgb(64, 64, 64)},
            {48 + 30, 56 + 15, Rgb(255, 255, 0)},
            {48, 56, Rgb(0, 0, 0)},
        }));
    EXPECT_TRUE(golden.matches(drawn, "plain"));
}

// The coloured frame, on grey (64, 64, 64):
// - at (8, 8) opaque with texture colour (1, 0.5, 0): red stays red, green becomes (0, 128, 0),
//   blue black, white orange (255, 128, 0);
// - at (48, 8) white texture colour, alpha 0.5: each quadrant half over grey, red (160, 32, 32);
// - at (88, 8) texture colour (0, 0, 1, 0.5): red and green quadrants black at half (32, 32, 32),
//   blue and white blue at half (32, 32, 160);
// - at (136, 16) scaled to half, alpha 0.25: a 16 x 16 quadrant picture, a quarter over grey.
TEST_F(KGraphicGLTest, ColouredBlitsGolden)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    clear(kGrey, kGrey, kGrey);
    quadrants->setTextureColor(1.0f, 0.5f, 0.0f, 1.0f);
    quadrants->blitRect(0, 0, 32, 32, 8, 8, false, false);
    quadrants->setTextureColor(1.0f, 1.0f, 1.0f, 1.0f);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 48, 8, 0.0f, 1.0f, 0.5f, false, false, 0, 0);
    quadrants->setTextureColor(0.0f, 0.0f, 1.0f, 0.5f);
    quadrants->blitAlphaRect(0, 0, 32, 32, 88, 8, false, false);
    quadrants->setTextureColor(1.0f, 1.0f, 1.0f, 1.0f);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 128, 8, 0.0f, 0.5f, 0.25f, false, false, 0, 0);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {8, 8, kRed},
            {39, 8, Rgb(0, 128, 0)},
            {8, 39, Rgb(0, 0, 0)},
            {39, 39, Rgb(255, 128, 0)},
            {48, 8, Rgb(160, 32, 32)},
            {79, 39, Rgb(160, 160, 160)},
            {88, 8, Rgb(32, 32, 32)},
            {119, 39, Rgb(32, 32, 160)},
            {136, 16, Rgb(112, 48, 48)},
            {151, 31, Rgb(112, 112, 112)},
            {135, 16, Rgb(64, 64, 64)},
        }));
    EXPECT_TRUE(golden.matches(drawn, "coloured"));
}

// The additive frame, on grey (64, 64, 64), each part with its own picture and blend mode:
// - (8, 8) mode 0: the quadrants added to grey: (255, 64, 64), (64, 255, 64), (64, 64, 255), white;
// - (48, 8) mode 0 at alpha 0.5: half of each added, red (191, 64, 64);
// - (88, 8) mode 5 multiplies grey by the colour: (64, 0, 0), (0, 64, 0), (0, 0, 64), grey;
// - (128, 8) mode 3 darkens by the disc's alpha: black centre, a (32, 32, 32) ring, grey outside;
// - (8, 56) mode 2 adds the disc's colour as it is: yellow centre, (255, 255, 32) ring, and the
//   yellow rim of its transparent pixels added to grey (255, 255, 64);
// - (48, 56) a white fill of alpha 0 in mode 2 draws nothing;
// - (88, 56) a red fill of alpha 0.5 in mode 1: (160, 32, 32).
TEST_F(KGraphicGLTest, BlendModesGolden)
{
    auto additive = picture(quadrantPixels, 32, 32);
    auto multiply = picture(quadrantPixels, 32, 32);
    auto darken = picture(discPixels, 32, 32);
    auto premultiplied = picture(discPixels, 32, 32);
    additive->setBlendMode(0);
    multiply->setBlendMode(5);
    darken->setBlendMode(3);
    premultiplied->setBlendMode(2);
    clear(kGrey, kGrey, kGrey);
    additive->blitAlphaRect(0, 0, 32, 32, 8, 8, false, false);
    additive->blitAlphaRectFx(0, 0, 32, 32, 48, 8, 0.0f, 1.0f, 0.5f, false, false, 0, 0);
    multiply->blitAlphaRect(0, 0, 32, 32, 88, 8, false, false);
    darken->blitAlphaRect(0, 0, 32, 32, 128, 8, false, false);
    premultiplied->blitAlphaRect(0, 0, 32, 32, 8, 56, false, false);
    premultiplied->fillRect(48, 56, 80, 88, 1.0f, 1.0f, 1.0f, 0.0f);
    multiply->setBlendMode(1);
    multiply->fillRect(88, 56, 120, 88, 1.0f, 0.0f, 0.0f, 0.5f);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {8, 8, Rgb(255, 64, 64)},
            {39, 8, Rgb(64, 255, 64)},
            {8, 39, Rgb(64, 64, 255)},
            {39, 39, Rgb(255, 255, 255)},
            {48, 8, Rgb(191, 64, 64)},
            {88, 8, Rgb(64, 0, 0)},
            {119, 39, Rgb(64, 64, 64)},
            {144, 24, Rgb(0, 0, 0)},
            {128 + 26, 24, Rgb(32, 32, 32)},
            {128, 8, Rgb(64, 64, 64)},
            {24, 72, Rgb(255, 255, 0)},
            {8 + 26, 72, Rgb(255, 255, 32)},
            {8 + 30, 56 + 15, Rgb(255, 255, 64)},
            {8, 56, Rgb(64, 64, 64)},
            {64, 72, Rgb(64, 64, 64)},
            {100, 70, Rgb(160, 32, 32)},
        }));
    EXPECT_TRUE(golden.matches(drawn, "additive"));
}

// The rotated frame, on grey (64, 64, 64). Positive angles turn counter-clockwise on the screen,
// so a quarter turn takes each quadrant to the next one anticlockwise:
// - (8, 8) 90 degrees: green, white / red, blue;
// - (48, 8)-(111, 71) 180 degrees at scale 2, opaque: white, blue / green, red;
// - (112, 40)-(143, 71) 90 degrees about the picture's bottom-right corner (centre offset
//   16, 16), which stays at (144, 40): green, white / red, blue;
// - a 45-degree diamond from blitRotated stretched onto (8, 72)-(40, 104): red left of the centre,
//   green above, white right, blue below, grey in the corners;
// - (64, 80) flipped in x, then 90 degrees: red, blue / green, white.
TEST_F(KGraphicGLTest, RotatedBlitsGolden)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    clear(kGrey, kGrey, kGrey);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 8, 8, 90.0f, 1.0f, 1.0f, false, false, 0, 0);
    quadrants->blitRectFx(0, 0, 32, 32, 64, 24, 180.0f, 2.0f, false, false, 0, 0);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 112, 8, 90.0f, 1.0f, 1.0f, false, false, 16, 16);
    quadrants->blitRotated(0, 0, 32, 32, 8, 72, 40, 104, 1.0f, 45.0f, false, false, 0, 0);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 64, 80, 90.0f, 1.0f, 1.0f, true, false, 0, 0);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {8, 8, kGreen},
            {39, 8, kWhite},
            {8, 39, kRed},
            {39, 39, kBlue},
            {48, 8, kWhite},
            {111, 8, kBlue},
            {48, 71, kGreen},
            {111, 71, kRed},
            {112, 40, kGreen},
            {143, 71, kBlue},
            {144, 40, Rgb(64, 64, 64)},
            {16, 88, kRed},
            {24, 80, kGreen},
            {32, 88, kWhite},
            {24, 96, kBlue},
            {9, 73, Rgb(64, 64, 64)},
            {64, 80, kRed},
            {95, 80, kBlue},
            {64, 111, kGreen},
            {95, 111, kWhite},
        }));
    EXPECT_TRUE(golden.matches(drawn, "rotated"));
}

// A 64 x 48 picture of distinct pixels over six tiles in three textures, tiles sharing textures
// at other texture positions, seams at x = 20 and 41 and y = 17.
const KTileRecord kSixTiles[] = {
    {0, 0, 20, 17, 0, 0, 0},
    {20, 0, 41, 17, 0, 0, 20},
    {41, 0, 64, 17, 1, 3, 5},
    {0, 17, 20, 48, 1, 30, 0},
    {20, 17, 41, 48, 2, 0, 0},
    {41, 17, 64, 48, 2, 21, 0},
    {},
};

// Every drawn pixel must be the source pixel that belongs there, so a seam that is doubled, left
// open or sampled from the wrong texture shows as a wrong pixel:
// - (8, 8): the whole picture; (88, 8): the whole picture flipped both ways;
// - (8, 56)-(71, 119): the part (16, 8)-(48, 40) across both seams at scale 2;
// - (100, 70)-(119, 89): the part (30, 10)-(50, 30) turned a quarter anticlockwise.
TEST_F(KGraphicGLTest, ATiledPictureIsDrawnWithoutSeamsGolden)
{
    const std::vector<uint32_t> pixels = Gradient(64, 48);
    auto tiled = picture(pixels, 64, 48, true, true, kSixTiles);
    ASSERT_TRUE(tiled->isTiled());
    EXPECT_EQ(tiled->textureCount(), 3);
    clear(kGrey, kGrey, kGrey);
    tiled->blitRect(0, 0, 64, 48, 8, 8, false, false);
    tiled->blitRect(0, 0, 64, 48, 88, 8, true, true);
    tiled->blitRectFx(16, 8, 48, 40, 24, 72, 0.0f, 2.0f, false, false, 0, 0);
    tiled->blitAlphaRectFx(30, 10, 50, 30, 100, 70, 90.0f, 1.0f, 1.0f, false, false, 0, 0);

    const testsupport::Frame drawn = frame();
    int wrong = 0;
    const auto check = [&](int x, int y, int sx, int sy) {
        if (drawn.at(x, y) != GradientPixel(sx, sy) && wrong++ < 5)
            ADD_FAILURE() << "(" << x << ", " << y << ") is " << testsupport::DescribePixel(drawn.at(x, y))
                          << ", source (" << sx << ", " << sy << ") is "
                          << testsupport::DescribePixel(GradientPixel(sx, sy));
    };
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            check(8 + x, 8 + y, x, y);
            check(88 + x, 8 + y, 63 - x, 47 - y);
        }
    }
    for (int y = 56; y < 120; ++y)
        for (int x = 8; x < 72; ++x)
            check(x, y, 16 + (x - 8) / 2, 8 + (y - 56) / 2);
    for (int y = 70; y < 90; ++y)
        for (int x = 100; x < 120; ++x)
            check(x, y, 119 - y, x - 90);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(golden.matches(drawn, "tiled"));
}

// The built plan of an 800 x 600 picture overlaps its tiles by a pixel and packs the seam strips
// into its second texture; drawn whole, flipped or from an odd part, it must show every pixel once.
TEST_F(KGraphicGLTest, TheBuiltPlanOf800x600HasNoSeams)
{
    window.reset();
    openWindow(800, 600);
    const std::vector<uint32_t> pixels = Gradient(800, 600);
    auto tiled = picture(pixels, 800, 600, false, true);
    ASSERT_EQ(tiled->tileCount(), 7);
    ASSERT_EQ(tiled->textureCount(), 2);
    for (bool flip : {false, true}) {
        clear(0, 0, 0);
        tiled->blitRect(0, 0, 800, 600, 0, 0, flip, flip);
        const testsupport::Frame drawn = frame();
        int wrong = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                wrong += drawn.at(x, y) != GradientPixel(flip ? 799 - x : x, flip ? 599 - y : y);
        EXPECT_EQ(wrong, 0) << "flipped " << flip;
    }
    clear(0, 0, 0);
    tiled->blitRect(500, 410, 740, 530, 10, 20, false, false);
    const testsupport::Frame part = frame();
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x)
            wrong += part.at(10 + x, 20 + y) != GradientPixel(500 + x, 410 + y);
    EXPECT_EQ(wrong, 0);
}

// The target frame, on grey (64, 64, 64). A 100 x 40 render target (a 128 x 64 rectangle texture)
// is cleared to transparent black and gets the quadrant picture at (4, 4) and a blue fill of alpha
// 0.5 over (60, 4)-(96, 36), which leaves (0, 0, 128) at alpha 64 there. Drawn blended:
// - at (10, 10): the quadrants upright at (14, 14), the fill a quarter blue over grey
//   (48, 48, 80), grey where nothing was drawn;
// - at (10, 60) turned half round: the red quadrant at the bottom right, (105, 95).
TEST_F(KGraphicGLTest, RenderToTextureAndDrawTheResultGolden)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(100, 40, true, true, false));
    EXPECT_EQ(target.texture(0).target, static_cast<GLenum>(GL_TEXTURE_RECTANGLE_ARB));
    EXPECT_EQ(target.getTextureWidth(), 128);
    EXPECT_EQ(target.getTextureHeight(), 64);
    EXPECT_EQ(target.getWidth(), 100);
    clear(kGrey, kGrey, kGrey);
    target.beginRenderToTarget();
    EXPECT_TRUE(window->isRenderingToTarget());
    quadrants->blitRect(0, 0, 32, 32, 4, 4, false, false);
    quadrants->fillRect(60, 4, 96, 36, 0.0f, 0.0f, 1.0f, 0.5f);
    target.endRenderToTarget();
    EXPECT_FALSE(window->isRenderingToTarget());
    target.blitAlphaRect(0, 0, 100, 40, 10, 10, false, false);
    target.blitAlphaRectFx(0, 0, 100, 40, 10, 60, 180.0f, 1.0f, 1.0f, false, false, 0, 0);

    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {14, 14, kRed},
            {45, 14, kGreen},
            {14, 45, kBlue},
            {45, 45, kWhite},
            {88, 30, Rgb(48, 48, 80), 3},
            {60, 30, Rgb(64, 64, 64)},
            {10, 10, Rgb(64, 64, 64)},
            {105, 95, kRed},
            {74, 95, kGreen},
        }));
    EXPECT_TRUE(golden.matches(drawn, "target"));
}

TEST_F(KGraphicGLTest, NestedTargetsReturnToTheOneBelowAndAFifthDropsTheOldest)
{
    std::vector<std::unique_ptr<KGraphicGL>> targets;
    for (int i = 0; i < 5; ++i) {
        targets.push_back(std::make_unique<KGraphicGL>());
        ASSERT_TRUE(targets.back()->makeRenderTarget(16, 16, true, true, false));
    }
    auto painter = picture(quadrantPixels, 32, 32);
    // The outer target gets red, the inner one green, and the outer one blue after the inner one
    // ended: drawing must have returned to the outer target.
    targets[0]->beginRenderToTarget();
    painter->fillRect(0, 0, 16, 8, 1, 0, 0, 1);
    targets[1]->beginRenderToTarget();
    painter->fillRect(0, 0, 16, 16, 0, 1, 0, 1);
    targets[1]->endRenderToTarget();
    painter->fillRect(0, 8, 16, 16, 0, 0, 1, 1);
    targets[0]->endRenderToTarget();
    clear(0, 0, 0);
    targets[0]->blitRect(0, 0, 16, 16, 0, 0, false, false);
    targets[1]->blitRect(0, 0, 16, 16, 20, 0, false, false);
    testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {4, 4, kRed},
            {4, 12, kBlue},
            {24, 12, kGreen},
        }));

    // Five nested: ending four returns to the back buffer; the first was dropped and never resumes.
    for (auto& target : targets)
        target->beginRenderToTarget();
    for (int i = 4; i >= 1; --i) {
        EXPECT_TRUE(window->isRenderingToTarget());
        targets[i]->endRenderToTarget();
    }
    EXPECT_FALSE(window->isRenderingToTarget());
    targets[0]->endRenderToTarget();
    EXPECT_FALSE(window->isRenderingToTarget());
    clear(0, 0, 0);
    painter->fillRect(0, 0, 4, 4, 1, 1, 1, 1);
    drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {1, 1, kWhite},
        }));
}

TEST_F(KGraphicGLTest, TheFlipEndsTargetsLeftOpenWithALogLine)
{
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(16, 16, true, true, true));
    testsupport::LogCapture log;
    target.beginRenderToTarget();
    window->flipBackBuffer(false);
    EXPECT_FALSE(window->isRenderingToTarget());
    GLint framebuffer = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(framebuffer, 0);
    const std::vector<std::string> lines = log.texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "OpenGL: missing endRenderToTarget"), 1);
    EXPECT_FALSE(target.isRenderTargetLost());
}

// The integer attributes the last pixel-format request asked for, as name and value pairs.
std::vector<std::pair<int, int>>& askedAttributes()
{
    static std::vector<std::pair<int, int>> pairs;
    return pairs;
}

BOOL refusePixelFormat(HDC, const int* attributes, const FLOAT*, UINT, int*, UINT* count)
{
    askedAttributes().clear();
    for (const int* p = attributes; p[0] != 0; p += 2)
        askedAttributes().emplace_back(p[0], p[1]);
    *count = 0;
    return 1;
}

HPBUFFERARB refusePbuffer(HDC, int, int, int, const int*)
{
    return nullptr;
}

// Puts the driver's pbuffer entry points back when a test that replaced them ends.
class DriverEntryPoints {
public:
    DriverEntryPoints() : saved_(GLExtensions::instance()) { }
    ~DriverEntryPoints() { GLExtensions::instance() = saved_; }

private:
    GLExtensions saved_;
};

TEST_F(KGraphicGLTest, APixelFormatOrPbufferTheDriverRefusesIsLoggedAndMakesNoTarget)
{
    using namespace platform::win32;
    const DriverEntryPoints restore;
    GLExtensions& functions = GLExtensions::instance();
    KGraphicGL target;
    testsupport::LogCapture log;
    const PROC choose = functions.choosePixelFormatARB;
    functions.choosePixelFormatARB = reinterpret_cast<PROC>(&refusePixelFormat);
    EXPECT_FALSE(target.makeRenderTarget(32, 32, true, true, false));
    EXPECT_FALSE(target.makeRenderTarget(32, 32, true, false, true));
    functions.choosePixelFormatARB = choose;
    functions.createPbufferARB = reinterpret_cast<PROC>(&refusePbuffer);
    EXPECT_FALSE(target.makeRenderTarget(32, 32, true, true, false));
    EXPECT_EQ(log.texts(),
        (std::vector<std::string>{"OpenGL: wglChoosePixelFormatARB ERROR", "OpenGL: wglChoosePixelFormatARB ERROR",
            "OpenGL: wglCreatePbufferARB ERROR"}));
    // The last request: no alpha, a 16-bit depth buffer.
    const std::vector<std::pair<int, int>> expected = {{WGL_SUPPORT_OPENGL_ARB, 1}, {WGL_DRAW_TO_PBUFFER_ARB, 1},
        {WGL_BIND_TO_TEXTURE_RGBA_ARB, 1}, {WGL_DOUBLE_BUFFER_ARB, 0}, {WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB},
        {WGL_RED_BITS_ARB, 8}, {WGL_GREEN_BITS_ARB, 8}, {WGL_BLUE_BITS_ARB, 8}, {WGL_ALPHA_BITS_ARB, 0},
        {WGL_DEPTH_BITS_ARB, 16}};
    EXPECT_EQ(askedAttributes(), expected);
    EXPECT_FALSE(target.isRenderTarget());
    EXPECT_EQ(target.textureCount(), 0);
    EXPECT_EQ(target.texture(0).name, -1);
}

TEST_F(KGraphicGLTest, TexturesAreRectanglesWhereTheSidesDifferWithTheFormatOfTheFlags)
{
    ASSERT_TRUE(window->supportsNonSquareTextures());
    const std::vector<uint32_t> pixels(100 * 40, kRed);
    auto wide = picture(pixels, 100, 40);
    EXPECT_EQ(wide->texture(0).target, static_cast<GLenum>(GL_TEXTURE_RECTANGLE_ARB));
    EXPECT_EQ(wide->getTextureWidth(), 128);
    EXPECT_EQ(wide->getTextureHeight(), 64);
    EXPECT_EQ(wide->getTextureScaleU(), 1.0f);
    EXPECT_EQ(wide->texture(0).internalFormat, GL_RGBA8);

    KGraphicGL opaque;
    ASSERT_TRUE(opaque.makePictureFromPixels(quadrantPixels.data(), 32, 32, false, false, false, nullptr));
    EXPECT_EQ(opaque.texture(0).target, static_cast<GLenum>(GL_TEXTURE_2D));
    EXPECT_EQ(opaque.texture(0).internalFormat, GL_RGB);
    EXPECT_EQ(opaque.getTextureScaleU(), 32.0f);

    // Refilling at the same texture size updates the texture in place: it keeps the filter a
    // draw sent to it, where a new texture would have the device's default.
    const GLint name = opaque.texture(0).name;
    opaque.blitRect(0, 0, 32, 32, 0, 0, false, false);
    ASSERT_TRUE(opaque.makePictureFromPixels(quadrantPixels.data(), 30, 32, false, false, false, nullptr));
    EXPECT_EQ(opaque.texture(0).name, name);
    GLint filter = 0;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    GLDrawState::forgetCachedState();
    EXPECT_EQ(filter, GL_NEAREST);
    EXPECT_EQ(opaque.getWidth(), 30);
}

TEST_F(KGraphicGLTest, RepeatedDrawsSendNoStateThatIsAlreadySet)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    auto additive = picture(quadrantPixels, 32, 32);
    additive->setBlendMode(0);
    clear(0, 0, 0);
    quadrants->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false);
    // Change the bound texture and the blend function behind the cache's back: a second blit of
    // the same picture sends neither again.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBlendFunc(GL_ONE, GL_ZERO);
    quadrants->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false);
    GLint bound = -1;
    GLint source = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_BLEND_SRC, &source);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(source, GL_ONE);
    // Another picture with other factors sends both.
    additive->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false);
    GLint destination = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(bound, additive->texture(0).name);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
}

TEST_F(KGraphicGLTest, VerticesGoOutFlippedByTheFlipHeight)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    quadrants->plotPixel(10, 20, 1, 1, 1, 1);
    EXPECT_EQ(GLDrawState::vertices()[0], 10.0f);
    EXPECT_EQ(GLDrawState::vertices()[1], kHeight - 20.0f);
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(32, 32, true, true, false));
    target.beginRenderToTarget();
    quadrants->plotPixel(10, 20, 1, 1, 1, 1);
    EXPECT_EQ(GLDrawState::vertices()[1], -20.0f);
    target.endRenderToTarget();
    EXPECT_EQ(GLDrawState::flipHeight(), static_cast<float>(kHeight));
}

TEST_F(KGraphicGLTest, MipmapLevelsAreBuiltDownToOneTexel)
{
    const std::vector<uint32_t> pixels = Quadrants(64);
    KGraphicGL mipmapped;
    mipmapped.setMipmaps(true);
    mipmapped.setTextureQuality(true);
    EXPECT_EQ(mipmapped.filter(), GL_LINEAR_MIPMAP_LINEAR);
    ASSERT_TRUE(mipmapped.makePictureFromPixels(pixels.data(), 64, 64, true, true, false, nullptr));
    clear(0, 0, 0);
    // A quarter of its size samples the 16 x 16 level; a missing level would leave the texture
    // incomplete and draw black.
    mipmapped.blitAlphaRectFx(0, 0, 64, 64, 8, 8, 0.0f, 0.25f, 1.0f, false, false, 0, 0);
    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {34, 34, Rgb(255, 0, 0), 8},
            {45, 34, Rgb(0, 255, 0), 8},
            {34, 45, Rgb(0, 0, 255), 8},
            {45, 45, Rgb(255, 255, 255), 8},
        }));
    GLint level = -1;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(mipmapped.texture(0).name));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 6, GL_TEXTURE_WIDTH, &level);
    EXPECT_EQ(level, 1);
    GLDrawState::forgetCachedState();
    mipmapped.setMipmaps(false);
    EXPECT_EQ(mipmapped.filter(), GL_LINEAR);
}

TEST_F(KGraphicGLTest, TheMaskPicturesAlphaFadesTheBlit)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    std::vector<uint32_t> ramp(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ramp[y * 32 + x] = KImage::pixel(0, 0, 0, x * 8);
    auto mask = picture(ramp, 32, 32);
    clear(kGrey, kGrey, kGrey);
    quadrants->blitMaskedRect(0, 0, 32, 32, mask.get(), 0, 0, 32, 32, 8, 8, 40, 40, false, false);
    quadrants->blitMaskedRect(0, 0, 32, 32, nullptr, 0, 0, 32, 32, 48, 8, 80, 40, false, false);
    quadrants->blitAlphaRect(0, 0, 32, 32, 88, 8, false, false);
    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {8, 8, Rgb(64, 64, 64)},
            {8 + 16, 8, Rgb(32, 160, 32), 3},
            {8 + 31, 39, Rgb(250, 250, 250), 3},
            {60, 20, Rgb(64, 64, 64)},
        }));
    // The masked blit left the state the next blit relies on.
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {88, 8, kRed},
            {119, 39, kWhite},
        }));
}

TEST_F(KGraphicGLTest, SavingReadsEveryTextureBackAndAnUnsupportedTypeIsLogged)
{
    testsupport::TempDir dir;
    const std::vector<uint32_t> pixels = Gradient(64, 48);
    auto tiled = picture(pixels, 64, 48, true, true, kSixTiles);
    const std::string path = dir.str() + "/tiled.png";
    ASSERT_TRUE(tiled->savePicture(path.c_str(), K_IMAGE_PNG));
    const std::string bytes = testsupport::ReadFile(path);
    KImage saved;
    ASSERT_TRUE(
        KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &saved));
    ASSERT_EQ(saved.width, 64);
    ASSERT_EQ(saved.height, 48);
    EXPECT_EQ(std::vector<uint32_t>(saved.pixels, saved.pixels + 64 * 48), pixels);

    testsupport::LogCapture log;
    EXPECT_FALSE(tiled->savePicture((dir.str() + "/tiled.gif").c_str(), K_IMAGE_GIF));
    EXPECT_EQ(log.texts(),
        (std::vector<std::string>{
            "GIF: encoding isn't supported", "OpenGL: failed to encode image in format 4 for savePicture"}));
    EXPECT_FALSE(std::filesystem::exists(dir.str() + "/tiled.gif"));
}

TEST_F(KGraphicGLTest, ARenderTargetSavesWhatWasDrawnIntoItTheRightWayUp)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(40, 40, true, true, false));
    target.beginRenderToTarget();
    quadrants->blitRect(0, 0, 32, 32, 0, 0, false, false);
    target.endRenderToTarget();
    testsupport::TempDir dir;
    ASSERT_TRUE(target.savePicture((dir.str() + "/target.png").c_str(), K_IMAGE_PNG));
    const std::string bytes = testsupport::ReadFile(dir.str() + "/target.png");
    KImage saved;
    ASSERT_TRUE(
        KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &saved));
    ASSERT_EQ(saved.width, 40);
    EXPECT_EQ(saved.pixels[0], kRed);
    EXPECT_EQ(saved.pixels[31], kGreen);
    EXPECT_EQ(saved.pixels[31 * 40], kBlue);
    EXPECT_EQ(saved.pixels[39 * 40 + 39], 0u);
}

TEST_F(KGraphicGLTest, CopyingTheBackBufferHandsEveryPixelToTheCallback)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    clear(kGrey, kGrey, kGrey);
    quadrants->blitRect(0, 0, 32, 32, 8, 8, false, false);
    KGraphicGL copy;
    static int calls = 0;
    calls = 0;
    ASSERT_TRUE(copy.copyBackBuffer(
        [](int, int, uint8_t* r, uint8_t*, uint8_t*) {
            ++calls;
            *r = static_cast<uint8_t>(255 - *r);
        },
        false, nullptr));
    EXPECT_EQ(calls, kWidth * kHeight);
    EXPECT_EQ(copy.getWidth(), kWidth);
    EXPECT_FALSE(copy.hasAlpha());
    clear(0, 0, 0);
    copy.blitRect(0, 0, kWidth, kHeight, 0, 0, false, false);
    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {0, 0, Rgb(191, 64, 64)},
            {8, 8, Rgb(0, 0, 0)},
            {39, 8, Rgb(255, 255, 0)},
            {39, 39, Rgb(0, 255, 255)},
        }));
}

TEST_F(KGraphicGLTest, ClosingTheWindowFreesEveryPicture)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(16, 16, true, true, false));
    target.beginRenderToTarget();
    window.reset();
    EXPECT_EQ(quadrants->textureCount(), 0);
    EXPECT_EQ(quadrants->texture(0).name, -1);
    EXPECT_FALSE(target.isRenderTarget());
    EXPECT_EQ(GLDrawState::currentWindow(), nullptr);
    // Without a window nothing draws and nothing fills.
    quadrants->blitRect(0, 0, 32, 32, 0, 0, false, false);
    EXPECT_FALSE(quadrants->makePictureFromPixels(quadrantPixels.data(), 32, 32, true, true, false, nullptr));
}

} // namespace
