// The game object base: defaults, timers on the object's clock, kill times, layers, mouse
// registration and the left-click listener.

#include "objects/EmptyMouseListener.h"
#include "objects/LeftClickListener.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::Journal;
using scenetest::SceneFixture;
using scenetest::TestListener;
using scenetest::TestObject;
using Zuvo::BaseGameObj;

namespace {

class BaseGameObjTest : public SceneFixture {};

TEST_F(BaseGameObjTest, AFreshObjectHasTheDocumentedDefaults)
{
    // Built directly and never added to the scene, so only the constructor's defaults show.
    BaseGameObj o(scene.get());
    EXPECT_EQ(o.typeName, u"BGO");
    EXPECT_EQ(o.width, 50.0f);
    EXPECT_EQ(o.height, 50.0f);
    EXPECT_EQ(o.halfWidth, 25.0f);
    EXPECT_EQ(o.halfHeight, 25.0f);
    EXPECT_EQ(o.layer, 0);
    EXPECT_EQ(o.depthKey, 10000);
    EXPECT_EQ(o.tag, -1);
    EXPECT_EQ(o.color, (Zuvo::Color{255, 255, 255, 255}));
    EXPECT_TRUE(o.visible);
    EXPECT_EQ(o.mouseListener, nullptr);
    EXPECT_FALSE(o.IsMouseEnabled());
    EXPECT_EQ(o.lastGuiLayer, -1);
    // The screen bounds start as the default 50 by 50 at the origin.
    EXPECT_EQ(o.screenBounds, (Zuvo::FRect{0, 0, 50, 50}));
}

// At most one timer fires per update. The three due timers need three updates, and the fourth
// update finds none left.
TEST_F(BaseGameObjTest, TimersDueTogetherFireOnePerUpdateInTheOrderSet)
{
    TestObject* o = Add("A", 0, 0);
    o->SetTimer(1.0f, 7);
    // A timer set by name gets id 0 and reports its name alongside the id.
    o->SetTimer(1.0f, "named");
    o->SetTimer(0.5f, 3);
    Take();
    o->Update(0.4f); // nothing due yet
    // The search runs from the head of the list, so 7 fires before 3, which fell due earlier.
    o->Update(1.0f);
    o->Update(1.0f);
    o->Update(1.0f);
    o->Update(1.0f);
    EXPECT_EQ(Take(), (Journal{"A.OnTimer(7)", "A.OnTimerEvent(7,)", "A.OnTimer(0)", "A.OnTimerEvent(0,named)",
                               "A.OnTimer(3)", "A.OnTimerEvent(3,)"}));
}

TEST_F(BaseGameObjTest, KillTimerRemovesOnlyTheFirstTimerWithTheIdAtTheNextUpdate)
{
    TestObject* o = Add("A", 0, 0);
    o->SetTimer(1.0f, 5);
    o->SetTimer(2.0f, 5);
    // KillTimer only marks the first timer with id 5, the one due at 1.0. An id with no timer
    // gives false.
    EXPECT_TRUE(o->KillTimer(5));
    EXPECT_FALSE(o->KillTimer(6));
    EXPECT_EQ(o->timers.size(), 2u); // still there until the next update
    Take();
    // The next update deletes the marked timer even though nothing is due, leaving only the one
    // due at 2.0.
    o->Update(0.0f);
    ASSERT_EQ(o->timers.size(), 1u);
    EXPECT_EQ(o->timers[0].due, 2.0f);
    o->Update(5.0f);
    EXPECT_EQ(Take(), (Journal{"A.OnTimer(5)", "A.OnTimerEvent(5,)"}));
    // The fired timer has left the list, so there is nothing to kill.
    EXPECT_FALSE(o->KillTimerNow(5));
}

TEST_F(BaseGameObjTest, KillAllTimersSparesTimersSetAfterIt)
{
    TestObject* o = Add("A", 0, 0);
    o->SetTimer(0.0f, 1);
    o->SetTimer(0.0f, 2);
    // KillAllTimers covers only the timers present when it is called.
    EXPECT_TRUE(o->KillAllTimers());
    o->SetTimer(0.0f, 3);
    Take();
    o->Update(1.0f);
    o->Update(1.0f);
    // Timer 3 was set after the kill, so it survives and fires once over the two updates.
    EXPECT_EQ(Take(), (Journal{"A.OnTimer(3)", "A.OnTimerEvent(3,)"}));
    // With no timers left, a second KillAllTimers returns false.
    EXPECT_FALSE(o->KillAllTimers());
}

TEST_F(BaseGameObjTest, KillTimerNowInsideTheKillAllRangeShrinksIt)
{
    TestObject* o = Add("A", 0, 0);
    o->SetTimer(0.0f, 1);
    o->SetTimer(0.0f, 2);
    // killAllCount becomes 2, covering timers 1 and 2 at the head of the list.
    o->KillAllTimers();
    o->SetTimer(0.0f, 3);
    // Removing timer 1 at once shrinks the range to 1, so it covers timer 2 but not timer 3. Left
    // at 2, the range would reach timer 3 and kill it too.
    EXPECT_TRUE(o->KillTimerNow(1));
    EXPECT_EQ(o->killAllCount, 1);
    Take();
    o->Update(1.0f);
    EXPECT_EQ(Take(), (Journal{"A.OnTimer(3)", "A.OnTimerEvent(3,)"}));
}

TEST_F(BaseGameObjTest, ATimerSetBeforeTheObjectIsAddedWarnsAndStillFires)
{
    auto* o = new TestObject(scene.get(), "A", journal);
    // Setting a timer before AddToScene shows a warning box but keeps the timer.
    o->SetTimer(0.05f, 9);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Warning: BaseGameObj::SetTimer called before add to render"}));
    o->AddToScene(0);
    Take();
    // Six ticks of 0.01 s, the tick size the layer-clock test shows, pass the 0.05 s due time.
    Ticks(6);
    EXPECT_EQ(Take(), (Journal{"A.OnTimer(9)", "A.OnTimerEvent(9,)"}));
}

TEST_F(BaseGameObjTest, AnObjectWhoseKillTimeHasComeIsRemovedAndFiresNoTimer)
{
    TestObject* o = Add("A", 0, 0);
    o->SetTimer(0.0f, 1);
    o->killTimeSet = true;
    o->killTime = 0.5f;
    Take();
    o->Update(0.4f);
    // Timer 1 is due at once and fires in the first update, before the kill time of 0.5 is
    // reached.
    EXPECT_EQ(Take(), (Journal{"A.OnTimer(1)", "A.OnTimerEvent(1,)"}));
    o->SetTimer(0.0f, 2);
    // Reaching the kill time removes the object in this update, and timer 2 never fires even
    // though it is due.
    o->Update(0.5f);
    EXPECT_TRUE(o->removed);
    scene->FlushQueues();
    // Deletion waits for the flush, which runs the removal callback, the scene's notice and the
    // destructor, in that order.
    EXPECT_EQ(Take(), (Journal{"A.OnRemovedFromScene", "Scene.OnObjectDeleted(A)", "A.~"}));
}

TEST_F(BaseGameObjTest, ObjectsRunOnTheClockOfTheirLayer)
{
    TestObject* game = Add("G", 0, 0);
    TestObject* pausedToo = Add("P", 0, 0);
    pausedToo->updateInPause = true;
    // U and H sit on layers 2 and 4, whose clocks keep running through the pause, as P's does.
    TestObject* gui = Add("U", 0, 0, 0, 2);
    TestObject* hud = Add("H", 0, 0, 0, 4);
    Ticks(3);
    scene->SetPaused(true);
    Ticks(2);
    // G stops with the pause after 3 ticks of 0.01 s, while the others count all 5.
    EXPECT_FLOAT_EQ(game->GetTime(), 0.03f);
    EXPECT_FLOAT_EQ(pausedToo->GetTime(), 0.05f);
    EXPECT_FLOAT_EQ(gui->GetTime(), 0.05f);
    EXPECT_FLOAT_EQ(hud->GetTime(), 0.05f); // the HUD layer held objects throughout
}

TEST_F(BaseGameObjTest, SetLayerBeforeInsertionOnlyRecordsTheLayer)
{
    auto* o = new TestObject(scene.get(), "A", journal);
    // Before the object is in the scene, only the field changes. AddToScene then files it under
    // layer 7.
    o->SetLayer(7);
    EXPECT_EQ(o->layer, 7);
    o->AddToScene(0);
    scene->FlushQueues();
    EXPECT_EQ(scene->GetLayer(7), (std::vector<BaseGameObj*>{o}));
    // Once the object is in the scene, SetLayer moves it between layer lists at once, without a
    // flush.
    o->SetLayer(3);
    EXPECT_TRUE(scene->GetLayer(7).empty());
    EXPECT_EQ(scene->GetLayer(3), (std::vector<BaseGameObj*>{o}));
    // Layer 40 is refused with an error box, and the object stays on layer 3.
    o->SetLayer(40);
    EXPECT_EQ(o->layer, 3);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1], "Err: Error BaseGameObj::SetLayer");
}

