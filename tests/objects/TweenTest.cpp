// Tweens of colour, alpha, size, position and rotation, their end hooks, scheduled fades, pulses,
// spin and path movement.

#include "app/Ease.h"
#include "tests/scene/SceneTestSupport.h"

#include <cmath>

using scenetest::Journal;
using scenetest::SceneFixture;
using scenetest::TestListener;
using scenetest::TestObject;

namespace {

class TweenTest : public SceneFixture {
protected:
    // Object A starts with x 100 and a width and height of 100, which the move and resize checks
    // below rely on. Take empties the journal so that each test sees only its own notifications.
    TweenTest()
    {
        o = Add("A", 100, 100);
        o->actionListener = &listener;
        Take();
    }

    // Steps the effects `frames` times and records the alpha after each step.
    std::vector<int> Alphas(int frames, float frameTime = 1.0f)
    {
        // Each entry is read after its update, so the first entry already shows the first step.
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            o->UpdateEffects(frameTime);
            out.push_back(o->color.alpha);
        }
        return out;
    }

    TestListener listener{journal};
    TestObject* o = nullptr;
};

// Below 0.001 seconds a fade sets alpha inside the call, never sets fading and fires no hook. At
// exactly 0.001 it is a real fade: the first update still shows the start value 0 and the second
// reaches 255.
TEST_F(TweenTest, AFadeShorterThanAMillisecondIsImmediateAndSilent)
{
    o->FadeTo(0, 0.0005f, 0);
    EXPECT_EQ(o->color.alpha, 0);
    EXPECT_FALSE(o->fading);
    Alphas(3);
    EXPECT_TRUE(Take().empty());

    o->FadeTo(255, 0.001f, 0);
    EXPECT_TRUE(o->fading);
    EXPECT_EQ(Alphas(2), (std::vector<int>{0, 255}));
    EXPECT_EQ(Take(), (Journal{"A.OnFadeFinished", "A.Listener.OnFadeFinished"}));
}

TEST_F(TweenTest, StepsShowTheStartFirstAndTheTargetOnlyAtTheEnd)
{
    // A quarter second per frame unit keeps the arithmetic exact: t = 0, 0.25, 0.5, 0.75, then 1.
    o->secondsPerFrameUnit = 0.25f;
    o->FadeTo(0, 1.0f, 0);
    // Each update advances t by 0.25, and the first update shows t = 0. The values are 255, then
    // trunc(255 × 0.75) = 191, trunc(127.5) = 127 and trunc(63.75) = 63. The fifth update lands on
    // 0 and fires the hooks, and a sixth fires nothing.
    EXPECT_EQ(Alphas(4), (std::vector<int>{255, 191, 127, 63}));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Alphas(1), (std::vector<int>{0}));
    EXPECT_EQ(Take(), (Journal{"A.OnFadeFinished", "A.Listener.OnFadeFinished"}));
    EXPECT_EQ(Alphas(1), (std::vector<int>{0}));
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, AOneSecondFadeInFrameUnitsEndsOnceAtZero)
{
    o->FadeTo(0, 1.0f, 0);
    // 110 updates are more than the fade needs, so the hooks must fire exactly once even while
    // updates continue past the end.
    const std::vector<int> alphas = Alphas(110);
    EXPECT_EQ(alphas.front(), 255);
    EXPECT_EQ(alphas[1], 252); // trunc(255 * 0.99)
    EXPECT_EQ(alphas.back(), 0);
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
    EXPECT_EQ(Take(), (Journal{"A.OnFadeFinished", "A.Listener.OnFadeFinished"}));
}

TEST_F(TweenTest, AnEasingAboveSixHoldsTheStartUntilTheEnd)
{
    o->secondsPerFrameUnit = 0.25f;
    // Easing 7 keeps the start size through the four inner steps and jumps to 300 × 20 on the
    // fifth.
    o->ResizeTo(1.0f, 7, 300, 20);
    for (int i = 0; i < 4; ++i) {
        o->UpdateEffects(1);
        EXPECT_EQ(o->width, 100.0f);
        EXPECT_EQ(o->height, 100.0f);
    }
    o->UpdateEffects(1);
    EXPECT_EQ(o->width, 300.0f);
    EXPECT_EQ(o->height, 20.0f);
    EXPECT_EQ(Take(), (Journal{"A.OnResizeFinished", "A.Listener.OnResizeFinished"}));
}

