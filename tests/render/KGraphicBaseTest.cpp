/*
 * Tests the picture logic shared by KGraphicBase through RecordingGraphic, a subclass whose
 * "device" is plain memory. Each test builds PNG bytes with encodePng or passes raw pixels, calls
 * a loading, drawing, render-target or saving entry point of the base class, and checks what
 * reached the overridden hooks: the upload layouts and pixel sources, the copied texels, the
 * recorded draws and the enter/leave events. The event list and the render-target stack are
 * function-local statics shared by every RecordingGraphic. The fixture's SetUp empties both before
 * each test, so nesting can span several pictures without one test leaking into the next.
 */
#include "render/KGraphicBase.h"

#include "gfx/KImage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// A picture whose device is memory: uploads build the textures with the shared pixel work, draws
// are recorded, render targets note when they are entered and left.
class RecordingGraphic : public KGraphicBase {
public:
    // One recorded drawTextured call. The corners are copied out of the caller's array, and
    // transform stays empty when the call passed a null transform.
    struct Draw {
        int texture;
        KDrawMode mode;
        float alpha;
        KDrawPrimitive primitive;
        std::vector<KTexVertex> corners;
        std::optional<KQuadTransform> transform;
    };

    // The name only appears in the event strings, so a test can tell which target was entered or
    // left.
    explicit RecordingGraphic(std::string name = "") : name_(std::move(name)) { }
    // Freeing here takes a picture that is still current off the shared stack before it is
    // destroyed.
    ~RecordingGraphic() override { freePicture(); }

    std::vector<Draw> draws;
    std::vector<KTextureLayout> uploads;
    std::vector<KPixelSource> sources;
    // One buffer of packed RGBA texels per uploaded texture, indexed by the layout's texture
    // number. readTexture serves saving from these buffers, so a save reads back exactly what the
    // upload wrote.
    std::vector<std::vector<uint32_t>> textures;
    // Feeds both nonSquareTextures and the texture size chosen for render targets.
    bool nonSquare = true;

    // Shared by all instances, so the order of enters and leaves across nested targets can be
    // checked in one list.
    static std::vector<std::string>& events()
    {
        static std::vector<std::string> list;
        return list;
    }
    // Every instance returns this same stack from renderTargetStack, which is what lets targets
    // nest across pictures.
    static KRenderTargetStack& stack()
    {
        static KRenderTargetStack targets;
        return targets;
    }

