#include "render/gl/KGraphicGL.h"

#include "platform/win32/Wgl.h"
#include "render/gl/GLDrawState.h"
#include "render/gl/GLExtensions.h"
#include "render/gl/GLSpriteBatch.h"
#include "tests/render/GLDrawingTest.h"
#include "tests/support/GoldenScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

using namespace gltest;

namespace {

class KGraphicGLTest : public GLDrawingTest {
protected:
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);

    // Whether blending is on after the draw, on a fresh frame, with the opposite of the expected
    // state set behind the cache's back and made known to it, so that only the draw can set it.
    bool blendsWhenDrawn(const std::function<void()>& draw, bool expected)
    {
        clear(0, 0, 1);
        GLDrawState::forgetCachedState();
        if (expected)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        draw();
        GLSpriteBatch::flush();
        return glIsEnabled(GL_BLEND) == GL_TRUE;
    }

    // The filter the picture's first texture was sampled with, once what is held is drawn.
    static GLint minificationFilterAfterDraw(const KGraphicGL& drawn)
    {
        GLSpriteBatch::flush();
        const GLTexture& texture = drawn.texture(0);
        GLint filter = 0;
        glBindTexture(texture.target, static_cast<GLuint>(texture.name));
        glGetTexParameteriv(texture.target, GL_TEXTURE_MIN_FILTER, &filter);
        GLDrawState::forgetCachedState();
        return filter;
    }
};

TEST_F(KGraphicGLTest, PlainBlitsGolden)
{
    PlainBlits(scenes, golden);
}

TEST_F(KGraphicGLTest, ColouredBlitsGolden)
{
    ColouredBlits(scenes, golden);
}

TEST_F(KGraphicGLTest, BlendModesGolden)
{
    BlendModes(scenes, golden);
}

TEST_F(KGraphicGLTest, RotatedBlitsGolden)
{
    RotatedBlits(scenes, golden);
}

TEST_F(KGraphicGLTest, ATiledPictureIsDrawnWithoutSeamsGolden)
{
    TiledPictureWithoutSeams(scenes, golden);
}

TEST_F(KGraphicGLTest, TheBuiltPlanOf800x600HasNoSeams)
{
    BuiltPlanOf800x600WithoutSeams(scenes);
}

TEST_F(KGraphicGLTest, RenderToTextureAndDrawTheResultGolden)
{
    // Where the sides differ, a target is a rectangle texture.
    RenderToTextureAndDrawTheResult(scenes, golden, [](KGraphicBase& target) {
        EXPECT_EQ(static_cast<KGraphicGL&>(target).texture(0).target, static_cast<GLenum>(GL_TEXTURE_RECTANGLE_ARB));
    });
}

