#include "app/KInput.h"
#include "app/ZuvoAppBase.h"
#include "app/ZuvoFadeListener.h"
#include "platform/Clock.h"
#include "platform/InputBackend.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using apptest::AppHarness;
using apptest::Journal;
using apptest::RecordingWidget;
using Zuvo::Rect;

namespace {

using App = AppHarness<Zuvo::ZuvoAppBase>;

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest()
    {
        // The raw clock has a reading and the game clock a value before the loop starts, so the first
        // frame is the only one that banks nothing.
        app.GetTime();
        clock.advance(20);
        app.PreLoop();
        app.ProcessFrame();
    }
    void frame(uint32_t ms)
    {
        clock.advance(ms);
        app.ProcessFrame();
    }
    int updatesIn(uint32_t ms)
    {
        const int before = app.updates;
        frame(ms);
        return app.updates - before;
    }
    // The widget is added under the pointer's next move, and its update queues another widget for
    // deletion; the journal starts empty.
    void QueueMoveAndDeletion(RecordingWidget& w)
    {
        app.manager().AddWidget(&w);
        KWindowEvent move;
        move.type = K_EVENT_MOUSEMOVE;
        move.mouseX = 5;
        move.mouseY = 6;
        app.window().pendingEvents.push_back(move);
        auto* doomed = new RecordingWidget("D", journal);
        w.onUpdate = [this, doomed] { app.DeferDelete(doomed); };
        journal.clear();
    }

    platform::SteppedClock clock{1000};
    platform::ScopedClock installed{clock};
    Journal journal;
    App app{journal};
};

// A clock that moves one millisecond every time it is read, or follows a script of readings.
class ScriptedClock : public platform::Clock {
public:
    explicit ScriptedClock(uint32_t start) : now_(start) {}
    std::deque<uint32_t> script;
    int reads = 0;
    uint32_t milliseconds() override
    {
        ++reads;
        if (!script.empty()) {
            now_ = script.front();
            script.pop_front();
            return now_;
        }
        return ++now_;
    }
    void sleep(uint32_t ms) override
    {
        ++sleeps;
        slept += ms;
        now_ += ms;
    }
    int sleeps = 0;
    uint32_t slept = 0;

private:
    uint32_t now_;
};

} // namespace

namespace {

class GameClockTest : public ::testing::Test {
protected:
    platform::SteppedClock clock{1};
    platform::ScopedClock installed{clock};
    Journal journal;
    App app{journal};
};

} // namespace

TEST_F(GameClockTest, JumpsAreCappedAndBackwardStepsCountAsTheAverageStep)
{
    clock.set(5000);
    EXPECT_EQ(app.GetTime(), 0u); // the first reading only starts the clock
    clock.advance(16);
    EXPECT_EQ(app.GetTime(), 16u);
    clock.advance(20);
    EXPECT_EQ(app.GetTime(), 36u);
    EXPECT_EQ(app.averageStep(), 18u);
    EXPECT_EQ(app.GetTime(), 36u); // no step, no advance
    clock.advance(5000);
    EXPECT_EQ(app.GetTime(), 286u); // a 5 s jump counts as 250 ms
    EXPECT_EQ(app.averageStep(), 18u);
    clock.set(2000);
    EXPECT_EQ(app.GetTime(), 304u); // back by 8 s: one average step
    clock.advance(250);
    EXPECT_EQ(app.GetTime(), 554u); // 250 itself is an ordinary step
    clock.advance(251);
    EXPECT_EQ(app.GetTime(), 804u);
}

TEST_F(GameClockTest, BackwardStepNeverCountsMoreThanTheCap)
{
    app.GetTime();
    for (int i = 0; i < 3; ++i) {
        clock.advance(250);
        app.GetTime();
    }
    EXPECT_EQ(app.averageStep(), 250u);
    const uint32_t before = app.GetTime();
    clock.set(10);
    EXPECT_EQ(app.GetTime() - before, 250u);
}

TEST_F(GameClockTest, AverageRestartsItsSampleCountPast5000)
{
    app.GetTime();
    for (int i = 0; i < 5000; ++i) {
        clock.advance(10);
        app.GetTime();
    }
    EXPECT_EQ(app.stepSamples(), 5000u);
    clock.advance(10);
    app.GetTime();
    EXPECT_EQ(app.stepSamples(), 1000u);
    EXPECT_EQ(app.averageStep(), 10u);
}

