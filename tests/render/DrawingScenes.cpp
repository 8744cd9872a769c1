#include "tests/render/DrawingScenes.h"

#include <cmath>

namespace drawingscenes {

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

// A 64 x 48 picture of distinct pixels over six tiles in three textures, tiles sharing textures
// at other texture positions, seams at x = 20 and 41 and y = 17.
const KTileRecord kSixTiles[7] = {
    {0, 0, 20, 17, 0, 0, 0},
    {20, 0, 41, 17, 0, 0, 20},
    {41, 0, 64, 17, 1, 3, 5},
    {0, 17, 20, 48, 1, 30, 0},
    {20, 17, 41, 48, 2, 0, 0},
    {41, 17, 64, 48, 2, 21, 0},
    {},
};

std::unique_ptr<KGraphicBase> SceneBackend::picture(
    const std::vector<uint32_t>& pixels, int width, int height, bool alpha, bool tiled, const KTileRecord* plan)
{
    std::unique_ptr<KGraphicBase> made = newPicture();
    EXPECT_TRUE(made->makePictureFromPixels(pixels.data(), width, height, true, alpha, tiled, plan));
    return made;
}

void SceneBackend::clear(float r, float g, float b)
{
    window().setClearColor(r, g, b, 1.0f);
    window().setWorldView(0.0f, 0.0f, 0.0f, 1.0f, true);
}

// The plain frame, on grey (64, 64, 64):
// - row 1: the quadrant picture (red, green / blue, white) at (8, 8); flipped in x at (48, 8)
//   (green, red / white, blue); flipped in y at (88, 8) (blue, white / red, green); its middle
//   16 x 16 at (128, 8), four 8-pixel quadrants;
// - row 2: the disc blended at (8, 56): yellow centre, a half-yellow ring (160, 160, 32), grey
//   outside; the same disc drawn opaque at (48, 56): its transparent pixels show the colour they
//   were given, a one-pixel yellow rim around the ring and black beyond it.
void PlainBlits(SceneBackend& backend, const testsupport::GoldenImage& golden)
{
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    const std::vector<uint32_t> discPixels = Disc();
    auto quadrants = backend.picture(quadrantPixels, 32, 32);
    auto disc = backend.picture(discPixels, 32, 32);
    backend.clear(kGrey, kGrey, kGrey);
    quadrants->blitRect(0, 0, 32, 32, 8, 8, false, false);
    quadrants->blitRect(0, 0, 32, 32, 48, 8, true, false);
    quadrants->blitRect(0, 0, 32, 32, 88, 8, false, true);
    quadrants->blitRect(8, 8, 24, 24, 128, 8, false, false);
    disc->blitAlphaRect(0, 0, 32, 32, 8, 56, false, false);
    disc->blitRect(0, 0, 32, 32, 48, 56, false, false);

    const testsupport::Frame drawn = backend.frame();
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
void ColouredBlits(SceneBackend& backend, const testsupport::GoldenImage& golden)
{
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    auto quadrants = backend.picture(quadrantPixels, 32, 32);
    backend.clear(kGrey, kGrey, kGrey);
    quadrants->setTextureColor(1.0f, 0.5f, 0.0f, 1.0f);
    quadrants->blitRect(0, 0, 32, 32, 8, 8, false, false);
    quadrants->setTextureColor(1.0f, 1.0f, 1.0f, 1.0f);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 48, 8, 0.0f, 1.0f, 0.5f, false, false, 0, 0);
    quadrants->setTextureColor(0.0f, 0.0f, 1.0f, 0.5f);
    quadrants->blitAlphaRect(0, 0, 32, 32, 88, 8, false, false);
    quadrants->setTextureColor(1.0f, 1.0f, 1.0f, 1.0f);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 128, 8, 0.0f, 0.5f, 0.25f, false, false, 0, 0);