TEST_F(KGraphicGLTest, NestedTargetsReturnToTheOneBelowAndAFifthDropsTheOldest)
{
    NestedTargets(scenes);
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

namespace {

// Texture t of the picture as the device holds it, read back whole.
std::vector<uint32_t> TexelsOf(const KGraphicGL& picture, int t)
{
    const GLTexture& texture = picture.texture(t);
    std::vector<uint32_t> texels(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height));
    glBindTexture(texture.target, static_cast<GLuint>(texture.name));
    glGetTexImage(texture.target, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    GLDrawState::forgetCachedState();
    return texels;
}

// What texture t must hold: the tiles the plan puts there (the whole picture at the corner when
// untiled) and zero everywhere else.
std::vector<uint32_t> ExpectedTexels(
    const std::vector<uint32_t>& pixels, int width, const KTileRecord* plan, int t, int textureWidth, int textureHeight)
{
    std::vector<uint32_t> texels(static_cast<size_t>(textureWidth) * textureHeight, 0u);
    const KTileRecord whole{0, 0, static_cast<float>(width), static_cast<float>(pixels.size() / width), 0, 0, 0};
    for (const KTileRecord* tile = plan ? plan : &whole; tile->x1 < tile->x2; ++tile) {
        if (tile->texture != t)
            continue;
        for (int y = static_cast<int>(tile->y1); y < static_cast<int>(tile->y2); ++y)
            for (int x = static_cast<int>(tile->x1); x < static_cast<int>(tile->x2); ++x)
                texels[static_cast<size_t>(y - tile->y1 + tile->textureY) * textureWidth +
                    static_cast<size_t>(x - tile->x1 + tile->textureX)] = pixels[static_cast<size_t>(y) * width + x];
        if (!plan)
            break;
    }
    return texels;
}

size_t Mismatches(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    size_t count = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

} // namespace

// The upload's staging texels serve one picture after another: what the last picture left must not
// show through what the next one did not fill (its padding, the gaps between tiles).
TEST_F(KGraphicGLTest, APicturesTexturesHoldOnlyItsOwnTexelsAfterAnotherPictures)
{
    const KTileRecord cornerTiles[] = {{0, 0, 70, 40, 0, 0, 0}, {70, 0, 100, 40, 1, 0, 0}, {}};
    const KTileRecord smallerCornerTiles[] = {{0, 0, 70, 30, 0, 0, 0}, {70, 0, 90, 30, 1, 0, 0}, {}};
    struct Case {
        const char* what;
        int firstWidth, firstHeight;
        const KTileRecord* firstPlan;
        int width, height;
        const KTileRecord* plan;
        bool alpha;
    } const cases[] = {
        {"untiled, smaller in the same texture", 100, 40, nullptr, 90, 33, nullptr, true},
        {"a tile at each texture's corner", 100, 40, cornerTiles, 90, 30, smallerCornerTiles, true},
        {"tiles sharing textures", 64, 48, kSixTiles, 64, 48, kSixTiles, true},
        {"the same size without alpha", 100, 40, nullptr, 100, 40, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint32_t> red(static_cast<size_t>(c.firstWidth) * c.firstHeight, kRed);
        auto first = picture(red, c.firstWidth, c.firstHeight, true, c.firstPlan != nullptr, c.firstPlan);
        const int firstTextures = first->textureCount();
        first.reset();

        const std::vector<uint32_t> gradient = Gradient(c.width, c.height);
        auto second = picture(gradient, c.width, c.height, c.alpha, c.plan != nullptr, c.plan);
        ASSERT_EQ(second->textureCount(), firstTextures);
        for (int t = 0; t < second->textureCount(); ++t) {
            const GLTexture& texture = second->texture(t);
            std::vector<uint32_t> expected = ExpectedTexels(gradient, c.width, c.plan, t,
                static_cast<int>(texture.width), static_cast<int>(texture.height));
            std::vector<uint32_t> texels = TexelsOf(*second, t);
            // A texture without alpha reads back opaque, its padding too.
            if (!c.alpha) {
                for (uint32_t& texel : texels)
                    texel &= 0x00ffffffu;
                for (uint32_t& texel : expected)
                    texel &= 0x00ffffffu;
            }
            EXPECT_EQ(Mismatches(texels, expected), 0u) << "texture " << t;
        }
    }
}

TEST_F(KGraphicGLTest, RepeatedDrawsSendNoStateThatIsAlreadySet)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    auto additive = picture(quadrantPixels, 32, 32);
    additive->setBlendMode(0);
    clear(0, 0, 0);
    // Each blit is held until it is sent with the draws next to it; sent at once here, so that
    // what each one sets can be seen.
    quadrants->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false);
    GLSpriteBatch::flush();
    // Change the bound texture and the blend function behind the cache's back: a second blit of
    // the same picture sends neither again.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBlendFunc(GL_ONE, GL_ZERO);
    quadrants->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false);
    GLSpriteBatch::flush();
    GLint bound = -1;
    GLint source = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_BLEND_SRC, &source);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(source, GL_ONE);
    // Another picture with other factors sends both.
    additive->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false);
    GLSpriteBatch::flush();
    GLint destination = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(bound, additive->texture(0).name);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
}