TEST_F(FrameLoopTest, FirstFrameBanksNothing)
{
    EXPECT_EQ(app.updates, 0);
    EXPECT_EQ(app.bankedTime(), 0);
    ASSERT_EQ(app.frameFractions.size(), 1u);
    EXPECT_EQ(app.frameFractions[0], 0.0f);

    frame(25);
    app.PreLoop(); // a restart: the first frame after it uses the frame time left from before
    EXPECT_EQ(updatesIn(40), 0);
    EXPECT_FLOAT_EQ(app.frameFractions.back(), 2.5f);
    EXPECT_EQ(app.bankedTime(), 0);
}

TEST_F(FrameLoopTest, BanksTimeAndRunsFixedStepsOnlyAboveTenMilliseconds)
{
    EXPECT_EQ(updatesIn(25), 2);
    EXPECT_DOUBLE_EQ(app.bankedTime(), 5);
    EXPECT_FLOAT_EQ(app.frameFractions.back(), 2.5f);
    EXPECT_EQ(updatesIn(5), 0); // exactly 10 banked: the test is strictly greater
    EXPECT_DOUBLE_EQ(app.bankedTime(), 10);
    EXPECT_EQ(updatesIn(3), 1);
    EXPECT_DOUBLE_EQ(app.bankedTime(), 3);
}

TEST_F(FrameLoopTest, LongFrameIsCappedAtTenFixedSteps)
{
    EXPECT_EQ(updatesIn(15), 1); // leaves 5 ms banked
    EXPECT_EQ(updatesIn(300), 10);
    EXPECT_FLOAT_EQ(app.frameFractions.back(), 10.0f);
    EXPECT_DOUBLE_EQ(app.frameTime(), 100);
    EXPECT_DOUBLE_EQ(app.bankedTime(), 5);
    EXPECT_EQ(updatesIn(5000), 10); // a 5 s stall is still one capped frame
}

TEST_F(FrameLoopTest, SpeedPercentageScalesTheFrameTime)
{
    app.setSpeedPercentage(50);
    EXPECT_EQ(updatesIn(40), 1);
    EXPECT_FLOAT_EQ(app.frameFractions.back(), 2.0f);
    EXPECT_DOUBLE_EQ(app.bankedTime(), 10);
}

namespace {

class MinimumFrameWaitTest : public ::testing::Test {
protected:
    MinimumFrameWaitTest()
    {
        fast.GetTime(); // 101
        fast.PreLoop();
    }

    ScriptedClock scripted{100};
    platform::ScopedClock installed{scripted};
    Journal journal;
    App fast{journal};
};

} // namespace

TEST_F(MinimumFrameWaitTest, ShortFramesAreStretchedToTheMinimumByWaiting)
{
    fast.ProcessFrame();
    for (int i = 0; i < 5; ++i) {
        fast.ProcessFrame();
        EXPECT_GE(fast.frameTime(), 2.0);
    }
}

TEST_F(MinimumFrameWaitTest, TheWaitSleepsThroughWhatIsLeftInsteadOfPollingTheClock)
{
    fast.ProcessFrame();
    // The frame reads 151 after 150: 1 ms of a 2 ms minimum. The wait starts at 153, finds 153 and
    // sleeps the 1 ms left in one go; a polling wait would read the clock until the time was up and
    // never sleep.
    scripted.script = {150};
    fast.ProcessFrame();
    scripted.script = {151, 152, 153, 153, 155, 156};
    scripted.sleeps = 0;
    scripted.slept = 0;
    fast.ProcessFrame();
    EXPECT_EQ(scripted.sleeps, 1);
    EXPECT_EQ(scripted.slept, 1u);
    EXPECT_TRUE(scripted.script.empty());
    EXPECT_GE(fast.frameTime(), 2.0);
}

TEST_F(MinimumFrameWaitTest, WaitEndsWhenTheSystemClockGoesBack)
{
    scripted.script = {140};
    fast.ProcessFrame(); // first frame at game time 39
    // The frame reads 141 (1 ms: too short); the wait starts at 142 and 143 and finds the clock
    // gone back to 50 on its first look, which ends it.
    scripted.script = {141, 142, 143, 50, 51};
    fast.ProcessFrame();
    EXPECT_TRUE(scripted.script.empty());
    EXPECT_GT(fast.frameTime(), 1.0);
}

