// The Direct3D batches: allocation by kind, the vertex ring, what they refuse, static triangles,
// and a batch that lost its buffer with the device.

#include "tests/render/D3DTestBackends.h"
#include "tests/support/LogCapture.h"

using namespace d3dtest;
using namespace drawingscenes;

namespace {

// Runs once for each back end. It opens the window for drawing and keeps a 1x1 white picture to
// texture the batches with, so the vertex colours decide what the pixel checks see.
template <class Backend>
class D3DBatchTest : public D3DTest<Backend> {
protected:
    void SetUp() override
    {
        D3DTest<Backend>::SetUp();
        this->openForDrawing(0, 0, 0);
        white = this->picture({kWhite}, 1, 1);
    }

    std::unique_ptr<typename Backend::Picture> white;
};

TYPED_TEST_SUITE(D3DBatchTest, Backends, BackendNames);

TYPED_TEST(D3DBatchTest, AllocationMakesTheBuffersOfItsKind)
{
    struct Case {
        int kind;
        int stride;
    };
    // Each kind sets its own vertex stride in bytes: 28 for pretransformed, 24 for transformed and
    // 32 for static 3D.
    for (const Case& c : {Case{K_BATCH_DYNAMIC_PRETRANSFORMED, 28}, Case{K_BATCH_DYNAMIC_TRANSFORMED, 24},
                          Case{K_BATCH_STATIC_3D, 32}}) {
        typename TypeParam::Batch batch;
        // A batch that has not been allocated yet reports kind -1.
        EXPECT_EQ(batch.kind(), -1);
        ASSERT_TRUE(batch.allocateVertices(30, c.kind));
        EXPECT_EQ(batch.kind(), c.kind);
        EXPECT_EQ(batch.stride(), c.stride);
        EXPECT_TRUE(batch.hasDeviceBuffer());
    }
    typename TypeParam::Batch quads;
    quads.allocateQuads(200);
    // allocateQuads(200) makes room for 1200 vertices, that is six per quad for two triangles
    // each.
    EXPECT_EQ(quads.capacity(), 1200);
    EXPECT_EQ(quads.kind(), K_BATCH_DYNAMIC_TRANSFORMED);
    EXPECT_FALSE(quads.allocateVertices(30, 3));
    quads.freeBuffers();
    EXPECT_FALSE(quads.hasDeviceBuffer());
    quads.beginBatch(this->white.get());
    EXPECT_FALSE(quads.isInBatch()) << "without a device buffer nothing is drawn";
}

TYPED_TEST(D3DBatchTest, AFullRingStartsAgainAtZeroAndTheFlipRestartsIt)
{
    typename TypeParam::Batch batch;
    ASSERT_TRUE(batch.allocateVertices(6, K_BATCH_DYNAMIC_PRETRANSFORMED));
    batch.beginBatch(this->white.get());
    batch.addTriangle(0, 0, 10, 0, 0, 10, 1, 0, 0, 1);
    batch.endBatch();
    // The triangle filled vertices 0 to 2, so the next write starts at 3.
    EXPECT_EQ(batch.ringStart(), 3);
    batch.beginBatch(this->white.get());
    batch.addRect(20, 0, 30, 10, 0, 1, 0, 1);
    // The rectangle needs six vertices, but only three remain after index 3 in the six-vertex
    // ring. So the ring restarts at 0 with all six pending.
    EXPECT_EQ(batch.ringStart(), 0) << "the rectangle did not fit behind the triangle";
    EXPECT_EQ(batch.pending(), 6);
    batch.endBatch();
    EXPECT_EQ(batch.ringStart(), 0);
    const testsupport::Frame drawn = readGameArea(*this->window);
    // The red triangle from the first batch and the green rectangle from the second both reach the
    // window.
    EXPECT_TRUE(PixelsAre(drawn, {{2, 2, kRed}, {25, 5, kGreen}}));

    batch.beginBatch(this->white.get());
    batch.addTriangle(0, 0, 10, 0, 0, 10, 1, 0, 0, 1);
    batch.endBatch();
    // After this triangle the start would be 3; reading 0 shows that the flip restarted the ring.
    this->window->flipBackBuffer(false);
    EXPECT_EQ(batch.ringStart(), 0);
    EXPECT_FALSE(batch.isInBatch());
}

TYPED_TEST(D3DBatchTest, TransparentShapesAndPerspectiveTrianglesOfTheWrongKindAreRefused)
{
    typename TypeParam::Batch screen;
    ASSERT_TRUE(screen.allocateVertices(30, K_BATCH_DYNAMIC_PRETRANSFORMED));
    screen.beginBatch(this->white.get());
    // Shapes with alpha 0 add no vertices to a pretransformed batch.
    screen.addRect(0, 0, 10, 10, 1, 1, 1, 0.0f);
    screen.addTriangle(0, 0, 10, 0, 0, 10, 1, 1, 1, 0.0f);
    screen.addBlitEx(0, 0, 1, 1, 0, 0, 0, 0.0f, 1, false, false, 0, 0);
    screen.addScaledBlit(0, 0, 1, 1, 0, 0, 1, 0.0f, 0, 0);
    EXPECT_EQ(screen.pending(), 0);
    // A perspective textured triangle is accepted on the pretransformed kind and adds three
    // vertices.
    screen.addTexturedTriangle(0, 0, 1, 0, 0, 1, 40, 40, 0.5f, 1, 60, 40, 0.5f, 1, 40, 60, 0.5f, 1);
    EXPECT_EQ(screen.pending(), 3);
    screen.endBatch();

    typename TypeParam::Batch world;
    world.allocateQuads(4);
    world.beginBatch(this->white.get());
    // The transformed batch from allocateQuads refuses both triangle forms, yet it still takes a
    // blit of six vertices.
    world.addTexturedTriangle(0, 0, 1, 0, 0, 1, 40, 40, 0.5f, 1, 60, 40, 0.5f, 1, 40, 60, 0.5f, 1);
    world.addVertexTriangle(0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 9, 0, 0, 1, 1, 1, 1, 0, 9, 0, 1, 1, 1, 1);
    EXPECT_EQ(world.pending(), 0);
    world.addBlit(0, 0, 1, 1, 5, 5, false, false);
    EXPECT_EQ(world.pending(), 6);
    world.endBatch();
    world.addBlit(0, 0, 1, 1, 5, 5, false, false);
    EXPECT_EQ(world.pending(), 0) << "nothing is added outside a batch";

    const testsupport::Frame drawn = readGameArea(*this->window);
    // Only the blit at (5,5) and the textured triangle near (42,42) show; the refused shapes leave
    // (2,2) black.
    EXPECT_TRUE(PixelsAre(drawn, {{5, 5, kWhite}, {42, 42, kWhite}, {2, 2, Rgb(0, 0, 0)}}));
}

// Static triangles keep their corners in the opposite order and are drawn from a range cut to the
// buffer; a reset loses them, which their owner learns once.
TYPED_TEST(D3DBatchTest, StaticTrianglesAreStoredReversedAndDrawnFromTheirRange)
{
    typename TypeParam::Batch batch;
    ASSERT_TRUE(batch.allocateVertices(6, K_BATCH_STATIC_3D));
    batch.beginStaticUpdate();
    // Two triangles in the view the window sets: game pixels with y pointing up, half a pixel in.
    const float corners[6][2] = {{10, 10}, {30, 10}, {10, 30}, {30, 10}, {30, 30}, {10, 30}};
    for (int i = 0; i < 6; ++i)
        batch.setStaticVertex(i, corners[i][0] - 0.5f, 0.5f - corners[i][1], 0, 0, 0, -1, 0.5f, 0.5f);
    batch.setStaticVertex(6, 0, 0, 0, 0, 0, 0, 0, 0);
    batch.endStaticUpdate();
    // This range starts before the six stored vertices and ends past them. Cut to the buffer, it
    // still draws both triangles, filling (12,12) and (28,28) while (31,31) outside stays black.
    batch.drawStatic(-5, 9, this->white.get());
    testsupport::Frame drawn = readGameArea(*this->window);
    EXPECT_TRUE(PixelsAre(drawn, {{12, 12, kWhite}, {28, 28, kWhite}, {31, 31, Rgb(0, 0, 0)}}));
    // Stored reversed, corners given clockwise on the screen turn counter-clockwise: the device's
    // culling of counter-clockwise triangles drops them, its culling of clockwise ones keeps them.
    using namespace platform::d3d;
    for (const auto& [cull, shown] : {std::pair{D3DCULL_CCW, false}, std::pair{D3DCULL_CW, true}}) {
        this->clearTo(0, 0, 0);
        this->window->device()->SetRenderState(D3DRS_CULLMODE, cull);
        batch.drawStatic(0, 6, this->white.get());
        EXPECT_EQ(bool(PixelsAre(readGameArea(*this->window), {{12, 12, kWhite}, {28, 28, kWhite}})), shown) << cull;
    }
    // Culling goes back to none before the device loss below.
    this->window->device()->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);