// Where blending by source alpha would leave every covered pixel as the source (a picture without
// alpha drawn at full alpha, a fill at full alpha), the draw goes out unblended; anything that can
// let the pixels below show keeps blending.
TEST_F(KGraphicGLTest, DrawsThatCannotShowThePixelsBelowGoOutUnblended)
{
    const std::vector<uint32_t> pixels(32 * 32, KImage::pixel(200, 40, 10, 255));
    std::vector<uint32_t> translucentPixels = pixels;
    translucentPixels[5 * 32 + 7] = KImage::pixel(200, 40, 10, 254);
    const auto opaquePicture = [&] { return picture(pixels, 32, 32, false); };
    struct Case {
        const char* what;
        std::function<void()> draw;
        bool blends;
    };
    auto full = opaquePicture();
    auto withAlpha = picture(translucentPixels, 32, 32, true);
    auto opaqueWithAlpha = picture(pixels, 32, 32, true);
    auto additive = opaquePicture();
    additive->setBlendMode(0);
    auto tinted = opaquePicture();
    tinted->setTextureColor(1.0f, 0.5f, 0.5f, 1.0f);
    auto faded = opaquePicture();
    faded->setTextureColor(1.0f, 1.0f, 1.0f, 0.5f);
    const Case cases[] = {
        {"picture without alpha", [&] { full->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false); }, false},
        {"without alpha, tinted", [&] { tinted->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false); }, false},
        {"without alpha, faded", [&] { faded->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false); }, true},
        {"without alpha, additive", [&] { additive->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false); }, true},
        {"picture with alpha", [&] { withAlpha->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false); }, true},
        {"alpha channel, every pixel opaque",
            [&] { opaqueWithAlpha->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false); }, false},
        {"fill at full alpha", [&] { full->fillRect(0, 0, 32, 32, 0.5f, 0.5f, 0.5f, 1); }, false},
        {"fill at half alpha", [&] { full->fillRect(0, 0, 32, 32, 0, 0, 0, 0.5f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(blendsWhenDrawn(c.draw, c.blends), c.blends);
    }
}

// A picture whose pixels are all opaque in a texture larger than itself: drawn whole pixels onto
// whole texels it goes out unblended, as blending would change nothing; anything that lets a sample
// reach the texture's transparent padding (a quad between pixels, scaled up, turned) keeps blending,
// and the padding never reaches the screen as a dark edge blending would not have left.
TEST_F(KGraphicGLTest, AnOpaquePictureInALargerTextureGoesOutUnblendedOnlyWhereItsSamplesStayInside)
{
    const uint32_t orange = KImage::pixel(200, 40, 10, 255);
    auto inside = picture(std::vector<uint32_t>(24 * 20, orange), 24, 20, true);
    ASSERT_EQ(inside->getTextureWidth(), 32);
    ASSERT_EQ(inside->getTextureHeight(), 32);
    inside->setTextureQuality(true);
    struct Case {
        const char* what;
        std::function<void()> draw;
        bool blends;
    };
    const Case cases[] = {
        {"whole pixels", [&] { inside->blitAlphaRectF(0, 0, 24, 20, 40, 30, false, false); }, false},
        {"flipped", [&] { inside->blitAlphaRectF(0, 0, 24, 20, 40, 30, true, true); }, false},
        {"a part", [&] { inside->blitAlphaRectF(4, 2, 20, 18, 40, 30, false, false); }, false},
        {"between pixels", [&] { inside->blitAlphaRectF(0, 0, 24, 20, 40.6f, 30.6f, false, false); }, true},
        {"scaled up",
            [&] { inside->blitArbitraryQuad(0, 0, 24, 0, 24, 20, 0, 20, 40, 30, 88, 30, 88, 70, 40, 70); }, true},
        {"turned", [&] { inside->blitArbitraryQuad(0, 0, 24, 0, 24, 20, 0, 20, 40, 30, 64, 34, 60, 54, 36, 50); },
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(blendsWhenDrawn(c.draw, c.blends), c.blends);
        if (c.blends)
            continue;
        // Unblended, every pixel the draw touched is the picture's own: none took in the padding.
        const testsupport::Frame drawn = frame();
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x) {
                if (drawn.at(x, y) != KImage::pixel(0, 0, 255, 255)) {
                    ASSERT_EQ(drawn.at(x, y), orange) << x << ", " << y;
                }
            }
    }
}

// A texture of one texel value gives that value wherever it is sampled: a picture draw shows it as a
// flat colour without sampling, tinted as the texels would be; a batch, whose colour array tints the
// texels corner by corner, samples it at the nearest texel, the cheaper way, even when the picture
// asks for linear sampling. A texture with two values anywhere in it (its padding included) is
// sampled as the picture asks.
TEST_F(KGraphicGLTest, ATextureOfOneColourIsDrawnWithoutLinearSamplesAndTheSamePixels)
{
    const uint32_t orange = KImage::pixel(200, 40, 10, 255);
    std::vector<uint32_t> twoColours(16 * 16, orange);
    twoColours[7 * 16 + 9] = KImage::pixel(200, 40, 11, 255);
    struct Case {
        const char* what;
        std::vector<uint32_t> pixels;
        int width;
        bool alpha;
        bool oneValue;
    };
    const Case cases[] = {
        {"one colour", std::vector<uint32_t>(16 * 16, orange), 16, false, true},
        {"one colour, half transparent", std::vector<uint32_t>(16 * 16, KImage::pixel(200, 40, 10, 128)), 16, true,
            true},
        {"one texel apart", twoColours, 16, false, false},
        {"one colour in a larger texture", std::vector<uint32_t>(12 * 16, orange), 12, true, false},
    };
    KBatchGL batch;
    batch.allocateQuads(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stretched = picture(c.pixels, c.width, 16, c.alpha);
        stretched->setTextureQuality(true);
        const float width = static_cast<float>(c.width);
        // Scaled up by 2.5 across and down, so that linear samples fall between texels.
        const auto draw = [&] {
            stretched->blitArbitraryQuad(
                0, 0, width, 0, width, 16, 0, 16, 10, 10, 10 + 2.5f * width, 10, 10 + 2.5f * width, 50, 10, 50);
            GLSpriteBatch::flush();
        };
        clear(0, 0, 1);
        draw();
        const GLTexture& texture = stretched->texture(0);
        EXPECT_EQ(glIsEnabled(texture.target) == GL_FALSE, c.oneValue);
        batch.beginBatch(stretched.get());
        batch.addScaledBlit(0, 0, width, 16, 60, 10, 2.5f, 1.0f, 0.0f, 0.0f);
        batch.endBatch();
        EXPECT_EQ(minificationFilterAfterDraw(*stretched), c.oneValue ? GL_NEAREST : GL_LINEAR);
        if (!c.oneValue || c.alpha)
            continue;
        const testsupport::Frame drawn = frame();
        for (int y = 11; y < 49; ++y)
            for (int x = 11; x < 49; ++x)
                ASSERT_EQ(drawn.at(x, y), orange) << x << ", " << y;
        // Tinted, the colour is the texel's times the tint.
        stretched->setTextureColor(0.0f, 0.5f, 1.0f, 1.0f);
        clear(0, 0, 0);
        draw();
        EXPECT_TRUE(testsupport::PixelNear(frame(), 20, 20, KImage::pixel(0, 20, 10, 255), 1));
    }
}

// Drawn whole pixels onto whole texels, a linearly sampled picture is sampled at the nearest
// texel, which reads the same texels for less; placed between pixels, scaled, or too small to be
// worth the check, it keeps its linear filter, also after a draw that took the cheap way.
TEST_F(KGraphicGLTest, APictureDrawnTexelForPixelIsSampledAtTheNearestTexelWithTheSamePixels)
{
    constexpr int kSide = 72;
    std::vector<uint32_t> pixels(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pixels[y * kSide + x] = KImage::pixel(x * 3, y * 3, (x * 7 + y * 5) & 0xff, 255);
    auto gradient = picture(pixels, kSide, kSide, true);
    gradient->setTextureQuality(true);
    const float side = static_cast<float>(kSide);
    struct Case {
        const char* what;
        std::function<void()> draw;
        GLint filter;
        bool flipped;
    };
    const Case cases[] = {
        {"whole pixels", [&] { gradient->blitAlphaRectF(0, 0, side, side, 20, 30, false, false); }, GL_NEAREST, false},
        {"between pixels", [&] { gradient->blitAlphaRectF(0, 0, side, side, 20.5f, 30, false, false); }, GL_LINEAR,
            false},
        {"flipped", [&] { gradient->blitAlphaRectF(0, 0, side, side, 20, 30, true, true); }, GL_NEAREST, true},
        {"scaled up",
            [&] {
                gradient->blitArbitraryQuad(0, 0, side, 0, side, side, 0, side, 20, 30, 20 + 1.5f * side, 30,
                    20 + 1.5f * side, 30 + side, 20, 30 + side);
            },
            GL_LINEAR, false},
        {"a small part", [&] { gradient->blitAlphaRectF(0, 0, 40, 40, 20, 30, false, false); }, GL_LINEAR, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(0, 0, 1);
        c.draw();
        EXPECT_EQ(minificationFilterAfterDraw(*gradient), c.filter);
        if (c.filter != GL_NEAREST)
            continue;
        // Each pixel is its own texel, not a neighbour's nor a mix.
        const testsupport::Frame drawn = frame();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int texelX = c.flipped ? kSide - 1 - x : x;
                const int texelY = c.flipped ? kSide - 1 - y : y;
                ASSERT_EQ(drawn.at(20 + x, 30 + y), pixels[texelY * kSide + texelX]) << x << ", " << y;
            }
    }
}

// A large, mostly transparent picture, stretched, is drawn without its transparent cells, with the
// same pixels: the half-transparent square inside shows no seam where the cells meet (a pixel
// drawn twice is darker, one left out is blue), the linear samples at its edge still reach across
// into the cell beside it, and the transparent rest leaves the background as it was.
TEST_F(KGraphicGLTest, ALayerDrawnWithoutItsTransparentCellsShowsNoSeamAndKeepsItsEdges)
{
    openWindow(400, 300);
    constexpr int kSide = 256;
    constexpr int kFrom = 64; // the square's first texel, on a cell's edge
    constexpr int kTo = 192;
    std::vector<uint32_t> pixels(kSide * kSide, KImage::pixel(0, 0, 0, 0));
    for (int y = kFrom; y < kTo; ++y)
        for (int x = kFrom; x < kTo; ++x)
            pixels[y * kSide + x] = KImage::pixel(250, 20, 0, 128);
    auto layer = picture(pixels, kSide, kSide, true);
    layer->setTextureQuality(true);
    ASSERT_FALSE(layer->texture(0).cells.empty());
    clear(0, 0, 1);
    // 1.25 times as wide from x = 10, as high from y = 5: a pixel centre c samples u = (c - 10) / 1.25.
    layer->blitArbitraryQuad(0, 0, kSide, 0, kSide, kSide, 0, kSide, 10, 5, 10 + 1.25f * kSide, 5,
        10 + 1.25f * kSide, 5 + kSide, 10, 5 + kSide);
    GLSpriteBatch::flush();
    const testsupport::Frame drawn = frame();
    const uint32_t blue = KImage::pixel(0, 0, 255, 255);
    const uint32_t inside = drawn.at(170, 130);
    ASSERT_NE(inside, blue);
    int wrong = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const double u = (x + 0.5 - 10) / 1.25;
            const double v = y + 0.5 - 5;
            const bool square = u > kFrom + 0.5 && u < kTo - 0.5 && v > kFrom + 0.5 && v < kTo - 0.5;
            const bool clear = u < kFrom - 1.5 || u > kTo + 1.5 || v < kFrom - 1.5 || v > kTo + 1.5;
            if ((square && drawn.at(x, y) != inside) || (clear && drawn.at(x, y) != blue)) {
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << testsupport::DescribePixel(drawn.at(x, y));
                if (++wrong == 5)
                    return;
            }
        }
    // u = 63.6: a tenth of the square's first column, sampled from the cell before it.
    EXPECT_NE(drawn.at(89, 130), blue);
}

// A faint glow of one value with a label in it, as a menu lays over its background: drawn flat over
// the cells of that value, sampled only around the label, it gives the pixels of sampling it all.
// The same texels in a texture too small for cells are the reference: their texture positions
// differ only by a power of two, so every sample falls on the same place. A turned glow is drawn
// whole: its parts would sample a hair away from the whole quad's samples (one pixel of this
// frame a step off).
TEST_F(KGraphicGLTest, AGlowOfOneValueDrawnFlatCellByCellGivesThePixelsOfSamplingIt)
{
    openWindow(400, 300);
    constexpr int kGlowWidth = 128;
    constexpr int kGlowHeight = 256;
    std::vector<uint32_t> glow(kGlowWidth * kGlowHeight, KImage::pixel(60, 40, 20, 90));
    const std::vector<uint32_t> label = gltest::noisePixels(20, 12, 3, true);
    for (int y = 0; y < 12; ++y)
        std::copy_n(label.begin() + y * 20, 20, glow.begin() + (84 + y) * kGlowWidth + 76);
    // The label ends on the last texels before a cell: the linear samples at that cell's edge read
    // it, so that cell is sampled too.
    // The wide texture repeats the glow's last column, as the narrow one's clamp reads it.
    std::vector<uint32_t> wide(2 * kGlowWidth * kGlowHeight);
    for (int y = 0; y < kGlowHeight; ++y)
        for (int x = 0; x < 2 * kGlowWidth; ++x)
            wide[y * 2 * kGlowWidth + x] = glow[y * kGlowWidth + std::min(x, kGlowWidth - 1)];
    auto narrow = picture(glow, kGlowWidth, kGlowHeight, true);
    auto cut = picture(wide, 2 * kGlowWidth, kGlowHeight, true);
    ASSERT_TRUE(narrow->texture(0).cells.empty());
    ASSERT_FALSE(cut->texture(0).cells.empty());
    auto background = picture(gltest::noisePixels(400, 300, 11, false), 400, 300, false);
    const float w = kGlowWidth;
    const float h = kGlowHeight;
    struct Case {
        const char* what;
        std::function<void(KGraphicGL&)> draw;
        // Held by the sprite batch, whose draw calls show the parts.
        bool held;
        bool cut;
    };
    const Case cases[] = {
        {"stretched",
            [&](KGraphicGL& g) {
                // Pixel (135, 110) samples texel (96.15, 96.14), which reads the label's last ones.
                g.blitArbitraryQuad(0, 0, w, 0, w, h, 0, h, 10.5f, 4.75f, 10.5f + 1.3f * w, 4.75f, 10.5f + 1.3f * w,
                    4.75f + 1.1f * h, 10.5f, 4.75f + 1.1f * h);
            },
            true, true},
        {"scaled and faded",
            [&](KGraphicGL& g) { g.blitAlphaRectFx(0, 0, w, h, 150, 20, 0, 1.2f, 0.6f, false, false, 0, 0); },
            false, true},
        {"turned and faded",
            [&](KGraphicGL& g) { g.blitAlphaRectFx(0, 0, w, h, 150, 20, 12, 1.2f, 0.6f, false, false, 0, 0); },
            false, false},
        {"turned by its corners",
            [&](KGraphicGL& g) {
                g.blitArbitraryQuad(0, 0, w, 0, w, h, 0, h, 250, 10, 250 + 0.97f * w, 10 + 0.26f * w,
                    250 + 0.97f * w - 0.26f * h, 10 + 0.26f * w + 0.97f * h, 250 - 0.26f * h, 10 + 0.97f * h);
            },
            true, false},
    };
    for (const int mode : {kBlendAdditive, kBlendAlpha})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode == kBlendAdditive ? ", added" : ", mixed"));
            const auto drawn = [&](KGraphicGL& g) {
                g.setTextureQuality(true);
                g.setBlendMode(mode);
                g.setTextureColor(1.0f, 0.9f, 0.8f, 0.7f);
                return frameOf([&] {
                    background->blitRect(0, 0, 400, 300, 0, 0, false, false);
                    c.draw(g);
                });
            };
            const uint64_t callsBefore = GLSpriteBatch::drawCalls();
            const testsupport::Frame sampled = drawn(*narrow);
            const uint64_t wholeCalls = GLSpriteBatch::drawCalls() - callsBefore;
            const testsupport::Frame cells = drawn(*cut);
            const uint64_t cutCalls = GLSpriteBatch::drawCalls() - callsBefore - wholeCalls;
            if (c.held) {
                EXPECT_EQ(cutCalls > wholeCalls, c.cut) << "the glow's draw calls: " << cutCalls << " against " << wholeCalls;
            }
            ASSERT_FALSE(sampled.pixels == frameOf([&] { background->blitRect(0, 0, 400, 300, 0, 0, false, false); }).pixels);
            int wrong = 0;
            for (int y = 0; y < 300 && wrong < 5; ++y)
                for (int x = 0; x < 400 && wrong < 5; ++x)
                    if (cells.at(x, y) != sampled.at(x, y)) {
                        ADD_FAILURE() << "(" << x << ", " << y << ") is " << testsupport::DescribePixel(cells.at(x, y))
                                      << ", sampled " << testsupport::DescribePixel(sampled.at(x, y));
                        ++wrong;
                    }
        }
}