TEST_F(FrameLoopTest, FrameRunsItsStepsInOrder)
{
    RecordingWidget w("W", journal, Rect{0, 0, 100, 100});
    QueueMoveAndDeletion(w);
    frame(12);
    EXPECT_EQ(journal, (Journal{"processMessages", "W.MouseEnter", "W.MouseMove(5,6)", "W.Update", "W.UpdateF(120)",
                                "setWorldView", "PrepareTarget", "Push", "Push", "Translate(0,0)", "Push", "Smooth(1)",
                                "Translate(0,0)", "Clip(0,0,100,100)", "W.Draw", "Pop", "Pop", "Pop",
                                "flipBackBuffer", "D.~", "ReleaseUnusedResources"}));
    for (Zuvo::Graphics* g : app.drawContext().graphicsSeen)
        EXPECT_EQ(g, App::screenTag());
    w.onUpdate = nullptr;
    app.manager().RemoveWidget(&w);
}

TEST_F(FrameLoopTest, AnUndrawnFrameRunsEverythingButThePixelsAndTheNextFrameDrawsWhatWasLeft)
{
    RecordingWidget w("W", journal, Rect{0, 0, 100, 100});
    QueueMoveAndDeletion(w);
    clock.advance(12);
    app.UpdateFrame();
    EXPECT_EQ(journal, (Journal{"processMessages", "W.MouseEnter", "W.MouseMove(5,6)", "W.Update", "W.UpdateF(120)",
                                "W.PrepareDraw", "D.~", "ReleaseUnusedResources"}));
    w.onUpdate = nullptr;

    // The widget was marked for drawing when it was added and has not been drawn yet.
    journal.clear();
    frame(12);
    EXPECT_EQ(apptest::Filter(journal, "W."), (Journal{"W.Update", "W.UpdateF(120)", "W.Draw"}));
    app.manager().RemoveWidget(&w);
}

TEST_F(FrameLoopTest, DeferredDeletionWaitsForTheOutermostFrameAndHappensOnce)
{
    Journal log;
    RecordingWidget first("first", log);
    RecordingWidget second("second", log);
    app.manager().AddWidget(&first);
    app.manager().AddWidget(&second);
    auto* victim = new RecordingWidget("victim", log);
    auto victimAlive = [&] { return std::count(log.begin(), log.end(), "victim.~") == 0; };
    bool aliveForSecond = false;
    first.onUpdate = [&] {
        app.DeferDelete(victim);
        app.DeferDelete(victim);
        app.FlushDeferredDeletes(); // inside a frame: nothing happens
    };
    second.onUpdate = [&] { aliveForSecond = victimAlive(); };
    // A frame run from inside the message pump, as a window's modal move loop would.
    bool nested = false;
    bool aliveAfterNestedFrame = false;
    app.window().onProcessMessages = [&] {
        if (nested)
            return;
        nested = true;
        clock.advance(11);
        app.ProcessFrame();
        aliveAfterNestedFrame = victimAlive();
    };
    frame(11);
    EXPECT_TRUE(aliveForSecond);
    EXPECT_TRUE(aliveAfterNestedFrame);
    EXPECT_EQ(app.frameDepth(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "victim.~"), 1);
    first.onUpdate = nullptr;
    second.onUpdate = nullptr;
}

TEST_F(FrameLoopTest, ObjectsQueuedByADestructorGoInTheSamePass)
{
    Journal log;
    auto* later = new RecordingWidget("later", log);
    struct Chain : RecordingWidget {
        Chain(Journal& j, App& a, Zuvo::WidgetContainer* next) : RecordingWidget("chain", j), app(a), next(next) {}
        ~Chain() override { app.DeferDelete(next); }
        App& app;
        Zuvo::WidgetContainer* next;
    };
    app.DeferDelete(new Chain(log, app, later));
    app.FlushDeferredDeletes();
    EXPECT_EQ(log, (Journal{"chain.~", "later.~"}));
}

