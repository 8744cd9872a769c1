// Hit testing: local coordinates, polygons, collision masks, mirrored and rotated objects, screen
// boxes through the cameras, and the polygon text parser.

#include "tests/scene/SceneTestSupport.h"


using scenetest::SceneFixture;
using Zuvo::BaseGameObj;
using Zuvo::FPoint;
using Zuvo::FRect;

namespace {

class HitTestTest : public SceneFixture {
protected:
    HitTestTest() { o.Place(0, 500, 400, 200, 100); }

    BaseGameObj o{scene.get()};
};

TEST(FRectTest, EdgesAndOverlaps)
{
    const FRect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains(10, 20));
    EXPECT_FALSE(r.Contains(40, 30));
    EXPECT_FALSE(r.Contains(20, 60));
    EXPECT_TRUE(r.Contains(39.99f, 59.99f));
    EXPECT_FALSE(Zuvo::RectsIntersect(r, FRect{40, 20, 10, 10})); // shares the right edge
    EXPECT_FALSE(Zuvo::RectsIntersect(r, FRect{10, 0, 10, 20}));  // shares the top edge
    EXPECT_TRUE(Zuvo::RectsIntersect(r, FRect{39, 59, 10, 10}));
    EXPECT_TRUE(Zuvo::RectsIntersect(r, FRect{0, 0, 100, 100}));
}

TEST(PolygonTest, EvenOddRuleWithHalfOpenEdges)
{
    // A U shape: the notch between the arms is outside.
    const std::vector<FPoint> u{{0, 0}, {1, 0}, {1, 3}, {2, 3}, {2, 0}, {3, 0}, {3, 4}, {0, 4}};
    EXPECT_TRUE(BaseGameObj::PointInPolygon(u, 0.5f, 1));
    EXPECT_FALSE(BaseGameObj::PointInPolygon(u, 1.5f, 1));
    EXPECT_TRUE(BaseGameObj::PointInPolygon(u, 1.5f, 3.5f));
    EXPECT_FALSE(BaseGameObj::PointInPolygon(u, 3.5f, 1));
    EXPECT_FALSE(BaseGameObj::PointInPolygon({}, 0, 0));
}

TEST_F(HitTestTest, LocalCoordinatesRunFromCornerToCorner)
{
    EXPECT_EQ(o.WorldToLocal(400, 350), (FPoint{-1, -1}));
    EXPECT_EQ(o.WorldToLocal(600, 450), (FPoint{1, 1}));
    EXPECT_EQ(o.LocalToWorld(0.5f, -0.5f), (FPoint{550, 375}));
    o.SetMirror(true, true);
    EXPECT_EQ(o.LocalToWorld(0.5f, -0.5f), (FPoint{450, 425}));
    EXPECT_EQ(o.WorldToLocal(450, 425), (FPoint{0.5f, -0.5f}));
    EXPECT_EQ(BaseGameObj::WorldToLocal(&o, {450, 425}), (FPoint{0.5f, -0.5f}));
}

TEST_F(HitTestTest, RectangleByDefaultAndACustomPolygonFromThreePoints)
{
    EXPECT_TRUE(o.ContainsPoint(401, 351));
    EXPECT_FALSE(o.ContainsPoint(601, 400));
    // The upper-left half of the object.
    o.customPolygon = {{-1, -1}, {1, -1}, {-1, 1}};
    EXPECT_TRUE(o.ContainsPoint(450, 370));  // local (-0.5, -0.6)
    EXPECT_FALSE(o.ContainsPoint(580, 425)); // local (0.8, 0.5)
    // Two points are no polygon: the rectangle applies again.
    o.customPolygon = {{-1, -1}, {1, -1}};
    EXPECT_TRUE(o.ContainsPoint(580, 425));
}

TEST_F(HitTestTest, AMirroredObjectTestsTheMirroredPolygon)
{
    o.customPolygon = {{-1, -1}, {1, -1}, {-1, 1}};
    EXPECT_FALSE(o.ContainsPoint(580, 425));
    o.SetMirror(true, false);
    EXPECT_TRUE(o.ContainsPoint(580, 425)); // local (-0.8, 0.5)
    EXPECT_FALSE(o.ContainsPoint(420, 425));
}

TEST_F(HitTestTest, ARotatedObjectTurnsItsShapeAboutItsCentre)
{
    o.SetRotation(90);
    EXPECT_TRUE(o.ContainsPoint(500, 490));
    EXPECT_FALSE(o.ContainsPoint(590, 400));
    // A quarter turn clockwise takes the top edge's midpoint to the right.
    const FPoint top = o.LocalToWorld(0, -1);
    EXPECT_NEAR(top.x, 550, 1e-3f);
    EXPECT_NEAR(top.y, 400, 1e-3f);
    const FPoint back = o.WorldToLocal(top.x, top.y);
    EXPECT_NEAR(back.x, 0, 1e-5f);
    EXPECT_NEAR(back.y, -1, 1e-5f);
}