    // Leaves the target stack before dropping textures and target state. A picture freed while it
    // is current therefore logs its "leave" and hands the surface back to the target below, as the
    // second render-target test expects.
    void freePicture() override
    {
        leaveTargetStack();
        textures.clear();
        forgetContents();
        dropRenderTarget();
    }
    // The unnamed flags are ignored. Freeing first drops any earlier picture or target before the
    // new size is applied, and this always reports success.
    bool makeRenderTarget(int width, int height, bool, bool alpha, bool) override
    {
        freePicture();
        becomeRenderTarget(width, height, alpha, tiledTextureSize(width, height, nonSquare));
        return true;
    }
    // The device operations these tests never exercise do nothing or report failure; only the
    // protected hooks record anything.
    bool isRenderTargetLost() override { return false; }
    bool copyBackBuffer(KGraphicPixelCallback, bool, const KTileRecord*) override { return false; }
    void setTextureQuality(bool) override { }
    void plotPixel(float, float, float, float, float, float) override { }
    void drawLine(float, float, float, float, float, float, float, float) override { }
    void fillRect(float, float, float, float, float, float, float, float) override { }
    void drawQuad(float, float, float, float, float, float, float, float, float, float, float, float) override { }
    void blitMaskedRect(float, float, float, float, KGraphic*, float, float, float, float, float, float, float, float,
        bool, bool) override
    {
    }
    float getTextureScaleU() override { return 1.0f; }
    float getTextureScaleV() override { return 1.0f; }

protected:
    bool nonSquareTextures() const override { return nonSquare; }
    // Each call replaces every texture with a zero-filled buffer of its layout size. Without
    // tiles, the whole source is copied to each texture's origin. With tiles, each tile is copied
    // into its own texture at (textureX, textureY), its float bounds truncated to int and passed
    // as start and end corners.
    bool uploadTextures(const KTextureLayout& layout, const KPixelSource& source) override
    {
        uploads.push_back(layout);
        sources.push_back(source);
        textures.assign(layout.textureCount, {});
        for (int t = 0; t < layout.textureCount; ++t) {
            const KTextureSize size = layout.sizes[t];
            // The cast to size_t happens before the multiply, so a large texture's texel count is
            // computed without int overflow. Rows are width * 4 bytes apart, matching Rgba32.
            textures[t].assign(static_cast<size_t>(size.width) * size.height, 0u);
            const KTexelTarget target{reinterpret_cast<uint8_t*>(textures[t].data()), size.width, size.height,
                static_cast<size_t>(size.width) * 4, KTexelFormat::Rgba32};
            if (layout.tileCount == 0)
                copyPixelRect(source, 0, 0, source.width, source.height, target, 0, 0);
            for (int i = 0; i < layout.tileCount; ++i) {
                const KTileRecord& tile = layout.tiles[i];
                if (tile.texture == t)
                    copyPixelRect(source, static_cast<int>(tile.x1), static_cast<int>(tile.y1),
                        static_cast<int>(tile.x2), static_cast<int>(tile.y2), target, static_cast<int>(tile.textureX),
                        static_cast<int>(tile.textureY));
            }
        }
        return true;
    }
    void drawTextured(int texture, KDrawMode mode, float alpha, KDrawPrimitive primitive, const KTexVertex* corners,
        int count, const KQuadTransform* transform) override
    {
        // Copies exactly count corners from the caller's array.
        draws.push_back({texture, mode, alpha, primitive, std::vector<KTexVertex>(corners, corners + count),
            transform ? std::optional<KQuadTransform>(*transform) : std::nullopt});
    }
    bool readTexture(int texture, std::vector<uint32_t>& pixels) override
    {
        // at() throws for a texture number that was never uploaded.
        pixels = textures.at(texture);
        return true;
    }
    const char* logPrefix() const override { return "Test"; }
    KRenderTargetStack& renderTargetStack() override { return stack(); }
    // takeClearRequest consumes the pending clear, so " cleared" is shown only on the first entry
    // after each request.
    void enterTarget() override { events().push_back("enter " + name_ + (takeClearRequest() ? " cleared" : "")); }
    void leaveTarget() override { events().push_back("leave " + name_); }

private:
    std::string name_;
};

// Fills width * height pixels with one colour. A failed encode marks the test failed but still
// returns whatever bytes were produced; the encoder's buffer is copied and then released with
// std::free.
std::vector<unsigned char> encodePng(int width, int height, bool withAlpha, uint32_t colour)
{
    KImage image;
    uint32_t* pixels = KImage::allocatePixels(width, height);
    for (int i = 0; i < width * height; ++i)
        pixels[i] = colour;
    image.setPixels(width, height, withAlpha, pixels);
    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_TRUE(KImage::encode(K_IMAGE_PNG, &data, &size, image));
    std::vector<unsigned char> bytes(data, data + size);
    std::free(data);
    return bytes;
}

class KGraphicBaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Both statics outlive every test, so they must start empty each time.
        RecordingGraphic::events().clear();
        RecordingGraphic::stack().clear();
    }

    // The ".png" name selects the decoder; a name with an unknown extension fails even with valid
    // PNG data.
    bool load(
        RecordingGraphic& picture, const std::vector<unsigned char>& png, bool alpha, int phase = 0, bool tiled = false)
    {
        return picture.loadPictureFromMemory("picture.png", png.data(), png.size(), true, alpha, tiled, phase, nullptr);
    }

    // Both images are 20 x 10 in colour (1, 2, 3); one has no alpha channel, the other has alpha
    // 128.
    const std::vector<unsigned char> opaquePng = encodePng(20, 10, false, KImage::pixel(1, 2, 3, 255));
    const std::vector<unsigned char> alphaPng = encodePng(20, 10, true, KImage::pixel(1, 2, 3, 128));
};