    const testsupport::Frame drawn = backend.frame();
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
// - (48, 56) a white fill of alpha 0 in mode 2 draws nothing where transparent primitives are
//   skipped, and white where they are drawn;
// - (88, 56) a red fill of alpha 0.5 in mode 1: (160, 32, 32).
void BlendModes(SceneBackend& backend, const testsupport::GoldenImage& golden)
{
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    const std::vector<uint32_t> discPixels = Disc();
    auto additive = backend.picture(quadrantPixels, 32, 32);
    auto multiply = backend.picture(quadrantPixels, 32, 32);
    auto darken = backend.picture(discPixels, 32, 32);
    auto premultiplied = backend.picture(discPixels, 32, 32);
    additive->setBlendMode(0);
    multiply->setBlendMode(5);
    darken->setBlendMode(3);
    premultiplied->setBlendMode(2);
    backend.clear(kGrey, kGrey, kGrey);
    additive->blitAlphaRect(0, 0, 32, 32, 8, 8, false, false);
    additive->blitAlphaRectFx(0, 0, 32, 32, 48, 8, 0.0f, 1.0f, 0.5f, false, false, 0, 0);
    multiply->blitAlphaRect(0, 0, 32, 32, 88, 8, false, false);
    darken->blitAlphaRect(0, 0, 32, 32, 128, 8, false, false);
    premultiplied->blitAlphaRect(0, 0, 32, 32, 8, 56, false, false);
    premultiplied->fillRect(48, 56, 80, 88, 1.0f, 1.0f, 1.0f, 0.0f);
    multiply->setBlendMode(1);
    multiply->fillRect(88, 56, 120, 88, 1.0f, 0.0f, 0.0f, 0.5f);

    const testsupport::Frame drawn = backend.frame();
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
            {100, 70, Rgb(160, 32, 32)},
        }));
    if (!backend.drawsTransparentPrimitives()) {
        EXPECT_TRUE(PixelsAre(drawn, {{64, 72, Rgb(64, 64, 64)}}));
        EXPECT_TRUE(golden.matches(drawn, "additive"));
        return;
    }
    // The white of alpha 0 is added to the grey as it is.
    EXPECT_TRUE(PixelsAre(drawn, {{48, 56, kWhite}, {64, 72, kWhite}, {79, 87, kWhite}}));
    EXPECT_TRUE(golden.matches(drawn, "additive", {{48, 56, 32, 32}}));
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
void RotatedBlits(SceneBackend& backend, const testsupport::GoldenImage& golden)
{
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    auto quadrants = backend.picture(quadrantPixels, 32, 32);
    backend.clear(kGrey, kGrey, kGrey);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 8, 8, 90.0f, 1.0f, 1.0f, false, false, 0, 0);
    quadrants->blitRectFx(0, 0, 32, 32, 64, 24, 180.0f, 2.0f, false, false, 0, 0);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 112, 8, 90.0f, 1.0f, 1.0f, false, false, 16, 16);
    quadrants->blitRotated(0, 0, 32, 32, 8, 72, 40, 104, 1.0f, 45.0f, false, false, 0, 0);
    quadrants->blitAlphaRectFx(0, 0, 32, 32, 64, 80, 90.0f, 1.0f, 1.0f, true, false, 0, 0);

    const testsupport::Frame drawn = backend.frame();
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

