/*
 * Tests KStoredPointer, which turns left-button mouse events into pointer events with press, move
 * and release phases. translate rewrites the event in place before delivery, finish sends
 * follow-up mouse events after delivery, and repeat, given the milliseconds between flips, ends a
 * released contact. Every event handed to the callback lands in one shared vector, and the fixture
 * installs a stepped clock so that the double-press timing is exact. The process-wide wrapper
 * functions are checked last.
 */
#include "render/KStoredPointer.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shared by every test: SetUp clears it, and tests clear it again to ignore events from earlier
// steps.
std::vector<KWindowEvent> passed;

// Stores a copy of the event and always returns true.
bool record(KWindowEvent* event)
{
    passed.push_back(*event);
    return true;
}

KWindowEvent mouse(int32_t kind, int32_t x, int32_t y, int32_t button = 0)
{
    KWindowEvent event;
    event.type = kind;
    event.mouseX = x;
    event.mouseY = y;
    event.buttonIndex = button;
    return event;
}

// The four fields the tests compare. The defaulted == and the operator<< below let gtest compare
// and print whole sequences.
struct Seen {
    int32_t kind, x, y, button;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen()
{
    std::vector<Seen> out;
    for (const KWindowEvent& e : passed)
        out.push_back({e.type, e.mouseX, e.mouseY, e.buttonIndex});
    return out;
}

std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << "{kind " << s.kind << " at " << s.x << ", " << s.y << " button " << s.button << "}";
}

class KStoredPointerTest : public ::testing::Test {
protected:
    void SetUp() override { passed.clear(); }

    // The window procedure's order: translate, deliver, finish.
    KWindowEvent deliver(KWindowEvent event)
    {
        pointer.translate(event, record);
        // An event that translate turns into K_EVENT_NONE is swallowed: it is neither recorded nor
        // finished.
        if (event.type != K_EVENT_NONE) {
            record(&event);
            pointer.finish(event, record);
        }
        return event;
    }

    // A tap: press at (30, 40), release at (31, 41); what it passed is forgotten.
    void tap()
    {
        deliver(mouse(K_EVENT_MOUSEDOWN, 30, 40, 1));
        deliver(mouse(K_EVENT_MOUSEUP, 31, 41, 1));
        // Clearing here means the assertions after a tap see only what repeat or the next press
        // sends.
        passed.clear();
    }

    // The clock is declared before the scope that installs it, so it is built first and destroyed
    // last.
    platform::SteppedClock clock{100000};
    platform::ScopedClock installed{clock};
    KStoredPointer pointer;
};

} // namespace

TEST_F(KStoredPointerTest, PressBecomesAPointerEventFollowedByPressAndMove)
{
    KWindowEvent event = mouse(K_EVENT_MOUSEDOWN, 40, 50, 1);
    pointer.translate(event, record);
    EXPECT_TRUE(passed.empty());
    // Nothing is sent during translation. The press becomes a pointer event at (40, 50) with no
    // previous position (-1) and with its mouse position zeroed.
    EXPECT_EQ(event.type, K_EVENT_POINTER);
    EXPECT_EQ(event.pointerPhase, K_POINTER_PRESS);
    EXPECT_EQ(event.pointerX, 40);
    EXPECT_EQ(event.pointerY, 50);
    EXPECT_EQ(event.previousPointerX, -1);
    EXPECT_EQ(event.previousPointerY, -1);
    EXPECT_EQ(event.mouseX, 0);
    EXPECT_EQ(event.mouseY, 0);
    EXPECT_EQ(event.pointerWord1, 1);
    EXPECT_EQ(event.pointerWord2, 0);
    EXPECT_EQ(event.pointerWord4, 1);

    pointer.finish(event, record);
    // finish sends a mouse down at the contact's position, then a move there with button 0.
    EXPECT_EQ(seen(), (std::vector<Seen>{{K_EVENT_MOUSEDOWN, 40, 50, 1}, {K_EVENT_MOUSEMOVE, 40, 50, 0}}));
}

TEST_F(KStoredPointerTest, MovesAndReleasesCarryThePreviousPosition)
{
    deliver(mouse(K_EVENT_MOUSEDOWN, 10, 20, 1));
    passed.clear();

    KWindowEvent move = deliver(mouse(K_EVENT_MOUSEMOVE, 15, 25));
    EXPECT_EQ(move.type, K_EVENT_POINTER);
    EXPECT_EQ(move.pointerPhase, K_POINTER_MOVE);
    EXPECT_EQ(move.previousPointerX, 10);
    EXPECT_EQ(move.previousPointerY, 20);
    EXPECT_EQ(move.mouseX, 0);
    // The move also goes out as a plain mouse move with button 0.
    EXPECT_EQ(seen().back(), (Seen{K_EVENT_MOUSEMOVE, 15, 25, 0}));

    KWindowEvent up = deliver(mouse(K_EVENT_MOUSEUP, 17, 28, 1));
    EXPECT_EQ(up.type, K_EVENT_POINTER);
    EXPECT_EQ(up.pointerPhase, K_POINTER_RELEASE);
    EXPECT_EQ(up.pointerX, 17);
    // The release carries the last move's position (15, 25) as previous, not the press position.
    EXPECT_EQ(up.previousPointerX, 15);
    EXPECT_EQ(up.previousPointerY, 25);
    EXPECT_EQ(up.mouseX, 0);
}