TEST_F(KGraphicBaseTest, PhasesDecodeThenUploadAndAnyOtherPhaseFails)
{
    RecordingGraphic picture;
    // Phase 0 decodes and uploads in one call.
    ASSERT_TRUE(load(picture, opaquePng, true));
    ASSERT_EQ(picture.uploads.size(), 1u);
    EXPECT_EQ(picture.getWidth(), 20);
    EXPECT_EQ(picture.textureCount(), 1);

    // Phase 3 fails and leaves the picture as it was.
    EXPECT_FALSE(load(picture, alphaPng, true, 3));
    // Negative phases fail the same way as phase 3, with no upload and the textures kept.
    EXPECT_FALSE(load(picture, alphaPng, true, -1));
    EXPECT_EQ(picture.uploads.size(), 1u);
    EXPECT_EQ(picture.textureCount(), 1);

    // Phase 1 decodes and leaves the picture empty; phase 2 uploads what phase 1 decoded.
    const std::vector<unsigned char> other = encodePng(7, 5, true, KImage::pixel(9, 9, 9, 255));
    ASSERT_TRUE(load(picture, other, true, 1));
    EXPECT_EQ(picture.textureCount(), 0);
    EXPECT_EQ(picture.getWidth(), 7);
    EXPECT_EQ(picture.uploads.size(), 1u);
    // Phase 2 ignores the data pointer and uploads the pixels kept by phase 1.
    ASSERT_TRUE(picture.loadPictureFromMemory("ignored.png", nullptr, 0, false, false, false, 2, nullptr));
    ASSERT_EQ(picture.uploads.size(), 2u);
    EXPECT_EQ(picture.textureCount(), 1);
    // The first texel is the 7 x 5 image's colour, so the upload came from phase 1's decode.
    EXPECT_EQ(picture.textures[0][0], KImage::pixel(9, 9, 9, 255));

    // The decoded pixels were used up: another phase 2 has nothing to upload.
    EXPECT_FALSE(picture.loadPictureFromMemory("ignored.png", nullptr, 0, false, false, false, 2, nullptr));
}

TEST_F(KGraphicBaseTest, UndecodableDataFailsWithoutUploading)
{
    RecordingGraphic picture;
    const unsigned char junk[] = {1, 2, 3, 4};
    // The bytes do not decode, so nothing is uploaded.
    EXPECT_FALSE(picture.loadPictureFromMemory("picture.png", junk, sizeof junk, true, true, false, 0, nullptr));
    EXPECT_FALSE(picture.loadPictureFromMemory(
        "picture.xyz", opaquePng.data(), opaquePng.size(), true, true, false, 0, nullptr));
    EXPECT_TRUE(picture.uploads.empty());
}

TEST_F(KGraphicBaseTest, APictureWithoutAlphaLosesAlphaUnlessAColourKeyIsOn)
{
    RecordingGraphic picture;
    ASSERT_TRUE(load(picture, opaquePng, true));
    // Asking for alpha is not enough: the opaque PNG has no alpha channel, so the picture gets
    // none.
    EXPECT_FALSE(picture.hasAlpha());
    EXPECT_FALSE(picture.sources.back().alpha);

    // With a key on, the opaque image does get alpha.
    picture.setColorKey(true, 3, 2, 1);
    ASSERT_TRUE(load(picture, opaquePng, true));
    EXPECT_TRUE(picture.hasAlpha());
    EXPECT_TRUE(picture.sources.back().alpha);
    EXPECT_TRUE(picture.sources.back().colorKeyOn);
    // The key arguments 3, 2, 1 pack to 0x030201, which matches the image's colour, so its texel's
    // alpha is 0.
    EXPECT_EQ(picture.sources.back().colorKey, 0x030201u);
    // The key colour (1, 2, 3) became transparent.
    EXPECT_EQ(KImage::alpha(picture.textures[0][0]), 0);

    picture.setColorKey(false, 3, 2, 1);
    ASSERT_TRUE(load(picture, alphaPng, true));
    EXPECT_TRUE(picture.hasAlpha());
    // The alpha flag false drops even a real alpha channel.
    ASSERT_TRUE(load(picture, alphaPng, false));
    EXPECT_FALSE(picture.hasAlpha());
}