    // The first flip happens while a reset is refused; the second, after a reset is allowed,
    // recreates the buffer.
    platform::d3d::Simulation::loseDevices();
    this->window->flipBackBuffer(false);
    platform::d3d::Simulation::allowReset();
    this->window->flipBackBuffer(false);
    EXPECT_TRUE(batch.wasBufferLost());
    // The loss is reported once; the first query clears the flag.
    EXPECT_FALSE(batch.wasBufferLost());
    EXPECT_TRUE(batch.hasDeviceBuffer());
}

TYPED_TEST(D3DBatchTest, ABufferTheDeviceRefusesIsLoggedAndDrawsNothing)
{
    // With no video memory the device refuses the buffer, yet allocateVertices still returns true,
    // leaving the batch without a device buffer.
    platform::d3d::Simulation::adapter().videoMemoryBytes = 0;
    testsupport::LogCapture log;
    typename TypeParam::Batch batch;
    EXPECT_TRUE(batch.allocateVertices(100, K_BATCH_DYNAMIC_PRETRANSFORMED));
    EXPECT_FALSE(batch.hasDeviceBuffer());
    const std::vector<std::string> lines = log.texts();
    ASSERT_EQ(lines.size(), 1u);
    // The single log line starts with the back end's prefix and the call's result in hex, then
    // names the vertex count and the DYNTL kind.
    EXPECT_EQ(lines[0].rfind(std::string(TypeParam::kPrefix) + ": CreateVertexBuffer returned 0x", 0), 0u);
    EXPECT_NE(lines[0].find(" for 100 DYNTL vertices, error"), std::string::npos);
    batch.beginBatch(this->white.get());
    // Without a device buffer, beginBatch does not enter a batch.
    EXPECT_FALSE(batch.isInBatch());
}

} // namespace