TEST_F(BaseGameObjTest, MouseListenerRegistration)
{
    TestListener listener(journal);
    TestObject* o = Add("A", 0, 0);
    // A null listener leaves mouse handling off, and nothing joins the mouse list.
    o->SetMouseListener(nullptr);
    EXPECT_FALSE(o->mouseEnabled);
    scene->FlushQueues();
    EXPECT_TRUE(scene->GetMouseList().empty());

    // A listener turns the mouse on, but the object joins the mouse list only at the flush.
    o->SetMouseListener(&listener);
    EXPECT_TRUE(o->IsMouseEnabled());
    scene->FlushQueues();
    EXPECT_EQ(scene->GetMouseList().size(), 1u);

    // A hovered object that is disabled is told it was left, once, before it is unregistered.
    o->hovered = true;
    Take();
    o->EnableMouse(false);
    // The second disable finds the mouse already off and sends no second Leave.
    o->EnableMouse(false);
    EXPECT_EQ(Take(), (Journal{"A.Leave"}));
    EXPECT_FALSE(o->hovered);
    scene->FlushQueues();
    EXPECT_TRUE(scene->GetMouseList().empty());

    // GUI objects are found through their layer and never join the mouse list.
    TestObject* gui = Add("U", 0, 0, 0, 3);
    // Despite its listener, the object on layer 3 stays out of the mouse list.
    gui->SetMouseListener(&listener);
    scene->FlushQueues();
    EXPECT_TRUE(scene->GetMouseList().empty());
    gui->EnableMouse(false);
    EXPECT_FALSE(gui->IsMouseEnabled());
}

