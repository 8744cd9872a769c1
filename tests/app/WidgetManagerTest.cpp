/*
 * Exercises WidgetManager's routing of pointer, wheel and key input between two recording widgets,
 * A at the origin and B 200 pixels to its right. Each test drives the manager through its public
 * entry points, then compares the shared journal with the expected call sequence and checks the
 * over, captured and focus widgets the manager reports. Both widgets write to one journal, so its
 * order shows how enter, leave, move, press and release interleave across them. Journal
 * coordinates are local to the receiving widget, so B's entries are shifted by 200 in x.
 */
#include "app/KInput.h"
#include "app/WidgetManager.h"
#include "tests/app/RecordingWidget.h"

#include <gtest/gtest.h>

#include <memory>

using apptest::Journal;
using apptest::RecordingWidget;
using Zuvo::Rect;
using Zuvo::WidgetManager;

namespace {

class WidgetManagerTest : public ::testing::Test {
protected:
    WidgetManagerTest()
    {
        manager.SetRects(Rect{0, 0, 1024, 768}, Rect{0, 0, 1024, 768});
        manager.AddWidget(&a);
        manager.AddWidget(&b);
        // Adding the widgets may already log calls; clearing here leaves each test only the events
        // it causes itself.
        journal.clear();
    }

    // Declared before the widgets, so it exists before they are constructed with it.
    Journal journal;
    WidgetManager manager{nullptr};
    RecordingWidget a{"A", journal, {0, 0, 100, 100}};
    // B's left edge at 200 leaves a gap from x 100 to 199 where the pointer is over neither
    // widget.
    RecordingWidget b{"B", journal, {200, 0, 100, 100}};
};

} // namespace

TEST_F(WidgetManagerTest, MovingBetweenWidgetsLeavesBeforeItEnters)
{
    manager.MouseMove(10, 20);
    manager.MouseMove(10, 20); // same place: nothing
    manager.MouseMove(11, 20);
    // B logs MouseMove(50,30), which is 250 minus B's left edge of 200; A's leave is logged before
    // B's enter.
    manager.MouseMove(250, 30);
    manager.MouseMove(500, 500); // nothing under the pointer
    EXPECT_EQ(journal, (Journal{"A.MouseEnter", "A.MouseMove(10,20)", "A.MouseMove(11,20)", "A.MouseLeave",
                                "B.MouseEnter", "B.MouseMove(50,30)", "B.MouseLeave"}));
    EXPECT_FALSE(a.isOver);
    EXPECT_EQ(manager.GetOverWidget(), nullptr);
}

TEST_F(WidgetManagerTest, HandCursorFollowsEnterAndLeave)
{
    a.wantsHandCursor = true;
    manager.MouseMove(10, 10);
    EXPECT_TRUE(a.isOver);
    // Leaving the window sends A its leave, and because A asked for the hand cursor, a
    // ShowHandCursor(0) follows it.
    manager.MouseExit();
    EXPECT_EQ(journal, (Journal{"A.MouseEnter", "A.ShowHandCursor(1)", "A.MouseMove(10,10)", "A.MouseLeave",
                                "A.ShowHandCursor(0)"}));
    EXPECT_FALSE(manager.IsMouseInside());
}

TEST_F(WidgetManagerTest, CaptureHoldsThroughASecondButtonAndEndsWithTheLast)
{
    manager.MouseDown(10, 10, 1);
    // The right press lands over B but belongs to A, in A's coordinates.
    manager.MouseDown(250, 20, -1);
    EXPECT_EQ(manager.GetCapturedWidget(), &a);
    EXPECT_EQ(manager.GetLastButton(), -1);
    manager.MouseUp(1, 250, 20);
    EXPECT_FALSE(a.isDown); // cleared at the first release
    EXPECT_EQ(manager.GetCapturedWidget(), &a);
    manager.MouseUp(-1, 250, 20);
    EXPECT_EQ(manager.GetCapturedWidget(), nullptr);
    // The second press first re-checks the pointer, so A leaves and B enters before the press goes
    // to the captured A. The fields after the coordinates are the button index and click count, so
    // code -1 logs button 1.
    EXPECT_EQ(journal, (Journal{"A.MouseEnter", "A.MouseMove(10,10)", "A.MouseDown(10,10,0,1)",
                                "A.MouseLeave", "B.MouseEnter", "B.MouseMove(50,20)", "A.MouseDown(250,20,1,1)",
                                "A.MouseUp(250,20,0,1)", "A.MouseUp(250,20,1,1)"}));
    // Both held-button counts drop to zero only after the last of the two releases.
    EXPECT_EQ(manager.GetHeldButtons(), 0);
    EXPECT_EQ(manager.GetButtonsDown(), 0);
}