TEST_F(KStoredPointerTest, EventsThatAreNotDelivered)
{
    struct Case {
        const char* name;
        bool pressFirst;
        KWindowEvent event;
        int32_t kindAfter;
    };
    // Only a left press starts a contact. Moves and releases without a contact, and a right
    // release during one, are dropped. Deactivation without a contact, keys and the wheel pass
    // through unchanged, and no case emits anything or touches mouseX.
    const Case cases[] = {
        {"right press", false, mouse(K_EVENT_MOUSEDOWN, 1, 2, 2), K_EVENT_NONE},
        {"middle double click", false, mouse(K_EVENT_DBLCLICK, 1, 2, 3), K_EVENT_NONE},
        {"move while up", false, mouse(K_EVENT_MOUSEMOVE, 1, 2), K_EVENT_NONE},
        {"release while up", false, mouse(K_EVENT_MOUSEUP, 1, 2, 1), K_EVENT_NONE},
        {"right release while down", true, mouse(K_EVENT_MOUSEUP, 1, 2, 2), K_EVENT_NONE},
        {"deactivation while up", false, mouse(K_EVENT_DEACTIVATED, 1, 2), K_EVENT_DEACTIVATED},
        {"key", true, mouse(K_EVENT_KEYDOWN, 1, 2), K_EVENT_KEYDOWN},
        {"wheel", true, mouse(K_EVENT_WHEEL, 1, 2), K_EVENT_WHEEL},
    };
    for (const Case& c : cases) {
        // A new instance per case, so a press made for one case cannot carry into the next.
        KStoredPointer fresh;
        if (c.pressFirst) {
            KWindowEvent press = mouse(K_EVENT_MOUSEDOWN, 0, 0, 1);
            fresh.translate(press, record);
        }
        passed.clear();
        KWindowEvent event = c.event;
        fresh.translate(event, record);
        EXPECT_EQ(event.type, c.kindAfter) << c.name;
        EXPECT_EQ(event.mouseX, 1) << c.name;
        EXPECT_TRUE(passed.empty()) << c.name;
    }
}

TEST_F(KStoredPointerTest, RightReleaseKeepsThePointerDown)
{
    deliver(mouse(K_EVENT_MOUSEDOWN, 0, 0, 1));
    deliver(mouse(K_EVENT_MOUSEUP, 0, 0, 2));
    // The right release did not end the left contact, so the move still has the move phase.
    EXPECT_EQ(deliver(mouse(K_EVENT_MOUSEMOVE, 3, 3)).pointerPhase, K_POINTER_MOVE);
}

TEST_F(KStoredPointerTest, DeactivationReleasesAHeldPointer)
{
    deliver(mouse(K_EVENT_MOUSEDOWN, 5, 6, 1));
    // Deactivation during a contact becomes its release, with the press position as previous. Once
    // the contact has ended, a following move is dropped.
    KWindowEvent gone = deliver(mouse(K_EVENT_DEACTIVATED, 7, 8));
    EXPECT_EQ(gone.type, K_EVENT_POINTER);
    EXPECT_EQ(gone.pointerPhase, K_POINTER_RELEASE);
    EXPECT_EQ(gone.previousPointerX, 5);
    EXPECT_EQ(deliver(mouse(K_EVENT_MOUSEMOVE, 9, 9)).type, K_EVENT_NONE);
}

TEST_F(KStoredPointerTest, ReleasedPointerLeavesOnceTheFlipsAddUpTo20Ms)
{
    tap();

    // The elapsed times add up: 5 + 14 = 19 is still short of 20. The third call reaches 20 and
    // sends a mouse up at the release position and a move off screen to (-1000, -1000). The later
    // call with 100 sends nothing, so this happens once.
    pointer.repeat(5, record);
    pointer.repeat(14, record);
    EXPECT_TRUE(passed.empty());
    pointer.repeat(1, record);
    EXPECT_EQ(seen(), (std::vector<Seen>{{K_EVENT_MOUSEUP, 31, 41, 1}, {K_EVENT_MOUSEMOVE, -1000, -1000, 1}}));
    passed.clear();
    pointer.repeat(100, record);
    EXPECT_TRUE(passed.empty());
}

TEST_F(KStoredPointerTest, RepeatWithoutACallbackStillEndsTheContact)
{
    tap();
    // With a null callback nothing is sent, yet the contact still ends, so the next repeat also
    // sends nothing.
    pointer.repeat(25, nullptr);
    pointer.repeat(25, record);
    EXPECT_TRUE(passed.empty());
}