// Every drawn pixel must be the source pixel that belongs there, so a seam that is doubled, left
// open or sampled from the wrong texture shows as a wrong pixel:
// - (8, 8): the whole picture; (88, 8): the whole picture flipped both ways;
// - (8, 56)-(71, 119): the part (16, 8)-(48, 40) across both seams at scale 2;
// - (100, 70)-(119, 89): the part (30, 10)-(50, 30) turned a quarter anticlockwise.
void TiledPictureWithoutSeams(SceneBackend& backend, const testsupport::GoldenImage& golden)
{
    const std::vector<uint32_t> pixels = Gradient(64, 48);
    auto tiled = backend.picture(pixels, 64, 48, true, true, kSixTiles);
    ASSERT_TRUE(tiled->isTiled());
    EXPECT_EQ(tiled->textureCount(), 3);
    backend.clear(kGrey, kGrey, kGrey);
    tiled->blitRect(0, 0, 64, 48, 8, 8, false, false);
    tiled->blitRect(0, 0, 64, 48, 88, 8, true, true);
    tiled->blitRectFx(16, 8, 48, 40, 24, 72, 0.0f, 2.0f, false, false, 0, 0);
    tiled->blitAlphaRectFx(30, 10, 50, 30, 100, 70, 90.0f, 1.0f, 1.0f, false, false, 0, 0);

    const testsupport::Frame drawn = backend.frame();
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
void BuiltPlanOf800x600WithoutSeams(SceneBackend& backend)
{
    backend.reopen(800, 600);
    const std::vector<uint32_t> pixels = Gradient(800, 600);
    auto tiled = backend.picture(pixels, 800, 600, false, true);
    ASSERT_EQ(tiled->tileCount(), 7);
    ASSERT_EQ(tiled->textureCount(), 2);
    for (bool flip : {false, true}) {
        backend.clear(0, 0, 0);
        tiled->blitRect(0, 0, 800, 600, 0, 0, flip, flip);
        const testsupport::Frame drawn = backend.frame();
        int wrong = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                wrong += drawn.at(x, y) != GradientPixel(flip ? 799 - x : x, flip ? 599 - y : y);
        EXPECT_EQ(wrong, 0) << "flipped " << flip;
    }
    backend.clear(0, 0, 0);
    tiled->blitRect(500, 410, 740, 530, 10, 20, false, false);
    const testsupport::Frame part = backend.frame();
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
void RenderToTextureAndDrawTheResult(SceneBackend& backend, const testsupport::GoldenImage& golden, const TargetProbe& afterMake)
{
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    auto quadrants = backend.picture(quadrantPixels, 32, 32);
    const std::unique_ptr<KGraphicBase> made = backend.newPicture();
    KGraphicBase& target = *made;
    ASSERT_TRUE(target.makeRenderTarget(100, 40, true, true, false));
    if (afterMake)
        afterMake(target);
    EXPECT_EQ(target.getTextureWidth(), 128);
    EXPECT_EQ(target.getTextureHeight(), 64);
    EXPECT_EQ(target.getWidth(), 100);
    backend.clear(kGrey, kGrey, kGrey);
    target.beginRenderToTarget();
    EXPECT_TRUE(backend.renderingToTarget());
    quadrants->blitRect(0, 0, 32, 32, 4, 4, false, false);
    quadrants->fillRect(60, 4, 96, 36, 0.0f, 0.0f, 1.0f, 0.5f);
    target.endRenderToTarget();
    EXPECT_FALSE(backend.renderingToTarget());
    target.blitAlphaRect(0, 0, 100, 40, 10, 10, false, false);
    target.blitAlphaRectFx(0, 0, 100, 40, 10, 60, 180.0f, 1.0f, 1.0f, false, false, 0, 0);

    const testsupport::Frame drawn = backend.frame();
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

void NestedTargets(SceneBackend& backend)
{
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    std::vector<std::unique_ptr<KGraphicBase>> targets;
    for (int i = 0; i < 5; ++i) {
        targets.push_back(backend.newPicture());
        ASSERT_TRUE(targets.back()->makeRenderTarget(16, 16, true, true, false));
    }
    auto painter = backend.picture(quadrantPixels, 32, 32);
    // The outer target gets red, the inner one green, and the outer one blue after the inner one
    // ended: drawing must have returned to the outer target.
    targets[0]->beginRenderToTarget();
    painter->fillRect(0, 0, 16, 8, 1, 0, 0, 1);
    targets[1]->beginRenderToTarget();
    painter->fillRect(0, 0, 16, 16, 0, 1, 0, 1);
    targets[1]->endRenderToTarget();
    painter->fillRect(0, 8, 16, 16, 0, 0, 1, 1);
    targets[0]->endRenderToTarget();
    backend.clear(0, 0, 0);
    targets[0]->blitRect(0, 0, 16, 16, 0, 0, false, false);
    targets[1]->blitRect(0, 0, 16, 16, 20, 0, false, false);
    testsupport::Frame drawn = backend.frame();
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
        EXPECT_TRUE(backend.renderingToTarget());
        targets[i]->endRenderToTarget();
    }
    EXPECT_FALSE(backend.renderingToTarget());
    targets[0]->endRenderToTarget();
    EXPECT_FALSE(backend.renderingToTarget());
    backend.clear(0, 0, 0);
    painter->fillRect(0, 0, 4, 4, 1, 1, 1, 1);
    drawn = backend.frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {1, 1, kWhite},
        }));
}