TEST_F(WidgetManagerTest, DraggingEntersOnlyTheCapturedWidget)
{
    manager.MouseDown(10, 10, 1);
    journal.clear();
    manager.MouseMove(250, 10); // over B: a drag, B gets no enter
    EXPECT_EQ(manager.GetOverWidget(), nullptr);
    manager.MouseMove(20, 10); // back over A
    EXPECT_EQ(manager.GetOverWidget(), &a);
    // Each drag is delivered before the leave or enter it causes, and while A is captured no other
    // widget becomes the over widget.
    EXPECT_EQ(journal, (Journal{"A.MouseDrag(250,10)", "A.MouseLeave", "A.MouseDrag(20,10)", "A.MouseEnter"}));
    manager.MouseMove(250, 10);
    journal.clear();
    manager.MouseUp(1, 250, 10);
    // After the release, capture ends and the pointer's place is checked again, so B enters and
    // gets a move at 250-200=50.
    EXPECT_EQ(journal, (Journal{"A.MouseUp(250,10,0,1)", "B.MouseEnter", "B.MouseMove(50,10)"}));
}

TEST_F(WidgetManagerTest, PressOnNothingCapturesNothingButHoldsTheButton)
{
    // 500,500 lies on neither widget, so nothing is captured, yet the held button still makes the
    // next move a drag.
    manager.MouseDown(500, 500, 1);
    EXPECT_EQ(manager.GetCapturedWidget(), nullptr);
    manager.MouseMove(10, 10); // a drag: nobody becomes the over widget
    EXPECT_EQ(manager.GetOverWidget(), nullptr);
    EXPECT_TRUE(journal.empty());
    manager.MouseUp(1, 10, 10);
    // The manager looks for a widget under the pointer again only after the release.
    EXPECT_EQ(journal, (Journal{"A.MouseEnter", "A.MouseMove(10,10)"}));
}

TEST_F(WidgetManagerTest, DisabledWidgetTakesNoPressAndIsFoundAgainWhenEnabled)
{
    manager.MouseMove(10, 10);
    // Disabling the widget under the pointer drops it as the over widget at once, with no further
    // move needed.
    a.SetDisabled(true);
    EXPECT_EQ(manager.GetOverWidget(), nullptr);
    manager.MouseDown(10, 10, 1);
    EXPECT_EQ(manager.GetCapturedWidget(), nullptr);
    manager.MouseUp(1, 10, 10);
    journal.clear();
    a.SetDisabled(false);
    // Re-enabling runs the hit test again at the last pointer place, so A enters and gets the move
    // again.
    EXPECT_EQ(journal, (Journal{"A.MouseEnter", "A.MouseMove(10,10)"}));
}

TEST_F(WidgetManagerTest, RemovedWhileCapturedGetsReleasesForTheHeldButtons)
{
    // Setting x and y directly puts A's origin at 5,6, and the release coordinates below are
    // shifted by that amount.
    a.x = 5;
    a.y = 6;
    manager.MouseDown(10, 10, 1);
    manager.MouseDown(30, 40, -1);
    journal.clear();
    manager.RemoveWidget(&a);
    // A leaves first, then gets one release per held button, button 0 before button 1, at the last
    // pointer place 30,40 in A's coordinates: 30-5=25 and 40-6=34.
    EXPECT_EQ(journal, (Journal{"A.MouseLeave", "A.MouseUp(25,34,0,1)", "A.MouseUp(25,34,1,1)"}));
    EXPECT_EQ(manager.GetCapturedWidget(), nullptr);
    EXPECT_EQ(manager.GetHeldButtons(), 0);
    EXPECT_FALSE(a.isDown);
}

TEST_F(WidgetManagerTest, NestedCapturedWidgetGetsItsReleaseInItsOwnCoordinates)
{
    RecordingWidget inner("I", journal, {10, 10, 50, 50});
    // Nested inside B, inner sits at 210,10 on screen, so the press at 215,15 captures it rather
    // than B.
    b.AddWidget(&inner);
    manager.MouseDown(215, 15, 1);
    EXPECT_EQ(manager.GetCapturedWidget(), &inner);
    journal.clear();
    manager.RemoveWidget(&b);
    // Removing the parent still releases the captured child, with both ancestors' offsets
    // subtracted: 215-200-10=5 and 15-0-10=5.
    EXPECT_EQ(apptest::Filter(journal, "I.MouseUp"), (Journal{"I.MouseUp(5,5,0,1)"}));
}

