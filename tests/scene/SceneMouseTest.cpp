// The scene's mouse dispatch as scripted pointer sequences: hit order, hover priority, enter and
// leave order, every-second moves, the HUD and the GUI layers, wheel, hover refresh, drag capture by
// pointer id, and the cameras behind the coordinates.

#include "tests/scene/SceneTestSupport.h"

#include "app/TextTools.h"

#include <algorithm>
#include <string>
#include <vector>

using scenetest::Journal;
using scenetest::SceneFixture;
using scenetest::TestListener;
using scenetest::TestObject;
using Zuvo::FPoint;

namespace {

class SceneMouseTest : public SceneFixture {
protected:
    // A 100 x 100 object with the shared listener, its screen box computed by a frame.
    TestObject* Target(const std::string& name, float x, float y, int layer = 0, int gui = 0)
    {
        TestObject* o = Add(name, x, y, layer, gui);
        o->SetMouseListener(&listener);
        scene->FlushQueues();
        scene->Draw(&graphics);
        Take();
        return o;
    }

    // A pointer move that the scene dispatches: every second call counts.
    void Move(int x, int y)
    {
        scene->MouseMove(x, y);
        scene->MouseMove(x, y);
    }

    TestListener listener{journal};
};

TEST_F(SceneMouseTest, OverlappingObjectsAreServedLastRegisteredFirst)
{
    Target("A", 200, 200);
    Target("B", 250, 200);
    scene->MouseDown(240, 210, 0, 1);
    scene->MouseUp(240, 210, 0, 1);
    scene->MouseDown(160, 210, 1, 2);
    EXPECT_EQ(Take(), (Journal{"B.Down(240,210,0,1)", "A.Down(240,210,0,1)", "B.Up(240,210,0,1)",
                               "A.Up(240,210,0,1)", "A.Down(160,210,1,2)"}));
    EXPECT_EQ(scene->GetLastMousePos(), (FPoint{160, 210}));
}

TEST_F(SceneMouseTest, OnlyEverySecondMoveIsDispatchedAndAMoveComesBeforeItsEnter)
{
    Target("A", 200, 200);
    scene->MouseMove(200, 200); // the first move after construction is not dispatched
    EXPECT_TRUE(Take().empty());
    scene->MouseMove(201, 200);
    scene->MouseMove(202, 200);
    scene->MouseMove(203, 200);
    EXPECT_EQ(Take(), (Journal{"A.Move(201,200)", "A.Enter", "A.Move(203,200)"}));
    EXPECT_TRUE(scene->GetLayer(0).front()->hovered);
}

TEST_F(SceneMouseTest, LeavesAreToldBeforeEnters)
{
    Target("A", 200, 200);
    Target("B", 400, 200);
    Move(200, 200);
    Move(400, 200);
    Move(600, 200);
    EXPECT_EQ(Take(), (Journal{"A.Move(200,200)", "A.Enter", "B.Move(400,200)", "A.Leave", "B.Enter", "B.Leave"}));
}

TEST_F(SceneMouseTest, AHoverPriorityObjectHidesWhatLiesBeneathIt)
{
    TestObject* a = Target("A", 200, 200, 1);
    TestObject* b = Target("B", 250, 200, 1); // later in layer 1: above A
    Target("T", 260, 200, 0); // a lower layer number: above both
    b->SetHoverPriority(true);
    Move(160, 200);
    EXPECT_EQ(Take(), (Journal{"A.Move(160,200)", "A.Enter"}));
    Move(205, 200);
    EXPECT_EQ(Take(), (Journal{"B.Move(205,200)", "A.Leave", "B.Enter"}));
    EXPECT_FALSE(a->hovered);
    // Objects above the priority object keep the event.
    scene->MouseDown(245, 200, 0, 1);
    EXPECT_EQ(Take(), (Journal{"T.Down(245,200,0,1)", "B.Down(245,200,0,1)"}));
    // Of two priority objects the topmost decides.
    a->SetHoverPriority(true);
    scene->MouseDown(245, 200, 0, 1);
    EXPECT_EQ(Take(), (Journal{"T.Down(245,200,0,1)", "B.Down(245,200,0,1)"}));
}

TEST_F(SceneMouseTest, TheWheelReachesOnlyHoveredObjects)
{
    Target("A", 200, 200);
    Target("B", 250, 200);
    Move(160, 200);
    Take();
    scene->MouseDown(240, 200, 0, 1); // presses do not change the hover
    Take();
    scene->MouseWheel(-2);
    EXPECT_EQ(Take(), (Journal{"A.Wheel(-2)"}));
}

TEST_F(SceneMouseTest, AnActiveGuiLayerTakesAllInput)
{
    Target("S", 200, 200);
    Target("H", 200, 200, 0, 4);
    Target("G1", 200, 200, 0, 1);
    Target("G2", 600, 200, 0, 2);
    scene->SetGuiLayerCount(2);
    scene->Draw(&graphics); // GUI objects get their screen boxes when their layer is drawn
    Take();
    scene->MouseDown(200, 200, 0, 1); // on the drawing layers, the HUD and GUI layer 1
    EXPECT_TRUE(Take().empty());
    scene->MouseDown(600, 200, 0, 1);
    EXPECT_EQ(Take(), (Journal{"G2.Down(600,200,0,1)"}));
    scene->SetGuiLayerCount(0);
    scene->MouseDown(200, 200, 0, 1); // the HUD before the drawing layers
    EXPECT_EQ(Take(), (Journal{"H.Down(200,200,0,1)"}));
}

TEST_F(SceneMouseTest, LeavingAHudObjectCountsAsAHudHit)
{
    TestObject* s = Target("S", 200, 200);
    Target("H", 500, 200, 0, 4);
    Move(200, 200);
    EXPECT_EQ(Take(), (Journal{"S.Move(200,200)", "S.Enter"}));
    Move(500, 200);
    EXPECT_EQ(Take(), (Journal{"S.Leave", "H.Move(500,200)", "H.Enter"}));
    Move(210, 200); // leaves the HUD object: the scene object gets nothing for this move
    EXPECT_EQ(Take(), (Journal{"H.Leave"}));
    EXPECT_FALSE(s->hovered);
    Move(211, 200);
    EXPECT_EQ(Take(), (Journal{"S.Move(211,200)", "S.Enter"}));
}

TEST_F(SceneMouseTest, HoverEndsWhenThePointerLeavesOrTheGuiCountChanges)
{
    TestObject* s = Target("S", 200, 200);
    TestObject* g = Target("G", 200, 200, 0, 1);
    scene->MouseEnter();
    Move(200, 200);
    EXPECT_EQ(Take(), (Journal{"S.Move(200,200)", "S.Enter"}));
    scene->SetGuiLayerCount(1);
    EXPECT_EQ(Take(), (Journal{"S.Leave"}));
    scene->Draw(&graphics);
    Take();
    Move(201, 200);
    EXPECT_EQ(Take(), (Journal{"G.Move(201,200)", "G.Enter"}));
    scene->SetGuiLayerCount(1); // unchanged: nothing
    scene->MouseLeave();
    EXPECT_EQ(Take(), (Journal{"G.Leave"}));
    EXPECT_FALSE(scene->IsPointerInside());
    EXPECT_FALSE(s->hovered);
    EXPECT_FALSE(g->hovered);
}

TEST_F(SceneMouseTest, AStillPointerIsRetestedSoMovingObjectsGetEnterAndLeave)
{
    TestObject* a = Target("A", 200, 200);
    scene->MouseEnter();
    Move(400, 200);
    EXPECT_TRUE(Take().empty());
    a->SetPos(400, 200);
    scene->Draw(&graphics);
    Take();
    // The refresh is due 0.15 s after the last move, then every 0.15 s; every second one dispatches.
    Ticks(15);
    EXPECT_TRUE(Take().empty());
    Ticks(1);
    EXPECT_TRUE(Take().empty()); // first refresh: its move is the one not dispatched
    Ticks(15);
    EXPECT_TRUE(Take().empty());
    Ticks(1);
    EXPECT_EQ(Take(), (Journal{"A.Move(400,200)", "A.Enter"}));
    EXPECT_FALSE(scene->IsSyntheticMove());
}

TEST_F(SceneMouseTest, NoRefreshWhileThePointerIsOutside)
{
    TestObject* a = Target("A", 200, 200);
    Move(400, 200);
    a->SetPos(400, 200);
    scene->Draw(&graphics);
    Take();
    Ticks(100);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SceneMouseTest, DragsFollowEveryCallOnlyForThePointerThatPressed)
{
    Target("A", 200, 200);
    app.manager().AddWidget(scene.get());
    EXPECT_EQ(Take(), (Journal{"Scene.OnBeforeFlush"}));
    auto send = [this](int type, int x, int y, int button, int pointerId) {
        KWindowEvent event;
        event.type = type;
        event.mouseX = x;
        event.mouseY = y;
        event.buttonIndex = button;
        event.pointerId = pointerId;
        app.HandleWindowEvent(&event);
        app.ProcessEvents();
    };
    send(K_EVENT_MOUSEDOWN, 200, 200, 1, 7);
    send(K_EVENT_MOUSEMOVE, 210, 200, 1, 7);
    send(K_EVENT_MOUSEMOVE, 220, 200, 1, 7);
    send(K_EVENT_MOUSEMOVE, 230, 200, 1, 8); // another pointer: the drag is not continued
    send(K_EVENT_MOUSEMOVE, 240, 200, 1, 7);
    send(K_EVENT_MOUSEUP, 240, 200, 1, 7);
    EXPECT_EQ(Take(), (Journal{"A.Down(200,200,0,1)", "A.Drag(210,200)", "A.Enter", "A.Drag(220,200)", "A.Drag(240,200)",
                       "A.Up(240,200,0,1)"}));
}

TEST_F(SceneMouseTest, CoordinatesAreInTheUnitsOfTheObjectsCamera)
{
    scene->SetSceneReferenceSize(2048, 1536);
    scene->GetCamera(false).centreX = 1024;
    scene->GetCamera(false).centreY = 768;
    Target("S", 1000, 800);
    Target("H", 500, 300, 0, 4);
    // Widget (500, 400) is scene (1000, 800) and HUD (500, 400).
    scene->MouseDown(500, 400, 0, 1);
    scene->MouseDown(500, 300, 0, 1);
    EXPECT_EQ(Take(), (Journal{"S.Down(1000,800,0,1)", "H.Down(500,300,0,1)"}));
    EXPECT_EQ(scene->ScreenToScene(false, 500, 400), (FPoint{1000, 800}));
    EXPECT_EQ(scene->SceneToScreen(1000, 800, false), (FPoint{500, 400}));
    scene->SetHudReferenceSize(2, 2);
    EXPECT_EQ(scene->GetCamera(true).referenceWidth, 4.0f);
    EXPECT_EQ(scene->GetCamera(true).referenceHeight, 3.0f);
    EXPECT_EQ(scene->GetCamera(true).scaleX, 256.0f);
}

TEST_F(SceneMouseTest, ResizingTheSceneRescalesBothCamerasAndRelaysOutObjects)
{
    Target("S", 100, 100);
    Target("H", 100, 100, 0, 4);
    scene->OnScreenResized(512, 384);
    EXPECT_EQ(Take(), (Journal{"H.OnSceneResized", "S.OnSceneResized"}));
    EXPECT_EQ(scene->width, 512);
    EXPECT_EQ(scene->GetCamera(false).scaleX, 0.5f);
    EXPECT_EQ(scene->GetCamera(true).scaleY, 0.5f);
}

// The query for what a press at a point reaches (the scene harness aims with it) names the objects the
// dispatch then serves the press to, topmost first: hover priority hides what lies beneath, the HUD
// comes before the drawing layers, an active GUI layer takes all, removed or disabled objects take
// nothing, and neither does one whose listener only follows the pointer.
TEST_F(SceneMouseTest, ThePressQueryNamesWhatAPressReachesTopmostFirst)
{
    TestObject* a = Target("A", 200, 200, 1);
    TestObject* b = Target("B", 250, 200, 1); // later in layer 1: above A
    Target("T", 260, 200, 0);
    Target("H", 600, 200, 0, 4);
    Target("G", 900, 200, 0, 1);
    scene->Draw(&graphics);
    Take();
    const auto queried = [&](int x, int y) {
        std::vector<std::string> names;
        for (const Zuvo::BaseGameObj* object : scene->ObjectsTakingPressAt(x, y))
            names.push_back(Zuvo::NarrowString(object->id));
        return names;
    };
    // The press itself, by the names of what it reached, topmost first.
    const auto pressed = [&](int x, int y, const std::vector<std::string>& topmostFirst) {
        scene->MouseDown(x, y, 0, 1);
        std::vector<std::string> reached;
        for (const std::string& entry : Take())
            reached.push_back(entry.substr(0, entry.find('.')));
        std::vector<std::string> expected = topmostFirst;
        std::sort(reached.begin(), reached.end());
        std::sort(expected.begin(), expected.end());
        return reached == expected;
    };
    const struct {
        int x, y;
        std::vector<std::string> topmostFirst;
    } presses[] = {{240, 200, {"T", "B", "A"}}, {170, 200, {"A"}}, {600, 200, {"H"}}, {900, 200, {}}, {50, 50, {}}};
    for (const auto& press : presses) {
        EXPECT_EQ(queried(press.x, press.y), press.topmostFirst) << press.x;
        EXPECT_TRUE(pressed(press.x, press.y, press.topmostFirst)) << press.x;
    }
    b->SetHoverPriority(true);
    EXPECT_EQ(queried(240, 200), (std::vector<std::string>{"T", "B"}));
    EXPECT_TRUE(pressed(240, 200, {"T", "B"}));
    // A zone that only follows the pointer (a door that swings open under it) lets the press pass.
    struct FollowsThePointer : Zuvo::ObjMouseListener {
        bool AnswersPresses() const override { return false; }
    } follower;
    TestObject* zone = Add("Z", 170, 200, 0);
    zone->SetMouseListener(&follower);
    scene->FlushQueues();
    scene->Draw(&graphics);
    Take();
    EXPECT_EQ(queried(170, 200), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(pressed(170, 200, {"A"}));
    zone->SetMouseListener(nullptr);
    a->mouseEnabled = false;
    EXPECT_EQ(queried(170, 200), (std::vector<std::string>{}));
    scene->SetGuiLayerCount(1);
    scene->Draw(&graphics);
    Take();
    EXPECT_EQ(queried(240, 200), (std::vector<std::string>{}));
    EXPECT_EQ(queried(900, 200), (std::vector<std::string>{"G"}));
    EXPECT_TRUE(pressed(900, 200, {"G"}));
}

TEST_F(SceneMouseTest, RemovedAndDisabledObjectsGetNothing)
{
    TestObject* a = Target("A", 200, 200);
    TestObject* b = Target("B", 200, 200);
    a->Remove();
    b->mouseEnabled = false;
    Take();
    scene->MouseDown(200, 200, 0, 1);
    Move(200, 200);
    EXPECT_TRUE(Take().empty());
}

} // namespace