// A picture wider than a texture is drawn in pieces, and what cutting them along their cells saves is
// judged for the whole picture: the narrow piece, which alone saves too little of the window, is
// cut with the wide one, each opaque cell drawn within a box of its own. The same texels as a
// picture of their own are drawn whole.
TEST_F(KGraphicGLTest, ThePiecesOfAPictureInTwoTexturesAreCutWhereTheySaveEnoughTogether)
{
    openWindow(400, 300);
    constexpr int kWide = 1280;
    constexpr int kHigh = 256;
    constexpr int kNarrowFrom = 1024;
    const uint32_t transparent = KImage::pixel(0, 0, 0, 0);
    const uint32_t opaque = KImage::pixel(250, 20, 0, 255);
    std::vector<uint32_t> pixels(kWide * kHigh, transparent);
    // One opaque texel in a cell of the wide piece, two in cells of the narrow one apart.
    for (const auto& [x, y] : {std::pair{100, 100}, std::pair{kNarrowFrom + 40, 40}, std::pair{kNarrowFrom + 200, 200}})
        pixels[y * kWide + x] = opaque;
    std::vector<uint32_t> narrowPixels(256 * kHigh);
    for (int y = 0; y < kHigh; ++y)
        std::copy_n(pixels.begin() + y * kWide + kNarrowFrom, 256, narrowPixels.begin() + y * 256);
    auto whole = picture(pixels, kWide, kHigh, true, true);
    auto narrow = picture(narrowPixels, 256, kHigh, true);
    ASSERT_EQ(whole->textureCount(), 2);
    // Onto 400 x 160 of the window's 400 x 300: the narrow piece covers 80 x 160 pixels, of which
    // all but two cells' left out are less than an eighth of the window's.
    const auto callsOf = [](const std::function<void()>& draw) {
        const uint64_t before = GLSpriteBatch::drawCalls();
        draw();
        GLSpriteBatch::flush();
        return GLSpriteBatch::drawCalls() - before;
    };
    for (KGraphicGL* g : {whole.get(), narrow.get()})
        g->setTextureQuality(true);
    clear(0, 0, 1);
    EXPECT_EQ(callsOf([&] { narrow->blitArbitraryQuad(0, 0, 256, 0, 256, kHigh, 0, kHigh, 320, 0, 400, 0, 400, 160, 320, 160); }), 1u);
    EXPECT_EQ(callsOf([&] {
        whole->blitArbitraryQuad(0, 0, kWide, 0, kWide, kHigh, 0, kHigh, 0, 0, 400, 0, 400, 160, 0, 160);
    }), 3u);
}

