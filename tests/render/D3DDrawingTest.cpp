// The drawing scenes of the OpenGL back end, drawn through both Direct3D back ends and compared
// with the same goldens.

#include "tests/render/D3DTestBackends.h"

using namespace d3dtest;
using namespace drawingscenes;

namespace {

template <class Backend>
class D3DDrawingTest : public D3DTest<Backend> {
protected:
    void SetUp() override
    {
        D3DTest<Backend>::SetUp();
        this->scenes.reopen(this->kWidth, this->kHeight);
    }
};

TYPED_TEST_SUITE(D3DDrawingTest, Backends, BackendNames);

TYPED_TEST(D3DDrawingTest, PlainBlitsGolden)
{
    PlainBlits(this->scenes, this->golden);
}

TYPED_TEST(D3DDrawingTest, ColouredBlitsGolden)
{
    ColouredBlits(this->scenes, this->golden);
}

TYPED_TEST(D3DDrawingTest, BlendModesGolden)
{
    BlendModes(this->scenes, this->golden);
}

TYPED_TEST(D3DDrawingTest, RotatedBlitsGolden)
{
    RotatedBlits(this->scenes, this->golden);
}

TYPED_TEST(D3DDrawingTest, ATiledPictureIsDrawnWithoutSeamsGolden)
{
    TiledPictureWithoutSeams(this->scenes, this->golden);
}

TYPED_TEST(D3DDrawingTest, TheBuiltPlanOf800x600HasNoSeams)
{
    BuiltPlanOf800x600WithoutSeams(this->scenes);
}

TYPED_TEST(D3DDrawingTest, RenderToTextureAndDrawTheResultGolden)
{
    // A target made without a depth buffer of its own gets none.
    RenderToTextureAndDrawTheResult(this->scenes, this->golden);
}

TYPED_TEST(D3DDrawingTest, NestedTargetsReturnToTheOneBelowAndAFifthDropsTheOldest)
{
    NestedTargets(this->scenes);
}

// A Direct3D batch writes two triangles for every quad into one run: the fifth quad finds the room
// for four used, draws them and starts the ring again.
TYPED_TEST(D3DDrawingTest, ABatchOfQuadsAndTrianglesGolden)
{
    BatchOfQuadsAndTriangles(this->scenes, this->golden, [](const char* moment, KBatch& batch) {
        const auto& d3d = static_cast<typename TypeParam::Batch&>(batch);
        if (std::string(moment) == "blits added") {
            EXPECT_EQ(d3d.ringStart(), 0);
            EXPECT_EQ(d3d.pending(), 6);
        }
    });
}

} // namespace