TEST_F(FrameLoopTest, PointerOutsideTheScreenLeavesTheWidgetUnderIt)
{
    platform::VirtualInputBackend backend;
    platform::ScopedInputBackend installedBackend(backend);
    KInput::initialize(&app.window());
    RecordingWidget w("W", journal, Rect{0, 0, 100, 100});
    app.manager().AddWidget(&w);
    app.manager().MouseMove(5, 5);
    backend.setCursor(5, 5);
    frame(11);
    EXPECT_EQ(app.manager().GetOverWidget(), &w);
    journal.clear();
    backend.setCursor(1024, 5);
    const int stepBefore = app.manager().GetUpdateCounter();
    frame(11);
    EXPECT_EQ(apptest::Filter(journal, "W.Mouse"), (Journal{"W.MouseLeave"}));
    EXPECT_EQ(app.manager().GetOverWidget(), nullptr);
    EXPECT_FALSE(app.manager().IsMouseInside());
    // Noted before this frame's fixed steps ran.
    EXPECT_EQ(app.manager().GetLastInputStep(), stepBefore);
    KInput::shutdown();
    app.manager().RemoveWidget(&w);
}

TEST_F(FrameLoopTest, StartRunsUntilQuitThenShutsDown)
{
    int frames = 0;
    app.window().onProcessMessages = [&] {
        clock.advance(16);
        if (++frames == 3)
            app.Quit();
    };
    EXPECT_EQ(app.Start(), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(app.running());
    EXPECT_TRUE(app.window().terminated);

    // A quitting window or no window at all runs no frame.
    Journal j;
    App other(j);
    other.window().quitting = true;
    other.Start();
    EXPECT_EQ(other.window().flips, 0);
    other.dropWindow();
    EXPECT_EQ(other.Start(), 0);
}

namespace {

class FadeRecorder : public Zuvo::ZuvoFadeListener {
public:
    Journal& journal;
    explicit FadeRecorder(Journal& j) : journal(j) {}
    void OnFadeOutDone() override { journal.push_back("fade-out done"); }
    void OnFadeInDone() override { journal.push_back("fade-in done"); }
};

} // namespace

TEST_F(FrameLoopTest, WindowFadesDriveTheBrightness)
{
    FadeRecorder listener(journal);
    auto& brightness = app.window().brightness;
    brightness.clear();
    journal.clear();
    app.StartFadeOut(0.5f, &listener);
    for (int i = 0; i < 5; ++i)
        app.UpdateFade(12.5f); // 0.125 s per step
    EXPECT_EQ(brightness, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(journal, (Journal{"fade-out done"}));

    brightness.clear();
    app.StartFadeIn(0.25f, &listener);
    for (int i = 0; i < 4; ++i)
        app.UpdateFade(5.0f); // 0.05 s per step, starting 0.1 s late
    for (int i = 0; i < 3; ++i)
        app.UpdateFade(12.5f);
    ASSERT_EQ(brightness.size(), 7u);
    EXPECT_EQ(brightness[0], 0.0f);
    EXPECT_EQ(brightness[1], 0.0f);
    EXPECT_NEAR(brightness[2], 0.0f, 1e-6);
    EXPECT_NEAR(brightness[3], 0.2f, 1e-6);
    EXPECT_NEAR(brightness[4], 0.4f, 1e-6);
    EXPECT_NEAR(brightness[5], 0.9f, 1e-6);
    EXPECT_EQ(brightness[6], 1.0f);
    EXPECT_EQ(journal.back(), "fade-in done");
}

TEST_F(FrameLoopTest, StartingOneFadeEndsTheOtherAndAnEmptyFadeEndsAtOnce)
{
    FadeRecorder listener(journal);
    journal.clear();
    app.StartFadeIn(1.0f, &listener);
    app.UpdateFade(10.0f);
    app.StartFadeOut(0.0f, &listener); // the running fade-in completes first
    EXPECT_EQ(journal, (Journal{"fade-in done"}));
    EXPECT_EQ(app.window().brightness.back(), 1.0f);
    app.UpdateFade(1.0f);
    EXPECT_EQ(journal, (Journal{"fade-in done", "fade-out done"}));
    EXPECT_EQ(app.window().brightness.back(), 0.0f);
    const size_t count = app.window().brightness.size();
    app.UpdateFade(1.0f); // nothing runs any more
    EXPECT_EQ(app.window().brightness.size(), count);
}
