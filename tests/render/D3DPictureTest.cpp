// The Direct3D pictures beyond the shared drawing scenes: reading textures back, the back-buffer
// copy, masks, targets left open at the flip, a clip rectangle inside a target and one of no area.

#include "tests/render/D3DTestBackends.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <cstdio>

using namespace d3dtest;
using namespace drawingscenes;

namespace {

template <class Backend>
class D3DPictureTest : public D3DTest<Backend> {
protected:
    void SetUp() override
    {
        D3DTest<Backend>::SetUp();
        this->openForDrawing(0.25f, 0.25f, 0.25f);
    }

    KImage saved(typename Backend::Picture& picture)
    {
        const std::string path = folder.str() + "/saved.png";
        EXPECT_TRUE(picture.savePicture(path.c_str(), K_IMAGE_PNG));
        KImage image;
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file)
            return image;
        std::vector<unsigned char> bytes(1 << 20);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        KImage::decode(K_IMAGE_PNG, bytes.data(), bytes.size(), &image);
        return image;
    }

    testsupport::TempDir folder;
};

TYPED_TEST_SUITE(D3DPictureTest, Backends, BackendNames);

// Textures are read back for saving; a render target through a copy in system memory. A4R4G4B4 is
// never read: its picture saves as transparent black after a log line.
TYPED_TEST(D3DPictureTest, SavingReadsTheTexturesBack)
{
    auto quadrants = this->picture(Quadrants(32), 32, 32);
    KImage image = this->saved(*quadrants);
    ASSERT_EQ(image.width, 32);
    EXPECT_EQ(image.pixels[0], kRed);
    EXPECT_EQ(image.pixels[31 * 32 + 31], kWhite);

    typename TypeParam::Picture target;
    ASSERT_TRUE(target.makeRenderTarget(20, 10, true, true, false));
    target.beginRenderToTarget();
    quadrants->fillRect(0, 0, 20, 10, 0, 0, 1, 1);
    target.endRenderToTarget();
    image = this->saved(target);
    ASSERT_EQ(image.width, 20);
    EXPECT_EQ(image.pixels[5 * 20 + 10], kBlue);

    typename TypeParam::Picture sixteen;
    ASSERT_TRUE(sixteen.makePictureFromPixels(Quadrants(8).data(), 8, 8, false, true, false, nullptr));
    ASSERT_EQ(sixteen.textureFormat(0), platform::d3d::D3DFMT_A4R4G4B4);
    testsupport::LogCapture log;
    image = this->saved(sixteen);
    ASSERT_EQ(image.width, 8);
    EXPECT_EQ(image.pixels[0], 0u);
    EXPECT_EQ(log.texts(), std::vector<std::string>{line<TypeParam>("unsupported texture format 0x1A in getPixels, ERROR")});
}

TYPED_TEST(D3DPictureTest, CopyingTheBackBufferTakesItAsItIsWithoutTheCallback)
{
    auto quadrants = this->picture(Quadrants(32), 32, 32);
    quadrants->blitRect(0, 0, 32, 32, 0, 0, false, false);
    typename TypeParam::Picture copy;
    static int calls = 0;
    ASSERT_TRUE(copy.copyBackBuffer([](int, int, uint8_t*, uint8_t*, uint8_t*) { ++calls; }, false, nullptr));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.getWidth(), 160);
    EXPECT_FALSE(copy.hasAlpha());
    this->clearTo(0, 0, 0);
    copy.blitRect(0, 0, 32, 32, 100, 50, false, false);
    EXPECT_TRUE(PixelsAre(readGameArea(*this->window), {{100, 50, kRed}, {131, 81, kWhite}, {99, 50, Rgb(0, 0, 0)}}));
}

