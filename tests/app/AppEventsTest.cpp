/*
 * Checks how queued window events become widget calls: each frame drains the fake window's pending
 * events, mouse events go to the widget under the pointer in that widget's own coordinates, and
 * keys go to the focused widget. Activation, close, Alt+Enter and window-mode requests act on the
 * application and its window. The fixture puts widget L at the origin and widget R at x 200,
 * focuses L and clears the journal. A stepped clock moves 16 ms each frame. GameEventsTest runs
 * the game application, which takes key presses; FrameworkEventsTest runs the bare framework.
 */
#include "app/Profiler.h"
#include "app/TolvarenApp.h"
#include "app/ZuvoApp.h"
#include "platform/Clock.h"
#include "platform/MessageBoxService.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

using apptest::AppHarness;
using apptest::Filter;
using apptest::Journal;
using apptest::RecordingWidget;
using Zuvo::Rect;

namespace {

// Builds the base event with a pointer position and a button index; the helpers below add the key,
// character or wheel field to it.
KWindowEvent Event(int kind, int x = 0, int y = 0, int button = 0)
{
    KWindowEvent e;
    e.type = kind;
    e.mouseX = x;
    e.mouseY = y;
    e.buttonIndex = button;
    return e;
}

KWindowEvent KeyEvent(int kind, int key)
{
    KWindowEvent e = Event(kind);
    e.key = key;
    return e;
}

KWindowEvent CharEvent(int character)
{
    KWindowEvent e = Event(K_EVENT_UNICHAR);
    e.character = character;
    return e;
}

KWindowEvent WheelEvent(int delta)
{
    KWindowEvent e = Event(K_EVENT_WHEEL);
    // The wheel field is 16 bits wide, so the deltas given must fit in int16_t; the ones used here
    // do.
    e.wheel = static_cast<int16_t>(delta);
    return e;
}

// Game and framework share the harness; the game consumes key presses.
template <class App>
class EventsTest : public ::testing::Test {
protected:
    // The journal is cleared last, so adding the widgets, setting the focus and reading the time
    // leave no entries in what the tests compare.
    EventsTest()
    {
        app.manager().AddWidget(&left);
        app.manager().AddWidget(&right);
        app.manager().SetFocus(&left);
        app.GetTime();
        journal.clear();
    }
    // Each call is one frame: the events wait in the window's queue, the clock moves 16 ms, and
    // ProcessFrame drains them.
    void frameWith(std::vector<KWindowEvent> events)
    {
        app.window().pendingEvents = std::move(events);
        clock.advance(16);
        app.ProcessFrame();
    }

    // Members are built in declaration order and destroyed in reverse. The clock is installed
    // before the application first reads the time and stays installed until the application is
    // gone.
    platform::SteppedClock clock{1000};
    platform::ScopedClock installed{clock};
    Journal journal;
    AppHarness<App> app{journal, platform::DesktopSize{1024, 768}};
    // After the application: they leave its widget manager before it deletes what it still holds.
    RecordingWidget left{"L", journal, Rect{0, 0, 100, 100}};
    RecordingWidget right{"R", journal, Rect{200, 0, 100, 100}};
};

// Fits the framework application to the harness constructor, which passes a desktop size that the
// framework does not take.
template <class App>
struct FrameworkApp : App {
    explicit FrameworkApp(platform::DesktopSize) {}
};

using GameEventsTest = EventsTest<Zuvo::TolvarenApp>;
using FrameworkEventsTest = EventsTest<FrameworkApp<Zuvo::ZuvoApp>>;

// Keeps only L's and R's entries and drops their Update and Draw calls, leaving input and
// notifications in the order they arrived.
Journal WidgetCalls(const Journal& journal)
{
    Journal out;
    for (const std::string& e : journal)
        if ((e.rfind("L.", 0) == 0 || e.rfind("R.", 0) == 0) && e.find("Update") == std::string::npos &&
            e.find("Draw") == std::string::npos)
            out.push_back(e);
    return out;
}

} // namespace

