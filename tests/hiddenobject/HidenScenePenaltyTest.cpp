// The misclick penalty: eight presses on bare picture since the last find lock the scene for three
// seconds in the advanced and hardcore modes, never in casual mode; finds reset the count; the
// pointer is held or shaken meanwhile and finds are ignored.

#include "tests/hiddenobject/HiddenSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using hotest::Item;
using Zuvo::HidenSceneBase;

class HidenScenePenaltyTest : public hotest::HiddenSceneFixture {
protected:
    void SetMode(int mode) { Zuvo::SetGlobalInt(u"HARD_MODE", mode); }
    void Misclicks(int count)
    {
        for (int i = 0; i < count; ++i)
            Misclick();
    }
};

TEST_F(HidenScenePenaltyTest, TheEighthMisclickLocksTheSceneOnlyOutsideCasualMode)
{
    struct Case {
        int mode;
        bool locks;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.mode);
        Zuvo::Profile::GetInstance()->Clear();
        SetMode(c.mode);
        HidenSceneBase& ho = Load(PlainList());
        Misclicks(7);
        EXPECT_EQ(ho.GetMisclickCount(), 7);
        EXPECT_EQ(ho.GetPenalty(), 0);
        Misclick();
        EXPECT_EQ(ho.GetPenalty(), c.locks ? 1 : 0);
        EXPECT_EQ(ho.GetGuiLayerCount(), c.locks ? 1 : 0);
        Misclicks(12);
        EXPECT_EQ(ho.GetPenalty(), c.locks ? 1 : 0) << "presses during the penalty change nothing";
    }
}

TEST_F(HidenScenePenaltyTest, ThePenaltyLastsThreeSecondsAndTheCursorItsClosingMoment)
{
    SetMode(1);
    HidenSceneBase& ho = Load(PlainList());
    Misclicks(8);
    ASSERT_EQ(ho.GetPenalty(), 1);
    EXPECT_TRUE(ho.IsPenaltyCursorActive());
    EXPECT_EQ(ho.GetCursorId(), u"IMAGE_CURSOR_NONE");
    EXPECT_TRUE(ho.cursorPositionFrozen);

    // A click on a listed object during the penalty finds nothing.
    Click(Item(1));
    EXPECT_EQ(ObjectValue(Item(1)), 3);
    Run(2.9f);
    EXPECT_EQ(ho.GetPenalty(), 1);
    // Three seconds after the start the release begins; without custom cursors it takes 0.1 s.
    Run(0.2f);
    EXPECT_EQ(ho.GetPenalty(), 0);
    EXPECT_FALSE(ho.IsPenaltyCursorActive());
    EXPECT_EQ(ho.GetGuiLayerCount(), 0);
    EXPECT_EQ(ho.GetMisclickCount(), 0);
    EXPECT_FALSE(ho.cursorPositionFrozen);
    EXPECT_EQ(ho.GetCursorId(), u"ANIM_CURSOR_ARROW");

    Click(Item(1));
    EXPECT_EQ(ObjectValue(Item(1)), 2) << "found once the penalty is over";
}

TEST_F(HidenScenePenaltyTest, AFindBetweenMisclicksResetsTheCountAndFindsAreNoMisclicks)
{
    SetMode(2);
    HidenSceneBase& ho = Load(PlainList());
    Misclicks(7);
    Click(Item(1));
    EXPECT_EQ(ho.GetMisclickCount(), 0);
    Misclicks(7);
    EXPECT_EQ(ho.GetPenalty(), 0);
    for (int number = 2; number <= 6; ++number)
        Click(Item(number));
    EXPECT_EQ(ho.GetMisclickCount(), 0) << "a press on a findable object is no misclick";
    Click("HO-Test_tool_a");
    EXPECT_EQ(ho.GetMisclickCount(), 0) << "nor a press on a tool";
}

TEST_F(HidenScenePenaltyTest, TheShakenPointerStaysInsideTheNarrowScreenAndGoesWithThePenalty)
{
    SetMode(1);
    HidenSceneBase& ho = Load(PlainList());
    // Near the right edge of the narrow screen: unclamped legs would cross it.
    for (int press = 0; press < 8; ++press)
        ClickAt(press % 2 ? 1010.0f : 1015.0f, 390.0f);
    ASSERT_EQ(ho.GetPenalty(), 1);
    Zuvo::BaseGameObj* shaker = nullptr;
    for (Zuvo::BaseGameObj* object : ho.GetSceneObjects())
        if (dynamic_cast<HidenSceneBase::BrockenCursorNotCustomMove*>(object))
            shaker = object;
    ASSERT_NE(shaker, nullptr);
    for (int step = 0; step < 300; ++step) {
        Run(0.01f);
        if (shaker->removed)
            break;
        EXPECT_GE(shaker->x, 0.0f);
        // A leg's last step may pass its target by part of one step before it stops there.
        EXPECT_LE(shaker->x, 1024.0f + 3.0f);
        EXPECT_GE(shaker->y, 0.0f);
        EXPECT_LE(shaker->y, 768.0f);
    }
    Run(0.2f);
    for (Zuvo::BaseGameObj* object : ho.GetSceneObjects())
        EXPECT_EQ(dynamic_cast<HidenSceneBase::BrockenCursorNotCustomMove*>(object), nullptr);
}

} // namespace