TEST_F(BaseGameObjTest, HoverPriorityInstallsTheEmptyListenerOnlyWhenThereIsNone)
{
    TestListener listener(journal);
    TestObject* a = Add("A", 0, 0);
    // With no listener set, hover priority installs the shared EmptyMouseListener instance.
    a->SetHoverPriority(true);
    EXPECT_EQ(a->mouseListener, Zuvo::EmptyMouseListener::Instance());
    TestObject* b = Add("B", 0, 0);
    b->SetMouseListener(&listener);
    // An existing listener is kept.
    b->SetHoverPriority(true);
    EXPECT_EQ(b->mouseListener, &listener);
}

// Records which callback each mouse event is routed to.
class ClickRecorder : public Zuvo::LeftClickListener {
public:
    std::vector<std::string> calls;
    void OnLeftButtonDown(BaseGameObj*, float, float) override { calls.push_back("down"); }
    void OnLeftButtonUp(BaseGameObj*, float, float) override { calls.push_back("up"); }
    void OnDoubleClick(BaseGameObj*, float, float, int button) override
    {
        calls.push_back("double" + std::to_string(button));
    }
};

TEST(LeftClickListenerTest, TurnsPressesIntoLeftClicksAndDoubleClicksOfAnyButton)
{
    struct Case {
        bool press;
        int button;
        int count;
        const char* expected;
    };
    // Only button 0 with count 1 gives down or up. A press with count 2 gives a double click
    // naming whichever button was pressed. The other cases in the table give nothing.
    const Case cases[] = {
        {true, 0, 1, "down"},    {true, 1, 2, "double1"}, {true, 0, 2, "double0"}, {true, 1, 1, ""},
        {true, 2, 1, ""},        {false, 0, 1, "up"},     {false, 0, 2, ""},       {false, 1, 1, ""},
    };
    for (const Case& c : cases) {
        ClickRecorder recorder;
        if (c.press)
            recorder.OnMouseDown(nullptr, 0, 0, c.button, c.count);
        else
            recorder.OnMouseUp(nullptr, 0, 0, c.button, c.count);
        const std::string got = recorder.calls.empty() ? "" : recorder.calls.front();
        EXPECT_EQ(got, c.expected) << c.press << " " << c.button << " " << c.count;
        // No event may reach more than one callback.
        EXPECT_LE(recorder.calls.size(), 1u);
    }
}

TEST_F(BaseGameObjTest, ARemovedObjectIsNotDrawnBeforeItIsDeleted)
{
    TestObject* a = Add("A", 100, 100);
    Add("B", 200, 100);
    // Remove marks A without deleting it, and Draw must already skip it.
    a->Remove();
    Take();
    scene->Draw(&graphics);
    EXPECT_EQ(Take(), (Journal{"B.Draw"}));
}

TEST_F(BaseGameObjTest, ASecondRemoveDoesNothing)
{
    TestObject* a = Add("A", 100, 100);
    Take();
    a->Remove();
    // The second Remove adds no entries: the flush brings one callback, one notice and one
    // destructor.
    a->Remove();
    scene->FlushQueues();
    EXPECT_EQ(Take(), (Journal{"A.OnRemovedFromScene", "Scene.OnObjectDeleted(A)", "A.~"}));
}

TEST_F(BaseGameObjTest, ClipRectIsGivenByItsCentre)
{
    BaseGameObj o(scene.get());
    // A centre of (100, 50) and a size of 40 by 20 give a top-left corner of 100 - 20 = 80 and 50
    // - 10 = 40.
    o.SetClipRect(100, 50, 40, 20);
    EXPECT_TRUE(o.clipEnabled);
    EXPECT_EQ(o.clipRect, (Zuvo::FRect{80, 40, 40, 20}));
}

TEST_F(BaseGameObjTest, IdsAndEventsAreNarrowOnTheOutside)
{
    TestObject o(scene.get(), "A", journal);
    // The id is held as a UTF-16 string and given back narrow by GetId.
    o.SetId("door_1");
    EXPECT_EQ(o.id, u"door_1");
    EXPECT_EQ(o.GetId(), "door_1");
    // A narrow event name reaches OnEvent unchanged.
    o.SendEvent("OnSceneOrCloseUpLoaded");
    EXPECT_EQ(journal.back(), "A.OnEvent(OnSceneOrCloseUpLoaded)");
}

} // namespace