TEST_F(GameEventsTest, ScriptedEventsReachTheRightWidgetsInOrder)
{
    KWindowEvent press = Event(K_EVENT_MOUSEDOWN, 10, 20, 1);
    KWindowEvent release = Event(K_EVENT_MOUSEUP, 10, 20, 1);
    frameWith({
        Event(K_EVENT_MOUSEMOVE, 10, 20),
        press, release, press, Event(K_EVENT_DBLCLICK, 10, 20, 1), release, // a double click
        Event(K_EVENT_MOUSEDOWN, 250, 30, 2), Event(K_EVENT_MOUSEUP, 250, 30, 2),
        Event(K_EVENT_MOUSEDOWN, 210, 5, 3), Event(K_EVENT_DBLCLICK, 210, 5, 3), Event(K_EVENT_MOUSEUP, 210, 5, 3),
        Event(K_EVENT_DBLCLICK, 260, 5, 2), Event(K_EVENT_MOUSEUP, 260, 5, 2),
        KeyEvent(K_EVENT_KEYDOWN, 25), // consumed by the game
        KeyEvent(K_EVENT_KEYUP, 25),
        Event(K_EVENT_RAWCHAR), CharEvent('a'),
        WheelEvent(-120), WheelEvent(119), WheelEvent(-239), WheelEvent(240),
        Event(K_EVENT_CONTEXTMENU, 250, 30), Event(K_EVENT_POINTER, 250, 30), Event(K_EVENT_POINTER_REPEAT, 250, 30),
    });
    // The event's button index drops by one, so button 1 arrives as 0. A double-click event
    // arrives as a press with click count 2, and the release after it has count 1. R's points are
    // shifted by 200 in x, so (250, 30) becomes (50, 30). Moving onto R gives L a leave and R an
    // enter and a move before the press. A wheel delta becomes delta / 120, truncated toward zero:
    // -120 gives -1, 119 gives 0, -239 gives -1 and 240 gives 2. The raw-character, context-menu
    // and pointer events reach no widget.
    EXPECT_EQ(WidgetCalls(journal),
              (Journal{"L.MouseEnter", "L.MouseMove(10,20)",                                   //
                       "L.MouseDown(10,20,0,1)", "L.MouseUp(10,20,0,1)",                        //
                       "L.MouseDown(10,20,0,1)", "L.MouseDown(10,20,0,2)", "L.MouseUp(10,20,0,1)", //
                       "L.MouseLeave", "R.MouseEnter", "R.MouseMove(50,30)",                    //
                       "R.MouseDown(50,30,1,1)", "R.MouseUp(50,30,1,1)",                        //
                       "R.MouseMove(10,5)", "R.MouseDown(10,5,2,1)", "R.MouseUp(10,5,2,1)",     //
                       "R.MouseMove(60,5)", "R.MouseDown(60,5,1,2)", "R.MouseUp(60,5,1,1)",     //
                       "L.KeyUp(25)", "L.KeyChar(97)",                                           //
                       "L.MouseWheel(-1)", "L.MouseWheel(0)", "L.MouseWheel(-1)", "L.MouseWheel(2)"}));
}

// The same key press that the game takes in the first test reaches L here.
TEST_F(FrameworkEventsTest, WithoutTheGameHookKeyPressesReachTheFocus)
{
    frameWith({KeyEvent(K_EVENT_KEYDOWN, 25), KeyEvent(K_EVENT_KEYUP, 25)});
    EXPECT_EQ(WidgetCalls(journal), (Journal{"L.KeyDown(25)", "L.KeyUp(25)"}));
}

TEST_F(FrameworkEventsTest, F2UnderTheDebugOverlayTimesTheGameClockInTheProfiler)
{
    constexpr int kF2 = 11;
    platform::MessageBoxService::clearRecorded();
    Zuvo::Profiler& profiler = Zuvo::Profiler::Instance();
    // Without the overlay, F2 is an ordinary key. It reaches L, and that is the only L.KeyDown(11)
    // in the journal at the end, because the journal is never cleared in this test.
    frameWith({KeyEvent(K_EVENT_KEYDOWN, kF2)});
    EXPECT_FALSE(profiler.IsActive()) << "the debug keys belong to the debug overlay";

    app.SetDebugOverlay(true);
    frameWith({KeyEvent(K_EVENT_KEYDOWN, kF2)});
    EXPECT_TRUE(profiler.IsActive());
    // The system clock jumps 5 s; the game clock, and so the profiler, counts at most 250 ms a step.
    clock.advance(5000);
    // 5016 ms pass between this frame and the last, but the profiler counts only the 250 ms cap.
    // The second F2 stops the profiler and reports it in one message box.
    frameWith({KeyEvent(K_EVENT_KEYDOWN, kF2), KeyEvent(K_EVENT_KEYDOWN, 25)});
    EXPECT_FALSE(profiler.IsActive());
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Perf Results");
    EXPECT_EQ(boxes[0].text, "Total Time: 250 ms\n");
    // Only F2 is the overlay's: the other key reaches the focus.
    EXPECT_EQ(WidgetCalls(journal), (Journal{"L.KeyDown(11)", "L.KeyDown(25)"}));
}

