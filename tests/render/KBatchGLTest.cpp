#include "render/gl/KBatchGL.h"

#include "render/gl/GLDrawState.h"
#include "render/gl/GLSpriteBatch.h"
#include "tests/render/GLDrawingTest.h"

using namespace gltest;

namespace {

class KBatchGLTest : public GLDrawingTest {
protected:
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    const std::vector<uint32_t> whitePixel = {kWhite};
};

// An OpenGL batch keeps quads and triangles in runs of their own: the blits fit its room for six
// quads, and the second rectangle first draws the triangles.
TEST_F(KBatchGLTest, ABatchOfQuadsAndTrianglesGolden)
{
    BatchOfQuadsAndTriangles(scenes, golden, [](const char* moment, KBatch& batch) {
        const auto& gl = static_cast<KBatchGL&>(batch);
        const std::string when = moment;
        if (when == "blits added")
            EXPECT_EQ(gl.pendingQuadVertices(), 20);
        else if (when == "triangles added")
            EXPECT_EQ(gl.pendingTriangleVertices(), 3);
        else
            EXPECT_EQ(gl.pendingTriangleVertices(), 0);
    });
}

TEST_F(KBatchGLTest, RunsAreDrawnWhenTheKindChangesOrTheRoomRunsOut)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    KBatchGL batch;
    batch.allocateQuads(200);
    EXPECT_EQ(batch.capacity(), 1200);
    EXPECT_FALSE(batch.allocateVertices(12, 3));
    EXPECT_EQ(batch.capacity(), 0);
    ASSERT_TRUE(batch.allocateVertices(8, K_BATCH_DYNAMIC_TRANSFORMED));

    // Nothing happens outside a batch or without a picture.
    batch.addBlit(0, 0, 1, 1, 0, 0, false, false);
    batch.beginBatch(nullptr);
    EXPECT_FALSE(batch.isInBatch());
    batch.beginBatch(quadrants.get());
    ASSERT_TRUE(batch.isInBatch());

    batch.addBlit(0, 0, 1, 1, 0, 0, false, false);
    batch.addRect(0, 0, 1, 1, 1, 1, 1, 0.0f);
    EXPECT_EQ(batch.pendingQuadVertices(), 8);
    batch.addBlitEx(0, 0, 1, 1, 0, 0, 0, 0.0f, 1, false, false, 0, 0);
    batch.addScaledBlit(0, 0, 1, 1, 0, 0, 1, 0.0f, 0, 0);
    EXPECT_EQ(batch.pendingQuadVertices(), 8);
    // A third quad does not fit: the two are drawn and the third starts a new run.
    batch.addBlit(0, 0, 1, 1, 0, 0, false, false);
    EXPECT_EQ(batch.pendingQuadVertices(), 4);
    batch.addTriangle(0, 0, 1, 0, 0, 1, 1, 1, 1, 1);
    EXPECT_EQ(batch.pendingQuadVertices(), 0);
    EXPECT_EQ(batch.pendingTriangleVertices(), 3);
    batch.endBatch();
    EXPECT_FALSE(batch.isInBatch());
    EXPECT_EQ(batch.pendingTriangleVertices(), 0);

    // A batch too small for a quad never takes one.
    ASSERT_TRUE(batch.allocateVertices(3, K_BATCH_DYNAMIC_PRETRANSFORMED));
    batch.beginBatch(quadrants.get());
    batch.addBlit(0, 0, 1, 1, 0, 0, false, false);
    EXPECT_EQ(batch.pendingQuadVertices(), 0);
    EXPECT_FALSE(batch.wasBufferLost());
}

TEST_F(KBatchGLTest, PicturesDrawCorrectlyAfterABatchHeldTheArrays)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    KBatchGL batch;
    batch.allocateQuads(4);
    clear(0, 0, 0);
    batch.beginBatch(quadrants.get());
    batch.addBlit(0, 0, 32, 32, 0, 0, false, false);
    batch.endBatch();
    EXPECT_EQ(GLDrawState::activeBatch(), &batch);
    // The picture's draw is held with the draws next to it; sending it takes the arrays back.
    quadrants->blitRect(0, 0, 32, 32, 40, 0, true, false);
    GLSpriteBatch::flush();
    EXPECT_EQ(GLDrawState::activeBatch(), nullptr);
    batch.beginBatch(quadrants.get());
    batch.addBlit(0, 0, 32, 32, 80, 0, false, true);
    batch.endBatch();
    // The flip forgets the cache; the arrays must come back to the pictures with it.
    window->flipBackBuffer(false);
    EXPECT_EQ(GLDrawState::activeBatch(), nullptr);
    clear(0, 0, 0);
    quadrants->blitRect(0, 0, 32, 32, 0, 40, false, false);
    batch.beginBatch(quadrants.get());
    batch.addBlit(0, 0, 32, 32, 40, 40, false, false);
    batch.endBatch();
    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {0, 40, kRed},
            {31, 71, kWhite},
            {40, 40, kRed},
            {71, 71, kWhite},
            {100, 20, Rgb(0, 0, 0)},
        }));
}

TEST_F(KBatchGLTest, StaticTrianglesAreKeptAndDrawnFromTheirRange)
{
    auto quadrants = picture(quadrantPixels, 32, 32);
    KBatchGL batch;
    ASSERT_TRUE(batch.allocateVertices(6, K_BATCH_STATIC_3D));
    batch.beginBatch(quadrants.get());
    EXPECT_FALSE(batch.isInBatch());
    // Two triangles of a square at (8, 8)-(40, 40), in the window's coordinates with y upwards.
    const float top = kHeight - 8.0f;
    const float bottom = kHeight - 40.0f;
    const float corners[6][4] = {
        {8, top, 0, 0}, {40, top, 1, 0}, {8, bottom, 0, 1}, {40, top, 1, 0}, {40, bottom, 1, 1}, {8, bottom, 0, 1}};
    batch.setStaticVertex(0, 1, 1, 0, 0, 0, 1, 0, 0);
    batch.beginStaticUpdate();
    for (int i = 0; i < 6; ++i)
        batch.setStaticVertex(i, corners[i][0], corners[i][1], 0, 0, 0, 1, corners[i][2], corners[i][3]);
    batch.setStaticVertex(6, 0, 0, 0, 0, 0, 1, 0, 0);
    batch.endStaticUpdate();
    clear(0, 0, 0);
    batch.drawStatic(6, 3, quadrants.get());
    batch.drawStatic(-5, 9, quadrants.get());
    // A picture blit afterwards takes its arrays back.
    quadrants->blitRect(0, 0, 32, 32, 48, 8, false, false);
    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn,
        {
            {9, 9, kRed},
            {38, 9, kGreen},
            {9, 38, kBlue},
            {38, 38, kWhite},
            {41, 20, Rgb(0, 0, 0)},
            {48, 8, kRed},
            {79, 39, kWhite},
        }));
}

TEST_F(KBatchGLTest, ClosingTheWindowReleasesEveryBatch)
{
    KBatchGL dynamic;
    dynamic.allocateQuads(10);
    KBatchGL stat;
    stat.allocateVertices(30, K_BATCH_STATIC_3D);
    window.reset();
    EXPECT_EQ(dynamic.capacity(), 0);
    EXPECT_EQ(stat.capacity(), 0);
}

} // namespace