// A clock hand turns about its pivot: it is hit where it is drawn, and its screen box goes along.
TEST_F(HitTestTest, AnObjectTurnedAboutItsPivotIsHitWhereItIsDrawn)
{
    o.rotateAboutCentre = false;
    o.pivotX = -1; // the left edge's midpoint, (400, 400)
    o.SetRotation(90);
    // The pivot stays where it was.
    const FPoint pivot = o.LocalToWorld(-1, 0);
    EXPECT_NEAR(pivot.x, 400, 1e-3f);
    EXPECT_NEAR(pivot.y, 400, 1e-3f);
    // The picture hangs down from the pivot: 200 long, 100 wide.
    EXPECT_TRUE(o.ContainsPoint(400, 580));
    EXPECT_TRUE(o.ContainsPoint(440, 420));
    EXPECT_FALSE(o.ContainsPoint(500, 400)); // the centre it would have turned about
    const FPoint end = o.LocalToWorld(1, 0);
    EXPECT_NEAR(end.x, 400, 1e-3f);
    EXPECT_NEAR(end.y, 600, 1e-3f);
    const FPoint back = o.WorldToLocal(end.x, end.y);
    EXPECT_NEAR(back.x, 1, 1e-5f);
    EXPECT_NEAR(back.y, 0, 1e-5f);
    o.UpdateBounds();
    EXPECT_TRUE(o.HitTest(410, 590, 410, 590, false));
    EXPECT_FALSE(o.HitTest(590, 400, 590, 400, false));
}

TEST_F(HitTestTest, AMaskDecidesInsideTheRectangleAndNothingOutsideIt)
{
    // 4 columns x 2 rows, column-major: solid in column 0 and in column 3, row 1.
    o.collisionMask = std::make_shared<Zuvo::CollisionMask>(Zuvo::CollisionMask{{255, 255, 0, 0, 11, 10, 0, 200}, 4, 2});
    o.customPolygon = {{-1, -1}, {1, -1}, {-1, 1}}; // ignored while there is a mask
    EXPECT_TRUE(o.ContainsPoint(410, 440));   // column 0, row 1
    EXPECT_FALSE(o.ContainsPoint(460, 360));  // column 1
    EXPECT_TRUE(o.ContainsPoint(510, 360));   // column 2, row 0: 11 > 10
    EXPECT_FALSE(o.ContainsPoint(510, 440));  // column 2, row 1: 10 is not above 10
    EXPECT_TRUE(o.ContainsPoint(600, 450));   // the far corner clamps to column 3, row 1
    EXPECT_FALSE(o.ContainsPoint(601, 450));  // just outside, although the edge bytes are set
    EXPECT_FALSE(o.ContainsPoint(399, 440));
    o.SetMirror(true, false);
    EXPECT_TRUE(o.ContainsPoint(590, 440)); // column 0 is on the right now
}

TEST_F(HitTestTest, AZeroSizedObjectContainsNothing)
{
    o.SetSize(0, 0);
    EXPECT_FALSE(o.ContainsPoint(500, 400));
    o.collisionMask = std::make_shared<Zuvo::CollisionMask>(Zuvo::CollisionMask{{255}, 1, 1});
    EXPECT_FALSE(o.ContainsPoint(500, 400));
}

TEST_F(HitTestTest, TheHitTestNeedsTheScreenBoxAndTheShape)
{
    o.UpdateBounds();
    EXPECT_EQ(o.screenBounds, (FRect{400, 350, 200, 100}));
    EXPECT_TRUE(o.HitTest(400, 350, 401, 351, false));
    EXPECT_FALSE(o.HitTest(600, 400, 401, 351, false)); // right edge of the box
    o.customPolygon = {{-1, -1}, {1, -1}, {-1, 1}};
    EXPECT_FALSE(o.HitTest(590, 440, 590, 440, false));
    // A hovered object asked for the midpoint keeps the pointer within twice its extent.
    o.customPolygon.clear();
    o.hovered = true;
    EXPECT_FALSE(o.HitTest(650, 400, 650, 400, false));
    EXPECT_TRUE(o.HitTest(650, 400, 650, 400, true));
    EXPECT_FALSE(o.HitTest(750, 400, 750, 400, true));
    o.hovered = false;
    EXPECT_FALSE(o.HitTest(650, 400, 650, 400, true));
}

TEST_F(HitTestTest, ScreenBoxesFollowTheCameraAndRotation)
{
    scene->SetSceneReferenceSize(2048, 1536);
    o.UpdateBounds();
    EXPECT_EQ(o.GetScreenPos(), (FPoint{250 + 256, 200 + 192}));
    EXPECT_EQ(o.GetScreenSize(), (FPoint{100, 50}));
    o.SetSize(100, 100);
    o.SetRotation(45);
    o.UpdateBounds();
    EXPECT_NEAR(o.screenBounds.width, 70.71f, 0.01f);
    EXPECT_NEAR(o.screenBounds.height, 70.71f, 0.01f);
    EXPECT_NEAR(o.screenBounds.x, 506 - 35.355f, 0.01f);
}

TEST_F(HitTestTest, PolygonTextIsReadInPairs)
{
    std::vector<FPoint> points{{9, 9}};
    BaseGameObj::ParsePolygon(points, " 1.5, -2,3 ,4x, y,6");
    EXPECT_EQ(points, (std::vector<FPoint>{{1.5f, -2}, {3, 4}, {0, 6}}));
    EXPECT_TRUE(Boxes().empty());
    BaseGameObj::ParsePolygon(points, "1,2,3");
    EXPECT_EQ(points, (std::vector<FPoint>{{1, 2}}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Err: Dizainer Poc!!! Prover Colisii"}));
    BaseGameObj::ParsePolygon(points, "");
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(Boxes().size(), 1u);
}

} // namespace