// The mask's alpha multiplies the picture's over the destination rectangle.
TYPED_TEST(D3DPictureTest, TheMaskPicturesAlphaFadesTheBlit)
{
    auto white = this->picture(std::vector<uint32_t>(16 * 16, kWhite), 16, 16);
    std::vector<uint32_t> halves(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            halves[y * 16 + x] = KImage::pixel(0, 0, 0, x < 8 ? 255 : 0);
    auto mask = this->picture(halves, 16, 16);
    this->clearTo(0, 0, 0);
    white->blitMaskedRect(0, 0, 16, 16, mask.get(), 0, 0, 16, 16, 10, 10, 42, 42, false, false);
    EXPECT_TRUE(PixelsAre(readGameArea(*this->window), {{12, 20, kWhite}, {40, 20, Rgb(0, 0, 0)}}));
    white->blitMaskedRect(0, 0, 16, 16, nullptr, 0, 0, 16, 16, 60, 10, 92, 42, false, false);
    EXPECT_TRUE(PixelsAre(readGameArea(*this->window), {{70, 20, Rgb(0, 0, 0)}}));
}

// Where blending by source alpha would leave every covered pixel as the source (a picture without
// alpha drawn at full alpha), the draw goes out unblended, as the OpenGL back end sends it, with
// the same pixels; anything that can let the pixels below show keeps blending.
TYPED_TEST(D3DPictureTest, DrawsThatCannotShowThePixelsBelowGoOutUnblended)
{
    const uint32_t orange = KImage::pixel(200, 40, 10, 255);
    const std::vector<uint32_t> pixels(16 * 16, orange);
    auto full = this->picture(pixels, 16, 16, true, false);
    auto withAlpha = this->picture(pixels, 16, 16, true, true);
    auto additive = this->picture(pixels, 16, 16, true, false);
    additive->setBlendMode(0);
    auto faded = this->picture(pixels, 16, 16, true, false);
    faded->setTextureColor(1.0f, 1.0f, 1.0f, 0.5f);
    struct Case {
        const char* what;
        typename TypeParam::Picture* picture;
        bool blends;
    };
    const Case cases[] = {
        {"picture without alpha", full.get(), false},
        {"alpha channel", withAlpha.get(), true},
        {"without alpha, additive", additive.get(), true},
        {"without alpha, faded", faded.get(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        this->clearTo(0, 0, 1);
        c.picture->blitAlphaRect(0, 0, 16, 16, 20, 20, false, false);
        DWORD blending = 2;
        ASSERT_TRUE(platform::d3d::SUCCEEDED(
            this->window->device()->GetRenderState(platform::d3d::D3DRS_ALPHABLENDENABLE, &blending)));
        EXPECT_EQ(blending != 0, c.blends);
        if (!c.blends) {
            EXPECT_TRUE(
                PixelsAre(readGameArea(*this->window), {{20, 20, Rgb(200, 40, 10)}, {35, 35, Rgb(200, 40, 10)}}));
        }
    }
}

TYPED_TEST(D3DPictureTest, TheFlipEndsTargetsLeftOpenWithALogLine)
{
    typename TypeParam::Picture outer;
    typename TypeParam::Picture inner;
    ASSERT_TRUE(outer.makeRenderTarget(16, 16, true, true, false));
    ASSERT_TRUE(inner.makeRenderTarget(16, 16, true, true, false));
    testsupport::LogCapture log;
    outer.beginRenderToTarget();
    inner.beginRenderToTarget();
    this->window->flipBackBuffer(false);
    EXPECT_FALSE(this->window->isRenderingToTarget());
    const std::vector<std::string> lines = log.texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line<TypeParam>("missing endRenderToTarget")), 2);
    EXPECT_FALSE(outer.isRenderTargetLost());
}

// The depth surface bound while a target is open: a target made with a depth buffer draws with
// its own; one made without draws with none on Direct3D 8 (one call sets both surfaces), while
// Direct3D 9 leaves the window's in place. Ending the target binds the window's again.
TYPED_TEST(D3DPictureTest, ATargetDrawsWithItsOwnDepthSurfaceOrNone)
{
    using platform::d3d::Surface;
    const auto bound = [this] {
        Surface* surface = nullptr;
        this->window->device()->GetDepthStencilSurface(&surface);
        if (surface)
            surface->Release();
        return surface;
    };
    Surface* windowDepth = bound();
    ASSERT_NE(windowDepth, nullptr);

    typename TypeParam::Picture withoutDepth;
    ASSERT_TRUE(withoutDepth.makeRenderTarget(32, 32, true, true, false));
    withoutDepth.beginRenderToTarget();
    EXPECT_EQ(bound(), TypeParam::kDirect3D8 ? nullptr : windowDepth);
    withoutDepth.endRenderToTarget();
    EXPECT_EQ(bound(), windowDepth);

    typename TypeParam::Picture withDepth;
    ASSERT_TRUE(withDepth.makeRenderTarget(32, 32, true, true, true));
    withDepth.beginRenderToTarget();
    Surface* ownDepth = bound();
    EXPECT_NE(ownDepth, nullptr);
    EXPECT_NE(ownDepth, windowDepth);
    withDepth.endRenderToTarget();
    EXPECT_EQ(bound(), windowDepth);
}

// Turning a clip rectangle off inside a target gives the whole target back to drawing.
TYPED_TEST(D3DPictureTest, AClipRectangleInsideATargetIsLiftedToTheWholeTarget)
{
    auto painter = this->picture({kWhite}, 1, 1);
    typename TypeParam::Picture target;
    ASSERT_TRUE(target.makeRenderTarget(200, 40, true, true, false));
    target.beginRenderToTarget();
    this->window->setClipRect(true, 0, 0, 10, 10, true);
    painter->fillRect(0, 0, 200, 40, 1, 0, 0, 1);
    this->window->setClipRect(false, 0, 0, 0, 0, true);
    painter->fillRect(190, 30, 200, 40, 0, 1, 0, 1);
    target.endRenderToTarget();
    this->clearTo(0, 0, 0);
    target.blitRect(0, 0, 200, 40, 0, 0, false, false);
    EXPECT_TRUE(PixelsAre(readGameArea(*this->window), {{5, 5, kRed}, {15, 5, Rgb(0, 0, 0)}, {155, 35, Rgb(0, 0, 0)}}));
    KImage image = this->saved(target);
    ASSERT_EQ(image.width, 200);
    EXPECT_EQ(image.pixels[35 * 200 + 195], kGreen);
}

// A clip rectangle shrunk to nothing (the loading bar's at its start) lets nothing through, whether
// a fill is cleared or drawn, and is no error; the next clip with room draws again.
TYPED_TEST(D3DPictureTest, AClipRectangleOfNoAreaLetsNothingThrough)
{
    auto painter = this->picture({kWhite}, 1, 1);
    testsupport::LogCapture log;
    for (const float alpha : {1.0f, 0.5f}) {
        this->window->setClipRect(true, 20, 10, 20, 50, true);
        painter->fillRect(0, 0, 160, 120, 1, 0, 0, alpha);
        this->window->setClipRect(true, 20, 10, 60, 10, true);
        painter->fillRect(0, 0, 160, 120, 1, 0, 0, alpha);
    }
    this->window->setClipRect(true, 30, 30, 40, 40, true);
    painter->fillRect(0, 0, 160, 120, 0, 1, 0, 1);
    this->window->setClipRect(false, 0, 0, 0, 0, true);
    const uint32_t grey = Rgb(64, 64, 64);
    EXPECT_TRUE(PixelsAre(readGameArea(*this->window),
                          {{20, 10, grey}, {19, 30, grey}, {40, 10, grey}, {0, 0, grey}, {35, 35, kGreen}, {29, 35, grey}}));
    EXPECT_EQ(log.text(), "");
}

} // namespace