TEST_F(TweenTest, ImmediateResizeAndRotateNotifyInsideTheCallHookFirst)
{
    // A zero-duration resize applies the size and fires the object's hook and then the listener's
    // before returning; halfHeight 10 is half of 20. The rotation likewise sets rotationSin to sin
    // 90° = 1 at once.
    o->ResizeTo(0.0f, 0, 10, 20);
    EXPECT_EQ(Take(), (Journal{"A.OnResizeFinished", "A.Listener.OnResizeFinished"}));
    EXPECT_EQ(o->width, 10.0f);
    EXPECT_EQ(o->halfHeight, 10.0f);
    o->RotateTo(90.0f, 0.0f, 0);
    EXPECT_EQ(Take(), (Journal{"A.OnRotateFinished", "A.Listener.OnRotateFinished"}));
    EXPECT_EQ(o->rotation, 90.0f);
    EXPECT_NEAR(o->rotationSin, 1.0f, 1e-6f);
}

TEST_F(TweenTest, AMoveOfZeroDurationShowsTheStartOnceAndThenEnds)
{
    // Unlike resize and rotate, a zero-duration move waits for updates: the first shows the start
    // x, and the second lands on the target and notifies.
    o->MoveTo(0, 0.0f, 500, 300);
    o->UpdateEffects(1);
    EXPECT_EQ(o->x, 100.0f);
    EXPECT_TRUE(Take().empty());
    o->UpdateEffects(1);
    EXPECT_EQ(o->x, 500.0f);
    EXPECT_EQ(o->y, 300.0f);
    EXPECT_EQ(Take(), (Journal{"A.OnMoveFinished", "A.Listener.OnMoveFinished"}));
}

TEST_F(TweenTest, ColourTweensLeaveAlphaToAFadeRunningBesideThem)
{
    o->secondsPerFrameUnit = 0.5f;
    // After two half-second updates t is 0.5 from white: red 255→0 gives trunc(127.5) = 127, green
    // 177, blue 227. Alpha 155 comes from the fade's 255→55 and not from ColorTo's alpha of 0.
    o->ColorTo(0, 100, 200, 0, 1.0f);
    o->FadeTo(55, 1.0f, 0);
    o->UpdateEffects(1);
    o->UpdateEffects(1);
    EXPECT_EQ(o->color, (Zuvo::Color{127, 177, 227, 155}));
    o->UpdateEffects(1);
    EXPECT_EQ(o->color, (Zuvo::Color{0, 100, 200, 55}));
    EXPECT_EQ(Take(), (Journal{"A.OnColorFinished", "A.Listener.OnColorFinished", "A.OnFadeFinished",
                               "A.Listener.OnFadeFinished"}));
}

TEST_F(TweenTest, EndsAreAnnouncedInTheOrderColourFadePathResizeMoveRotate)
{
    o->secondsPerFrameUnit = 1.0f;
    // The tweens are started in the reverse of the announced order. All end on the second update,
    // so the journal order is set by the update code, not by call order.
    o->RotateTo(10, 1, 0);
    o->MoveTo(0, 1, 0, 0);
    o->ResizeTo(1, 0, 5, 5);
    o->FadeTo(0, 1, 0);
    o->ColorTo(0, 0, 0, 0, 1);
    o->UpdateEffects(1);
    o->UpdateEffects(1);
    EXPECT_EQ(Take(), (Journal{"A.OnColorFinished", "A.Listener.OnColorFinished", "A.OnFadeFinished",
                               "A.Listener.OnFadeFinished", "A.OnResizeFinished", "A.Listener.OnResizeFinished",
                               "A.OnMoveFinished", "A.Listener.OnMoveFinished", "A.OnRotateFinished",
                               "A.Listener.OnRotateFinished"}));
}