TEST_F(KGraphicBaseTest, AMaskGivesAlphaAlwaysAndMustMatchTheColourImage)
{
    RecordingGraphic picture;
    const std::vector<unsigned char> mask = encodePng(20, 10, false, KImage::pixel(0, 77, 0, 255));
    // A mask gives alpha even though the alpha argument is false.
    ASSERT_TRUE(picture.loadPictureWithMaskFromMemory("color.png", opaquePng.data(), opaquePng.size(), "mask.png",
        mask.data(), mask.size(), true, false, 0, nullptr));
    EXPECT_TRUE(picture.hasAlpha());
    EXPECT_NE(picture.sources.back().mask, nullptr);
    // The mask pixel (0, 77, 0) becomes alpha 77 on the colour texel (1, 2, 3), so alpha comes
    // from the mask's second channel.
    EXPECT_EQ(picture.textures[0][0], KImage::pixel(1, 2, 3, 77));

    const std::vector<unsigned char> smallMask = encodePng(10, 10, false, KImage::pixel(0, 77, 0, 255));
    // A 10 x 10 mask against a 20 x 10 colour image fails. Unlike a bad phase, this failure leaves
    // the picture with no textures.
    EXPECT_FALSE(picture.loadPictureWithMaskFromMemory("color.png", opaquePng.data(), opaquePng.size(), "mask.png",
        smallMask.data(), smallMask.size(), true, false, 0, nullptr));
    EXPECT_EQ(picture.textureCount(), 0);
}

TEST_F(KGraphicBaseTest, LoadingFromFilesReadsBothFilesAndFailsWhenOneIsMissing)
{
    testsupport::TempDir dir;
    const std::string color = dir.write("color.png", std::string(opaquePng.begin(), opaquePng.end())).string();
    RecordingGraphic picture;
    EXPECT_TRUE(picture.loadPicture(color.c_str(), true, true, false, 0, nullptr));
    EXPECT_EQ(picture.getHeight(), 10);
    EXPECT_FALSE(picture.loadPicture((dir.str() + "/missing.png").c_str(), true, true, false, 0, nullptr));
    // The same file serves as both colour and mask, since the sizes match.
    EXPECT_TRUE(picture.loadPictureWithMask(color.c_str(), color.c_str(), true, false, 0, nullptr));
    EXPECT_FALSE(
        picture.loadPictureWithMask(color.c_str(), (dir.str() + "/missing.png").c_str(), true, false, 0, nullptr));
}

TEST_F(KGraphicBaseTest, IntegerDestinationsCountWithTheirLowSixteenBitsSigned)
{
    RecordingGraphic picture;
    ASSERT_TRUE(load(picture, opaquePng, true));
    const struct {
        int given;
        float drawnAt;
    } cases[] = {{70000, 4464}, {65535, -1}, {-70000, -4464}, {32768, -32768}, {12, 12}};
    for (const auto& c : cases) {
        picture.draws.clear();
        picture.blitRect(0, 0, 10, 10, c.given, c.given, false, false);
        picture.blitAlphaRect(0, 0, 10, 10, c.given, c.given, false, false);
        ASSERT_EQ(picture.draws.size(), 2u);
        EXPECT_EQ(picture.draws[0].corners[0].x, c.drawnAt) << c.given;
        EXPECT_EQ(picture.draws[1].corners[0].y, c.drawnAt) << c.given;
        // blitRect draws opaque and blitAlphaRect draws blended, from the same arguments.
        EXPECT_EQ(picture.draws[0].mode, KDrawMode::Opaque);
        EXPECT_EQ(picture.draws[1].mode, KDrawMode::Blended);
    }
}

TEST_F(KGraphicBaseTest, NoScaleOrNoAlphaDrawsNothing)
{
    RecordingGraphic picture;
    ASSERT_TRUE(load(picture, opaquePng, true));
    // A scale of zero or below, or an alpha of zero, skips the draw entirely.
    picture.blitRectFx(0, 0, 10, 10, 0, 0, 30, 0.0f, false, false, 0, 0);
    picture.blitRectFx(0, 0, 10, 10, 0, 0, 30, -1.0f, false, false, 0, 0);
    picture.blitAlphaRectFx(0, 0, 10, 10, 0, 0, 30, 0.0f, 1.0f, false, false, 0, 0);
    picture.blitAlphaRectFx(0, 0, 10, 10, 0, 0, 30, 1.0f, 0.0f, false, false, 0, 0);
    picture.blitRotated(0, 0, 10, 10, 0, 0, 10, 10, 0.0f, 30, false, false, 0, 0);
    EXPECT_TRUE(picture.draws.empty());

    picture.blitAlphaRectFx(0, 0, 10, 10, 5, 6, 30, 2.0f, 0.5f, true, false, 1, 2);
    ASSERT_EQ(picture.draws.size(), 1u);
    const auto& draw = picture.draws[0];
    EXPECT_EQ(draw.alpha, 0.5f);
    ASSERT_TRUE(draw.transform);
    // The pivot is the destination plus half the source plus the centre offset: 5 + 5 + 1 = 11
    // across and 6 + 5 + 2 = 13 down.
    EXPECT_EQ(draw.transform->pivotX, 5 + 5 + 1);
    EXPECT_EQ(draw.transform->pivotY, 6 + 5 + 2);
    EXPECT_EQ(draw.transform->angle, 30);
    EXPECT_EQ(draw.transform->scale, 2);
    // Flip x: the left edge of the quad carries the source's right texels.
    EXPECT_EQ(draw.corners[0], (KTexVertex{4, -7, 0, 0}));
    EXPECT_EQ(draw.corners[1], (KTexVertex{-6, -7, 10, 0}));
}