TEST_F(WidgetManagerTest, PressGivesFocusToAWidgetThatWantsItAndFocusMovesOnlyWithinTheTree)
{
    a.wantsFocus = true;
    manager.MouseDown(10, 10, 1);
    // A press on a widget that sets wantsFocus gives it the focus; a press on B, which does not,
    // leaves the focus where it was.
    manager.MouseUp(1, 10, 10);
    EXPECT_EQ(manager.GetFocus(), &a);
    EXPECT_TRUE(a.HasFocus());
    manager.MouseDown(250, 10, 1); // B does not want the focus
    manager.MouseUp(1, 250, 10);
    EXPECT_EQ(manager.GetFocus(), &a);

    manager.SetFocus(&b);
    EXPECT_FALSE(a.HasFocus());
    EXPECT_TRUE(b.HasFocus());
    Journal j;
    RecordingWidget stranger("S", j);
    manager.SetFocus(&stranger); // not in this tree: nobody has the focus
    EXPECT_EQ(manager.GetFocus(), nullptr);
    EXPECT_FALSE(b.HasFocus());
    // The stranger is told nothing: it gains no focus and logs no call.
    EXPECT_TRUE(j.empty());

    manager.SetFocus(&b);
    b.SetDisabled(true); // forgotten
    EXPECT_EQ(manager.GetFocus(), nullptr);
    EXPECT_FALSE(b.HasFocus());
}

TEST_F(WidgetManagerTest, WheelGoesToTheFocusBeforeTheWidgetUnderThePointer)
{
    EXPECT_FALSE(manager.MouseWheel(1)); // nobody
    manager.MouseMove(250, 10);
    EXPECT_TRUE(manager.MouseWheel(2));
    manager.SetFocus(&a);
    // Once a focus is set, the wheel goes there even though the pointer is still over B; true
    // means some widget took it.
    EXPECT_TRUE(manager.MouseWheel(-1));
    EXPECT_EQ(apptest::Filter(journal, "A.MouseWheel"), (Journal{"A.MouseWheel(-1)"}));
    EXPECT_EQ(apptest::Filter(journal, "B.MouseWheel"), (Journal{"B.MouseWheel(2)"}));
}

TEST_F(WidgetManagerTest, KeysGoToTheFocusExceptCtrlTab)
{
    // With no focus the key is delivered nowhere, but its down state is still kept, as
    // IsKeyDown(25) shows at the end.
    manager.KeyDown(25);
    manager.SetFocus(&a);
    journal.clear();
    // Without Ctrl held, Tab reaches the focused A as ordinary key events.
    manager.KeyDown(K_KEY_TAB);
    manager.KeyUp(K_KEY_TAB);
    manager.KeyDown(K_KEY_CONTROL);
    manager.KeyUp(K_KEY_TAB); // with Ctrl: nobody
    manager.KeyChar(23);      // Ctrl+Tab's character: to the ctrl-tab receiver only
    manager.SetCtrlTabReceiver(&b);
    manager.KeyChar(23);
    // Only Ctrl+Tab's character is diverted; other characters typed with Ctrl held still go to the
    // focus.
    manager.KeyChar(u'x');
    manager.KeyUp(K_KEY_CONTROL);
    manager.KeyChar(23);
    manager.KeyDown(300); // delivered, not recorded
    // The journal records key codes as numbers, so the Tab and Control entries appear as their
    // codes.
    EXPECT_EQ(journal, (Journal{"A.KeyDown(23)", "A.KeyUp(23)", "A.KeyDown(8)", "B.KeyChar(23)", "A.KeyChar(120)",
                                "A.KeyUp(8)", "A.KeyChar(23)", "A.KeyDown(300)"}));
    EXPECT_TRUE(manager.IsKeyDown(25));
    EXPECT_FALSE(manager.IsKeyDown(K_KEY_CONTROL));
    // Key 300 was delivered but is not kept in the key state, so IsKeyDown reports it as up.
    EXPECT_FALSE(manager.IsKeyDown(300));
}