// A draw whose samples are all opaque goes out without the alpha test, which could discard none of
// them; the test is back for the next draw, where it still cuts out the transparent texels.
TEST_F(KGraphicGLTest, TheAlphaTestStillCutsOutTransparentTexelsAfterAnOpaqueDraw)
{
    window->setAlphaTest(true, 1);
    const uint32_t orange = KImage::pixel(200, 40, 10, 255);
    const uint32_t green = KImage::pixel(20, 180, 40, 255);
    auto opaque = picture(std::vector<uint32_t>(32 * 32, orange), 32, 32, false);
    std::vector<uint32_t> halfCut(16 * 16, green);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            halfCut[y * 16 + x] = KImage::pixel(255, 0, 0, 0);
    auto cut = picture(halfCut, 16, 16, true);
    clear(0, 0, 1);
    opaque->blitAlphaRect(0, 0, 32, 32, 10, 10, false, false);
    cut->blitRect(0, 0, 16, 16, 60, 10, false, false);
    GLSpriteBatch::flush();
    const testsupport::Frame drawn = frame();
    const uint32_t blue = KImage::pixel(0, 0, 255, 255);
    EXPECT_EQ(drawn.at(20, 20), orange);
    for (int y = 10; y < 26; ++y)
        for (int x = 60; x < 76; ++x)
            ASSERT_EQ(drawn.at(x, y), x < 68 ? blue : green) << x << ", " << y;
    window->setAlphaTest(true, 0);
}