TEST_F(TweenTest, EasedValuesFollowTheCurve)
{
    o->secondsPerFrameUnit = 0.5f;
    // Halfway through, both axes must match Ease(5, start, end, 0.5) for their own start and end.
    o->MoveTo(5, 1.0f, 200, 300); // sine ease-out
    o->UpdateEffects(1);
    o->UpdateEffects(1);
    EXPECT_FLOAT_EQ(o->x, Zuvo::Ease(5, 100, 200, 0.5f));
    EXPECT_FLOAT_EQ(o->y, Zuvo::Ease(5, 100, 300, 0.5f));
}

TEST_F(TweenTest, ScheduledFadesStartOnTheObjectsClockInOrder)
{
    // The fade due at 0.02 is not yet applied after one tick but is after two. The 0.05 fade is
    // applied after three more ticks. Each fired entry leaves scheduledFades, and zero-duration
    // fades set alpha as soon as they are due.
    o->FadeToDelayed(0.02f, 0, 0.0f);
    o->FadeToDelayed(0.05f, 128, 0.0f);
    Ticks(1);
    EXPECT_EQ(o->color.alpha, 255);
    Ticks(1);
    EXPECT_EQ(o->color.alpha, 0);
    EXPECT_EQ(o->scheduledFades.size(), 1u);
    Ticks(3);
    EXPECT_EQ(o->color.alpha, 128);
    EXPECT_TRUE(o->scheduledFades.empty());
}

TEST_F(TweenTest, APulseStartsHalfwayAndSwingsBetweenItsAlphas)
{
    Ticks(10);
    // At its start the pulse sits halfway between 0 and 200. A quarter period later it is at 200
    // and three quarters later at 0. Clearing pulsing freezes alpha at its last value.
    o->StartPulse(0, 200, 1.0f, 0.0f);
    o->Update(static_cast<float>(scene->GetGameClock()));
    EXPECT_EQ(o->color.alpha, 100);
    o->Update(o->pulseStart + 0.25f);
    EXPECT_EQ(o->color.alpha, 200);
    o->Update(o->pulseStart + 0.75f);
    EXPECT_EQ(o->color.alpha, 0);
    o->pulsing = false;
    o->Update(o->pulseStart + 0.5f);
    EXPECT_EQ(o->color.alpha, 0);
}

TEST_F(TweenTest, SpinTurnsWhileNoRotateTweenRuns)
{
    // Spin 2 per frame unit over 1.5 frame units adds 3 degrees. Once RotateTo runs, spin adds
    // nothing.
    o->spin = 2.0f;
    o->UpdateEffects(1.5f);
    EXPECT_FLOAT_EQ(o->rotation, 3.0f);
    o->RotateTo(90, 1.0f, 0);
    o->UpdateEffects(1.0f);
    EXPECT_FLOAT_EQ(o->rotation, 3.0f); // the tween's first step shows its start
}

TEST_F(TweenTest, APathOfThreePointsEndsExactlyOnTheLast)
{
    // The returned time is the distance over the speed, divided by 100. The first leg is 100 / 10
    // = 10, giving 0.1; the second is 50 / 5 gives 0.1; the third is 100 / 20 gives 0.05. True
    // starts a new path, and false appends a leg from the previous end.
    EXPECT_FLOAT_EQ(o->MoveWithSpeed(10, true, 200, 100), 0.1f); // 100 units at 10 per frame unit
    EXPECT_FLOAT_EQ(o->MoveWithSpeed(5, false, 200, 150), 0.1f);
    EXPECT_FLOAT_EQ(o->MoveWithSpeed(20, false, 100, 150), 0.05f);
    EXPECT_EQ(o->moveDirection, 6);
    int frames = 0;
    // The frame cap stops the loop if the path never ends. Each of the three points fires
    // OnPathPointReached before the move hooks.
    while (o->pathMoving && frames < 100) {
        o->UpdateEffects(3.0f);
        ++frames;
    }
    EXPECT_EQ(o->x, 100.0f);
    EXPECT_EQ(o->y, 150.0f);
    EXPECT_EQ(Take(), (Journal{"A.OnPathPointReached", "A.OnPathPointReached", "A.OnPathPointReached",
                               "A.OnMoveFinished", "A.Listener.OnMoveFinished"}));
    EXPECT_EQ(o->moveDirection, 4);
}