TEST_F(GameEventsTest, ActivationActsAtOnceWhileInputWaitsForTheDrain)
{
    // Deactivation is handled inside the pump before the queued move, so the move lands on the
    // dimming overlay and L gets no enter or move.
    frameWith({Event(K_EVENT_MOUSEMOVE, 10, 20), Event(K_EVENT_DEACTIVATED)});
    // The game dims the screen when it loses the focus: the dimming overlay, on top of every
    // widget, is what the queued move finds under the pointer.
    EXPECT_EQ(WidgetCalls(journal), (Journal{"L.OnAppDeactivated", "R.OnAppDeactivated"}));
    // The flag changed inside the message pump, before the queued move was handled.
    EXPECT_TRUE(Zuvo::IsAppInactive());
    journal.clear();
    frameWith({Event(K_EVENT_ACTIVATED)});
    EXPECT_EQ(WidgetCalls(journal), (Journal{"L.OnAppActivated", "R.OnAppActivated"}));
    EXPECT_FALSE(Zuvo::IsAppInactive());
    // Back in front, the dimming fades away and goes (its delay and fade take half a second).
    for (int i = 0; i < 40; ++i)
        frameWith({});
    // Forty frames of 16 ms make 640 ms, more than the half second the dimming takes. Only the two
    // test widgets are left.
    EXPECT_EQ(app.manager().GetChildren().size(), 2u);
}

// A run that ends while the focus is away still has the dimming overlay up; the widgets the game
// made and still holds go with the application, as its shut-down deletes them.
TEST(GameEventsEndTest, WidgetsStillHeldWhenTheRunEndsGoWithTheApplication)
{
    // The Screen widget is allocated and never deleted by the test. Its destructor entry shows
    // that the harness's shut-down deleted it along with the dimming overlay over it.
    Journal journal;
    {
        AppHarness<Zuvo::TolvarenApp> app{journal, platform::DesktopSize{1024, 768}};
        app.manager().AddWidget(new RecordingWidget("Screen", journal));
        KWindowEvent lost = Event(K_EVENT_DEACTIVATED);
        app.HandleWindowEvent(&lost);
        EXPECT_EQ(app.manager().GetChildren().size(), 2u) << "the screen and the dimming over it";
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"Screen.~"}));
}

TEST_F(GameEventsTest, ActivationInFullScreenRepaintsEverything)
{
    // Not windowed and not locked. Only full screen marks every widget dirty on activation; the
    // windowed case after it leaves L clean.
    app.setWindowedState(false, false);
    left.dirty = right.dirty = false;
    KWindowEvent activate = Event(K_EVENT_ACTIVATED);
    app.HandleWindowEvent(&activate);
    EXPECT_TRUE(left.dirty);
    EXPECT_TRUE(right.dirty);

    app.setWindowedState(true, false);
    left.dirty = right.dirty = false;
    app.HandleWindowEvent(&activate);
    EXPECT_FALSE(left.dirty);
}

TEST_F(GameEventsTest, LastMouseEventWordsAreCopiedBeforeTheWidgetSeesThePress)
{
    KWindowEvent press = Event(K_EVENT_MOUSEDOWN, 10, 10, 1);
    press.pointerWord1 = 1;
    press.pointerWord2 = 2;
    press.pointerId = 7;
    press.pointerWord4 = 4;
    int idSeenByWidget = -1;
    // The widget reads the last mouse event from inside its press handler, which proves the words
    // were copied before the press was delivered.
    left.onMouseDown = [&](int, int, int, int) { idSeenByWidget = Zuvo::GetLastMouseEvent().pointerId; };
    KWindowEvent doubleClick = Event(K_EVENT_DBLCLICK, 10, 10, 1);
    doubleClick.pointerId = 99; // double clicks leave the words alone
    frameWith({press, doubleClick});
    EXPECT_EQ(idSeenByWidget, 7);
    const Zuvo::LastMouseEvent& last = Zuvo::GetLastMouseEvent();
    EXPECT_EQ(last.pointerWord1, 1);
    EXPECT_EQ(last.pointerWord2, 2);
    EXPECT_EQ(last.pointerId, 7);
    EXPECT_EQ(last.pointerWord4, 4);
    left.onMouseDown = nullptr;
    // The release copies its own words over the press's, so the id becomes the release's 0.
    frameWith({Event(K_EVENT_MOUSEUP, 10, 10, 1)});
    EXPECT_EQ(Zuvo::GetLastMouseEvent().pointerId, 0);
}

