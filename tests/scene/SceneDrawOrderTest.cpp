// The scene's draw order: drawing layers from 31 down to 0, the HUD, the active GUI layers and the
// overlay; the sort modes of a layer; hidden and off-screen objects.

#include "tests/scene/SceneTestSupport.h"

using scenetest::Journal;
using scenetest::SceneFixture;
using scenetest::TestObject;

namespace {

class SceneDrawOrderTest : public SceneFixture {
protected:
    Journal Frame()
    {
        Take();
        scene->Draw(&graphics);
        return Take();
    }
};

TEST_F(SceneDrawOrderTest, LayersFromBackToFrontThenHudGuiLayersAndOverlay)
{
    Add("L0", 100, 100, 0);
    Add("L5a", 100, 100, 5);
    Add("L31", 100, 100, 31);
    Add("L5b", 100, 100, 5);
    Add("H", 100, 100, 0, 4);
    Add("G2", 100, 100, 0, 2);
    Add("G1", 100, 100, 0, 1);
    auto* overlay = new TestObject(scene.get(), "O", journal);
    overlay->SetPos(100, 100);
    scene->AddToOverlay(overlay);
    EXPECT_EQ(Frame(), (Journal{"L31.Draw", "L5a.Draw", "L5b.Draw", "L0.Draw", "H.Draw", "O.Draw"}));
    scene->SetGuiLayerCount(2);
    EXPECT_EQ(Frame(), (Journal{"L31.Draw", "L5a.Draw", "L5b.Draw", "L0.Draw", "H.Draw", "G1.Draw", "G2.Draw",
                                "O.Draw"}));
    // With four active GUI layers the HUD layer is drawn twice: as the HUD and as GUI layer 4.
    scene->SetGuiLayerCount(4);
    EXPECT_EQ(Frame(), (Journal{"L31.Draw", "L5a.Draw", "L5b.Draw", "L0.Draw", "H.Draw", "G1.Draw", "G2.Draw",
                                "H.Draw", "O.Draw"}));
    // Hidden objects are those outside the GUI layers, overlay objects included.
    scene->hideObjects = true;
    EXPECT_EQ(Frame(), (Journal{"H.Draw", "G1.Draw", "G2.Draw", "H.Draw"}));
}

TEST_F(SceneDrawOrderTest, AFrameThatIsNotDrawnSortsAndPlacesWhatADrawnOneWouldDraw)
{
    scene->layerSortModes[3] = Zuvo::ZuvoScene::kSortByBottomEdge;
    TestObject* low = Add("Low", 100, 300, 3);
    Add("High", 300, 100, 3);
    Add("L0", 100, 100, 0);
    Add("Off", -60, 100);
    Add("G1", 100, 100, 0, 1);
    Add("H", 100, 100, 0, 4);
    Add("Removed", 100, 100)->Remove();
    scene->SetGuiLayerCount(1);
    low->SetPos(100, 50);
    Take();
    scene->PrepareDraw();
    const Journal prepared = Take();
    const Zuvo::FRect preparedBox = low->screenBounds;
    EXPECT_EQ(prepared, (Journal{"Low.PrepareDraw", "High.PrepareDraw", "L0.PrepareDraw", "H.PrepareDraw",
                                 "G1.PrepareDraw"}));
    // The box the hit test uses follows the move without a drawing: 100 x 100 about (100, 50).
    EXPECT_EQ(preparedBox, (Zuvo::FRect{50, 0, 100, 100}));
    EXPECT_EQ(Frame(), (Journal{"Low.Draw", "High.Draw", "L0.Draw", "H.Draw", "G1.Draw"}));
    EXPECT_EQ(low->screenBounds, preparedBox);
}

TEST_F(SceneDrawOrderTest, OffScreenObjectsAreCulledUnlessTheyAskNotToBe)
{
    TestObject* off = Add("Off", -60, 100);  // box ends at -10
    TestObject* edge = Add("Edge", -50, 100); // box ends at 0: touching is not overlapping
    Add("In", -49, 100);
    EXPECT_EQ(Frame(), (Journal{"In.Draw"}));
    off->cullOffscreen = false;
    EXPECT_EQ(Frame(), (Journal{"Off.Draw", "In.Draw"}));
    edge->SetPos(1074, 100);
    EXPECT_EQ(Frame(), (Journal{"Off.Draw", "In.Draw"}));
}

TEST_F(SceneDrawOrderTest, SortByBottomEdgeDrawsWhatStandsLowerLater)
{
    scene->layerSortModes[3] = Zuvo::ZuvoScene::kSortByBottomEdge;
    Add("Low", 100, 300, 3);
    TestObject* tall = Add("Tall", 200, 100, 3);
    tall->SetSize(100, 560); // bottom edge 380
    Add("High", 300, 100, 3);
    EXPECT_EQ(Frame(), (Journal{"High.Draw", "Low.Draw", "Tall.Draw"}));
    // The sort is kept in the layer, so other layers are untouched.
    EXPECT_EQ(scene->GetLayer(3).front()->GetId(), "High");
}

TEST_F(SceneDrawOrderTest, EqualBottomEdgesAreMovedApartForTheNextFrame)
{
    scene->layerSortModes[3] = Zuvo::ZuvoScene::kSortByBottomEdge;
    TestObject* a = Add("A", 100, 200, 3);
    TestObject* b = Add("B", 300, 200, 3);
    Frame();
    const float nudged = std::max(a->y, b->y);
    EXPECT_FLOAT_EQ(nudged, 200.0005f);
    EXPECT_EQ(std::min(a->y, b->y), 200.0f);
    const std::string lower = a->y > b->y ? "A" : "B";
    const std::string upper = lower == "A" ? "B" : "A";
    EXPECT_EQ(Frame(), (Journal{upper + ".Draw", lower + ".Draw"}));
    EXPECT_EQ(Frame(), (Journal{upper + ".Draw", lower + ".Draw"}));
}

TEST_F(SceneDrawOrderTest, SortByDepthThenByInsertion)
{
    scene->layerSortModes[7] = Zuvo::ZuvoScene::kSortByDepth;
    TestObject* first = Add("First", 100, 100, 7);
    TestObject* deep = Add("Deep", 100, 100, 7);
    TestObject* second = Add("Second", 100, 100, 7);
    first->depthKey = 5;
    deep->depthKey = 1;
    second->depthKey = 5;
    EXPECT_EQ(Frame(), (Journal{"Deep.Draw", "First.Draw", "Second.Draw"}));
    // Unsorted layers keep their vector order whatever the depths.
    first->SetLayer(8);
    deep->SetLayer(8);
    EXPECT_EQ(Frame(), (Journal{"First.Draw", "Deep.Draw", "Second.Draw"}));
}

TEST_F(SceneDrawOrderTest, ScreenGeometryIsComputedEachDraw)
{
    TestObject* a = Add("A", 512, 384);
    scene->SetSceneReferenceSize(2048, 1536);
    Frame();
    EXPECT_EQ(a->screenBounds, (Zuvo::FRect{487, 359, 50, 50}));
    scene->GetCamera(false).centreX = 1024;
    Frame();
    EXPECT_EQ(a->screenX, 256.0f); // (512 - (1024 - 1024)) * 0.5
}

} // namespace