// The batch frame, on grey (64, 64, 64), from two batches:
// - of the quadrant picture (room for four quads in a Direct3D batch, six in an OpenGL one): at
//   (8, 8) as it is; at (48, 8) flipped in x (green, red / white, blue); at (88, 8) turned a
//   quarter anticlockwise (green, white / red, blue); at (136, 16) half size at alpha 0.5 (red
//   (160, 32, 32)); and the picture mapped onto the trapezoid (48, 56), (80, 56), (88, 88),
//   (40, 88), red at its top left and white at its bottom right;
// - of a white texel, with room for nine vertices: a red rectangle of alpha 0.5 over
//   (8, 56)-(40, 88) at (160, 32, 32), four green triangles with their right angles at (96, 56),
//   (128, 56), (96, 120) and (128, 120), and a blue rectangle over (136, 56)-(152, 72).
void BatchOfQuadsAndTriangles(SceneBackend& backend, const testsupport::GoldenImage& golden, const BatchProbe& probe)
{
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    const std::vector<uint32_t> whitePixel = {kWhite};
    auto quadrants = backend.picture(quadrantPixels, 32, 32);
    auto white = backend.picture(whitePixel, 1, 1);
    const std::unique_ptr<KBatch> blits = backend.newBatch();
    blits->allocateQuads(4);
    const std::unique_ptr<KBatch> shapes = backend.newBatch();
    ASSERT_TRUE(shapes->allocateVertices(9, K_BATCH_DYNAMIC_PRETRANSFORMED));
    backend.clear(0.25f, 0.25f, 0.25f);
    const auto look = [&](const char* moment, KBatch& batch) {
        if (probe)
            probe(moment, batch);
    };

    blits->beginBatch(quadrants.get());
    blits->addBlit(0, 0, 32, 32, 8, 8, false, false);
    blits->addBlit(0, 0, 32, 32, 48, 8, true, false);
    blits->addBlitEx(0, 0, 32, 32, 88, 8, 90.0f, 1.0f, 1.0f, false, false, 0, 0);
    blits->addScaledBlit(0, 0, 32, 32, 128, 8, 0.5f, 0.5f, 0, 0);
    blits->addQuad(0, 0, 32, 0, 32, 32, 0, 32, 48, 56, 80, 56, 88, 88, 40, 88);
    look("blits added", *blits);
    blits->endBatch();

    shapes->beginBatch(white.get());
    shapes->addRect(8, 56, 40, 88, 1, 0, 0, 0.5f);
    for (float y : {56.0f, 120.0f}) {
        const float direction = y == 56.0f ? 1.0f : -1.0f;
        for (float x : {96.0f, 128.0f}) {
            const float across = x == 96.0f ? 1.0f : -1.0f;
            shapes->addTriangle(x, y, x + 24 * across, y, x, y + 24 * direction, 0, 1, 0, 1);
        }
    }
    look("triangles added", *shapes);
    shapes->addRect(136, 56, 152, 72, 0, 0, 1, 1);
    look("rectangle added", *shapes);
    shapes->endBatch();

    const testsupport::Frame drawn = backend.frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {8, 8, kRed},
            {39, 39, kWhite},
            {48, 8, kGreen},
            {79, 39, kBlue},
            {88, 8, kGreen},
            {119, 8, kWhite},
            {88, 39, kRed},
            {136, 16, Rgb(160, 32, 32)},
            {135, 16, Rgb(64, 64, 64)},
            {50, 58, kRed},
            {78, 58, kGreen},
            {44, 86, kBlue},
            {84, 86, kWhite},
            {20, 70, Rgb(160, 32, 32)},
            {100, 60, kGreen},
            {124, 60, kGreen},
            {100, 115, kGreen},
            {124, 115, kGreen},
            {112, 88, Rgb(64, 64, 64)},
            {140, 60, kBlue},
        }));
    // The trapezoid is compared with the golden only where its quad is cut as there; its corners
    // are checked above.
    const std::vector<testsupport::FrameRect> cutElsewhere{{40, 56, 49, 33}};
    EXPECT_TRUE(golden.matches(drawn, "batch", backend.batchQuadsCutFromCorner1() ? cutElsewhere
                                                                                  : std::vector<testsupport::FrameRect>{}));
}

} // namespace drawingscenes