TEST_F(GameEventsTest, QueueDrainsOnlyInTheFrameAndEmptyOrNullEventsAreDropped)
{
    KWindowEvent move = Event(K_EVENT_MOUSEMOVE, 10, 20);
    // EventCallback returns true for a real event, a null event and an empty event alike. Only the
    // move is queued, as the single pair of calls after the drain shows.
    EXPECT_TRUE(Zuvo::ZuvoAppBase::EventCallback(&move));
    EXPECT_TRUE(Zuvo::ZuvoAppBase::EventCallback(nullptr));
    KWindowEvent none = Event(K_EVENT_NONE);
    EXPECT_TRUE(Zuvo::ZuvoAppBase::EventCallback(&none));
    app.HandleWindowEvent(nullptr);
    EXPECT_TRUE(WidgetCalls(journal).empty());
    // True on the call that drained the queued move, false once the queue is empty.
    EXPECT_TRUE(app.ProcessEvents());
    EXPECT_EQ(WidgetCalls(journal), (Journal{"L.MouseEnter", "L.MouseMove(10,20)"}));
    EXPECT_FALSE(app.ProcessEvents());
}

TEST_F(GameEventsTest, CloseRequestsOfReasonOneAndThreeReachTheHook)
{
    // Five close requests with reasons 0 to 4. A count of 2 means only reasons 1 and 3 reached
    // CloseRequested.
    for (int reason : {0, 1, 2, 3, 4}) {
        KWindowEvent close = Event(K_EVENT_CLOSE);
        close.closeReason = reason;
        app.HandleWindowEvent(&close);
    }
    EXPECT_EQ(app.closeRequests, 2);
}

TEST_F(GameEventsTest, MessageHookTogglesTheWindowOnAltEnterUnlessLocked)
{
    auto& window = app.window();
    const WPARAM altEnter = (1u << 16) | 1024u;
    EXPECT_FALSE(window.messageHook(nullptr, 260, 0, 0)); // system key: no engine event
    EXPECT_TRUE(window.messageHook(nullptr, 273, 1024u, 0)); // not from an accelerator
    EXPECT_TRUE(window.toggleRequests.empty());

    // While the windowed state is locked, the accelerator is accepted but asks the window for
    // nothing.
    app.setWindowedState(true, true);
    EXPECT_TRUE(window.messageHook(nullptr, 273, altEnter, 0));
    EXPECT_TRUE(window.toggleRequests.empty());
    EXPECT_TRUE(app.IsWindowed());

    app.setWindowedState(true, false);
    window.messageHook(nullptr, 273, altEnter, 0);
    EXPECT_EQ(window.toggleRequests, (std::vector<bool>{true}));
    EXPECT_FALSE(app.IsWindowed());
    // With the window refusing, the request to go back to windowed fails and the application stays
    // in full screen.
    window.toggleSucceeds = false;
    window.messageHook(nullptr, 273, altEnter, 0);
    EXPECT_FALSE(app.IsWindowed());
}

TEST_F(GameEventsTest, WindowModeOperations)
{
    auto& window = app.window();
    // Each request is logged as true when it goes to full screen and false when it goes back to
    // windowed.
    app.SetWindowed(true); // already windowed
    EXPECT_TRUE(window.toggleRequests.empty());
    app.SetWindowed(false);
    EXPECT_EQ(window.toggleRequests, (std::vector<bool>{true}));
    EXPECT_FALSE(app.IsWindowed());

    journal.clear();
    window.toggleRequests.clear();
    app.SetScreenMode(false); // full screen asked again: the window is still told
    app.SetScreenMode(true);
    app.SetScreenMode(true); // windowed while windowed: only the widgets hear of it
    app.ToggleScreenMode();
    EXPECT_EQ(window.toggleRequests, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(app.IsWindowed());
    // Each of the four screen-mode calls after the clear, the repeated windowed one included,
    // tells every widget of a 1024 x 768 screen.
    EXPECT_EQ(Filter(journal, "L.OnScreenResized"), (Journal(4, "L.OnScreenResized(1024,768)")));
    EXPECT_EQ(Filter(journal, "R.OnScreenResized").size(), 4u);
}
