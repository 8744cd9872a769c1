// The scene's fixed step: the three clocks, pause, the order of one tick, scene timers, the
// delayed GUI layer count, the per-frame step and closing.

#include "tests/scene/SceneTestSupport.h"

using scenetest::Journal;
using scenetest::SceneFixture;
using scenetest::TestObject;

namespace {

class SceneClockTest : public SceneFixture {};

// Each tick is 0.01 s. The running clock advances on every tick, while the game clock and OnTick
// advance only on unpaused ticks. OnEveryTick and objects with updateInPause run either way, and
// each update receives the clock it runs on.
TEST_F(SceneClockTest, TheGameClockStopsInThePauseTheRunningClockNever)
{
    TestObject* game = Add("G", 0, 0);
    TestObject* always = Add("A", 0, 0);
    always->updateInPause = true;
    game->recordUpdates = always->recordUpdates = true;
    scene->recordTicks = true;
    Take();
    Ticks(1);
    EXPECT_EQ(Take(), (Journal{"Scene.OnEveryTick(0.01)", "G.Update(0.01)", "A.Update(0.01)", "Scene.OnTick(0.01)"}));
    scene->SetPaused(true);
    // A second request for the same state reports nothing, so the journal below holds a single
    // OnPauseChanged(1).
    scene->SetPaused(true);
    Ticks(2);
    EXPECT_EQ(Take(), (Journal{"Scene.OnPauseChanged(1)", "Scene.OnEveryTick(0.02)", "A.Update(0.02)",
                               "Scene.OnEveryTick(0.03)", "A.Update(0.03)"}));
    scene->SetPaused(false);
    Ticks(1);
    EXPECT_EQ(Take(), (Journal{"Scene.OnPauseChanged(0)", "Scene.OnEveryTick(0.04)", "G.Update(0.02)",
                               "A.Update(0.04)", "Scene.OnTick(0.02)"}));
    // Four ticks in all, two of them paused: the game clock holds 2 x 0.01 and the running clock 4
    // x 0.01.
    EXPECT_DOUBLE_EQ(scene->GetGameClock(), 0.02);
    EXPECT_DOUBLE_EQ(scene->GetRunningClock(), 0.04);
}

TEST_F(SceneClockTest, TheHudClockRunsOnlyWhileTheHudLayerHoldsObjects)
{
    // While the HUD layer is empty, the three ticks leave the HUD clock at zero.
    Ticks(3);
    EXPECT_EQ(scene->GetHudClock(), 0.0);
    // The last argument of Add puts H on GUI layer 4, the layer whose contents make the HUD clock
    // run in these tests.
    TestObject* hud = Add("H", 0, 0, 0, 4);
    hud->recordUpdates = true;
    Take();
    Ticks(2);
    // H is updated with the HUD clock as it stood before the tick advanced it: 0 on the first tick
    // and 0.01 on the second, which leaves the clock at 0.02.
    EXPECT_EQ(Take(), (Journal{"H.Update(0)", "H.Update(0.01)"}));
    EXPECT_DOUBLE_EQ(scene->GetHudClock(), 0.02);
    // After the next two ticks the clock stands at 0.03, not 0.04, because it stops once the layer
    // is empty.
    hud->Remove();
    Ticks(2);
    EXPECT_DOUBLE_EQ(scene->GetHudClock(), 0.03); // one more tick before the removal was flushed
}

TEST_F(SceneClockTest, OneTickRunsItsStepsInOrder)
{
    scene->SetGuiLayerCount(2);
    TestObject* g1 = Add("G1", 0, 0, 0, 1);
    TestObject* g2 = Add("G2", 0, 0, 0, 2);
    TestObject* g3 = Add("G3", 0, 0, 0, 3); // not active: not updated
    TestObject* hud = Add("H", 0, 0, 0, 4);
    TestObject* s = Add("S", 0, 0);
    auto* overlay = new TestObject(scene.get(), "O", journal);
    scene->AddToOverlay(overlay);
    for (TestObject* o : {g1, g2, g3, hud, s, overlay})
        o->recordUpdates = true;
    scene->recordTicks = true;
    // A delay of zero makes the timer due on the very first tick.
    scene->AddTimer(5, 0.0f);
    Take();
    Ticks(1);
    // The order checked is: active GUI layers 1 and 2, the HUD with its clock still 0,
    // OnEveryTick, due timers with OnTimer before OnTimerEvent, the overlay, scene objects, and
    // OnTick last.
    EXPECT_EQ(Take(), (Journal{"G1.Update(0.01)", "G2.Update(0.01)", "H.Update(0)", "Scene.OnEveryTick(0.01)",
                               "Scene.OnTimer(5)", "Scene.OnTimerEvent(5)", "O.Update(0.01)", "S.Update(0.01)",
                               "Scene.OnTick(0.01)"}));
}

TEST_F(SceneClockTest, SceneTimersFireOnePerTickInInsertionOrderOnTheRunningClock)
{
    scene->AddTimer(1, 0.02f);
    scene->AddTimer(2, 0.02f);
    scene->AddTimer(3, 0.0f);
    // Pausing shows that the timers follow the running clock: they fire although the game clock
    // stands still.
    scene->SetPaused(true);
    Take();
    Ticks(5);
    // 3 is due at once; 1 and 2 fall due together and fire on consecutive ticks in insertion order.
    EXPECT_EQ(Take(), (Journal{"Scene.OnTimer(3)", "Scene.OnTimerEvent(3)", "Scene.OnTimer(1)",
                               "Scene.OnTimerEvent(1)", "Scene.OnTimer(2)", "Scene.OnTimerEvent(2)"}));
}

TEST_F(SceneClockTest, KillTimerRemovesTheFirstOfTwoTimersWithTheIdAtTheNextTick)
{
    scene->AddTimer(7, 0.05f);
    scene->AddTimer(7, 0.0f);
    // KillTimer reports whether a timer with the id was found. Of the two timers with id 7 it
    // takes the first one added, the one due at 0.05, so the zero-delay one still fires.
    EXPECT_TRUE(scene->KillTimer(7));
    EXPECT_FALSE(scene->KillTimer(8));
    Take();
    Ticks(1);
    EXPECT_EQ(Take(), (Journal{"Scene.OnTimer(7)", "Scene.OnTimerEvent(7)"}));
    Ticks(10);
    EXPECT_TRUE(Take().empty());
    // Once the remaining 7 has fired, no timer with that id is left, so KillTimerNow finds none.
    EXPECT_FALSE(scene->KillTimerNow(7));
}

TEST_F(SceneClockTest, OnSecondComesAtTwoSecondsOfGameTimeAndThenEverySecond)
{
    // The first OnSecond comes on the 200th tick and not before.
    Ticks(199);
    EXPECT_TRUE(Take().empty());
    Ticks(1);
    EXPECT_EQ(Take(), (Journal{"Scene.OnSecond(2)"}));
    scene->SetPaused(true);
    // Paused ticks do not move the game clock, so these 150 ticks bring the next second no closer.
    Ticks(150);
    scene->SetPaused(false);
    Take();
    // The game clock is a sum of 0.01 steps: after 300 of them it lies just below 3, so the next
    // second is noticed one tick later.
    Ticks(100);
    EXPECT_TRUE(Take().empty());
    Ticks(1);
    // The reported number is the game clock at the tick that noticed the second, after 301 steps
    // of 0.01.
    EXPECT_EQ(Take(), (Journal{"Scene.OnSecond(3.01)"}));
}

TEST_F(SceneClockTest, ADelayedGuiLayerCountAppliesWhenItsTimeHasCome)
{
    // The change is due after 0.03 s: the count is unchanged after two ticks and applied on the
    // third.
    scene->SetGuiLayerCountLater(2, 0.03f);
    Ticks(2);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    Ticks(1);
    EXPECT_EQ(scene->GetGuiLayerCount(), 2);
    // An immediate change cancels a pending one.
    scene->SetGuiLayerCountLater(4, 0.01f);
    scene->SetGuiLayerCount(1);
    // Three ticks pass the due time of the cancelled change, and the count stays 1.
    Ticks(3);
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
}

TEST_F(SceneClockTest, TheFrameStepGivesEffectsToActiveLayersAndOverlaysTheirUpdate)
{
    scene->SetGuiLayerCount(1);
    TestObject* g1 = Add("G1", 0, 0, 0, 1);
    TestObject* g2 = Add("G2", 0, 0, 0, 2);
    TestObject* hud = Add("H", 0, 0, 0, 4);
    TestObject* s = Add("S", 0, 0);
    TestObject* p = Add("P", 0, 0);
    p->updateInPause = true;
    auto* overlay = new TestObject(scene.get(), "O", journal);
    scene->AddToOverlay(overlay);
    for (TestObject* o : {g1, g2, hud, s, p, overlay})
        o->recordUpdates = true;
    Take();
    scene->UpdateF(1.0f);
    // UpdateF runs effects for active GUI layers only (with a count of 1 that is G1 but not G2),
    // for the HUD and for scene objects, and gives the overlay its Update with 0.
    EXPECT_EQ(Take(), (Journal{"G1.Effects", "H.Effects", "S.Effects", "P.Effects", "O.Update(0)"}));
    scene->SetPaused(true);
    Take();
    scene->UpdateF(1.0f);
    // In pause, scene objects get effects only if they have updateInPause (P but not S), and the
    // overlay gets no Update.
    EXPECT_EQ(Take(), (Journal{"G1.Effects", "H.Effects", "P.Effects"}));
}

TEST_F(SceneClockTest, ClosingRemovesEveryObjectAndHandsOverToTheScreenSwitch)
{
    Add("A", 0, 0);
    Add("G", 0, 0, 0, 2);
    TestObject* queued = new TestObject(scene.get(), "Q", journal);
    // Q is added without a flush, so it is still queued when closing comes; the checks below
    // expect it deleted too.
    queued->AddToScene(0);
    scene->AddTimer(1, 0.0f);
    Take();
    scene->SetClosing(true);
    Ticks(1);
    const Journal j = Take();
    // Handing over to the screen switch is the last thing the closing tick does.
    EXPECT_EQ(j.back(), "App.SwitchScreen");
    for (const char* gone : {"A.~", "G.~", "Q.~"})
        EXPECT_NE(std::find(j.begin(), j.end(), gone), j.end()) << gone;
    // The zero-delay timer does not fire on the closing tick.
    EXPECT_EQ(std::find(j.begin(), j.end(), "Scene.OnTimer(1)"), j.end());
    EXPECT_TRUE(scene->GetSceneObjects().empty());
    EXPECT_TRUE(scene->GetGuiLayer(2).empty());
    // Nothing else runs any more.
    scene->UpdateF(1.0f);
    scene->MouseDown(10, 10, 0, 1);
    scene->Draw(&graphics);
    // The running clock is still 0: the closing tick advanced no clock, and the calls above left
    // it untouched.
    EXPECT_EQ(scene->GetRunningClock(), 0.0);
}

} // namespace