TEST_F(KStoredPointerTest, PressDuringTheReleaseDelayEndsTheEarlierContactFirst)
{
    tap();
    // 600 ms is past the 500 ms double-press limit, so no repeat event appears below.
    clock.advance(600);

    deliver(mouse(K_EVENT_MOUSEDOWN, 70, 80, 1));
    // The pending contact is ended first (up at the release position, then off screen). Then comes
    // the pointer event recorded by deliver, whose mouse position translate zeroed, and then
    // finish's down and move.
    const std::vector<Seen> want{{K_EVENT_MOUSEUP, 31, 41, 1},
                                 {K_EVENT_MOUSEMOVE, -1000, -1000, 1},
                                 {K_EVENT_POINTER, 0, 0, 1},
                                 {K_EVENT_MOUSEDOWN, 70, 80, 1},
                                 {K_EVENT_MOUSEMOVE, 70, 80, 0}};
    EXPECT_EQ(seen(), want);
    passed.clear();
    pointer.repeat(50, record);
    EXPECT_TRUE(passed.empty());
}

TEST_F(KStoredPointerTest, PressWithoutAReleaseEndsTheContactWhereItWasLastSeen)
{
    tap();
    pointer.repeat(20, record);
    clock.advance(600);
    deliver(mouse(K_EVENT_MOUSEDOWN, 100, 100, 1));
    deliver(mouse(K_EVENT_MOUSEMOVE, 120, 130));
    clock.advance(600);
    passed.clear();

    // The new press ends the dragged contact at (120, 130), where it was last seen, not at the new
    // press position.
    deliver(mouse(K_EVENT_MOUSEDOWN, 5, 5, 1)); // the release of the drag never came
    ASSERT_GE(passed.size(), 2u);
    EXPECT_EQ(seen()[0], (Seen{K_EVENT_MOUSEUP, 120, 130, 1}));
    EXPECT_EQ(seen()[1], (Seen{K_EVENT_MOUSEMOVE, -1000, -1000, 1}));
}

TEST_F(KStoredPointerTest, DoublePressNeedsLessThan500Ms)
{
    // Gaps on either side of the limit: 499 counts as a double press, 500 does not.
    for (uint32_t gap : {499u, 500u}) {
        KStoredPointer fresh;
        auto press = [&](int32_t x) {
            KWindowEvent event = mouse(K_EVENT_MOUSEDOWN, x, 0, 1);
            fresh.translate(event, record);
            record(&event);
            fresh.finish(event, record);
        };
        auto release = [&](int32_t x) {
            KWindowEvent event = mouse(K_EVENT_MOUSEUP, x, 0, 1);
            fresh.translate(event, record);
            record(&event);
            fresh.finish(event, record);
        };
        press(1);
        release(1);
        clock.advance(gap);
        passed.clear();
        press(2);
        std::vector<Seen> want{{K_EVENT_MOUSEUP, 1, 0, 1}, {K_EVENT_MOUSEMOVE, -1000, -1000, 1}};
        // For a double press, translate sends a pointer-repeat event before the pointer event, and
        // finish adds a double click after the down and move.
        if (gap < 500)
            want.push_back({K_EVENT_POINTER_REPEAT, 0, 0, 0});
        want.push_back({K_EVENT_POINTER, 0, 0, 1});
        want.push_back({K_EVENT_MOUSEDOWN, 2, 0, 1});
        want.push_back({K_EVENT_MOUSEMOVE, 2, 0, 0});
        if (gap < 500)
            want.push_back({K_EVENT_DBLCLICK, 2, 0, 1});
        EXPECT_EQ(seen(), want) << "gap " << gap;
        if (gap < 500) {
            // The pointer-repeat event carries the new press position.
            EXPECT_EQ(passed[2].pointerX, 2);
            // A third press soon after starts counting afresh.
            release(2);
            clock.advance(100);
            passed.clear();
            // The press after a double press starts counting afresh, so even 100 ms later it does
            // not count again.
            press(3);
            for (const KWindowEvent& e : passed)
                EXPECT_NE(e.type, K_EVENT_POINTER_REPEAT);
        }
    }
}

// The free functions act on one process-wide instance. A tap there, then repeat(20), ends the
// contact as the member does. Finally, null event pointers are passed and the test expects both
// calls simply to return.
TEST_F(KStoredPointerTest, ProcessWideRoutines)
{
    KWindowEvent down = mouse(K_EVENT_MOUSEDOWN, 3, 4, 1);
    translatePointerEvent(&down, record);
    ASSERT_EQ(down.type, K_EVENT_POINTER);
    finishPointerEvent(&down, record);
    KWindowEvent up = mouse(K_EVENT_MOUSEUP, 3, 4, 1);
    translatePointerEvent(&up, record);
    finishPointerEvent(&up, record);
    passed.clear();
    repeatPointerEvent(20, record);
    EXPECT_EQ(seen(), (std::vector<Seen>{{K_EVENT_MOUSEUP, 3, 4, 1}, {K_EVENT_MOUSEMOVE, -1000, -1000, 1}}));
    translatePointerEvent(nullptr, record);
    finishPointerEvent(nullptr, record);
}