TEST_F(KGraphicBaseTest, ATiledPictureIsDrawnThroughTheSweepButRotatedFromItsFirstTextureOnly)
{
    RecordingGraphic picture;
    // The empty record ends the plan; each of the two tiles has its own texture.
    const KTileRecord plan[] = {{0, 0, 10, 10, 0, 0, 0}, {10, 0, 20, 10, 1, 0, 0}, {}};
    ASSERT_TRUE(
        picture.loadPictureFromMemory("picture.png", opaquePng.data(), opaquePng.size(), true, true, true, 0, plan));
    ASSERT_TRUE(picture.isTiled());
    EXPECT_EQ(picture.textureCount(), 2);
    // One draw per tile, each from its tile's texture.
    picture.blitRect(0, 0, 20, 10, 100, 50, false, false);
    ASSERT_EQ(picture.draws.size(), 2u);
    EXPECT_EQ(picture.draws[0].texture, 0);
    EXPECT_EQ(picture.draws[1].texture, 1);
    EXPECT_EQ(picture.draws[1].mode, KDrawMode::Opaque);
    ASSERT_TRUE(picture.draws[1].transform);
    // The second tile's corner, added to its pivot, lands 10 to the right of the destination x of
    // 100, at the tile's own offset.
    EXPECT_EQ(picture.draws[1].transform->pivotX + picture.draws[1].corners[0].x, 110);
    EXPECT_EQ(picture.draws[1].transform->pivotY + picture.draws[1].corners[0].y, 50);

    picture.draws.clear();
    picture.blitAlphaRectF(0, 0, 20, 10, 0, 0, false, false);
    ASSERT_EQ(picture.draws.size(), 2u);
    EXPECT_EQ(picture.draws[0].mode, KDrawMode::Blended);

    picture.draws.clear();
    // A 20 x 10 source drawn into 40 x 20 with a pivot at the destination centre (20, 10). The
    // quad's corner is the destination's half size, so pivot plus corner gives (40, 20).
    picture.blitRotated(0, 0, 20, 10, 0, 0, 40, 20, 1.0f, 90, false, false, 0, 0);
    ASSERT_EQ(picture.draws.size(), 1u);
    EXPECT_EQ(picture.draws[0].texture, 0);
    EXPECT_EQ(picture.draws[0].transform->pivotX, 20);
    EXPECT_EQ(picture.draws[0].transform->pivotY, 10);
    EXPECT_EQ(picture.draws[0].corners[3], (KTexVertex{20, 10, 20, 10}));
    // The centre arguments move the pivot off the destination's centre; unturned, the quad stays on
    // the destination rectangle.
    picture.draws.clear();
    picture.blitRotated(0, 0, 20, 10, 0, 0, 40, 20, 1.0f, 90, false, false, 5, 3);
    ASSERT_EQ(picture.draws.size(), 1u);
    // The centre offset (5, 3) moves the pivot to (25, 13) and the corner to (15, 7), and their
    // sum is still (40, 20).
    EXPECT_EQ(picture.draws[0].transform->pivotX, 25);
    EXPECT_EQ(picture.draws[0].transform->pivotY, 13);
    EXPECT_EQ(picture.draws[0].corners[3], (KTexVertex{15, 7, 20, 10}));

    picture.draws.clear();
    // A scale of zero draws nothing here either.
    picture.blitTiled(0, 0, 20, 10, 0, 0, 0, 0.0f, false, false, 0, 0);
    EXPECT_TRUE(picture.draws.empty());
}