TEST_F(WidgetManagerTest, TabMovesTheFocusAlongTheTabLinks)
{
    a.tabNext = &b;
    b.tabPrevious = &a;
    manager.SetFocus(&a);
    // Tab moves the focus along the focused widget's tabNext link.
    manager.KeyDown(K_KEY_TAB);
    EXPECT_EQ(manager.GetFocus(), &b);
    manager.KeyDown(K_KEY_SHIFT_2);
    // With the shift key still held from the previous line, Tab follows tabPrevious instead.
    manager.KeyDown(K_KEY_TAB);
    EXPECT_EQ(manager.GetFocus(), &a);
}

TEST_F(WidgetManagerTest, EveryInputEntryRecordsTheUpdateStep)
{
    manager.UpdateAll();
    manager.UpdateAll();
    manager.KeyUp(3);
    // The step counts UpdateAll calls, two so far, and a KeyUp for a key never pressed records it
    // all the same.
    EXPECT_EQ(manager.GetLastInputStep(), 2);
    manager.UpdateAll();
    manager.MouseWheel(1);
    // A wheel turn that any widget may ignore still records the current step.
    EXPECT_EQ(manager.GetLastInputStep(), 3);
}

TEST_F(WidgetManagerTest, PopupIsRemovedByAPressOutsideIt)
{
    RecordingWidget popup("P", journal, {400, 400, 50, 50});
    manager.AddWidget(&popup);
    manager.SetPopup(&popup);
    manager.MouseDown(410, 410, 1);
    manager.MouseUp(1, 410, 410);
    EXPECT_TRUE(manager.HasWidget(&popup));
    // A press outside the popup removes it from the manager, and the press is still routed to A,
    // which it captures.
    manager.MouseDown(10, 10, 1);
    EXPECT_FALSE(manager.HasWidget(&popup));
    EXPECT_EQ(manager.GetPopup(), nullptr);
    EXPECT_EQ(manager.GetCapturedWidget(), &a);
}

TEST_F(WidgetManagerTest, WithoutTheWindowFocusTheLostFocusModifiersApply)
{
    // With the update flag passed as the second argument, UpdateAll calls no Update while the
    // window lacks the focus.
    manager.SetLostFocusFlags(0, Zuvo::WIDGET_FLAG_UPDATE);
    manager.SetHasFocus(false);
    manager.UpdateAll();
    EXPECT_TRUE(journal.empty());
    manager.SetHasFocus(true);
    manager.UpdateAll();
    // Widgets are updated in the order they were added.
    EXPECT_EQ(journal, (Journal{"A.Update", "B.Update"}));
}

TEST_F(WidgetManagerTest, MovingAWidgetUnderThePointerRechecksTheOverWidget)
{
    manager.MouseMove(250, 10);
    journal.clear();
    b.Move(600, 0);
    // Moving B away from the pointer at 250,10 sends B its leave, and no other widget lies there
    // to enter.
    EXPECT_EQ(journal, (Journal{"B.MouseLeave"}));
    a.Resize(240, 0, -1, -1); // negative sizes keep the old ones
    EXPECT_EQ(a.width, 100);
    // At x 240 with its width kept at 100, A spans 240 to 339 and so now lies under 250.
    EXPECT_EQ(manager.GetOverWidget(), &a);
}

TEST_F(WidgetManagerTest, HidingOrShowingAWidgetUnderThePointerRechecksTheOverWidget)
{
    // Added after A with the same rectangle, the cover lies on top and wins the hit test at 10,10.
    RecordingWidget cover{"C", journal, {0, 0, 100, 100}};
    manager.AddWidget(&cover);
    manager.MouseMove(10, 10);
    ASSERT_EQ(manager.GetOverWidget(), &cover);
    journal.clear();
    cover.SetVisible(false);
    EXPECT_EQ(manager.GetOverWidget(), &a) << "the pointer is over what the hidden widget covered";
    EXPECT_FALSE(cover.isOver);
    EXPECT_TRUE(a.isOver);
    cover.SetVisible(true);
    EXPECT_EQ(manager.GetOverWidget(), &cover);
    EXPECT_FALSE(a.isOver);
    EXPECT_EQ(journal, (Journal{"C.MouseLeave", "A.MouseEnter", "A.MouseMove(10,10)", "A.MouseLeave", "C.MouseEnter",
                                "C.MouseMove(10,10)"}));
}