// A fill in opaque black or white over whole pixels clears them instead of drawing: the pixels of
// the fill, cut to the clip, and nothing of the drawing state touched, the scissor box and the
// clear colour left as they were. A fill that does not cover whole pixels, or in a colour a clear
// may round otherwise, or turned by the world matrix, is drawn.
TEST_F(KGraphicGLTest, AFillOverWholePixelsInBlackOrWhiteIsAClear)
{
    KGraphicGL screen;
    struct Case {
        const char* what;
        std::function<void()> fill;
        bool cleared;
        testsupport::FrameRect black; // where the frame turned black (the rest stays blue)
    };
    const float turned[16] = {0.8f, 0.6f, 0, 0, -0.6f, 0.8f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const Case cases[] = {
        {"whole window", [&] { screen.fillRect(0, 0, kWidth, kHeight, 0, 0, 0, 1); }, true, {0, 0, kWidth, kHeight}},
        {"a rectangle", [&] { screen.fillRect(10, 20, 50, 30, 0, 0, 0, 1); }, true, {10, 20, 40, 10}},
        {"cut to the clip",
            [&] {
                window->setClipRect(true, 20, 25, 40, 60, false);
                screen.fillRect(10, 20, 50, 30, 0, 0, 0, 1);
            },
            true, {20, 25, 20, 5}},
        {"between pixels", [&] { screen.fillRect(10.25f, 20, 50, 30, 0, 0, 0, 1); }, false, {10, 20, 40, 10}},
        {"grey", [&] { screen.fillRect(10, 20, 50, 30, 0.5f, 0.5f, 0.5f, 1); }, false, {}},
        {"turned",
            [&] {
                window->setWorldMatrix(turned);
                screen.fillRect(10, 20, 50, 30, 0, 0, 0, 1);
            },
            false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear(0, 0, 1);
        GLDrawState::forgetCachedState();
        glEnable(GL_BLEND);
        GLint scissorBefore[4] = {};
        glGetIntegerv(GL_SCISSOR_BOX, scissorBefore);
        const bool scissoredBefore = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        c.fill();
        GLSpriteBatch::flush();
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.cleared);
        if (c.cleared) {
            GLint scissor[4] = {};
            glGetIntegerv(GL_SCISSOR_BOX, scissor);
            GLfloat colour[4] = {};
            glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
            const bool clipped = std::string(c.what) == "cut to the clip";
            if (!clipped) {
                EXPECT_EQ(std::vector<GLint>(scissor, scissor + 4), std::vector<GLint>(scissorBefore, scissorBefore + 4));
                EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, scissoredBefore);
            }
            EXPECT_EQ(colour[0], 0.0f);
            EXPECT_EQ(colour[2], 1.0f);
            const testsupport::Frame drawn = frame();
            for (int y = 0; y < drawn.height; ++y)
                for (int x = 0; x < drawn.width; ++x)
                    ASSERT_EQ(drawn.at(x, y),
                        c.black.contains(x, y) ? KImage::pixel(0, 0, 0, 255) : KImage::pixel(0, 0, 255, 255))
                        << x << ", " << y;
        }
        window->setClipRect(false, 0, 0, 0, 0, false);
        window->resetWorldView();
    }
}

