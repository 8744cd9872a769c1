// The mesh and stage classes over a recording batch and window: normals by group, double-sided
// faces, the vertex buffer's layout, which frame a frame number draws, the draw calls of a blended
// mesh, buffer loss and refusal, and the stage's bracket around a 3-D drawing.

#include "gfx/RenderObjects.h"
#include "objects/KModel_ext.h"
#include "objects/KStage.h"
#include "tests/app/FakeWindow.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Builds a face over corners a, b and c. The uv array holds 0 to 0.5 in steps of 0.1, so the
// reversals and the buffer lines in the tests can be traced back to each corner.
KModelFace Face(int a, int b, int c, int group = 0)
{
    KModelFace face;
    face.corners[0] = a;
    face.corners[1] = b;
    face.corners[2] = c;
    face.normalGroup = group;
    for (int i = 0; i < 6; ++i)
        face.uv[i] = static_cast<float>(i) / 10.0f;
    return face;
}

// The material is white and blended. Blended models are the ones drawn with a begin3D bracket and
// alpha in the tests below.
KModelMaterial Blended()
{
    KModelMaterial material;
    material.red = material.green = material.blue = 1.0f;
    material.blended = true;
    return material;
}

// Compares each component within 1e-4. On failure it reports both vectors.
testing::AssertionResult Near(const KVector3& got, const KVector3& expected)
{
    constexpr float kTolerance = 1e-4f;
    if (std::fabs(got.x - expected.x) < kTolerance && std::fabs(got.y - expected.y) < kTolerance &&
        std::fabs(got.z - expected.z) < kTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") is not (" << expected.x
                                       << ", " << expected.y << ", " << expected.z << ")";
}

class KModelTest : public testing::Test {
protected:
    // The window writes into the renderer's journal, so window and batch calls land in one ordered
    // list.
    KModelTest() { window.journal = &renderer.journal; }

    // The lines of the journal that start with the prefix.
    Journal Lines(const std::string& prefix)
    {
        Journal out;
        for (const std::string& line : renderer.journal)
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        return out;
    }

    // count frames of one triangle, frame f moved f along x.
    static std::vector<std::vector<KVector3>> SlidingTriangle(int count)
    {
        // Every frame has the same single triangle. In a one-face model, frame f therefore starts
        // at vertex 3f, which is what the frame tests check.
        std::vector<std::vector<KVector3>> frames;
        for (int f = 0; f < count; ++f) {
            const auto dx = static_cast<float>(f);
            frames.push_back({{dx, 0, 0}, {dx + 1, 0, 0}, {dx, 1, 0}});
        }
        return frames;
    }

    gfxtest::RecordingRenderer renderer;
    apptest::FakeWindow window;
};

// Four faces over four vertices: two of group 0 share an edge, one of group 2 and one outside the
// four groups.
TEST_F(KModelTest, CornerNormalsAreTheMeanNormalOfTheirGroupAtTheVertex)
{
    const std::vector<std::vector<KVector3>> frames = {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
                                                       {{10, 0, 0}, {12, 0, 0}, {10, 2, 0}, {10, 0, 2}}};
    KModel model;
    // Face normals come out as the negated cross product of (b - a) and (c - a). For face (0,1,2)
    // that is (2,0,0) x (0,2,0) = (0,0,4), which gives (0,0,-1).
    model.Build(4, frames, {Face(0, 1, 2, 0), Face(0, 3, 1, 0), Face(0, 2, 3, 2), Face(1, 2, 3, 7)}, Blended());
    const float half = std::sqrt(0.5f);
    const float third = std::sqrt(1.0f / 3.0f);
    const KVector3 shared{0, -half, -half};           // (0, 0, -1) and (0, -1, 0) averaged
    const KVector3 groupTwo{-1, 0, 0};                // its only face's normal
    const KVector3 outside{-third, -third, -third};   // the face's own normal
    // Corners are numbered 3 x face + corner. Vertex 2 lies only on face 0 within group 0, and
    // vertex 3 only on face 1, so those corners keep their face's own normal.
    const std::vector<KVector3> expected = {shared, shared, {0, 0, -1}, shared,   {0, -1, 0}, shared,
                                            groupTwo, groupTwo, groupTwo, outside, outside,  outside};
    for (int f = 0; f < 2; ++f) {
        const std::vector<KVector3>& normals = model.GetCornerNormals(f);
        ASSERT_EQ(normals.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(Near(normals[i], expected[i])) << "frame " << f << ", corner " << i;
    }
    // All faces use material 0, so a single range covers all 12 corners.
    EXPECT_EQ(model.GetRanges(), (std::vector<KModel::Range>{{0, 12, 0}}));
    // The model's own picture for a material without one, filtered linearly.
    EXPECT_TRUE(model.GetMaterial(0).ownsTexture);
    // p1 is the first picture the renderer made, and the model made it as its own.
    EXPECT_EQ(Lines("p1."), (Journal{"p1.setTextureQuality 1"}));
}

TEST_F(KModelTest, TheVertexBufferHoldsEveryFrameFaceByFaceCornerByCorner)
{
    const std::vector<std::vector<KVector3>> frames = {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
                                                       {{10, 0, 0}, {12, 0, 0}, {10, 2, 0}, {10, 0, 2}}};
    KModel model;
    model.Build(4, frames, {Face(0, 1, 2, 0), Face(3, 1, 0, 1)}, Blended());
    const Journal vertices = Lines("b1.setStaticVertex");
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(Lines("b1.allocateVertices"), (Journal{"b1.allocateVertices 12 2"}));
    // Vertex f x 2 x 3 + 3 j + c: corner c of face j in frame f.
    EXPECT_EQ(vertices[0], "b1.setStaticVertex 0 0,0,0 n 0,0,-1 uv 0,0.1");
    // Vertex 11 is frame 1, face 1, corner 2. That corner is vertex 0 moved to (10,0,0), and its
    // uv entries 4 and 5 are 0.4 and 0.5.
    EXPECT_EQ(vertices[11], "b1.setStaticVertex 11 10,0,0 n 0,-1,0 uv 0.4,0.5");
    // All 12 vertices are written inside one begin/end bracket, and the end is the last journal
    // line.
    EXPECT_EQ(Lines("b1.beginStaticUpdate").size(), 1u);
    EXPECT_EQ(renderer.journal.back(), "b1.endStaticUpdate");
}

TEST_F(KModelTest, ADoubleSidedMaterialAddsAReversedBackToEveryFace)
{
    KModelMaterial material = Blended();
    material.doubleSided = true;
    KModel model;
    model.Build(3, SlidingTriangle(2), {Face(0, 1, 2)}, material);
    ASSERT_EQ(model.GetFaceCount(), 2);
    const KModelFace& back = model.GetFaces()[1];
    EXPECT_EQ((std::vector<int>{back.corners[0], back.corners[1], back.corners[2]}), (std::vector<int>{2, 1, 0}));
    // The back face swaps its uv pairs along with its corners, so each corner keeps its own
    // texture coordinate.
    EXPECT_EQ((std::vector<float>(back.uv, back.uv + 6)), (std::vector<float>{0.4f, 0.5f, 0.2f, 0.3f, 0.0f, 0.1f}));
    const std::vector<KVector3>& normals = model.GetCornerNormals(1);
    for (int c = 3; c < 6; ++c)
        EXPECT_TRUE(Near(normals[static_cast<size_t>(c)], {0, 0, 1})) << "the front's (0, 0, -1) reversed";
    EXPECT_EQ(Lines("b1.allocateVertices"), (Journal{"b1.allocateVertices 12 2"})) << "2 frames x 2 faces x 3";
    EXPECT_EQ(model.GetRanges(), (std::vector<KModel::Range>{{0, 6, 0}}));
}

TEST_F(KModelTest, FacesNamingVerticesOrMaterialsTheModelLacksAreLeftOut)
{
    testsupport::LogCapture log;
    KModelFace foreignMaterial = Face(0, 1, 2);
    foreignMaterial.material = 1;
    KModel model;
    // Vertex 3 is past the three vertices, -1 is negative and material 1 does not exist. Only
    // Face(2,1,0) survives, and the log counts the 3 faces dropped.
    model.Build(3, SlidingTriangle(1), {Face(0, 1, 3), Face(-1, 1, 2), foreignMaterial, Face(2, 1, 0)}, Blended());
    ASSERT_EQ(model.GetFaceCount(), 1);
    EXPECT_EQ(model.GetFaces()[0].corners[0], 2);
    EXPECT_NE(log.text().find("Model: 3 faces name a vertex or material the model does not have, left out"),
              std::string::npos);
}

// The frame drawn: truncated, negative ones as 0, ones at or past the end as the last.
TEST_F(KModelTest, AFrameNumberDrawsItsWholeFrameKeptWithinTheModel)
{
    KModel_ext model;
    model.Build(3, SlidingTriangle(10), {Face(0, 1, 2)}, Blended());
    auto* picture = renderer.pictures[0]; // any picture will do as the texture
    model.SetTexture(picture, 1);
    const struct {
        float frame;
        int firstVertex;
    } cases[] = {{0.0f, 0}, {7.9f, 21}, {9.0f, 27}, {12.0f, 27}, {-3.5f, 0}, {std::nanf(""), 0}};
    for (const auto& c : cases) {
        renderer.journal.clear();
        model.Draw(&window, c.frame);
        EXPECT_EQ(Lines("b1.drawStatic"), (Journal{"b1.drawStatic " + std::to_string(c.firstVertex) + " 3 p1"}))
            << "frame " << c.frame;
    }
}

TEST_F(KModelTest, ABlendedMeshDrawsWithoutDepthWritesAtItsFramesOpacity)
{
    KModel_ext model;
    model.Build(3, SlidingTriangle(3), {Face(0, 1, 2), Face(2, 1, 0)}, Blended());
    // The test keeps the picture in a unique_ptr and passes the model only the raw pointer.
    auto texture = std::unique_ptr<KGraphic>(Zuvo::MakePicture());
    const float alphas[] = {1.0f, 0.5f, 0.25f};
    model.SetAlphas(alphas, 3);
    model.SetAlphaMultiplier(0.5f);
    model.SetCullMode(KModel::kCullClockwise);
    model.SetTexture(texture.get(), 2);
    renderer.journal.clear();
    // Frame 1.5 draws frame 1, so the alpha is 0.5 x the multiplier 0.5 = 0.25. Frame 1 of two
    // faces starts at vertex 6 and draws 6. The material returns to opaque white afterwards.
    model.Draw(&window, 1.5f);
    EXPECT_EQ(renderer.journal, (Journal{"begin3D 0 0 1", "setMaterial 1,1,1,0.25", "p2.setTextureWrap 2",
                                         "b1.drawStatic 6 6 p2", "setMaterial 1,1,1,1"}));

    // Without a picture nothing is drawn.
    model.SetTexture(nullptr, 2);
    renderer.journal.clear();
    model.Draw(&window, 1.0f);
    // Without a picture not even the begin3D line is written.
    EXPECT_TRUE(renderer.journal.empty());
}

// Each material is drawn with its own picture, opaque ones first, depth writing switched as the
// materials change.
TEST_F(KModelTest, APlainModelDrawsItsOwnPictureOpaqueAndCullingCounterClockwise)
{
    KModelMaterial opaque;
    opaque.red = 0.5f;
    opaque.green = opaque.blue = 1.0f;
    KModel model;
    model.Build(3, SlidingTriangle(2), {Face(0, 1, 2)}, opaque);
    renderer.journal.clear();
    model.Draw(&window, 1.0f);
    // The opaque draw writes no begin3D line. Frame 1 starts at vertex 3 and uses the model's own
    // picture p1, since no texture was set.
    EXPECT_EQ(renderer.journal, (Journal{"setMaterial 0.5,1,1,1", "b1.drawStatic 3 3 p1", "setMaterial 1,1,1,1"}));
}

TEST_F(KModelTest, ALostBufferIsFilledAgainAndARefusedOneDrawsNothingAfterOneLogLine)
{
    KModel_ext model;
    model.Build(3, SlidingTriangle(2), {Face(0, 1, 2)}, Blended());
    model.SetTexture(renderer.pictures[0], 1);
    gfxtest::RecordingBatch* buffer = renderer.batches[0];
    // A lost buffer is allocated and filled again on the next draw: 2 frames x 1 face x 3 gives 6
    // vertices, and the frame is then drawn.
    buffer->bufferLost = true;
    renderer.journal.clear();
    model.Draw(&window, 0.0f);
    EXPECT_EQ(Lines("b1.allocateVertices").size(), 1u);
    EXPECT_EQ(Lines("b1.setStaticVertex").size(), 6u);
    EXPECT_EQ(Lines("b1.drawStatic").size(), 1u);

    testsupport::LogCapture log;
    buffer->allocationSucceeds = false;
    buffer->bufferLost = true;
    renderer.journal.clear();
    model.Draw(&window, 0.0f);
    // The second draw neither allocates again nor logs again, so the warning appears once.
    model.Draw(&window, 0.0f);
    EXPECT_TRUE(Lines("b1.drawStatic").empty());
    EXPECT_EQ(Lines("b1.allocateVertices").size(), 1u) << "tried again only when the back end lost the buffer";
    EXPECT_EQ(log.texts(), (Journal{"Model: failed to allocate vertex buffer, nothing will be drawn, WARNING"}));
}

TEST_F(KModelTest, WithoutARendererTheModelIsBuiltButNeverDrawn)
{
    // Both makers return null, so the model gets neither a vertex buffer nor its own picture.
    Zuvo::SetRenderObjectMakers([]() -> KGraphic* { return nullptr; }, []() -> KBatch* { return nullptr; });
    testsupport::LogCapture log;
    KModel_ext model;
    model.Build(3, SlidingTriangle(2), {Face(0, 1, 2)}, Blended());
    EXPECT_EQ(model.GetVertexBuffer(), nullptr);
    EXPECT_EQ(model.GetMaterial(0).texture, nullptr);
    EXPECT_FALSE(model.GetMaterial(0).ownsTexture);
    gfxtest::RecordingPicture texture(renderer.journal, "t");
    model.SetTexture(&texture, 1);
    // Even with a texture set, every draw is refused. The warning is logged once for the two
    // draws.
    model.Draw(&window, 0.0f);
    model.Draw(&window, 1.0f);
    EXPECT_EQ(log.texts(), (Journal{"Model: failed to allocate vertex buffer, nothing will be drawn, WARNING"}));
    EXPECT_TRUE(Lines("begin3D").empty());
}

TEST_F(KModelTest, TheStageSetsUpTheWindowDrawsModelsAndGivesTheTwoDimensionalViewBack)
{
    KStage stage(&window);
    KMatrix4 projection{};
    projection[0] = 2;
    KMatrix4 view{};
    view[15] = 3;
    KMatrix4 world{};
    world[5] = 4;
    stage.SetProjection(projection);
    stage.SetView(view);
    KLight light{};
    stage.SetLight(3, &light);
    // Slot 9 writes nothing, and only slot 3 appears in the journal.
    stage.SetLight(9, &light); // no such slot
    stage.EnableLighting(0.25f, 0.5f, 0.75f);
    EXPECT_TRUE(stage.IsLit());
    KModel_ext model;
    model.Build(3, SlidingTriangle(1), {Face(0, 1, 2)}, Blended());
    model.SetTexture(renderer.pictures[0], 1);
    renderer.journal.clear();
    // Begin resets transforms 2, 1 and 0 to identity, turns lighting and the set light on, then
    // loads the projection, view and world matrices into slots 0, 1 and 2. Each setTransform line
    // gives the slot followed by the 16 matrix values.
    stage.Begin();
    stage.DrawModel(0.0f, world, &model);
    stage.End();
    stage.DisableLighting();
    EXPECT_FALSE(stage.IsLit());
    // DisableLighting after End adds no journal line. The expected list closes with end3D and
    // setWorldView, which restore the two-dimensional view.
    const Journal expected = {
        "begin3D 1 1 2",
        "setTransform 2 I",
        "setTransform 1 I",
        "setTransform 0 I",
        "enableLighting 0.25,0.5,0.75,0",
        "setLight 3 on",
        "setTransform 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "setTransform 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3",
        "setTransform 2 0 0 0 0 0 4 0 0 0 0 0 0 0 0 0 0",
        "begin3D 0 0 2",
        "setMaterial 1,1,1,1",
        "p1.setTextureWrap 1",
        "b1.drawStatic 0 3 p1",
        "setMaterial 1,1,1,1",
        "end3D",
        "setWorldView",
    };
    EXPECT_EQ(renderer.journal, expected);
}

} // namespace