TEST_F(KGraphicBaseTest, AnArbitraryQuadIsOneStripUntiledAndTrianglesTiled)
{
    RecordingGraphic picture;
    ASSERT_TRUE(load(picture, opaquePng, true));
    // The first eight arguments are source corners; the last eight are destination corners in
    // outline order.
    picture.blitArbitraryQuad(0, 0, 20, 0, 20, 10, 0, 10, 1, 2, 3, 4, 5, 6, 7, 8);
    ASSERT_EQ(picture.draws.size(), 1u);
    EXPECT_EQ(picture.draws[0].primitive, KDrawPrimitive::Strip);
    // The outline 0, 1, 2, 3 runs as the strip 0, 1, 3, 2.
    EXPECT_EQ(picture.draws[0].corners[2], (KTexVertex{7, 8, 0, 10}));
    EXPECT_EQ(picture.draws[0].corners[3], (KTexVertex{5, 6, 20, 10}));

    // Tiled over one tile at (3, 5) of its texture: still one strip, its texels moved by the tile's
    // place; a source reaching out of the tile goes through the clipped triangles.
    const KTileRecord oneTile[] = {{0, 0, 20, 10, 0, 3, 5}, {}};
    ASSERT_TRUE(
        picture.loadPictureFromMemory("picture.png", opaquePng.data(), opaquePng.size(), true, true, true, 0, oneTile));
    picture.draws.clear();
    picture.blitArbitraryQuad(0, 0, 20, 0, 20, 10, 0, 10, 1, 2, 3, 4, 5, 6, 7, 8);
    ASSERT_EQ(picture.draws.size(), 1u);
    EXPECT_EQ(picture.draws[0].primitive, KDrawPrimitive::Strip);
    // The tile sits at (3, 5) of its texture, so texel (0, 0) becomes (3, 5) and (20, 10) becomes
    // (23, 15).
    EXPECT_EQ(picture.draws[0].corners[0], (KTexVertex{1, 2, 3, 5}));
    EXPECT_EQ(picture.draws[0].corners[3], (KTexVertex{5, 6, 23, 15}));
    picture.draws.clear();
    // The source starts at x = -2, outside the only tile, which forces the clipped-triangle path.
    picture.blitArbitraryQuad(-2, 0, 20, 0, 20, 10, -2, 10, 0, 0, 22, 0, 22, 10, 0, 10);
    ASSERT_FALSE(picture.draws.empty());
    EXPECT_EQ(picture.draws[0].primitive, KDrawPrimitive::Triangles);

    const KTileRecord twoTiles[] = {{0, 0, 10, 10, 0, 0, 0}, {10, 0, 20, 10, 1, 0, 0}, {}};
    ASSERT_TRUE(
        picture.loadPictureFromMemory("picture.png", opaquePng.data(), opaquePng.size(), true, true, true, 0, twoTiles));
    picture.draws.clear();
    // The quad spans both tiles, so each half is clipped to its tile.
    picture.blitArbitraryQuad(0, 0, 20, 0, 20, 10, 0, 10, 0, 0, 20, 0, 20, 10, 0, 10);
    // Both halves of the quad, clipped to each tile: at least two triangles from each texture.
    ASSERT_GE(picture.draws.size(), 4u);
    EXPECT_EQ(picture.draws.front().texture, 0);
    EXPECT_EQ(picture.draws.back().texture, 1);
    for (const auto& draw : picture.draws) {
        EXPECT_EQ(draw.primitive, KDrawPrimitive::Triangles);
        EXPECT_EQ(draw.mode, KDrawMode::Blended);
        EXPECT_FALSE(draw.transform);
    }
}