// The held draws leave the arrays on their corners, so that the next send sets no pointer again;
// a draw that is not held points them back at the picture arrays first, and draws what it was
// given, not the held corners.
TEST_F(KGraphicGLTest, HeldDrawsKeepTheArraysUntilAnotherDrawTakesThemBack)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    auto other = picture(quadrantPixels, 32, 32);
    KGraphicGL screen;
    clear(0, 0, 0);
    const auto vertexArray = [] {
        void* pointer = nullptr;
        glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
        return pointer;
    };
    quadrants->blitAlphaRect(0, 0, 32, 32, 0, 0, false, false);
    GLSpriteBatch::flush();
    void* held = vertexArray();
    EXPECT_NE(held, static_cast<void*>(GLDrawState::vertices()));
    other->blitAlphaRect(0, 0, 32, 32, 40, 0, false, false);
    GLSpriteBatch::flush();
    EXPECT_EQ(vertexArray(), held);
    quadrants->blitAlphaRect(0, 0, 32, 32, 80, 0, false, false);
    screen.fillRect(100.5f, 40, 140.5f, 80, 0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(vertexArray(), static_cast<void*>(GLDrawState::vertices()));
    const testsupport::Frame drawn = frame();
    EXPECT_EQ(drawn.at(84, 4), kRed);
    EXPECT_EQ(drawn.at(44, 20), kBlue);
    EXPECT_EQ(drawn.at(120, 60), KImage::pixel(128, 128, 128, 255));
    EXPECT_EQ(drawn.at(120, 20), KImage::pixel(0, 0, 0, 255));
}