TEST_F(TweenTest, AFrameWithoutTimeLeavesAPathWhereItIs)
{
    // At speed 10 an update of 1 moves 10 units. An update of 0 neither moves the object nor ends
    // the path.
    o->MoveWithSpeed(10, true, 100, -10000);
    o->UpdateEffects(1);
    EXPECT_EQ(o->y, 90.0f);
    o->UpdateEffects(0);
    EXPECT_EQ(o->y, 90.0f);
    EXPECT_TRUE(o->pathMoving);
    o->UpdateEffects(1);
    EXPECT_EQ(o->y, 80.0f);
}

TEST_F(TweenTest, LegsTooShortToTakeAFrameTakeNoTime)
{
    // Legs under one frame unit report no time, both at 0.00005 units and at 5 units (half a unit
    // at speed 10).
    EXPECT_EQ(o->MoveWithSpeed(10, true, 100.00005f, 100), 0.0f);
    EXPECT_EQ(o->MoveWithSpeed(10, true, 105, 100), 0.0f); // half a frame unit
}

TEST_F(TweenTest, ASetPosFromOutsideStopsThePathAndForgetsItsPoints)
{
    o->MoveWithSpeed(10, true, 300, 100);
    o->MoveWithSpeed(10, false, 300, 300);
    o->UpdateEffects(1);
    EXPECT_EQ(o->x, 110.0f);
    o->SetPos(0, 0);
    EXPECT_FALSE(o->pathMoving);
    EXPECT_TRUE(o->pathPoints.empty());
    o->UpdateEffects(1);
    EXPECT_EQ(o->x, 0.0f);
    // A new path starts from scratch, without the stale second leg.
    o->MoveWithSpeed(50, false, 0, 100);
    for (int i = 0; i < 5; ++i)
        o->UpdateEffects(1);
    EXPECT_EQ(o->y, 100.0f);
    EXPECT_FALSE(o->pathMoving);
}

TEST_F(TweenTest, MoveDirectionsFollowTheKeypad)
{
    struct Case {
        float dx, dy, heading;
        int code;
    };
    const float d = std::sqrt(0.5f);
    // The codes follow the numeric keypad with y pointing down: 6 is right, 2 is down, 8 is up and
    // the corners are 1, 3, 7 and 9. The value d = sqrt(0.5) makes each diagonal a unit vector.
    const Case cases[] = {{1, 0, 0, 6},    {0, 1, 90, 2},   {-1, 0, 180, 4}, {0, -1, 270, 8},
                          {d, d, 45, 3},   {-d, d, 135, 1}, {-d, -d, 225, 7}, {d, -d, 315, 9}};
    for (const Case& c : cases) {
        o->SetMoveDirection(c.dx, c.dy);
        EXPECT_NEAR(o->heading, c.heading, 1e-3f) << c.dx << "," << c.dy;
        EXPECT_EQ(o->moveDirection, c.code) << c.dx << "," << c.dy;
    }
}

TEST_F(TweenTest, TweensOfAPausedSceneWaitAndThoseOfARemovedObjectNeverEnd)
{
    // Paused updates leave the fade running, and after Remove the updates do not advance it
    // either. The journal shows no fade hook, only the pause and removal events.
    o->FadeTo(0, 0.01f, 0);
    scene->SetPaused(true);
    scene->UpdateF(5);
    scene->UpdateF(5);
    EXPECT_TRUE(o->fading);
    scene->SetPaused(false);
    o->Remove();
    scene->UpdateF(5);
    scene->UpdateF(5);
    EXPECT_TRUE(o->fading);
    EXPECT_EQ(Take(), (Journal{"Scene.OnPauseChanged(1)", "Scene.OnPauseChanged(0)", "A.OnRemovedFromScene"}));
}

} // namespace