TEST_F(KGraphicBaseTest, BlendModesAndFactorCodesReachThePicture)
{
    RecordingGraphic picture;
    // The default is ordinary source-alpha blending.
    EXPECT_EQ(picture.blendFactors(), (KBlendFactors{KBlendFactor::SourceAlpha, KBlendFactor::OneMinusSourceAlpha}));
    picture.setBlendMode(5);
    // Only the last blend mode counts.
    picture.setBlendMode(6);
    EXPECT_EQ(picture.blendFactors(), (KBlendFactors{KBlendFactor::Zero, KBlendFactor::SourceColor}));
    picture.setBlendFactors(11, 11);
    EXPECT_EQ(picture.blendFactors(), (KBlendFactors{KBlendFactor::SourceAlpha, KBlendFactor::One}));

    // Components are clamped into 0..1, so 2 becomes 1 and -1 becomes 0.
    picture.setTextureColor(2.0f, -1.0f, 0.5f, 1.0f);
    EXPECT_EQ(picture.textureColor()[0], 1.0f);
    EXPECT_EQ(picture.textureColor()[1], 0.0f);
    EXPECT_EQ(picture.textureColor()[2], 0.5f);
    EXPECT_TRUE(picture.hasTextureColor());
    // Opaque white counts as no texture colour.
    picture.setTextureColor(1, 1, 1, 1);
    EXPECT_FALSE(picture.hasTextureColor());

    picture.setTextureWrap(2);
    picture.setTextureWrap(7);
    EXPECT_EQ(picture.textureWrap(), KTextureWrap::MirroredRepeat);
}

TEST_F(KGraphicBaseTest, CallerPixelsAreRememberedForRestoreUntilTheNextLoad)
{
    const std::vector<uint32_t> pixels(8 * 4, KImage::pixel(5, 6, 7, 255));
    const KTileRecord plan[] = {{0, 0, 4, 4, 0, 0, 0}, {4, 0, 8, 4, 0, 4, 0}, {}};
    RecordingGraphic picture;
    // Null pixels or a zero width fail before anything is uploaded.
    EXPECT_FALSE(picture.makePictureFromPixels(nullptr, 8, 4, true, true, false, nullptr));
    EXPECT_FALSE(picture.makePictureFromPixels(pixels.data(), 0, 4, true, true, false, nullptr));
    ASSERT_TRUE(picture.makePictureFromPixels(pixels.data(), 8, 4, true, true, true, plan));
    EXPECT_EQ(picture.getTextureMemoryUsed(), 4 * 64 * 64 + 4);

    // The restore uploads the remembered caller pixels again, with the same tile plan and alpha.
    picture.restorePicture();
    ASSERT_EQ(picture.uploads.size(), 2u);
    EXPECT_EQ(picture.uploads[1].tileCount, 2);
    EXPECT_EQ(picture.uploads[1].tiles, picture.uploads[0].tiles);
    EXPECT_TRUE(picture.sources[1].alpha);

    ASSERT_TRUE(load(picture, opaquePng, true));
    // After a load from PNG, the restore uses the decoded picture, not the earlier 8 x 4 pixels.
    picture.restorePicture();
    EXPECT_EQ(picture.uploads.size(), 3u);
    EXPECT_EQ(picture.getWidth(), 20);
}

TEST_F(KGraphicBaseTest, AFifthNestedTargetDropsTheOldestAndOnlyTheInnermostEnds)
{
    std::vector<std::unique_ptr<RecordingGraphic>> targets;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        targets.push_back(std::make_unique<RecordingGraphic>(name));
        ASSERT_TRUE(targets.back()->makeRenderTarget(32, 32, true, true, false));
    }
    RecordingGraphic plain("plain");
    // plain is not a render target, so beginning it adds no event and nothing to the stack.
    plain.beginRenderToTarget();
    for (auto& target : targets)
        target->beginRenderToTarget();
    // Five begins leave four entries, because the oldest, A, was dropped. Entering a new target
    // logs no "leave" for the one below.
    EXPECT_EQ(RecordingGraphic::stack().size(), 4);

    // Ending a target that is not the innermost does nothing.
    targets[1]->endRenderToTarget();
    // Ending E through B re-enters each target below in turn. B is ended here, since the earlier
    // attempt did nothing, and A, already dropped, ends nothing.
    for (int i = 4; i >= 0; --i)
        targets[i]->endRenderToTarget();
    EXPECT_EQ(RecordingGraphic::events(),
        (std::vector<std::string>{"enter A cleared", "enter B cleared", "enter C cleared", "enter D cleared",
            "enter E cleared", "leave E", "enter D", "leave D", "enter C", "leave C", "enter B", "leave B"}));
    EXPECT_EQ(RecordingGraphic::stack().top(), nullptr);
}