// A white untinted draw lets the texels stand alone (the cheaper fragment program); every draw whose
// colour comes from somewhere else must still multiply the texels by it afterwards. Each case draws
// the picture's white quarter at (40, 0) right after a white draw.
TEST_F(KGraphicGLTest, ColoursFromElsewhereStillTintTheTexelsAfterAWhiteDraw)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    KBatchGL batch;
    batch.allocateQuads(4);
    struct Case {
        const char* name;
        std::function<void()> draw;
        uint32_t expected;
    };
    const Case cases[] = {
        {"a tinted picture",
            [&] {
                quadrants->setTextureColor(0.0f, 0.0f, 1.0f, 1.0f);
                quadrants->blitRect(16, 16, 32, 32, 40, 0, false, false);
                GLSpriteBatch::flush();
                quadrants->setTextureColor(1.0f, 1.0f, 1.0f, 1.0f);
            },
            Rgb(0, 0, 255)},
        {"a batch's half alpha, from its colour array",
            [&] {
                batch.beginBatch(quadrants.get());
                batch.addBlitEx(16, 16, 32, 32, 40, 0, 0.0f, 1.0f, 0.5f, false, false, 0.0f, 0.0f);
                batch.endBatch();
            },
            Rgb(128, 128, 128)},
        // No light is on: the ambient red of the scene times the default material's 0.2.
        {"lighting",
            [&] {
                window->enableLighting(1.0f, 0.0f, 0.0f, 1.0f);
                quadrants->blitRect(16, 16, 32, 32, 40, 0, false, false);
                GLSpriteBatch::flush();
                window->end3D();
            },
            Rgb(51, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(0, 0, 0);
        quadrants->blitRect(16, 16, 32, 32, 0, 0, false, false);
        GLSpriteBatch::flush();
        c.draw();
        // The white draw after them stands alone again.
        quadrants->blitRect(16, 16, 32, 32, 80, 0, false, false);
        EXPECT_TRUE(PixelsAre(frame(), {{8, 8, kWhite}, {48, 8, c.expected}, {88, 8, kWhite}}));
    }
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