TEST_F(KGraphicBaseTest, TargetsLeftOpenAreEndedWithOneLineEachAndAClearRequestWaitsForTheNextBegin)
{
    testsupport::LogCapture log;
    RecordingGraphic outer("outer");
    RecordingGraphic inner("inner");
    ASSERT_TRUE(outer.makeRenderTarget(16, 16, true, true, false));
    ASSERT_TRUE(inner.makeRenderTarget(16, 16, true, true, false));
    outer.beginRenderToTarget();
    inner.beginRenderToTarget();
    outer.clearRenderTarget();
    // Logs one line per open target, each with the given prefix, leaving the stack from the
    // innermost target down.
    KGraphicBase::endOpenTargets(RecordingGraphic::stack(), "Test");
    EXPECT_EQ(
        log.texts(), (std::vector<std::string>{"Test: missing endRenderToTarget", "Test: missing endRenderToTarget"}));
    // Outer's clear, requested while inner was current, shows on its next entry.
    EXPECT_EQ(RecordingGraphic::events(),
        (std::vector<std::string>{
            "enter outer cleared", "enter inner cleared", "leave inner", "enter outer cleared", "leave outer"}));

    // Freeing the current target hands the surface back to the one below.
    RecordingGraphic::events().clear();
    outer.beginRenderToTarget();
    inner.beginRenderToTarget();
    // Freeing the current inner target leaves it and re-enters outer, as the events show.
    inner.freePicture();
    EXPECT_FALSE(inner.isRenderTarget());
    EXPECT_EQ(RecordingGraphic::events(),
        (std::vector<std::string>{"enter outer", "enter inner", "leave inner", "enter outer"}));
    EXPECT_EQ(RecordingGraphic::stack().top(), &outer);
    outer.endRenderToTarget();
}

TEST_F(KGraphicBaseTest, SavingInAnUnsupportedTypeLogsTwoLinesAndWritesNothing)
{
    testsupport::TempDir dir;
    const std::string path = dir.str() + "/picture.gif";
    RecordingGraphic picture;
    ASSERT_TRUE(load(picture, opaquePng, true));
    testsupport::LogCapture log;
    // Two lines are logged: the encoder's own line, then the picture's line with its prefix.
    EXPECT_FALSE(picture.savePicture(path.c_str(), K_IMAGE_GIF));
    EXPECT_EQ(log.texts(),
        (std::vector<std::string>{
            "GIF: encoding isn't supported", "Test: failed to encode image in format 4 for savePicture"}));
    // A failed encode writes no file.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(KGraphicBaseTest, SavingPutsEveryTileBackInItsPlace)
{
    // A 6 x 4 picture of distinct pixels over three tiles, two sharing texture 0.
    std::vector<uint32_t> pixels(6 * 4);
    for (int i = 0; i < 24; ++i)
        pixels[i] = KImage::pixel(i * 10, 255 - i, i, 255);
    // Tiles 0 and 1 share texture 0, the second placed at (10, 20); tile 2 fills texture 1.
    const KTileRecord plan[] = {{0, 0, 3, 2, 0, 0, 0}, {3, 0, 6, 2, 0, 10, 20}, {0, 2, 6, 4, 1, 0, 0}, {}};
    RecordingGraphic picture;
    ASSERT_TRUE(picture.makePictureFromPixels(pixels.data(), 6, 4, true, true, true, plan));
    testsupport::TempDir dir;
    const std::string path = dir.str() + "/saved.png";
    ASSERT_TRUE(picture.savePicture(path.c_str(), K_IMAGE_PNG));
    const std::string bytes = testsupport::ReadFile(path);
    KImage saved;
    ASSERT_TRUE(
        KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &saved));
    ASSERT_EQ(saved.width, 6);
    ASSERT_EQ(saved.height, 4);
    // Every pixel comes back in its place, so saving reverses each tile's texture offset.
    EXPECT_EQ(std::vector<uint32_t>(saved.pixels, saved.pixels + 24), pixels);

    // A file that cannot be opened still counts as saved once the picture was encoded.
    EXPECT_TRUE(picture.savePicture((dir.str() + "/no/such/folder/x.png").c_str(), K_IMAGE_PNG));
}

} // namespace
