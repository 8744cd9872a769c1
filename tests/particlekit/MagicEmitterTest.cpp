// A loaded emitter of the particle kit on its millisecond time base: states, looping and one-shot
// ends, interpolation, moves and turns, interval 1, and its rectangle.

#include "app/CrtRandom.h"
#include "particlekit/MP_Emitter.h"
#include "tests/particlekit/PtcTestSupport.h"

#include <gtest/gtest.h>

using particlekit::PtcEmitter;

namespace {

// Seeds the shared random source with a fixed value before each test, so particle counts that
// depend on random lifetimes and sizes come out the same on every run.
class MagicEmitterTest : public ::testing::Test {
protected:
    MagicEmitterTest() { Zuvo::CrtSrand(3); }

    // Calls Update in equal steps until at least the given milliseconds have passed; a total that
    // is not a multiple of the step overshoots, e.g. 25 ms in steps of 10 runs three updates, 30
    // ms.
    static void Run(MP_Emitter& emitter, int milliseconds, int step = 10)
    {
        for (int t = 0; t < milliseconds; t += step)
            emitter.Update(step);
    }
};

TEST_F(MagicEmitterTest, ALoadedEmitterIsStoppedAndAStartedOneRunsOnMilliseconds)
{
    MP_Emitter emitter(7, ptctest::SmallEmitter());
    EXPECT_EQ(emitter.GetEmitter(), 7);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_STOP);
    // A stopped emitter ignores time: 500 ms neither emits particles nor moves its clock.
    emitter.Update(500);
    EXPECT_EQ(emitter.GetParticleCount(), 0);
    EXPECT_DOUBLE_EQ(emitter.GetTime(), 0);

    emitter.SetState(MAGIC_STATE_UPDATE);
    Run(emitter, 300);
    EXPECT_NEAR(emitter.GetTime(), 300, 0.01);
    EXPECT_EQ(emitter.GetParticleCount(), 3); // ten a second
    // A zero or negative step leaves the clock at 300 ms, so time never runs backwards.
    emitter.Update(0);
    emitter.Update(-20);
    EXPECT_NEAR(emitter.GetTime(), 300, 0.01);
}

TEST_F(MagicEmitterTest, ALoopingEmitterRunsOnUntilInterruptedThenEndsWithItsParticles)
{
    MP_Emitter emitter(1, ptctest::SmallEmitter());
    emitter.SetState(MAGIC_STATE_UPDATE);
    // Ten births a second and half a second of life keep about 10 x 0.5 = 5 alive, hence the 4 to
    // 6.
    Run(emitter, 5000);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_UPDATE);
    EXPECT_GE(emitter.GetParticleCount(), 4);
    EXPECT_LE(emitter.GetParticleCount(), 6);

    // Interrupt stops births but lets the live particles finish: after 200 ms some remain, and 400
    // ms later the half-second lifetimes are over and the emitter falls to stop by itself.
    emitter.SetState(MAGIC_STATE_INTERRUPT);
    const int live = emitter.GetParticleCount();
    Run(emitter, 200);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_INTERRUPT);
    EXPECT_LE(emitter.GetParticleCount(), live); // nothing new
    EXPECT_GT(emitter.GetParticleCount(), 0);
    Run(emitter, 400);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_STOP);
    EXPECT_EQ(emitter.GetParticleCount(), 0);
}

TEST_F(MagicEmitterTest, AOneShotEmitterStopsEmittingAtItsEndAndStopsWhenItsParticlesAreGone)
{
    PtcEmitter data = ptctest::SmallEmitter();
    data.loop = false;
    MP_Emitter emitter(1, data);
    emitter.SetState(MAGIC_STATE_UPDATE);
    Run(emitter, 990);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_UPDATE);
    Run(emitter, 20);
    // The switch from update to interrupt falls between 990 and 1010 ms, at the end of the
    // emitter's one second.
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_INTERRUPT);
    // 500 ms more outlives the half-second particles, so the emitter reaches stop.
    Run(emitter, 500);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_STOP);

    // The loop mode overrides the file: 1 loops a one-shot file, 0 plays a looping one once.
    MP_Emitter looped(2, data);
    looped.SetLoopMode(1);
    looped.SetState(MAGIC_STATE_UPDATE);
    // Three seconds, well past the file's end, and the forced loop is still running.
    Run(looped, 3000);
    EXPECT_EQ(looped.GetState(), MAGIC_STATE_UPDATE);
    MP_Emitter once(3, ptctest::SmallEmitter());
    once.SetLoopMode(0);
    once.SetState(MAGIC_STATE_UPDATE);
    // 1600 ms covers one second of emission plus half a second for the last particles to die.
    Run(once, 1600);
    EXPECT_EQ(once.GetState(), MAGIC_STATE_STOP);
}

TEST_F(MagicEmitterTest, StoppingClearsAndStartingAgainBeginsAfresh)
{
    MP_Emitter emitter(1, ptctest::SmallEmitter());
    emitter.SetState(MAGIC_STATE_UPDATE);
    Run(emitter, 400);
    // Unlike interrupt, stop drops every live particle at once.
    emitter.SetState(MAGIC_STATE_STOP);
    EXPECT_EQ(emitter.GetParticleCount(), 0);
    emitter.SetState(MAGIC_STATE_UPDATE);
    EXPECT_DOUBLE_EQ(emitter.GetTime(), 0);
    // A value that is no known state is ignored and the state stays as it was.
    emitter.SetState(5); // not a state
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_UPDATE);
}

TEST_F(MagicEmitterTest, InterpolationRunsALongUpdateInTenMillisecondSteps)
{
    // Particles live half a second: one step of a second leaves the ten just born; steps of 10 ms
    // let the first half of them die on the way.
    MP_Emitter whole(1, ptctest::SmallEmitter());
    whole.SetState(MAGIC_STATE_UPDATE);
    whole.Update(1000);
    EXPECT_EQ(whole.GetParticleCount(), 10);

    MP_Emitter stepped(2, ptctest::SmallEmitter());
    // The same single 1000 ms call is now split into 10 ms steps internally, and the clock still
    // ends at 1000.
    stepped.SetInterpolationMode(true);
    stepped.SetState(MAGIC_STATE_UPDATE);
    stepped.Update(1000);
    EXPECT_GE(stepped.GetParticleCount(), 4);
    EXPECT_LE(stepped.GetParticleCount(), 6);
    EXPECT_NEAR(stepped.GetTime(), 1000, 0.01);
}

TEST_F(MagicEmitterTest, ParticlesFollowMovesAndTurnsOnlyWhenAsked)
{
    PtcEmitter data = ptctest::SmallEmitter();
    // Straight to the right at 5 x 10 = 50 units a second.
    data.curves.push_back({"emissionangle_base", {{0, 90}}});
    data.curves.push_back({"emissionarc_base", {{0, 0}}});
    // The same run twice: first with the emitter's moves and turns ignored by its particles, then
    // followed.
    for (bool follow : {false, true}) {
        MP_Emitter emitter(1, data);
        emitter.SetPositionMode(follow);
        emitter.SetDirectionMode(follow);
        emitter.SetState(MAGIC_STATE_UPDATE);
        Run(emitter, 300);
        MAGIC_RECT before;
        emitter.GetRect(before);
        EXPECT_GT(before.right, 110);
        emitter.SetPosition({300, 50, 3});
        MAGIC_RECT after;
        emitter.GetRect(after);
        // The emitter sits at x 100, so the move to 300 is 200 units; following particles shift
        // with it and the left edge moves by exactly that, others stay put.
        EXPECT_FLOAT_EQ(after.left - before.left, follow ? 200 : 0) << "follow " << follow;
        // Back to x 100 first, so the half turn happens about the emitter's starting place.
        emitter.SetPosition({100, 50, 3});
        // A half turn takes followed particles to the emitter's left.
        emitter.SetDirection(180);
        emitter.GetRect(after);
        if (follow)
            EXPECT_LT(after.right, 100 + 31) << "only the particles' half sizes reach right of it";
        else
            EXPECT_FLOAT_EQ(after.right, before.right);
        // The angle reads back as set whether or not particles follow turns.
        EXPECT_FLOAT_EQ(emitter.GetDirection(), 180);
    }
}

TEST_F(MagicEmitterTest, TheRectangleCoversTheParticlesOrTheAreaWhenThereAreNone)
{
    PtcEmitter data = ptctest::SmallEmitter();
    data.area = true;
    data.width = 40;
    data.height = 20;
    MP_Emitter emitter(1, data);
    // Scale 2 doubles the 40 x 20 area to 80 x 40 about the emitter at (100, 50): left 100 - 40 =
    // 60, right 140, top 50 - 20 = 30.
    emitter.SetScale(2);
    MAGIC_RECT rect;
    emitter.GetRect(rect);
    EXPECT_FLOAT_EQ(rect.left, 60);
    EXPECT_FLOAT_EQ(rect.right, 140);
    EXPECT_FLOAT_EQ(rect.top, 30);
    emitter.SetState(MAGIC_STATE_UPDATE);
    Run(emitter, 300);
    emitter.GetRect(rect);
    EXPECT_LT(rect.left, rect.right);
    EXPECT_GE(rect.left, 60 - 60.0f); // sizes of up to 2 x 30 x scale 2 about the area
    EXPECT_LE(rect.right, 140 + 60.0f);
}

TEST_F(MagicEmitterTest, IntervalOneRestartsAndRunsToItsTime)
{
    MP_Emitter emitter(1, ptctest::SmallEmitter());
    emitter.SetState(MAGIC_STATE_UPDATE);
    Run(emitter, 50);
    // Static so the lambda, which captures nothing, can still reach it.
    static std::vector<double> progress;
    progress.clear();
    emitter.SetInterval1(250);
    // Restarts from time 0 and runs to 250 ms in 10 ms steps, reporting progress after each: 25
    // values ending at 1.0, and 2 of the 2.5 particles that ten a second would give.
    EXPECT_TRUE(emitter.ToInterval1(1.0f, [](double done) { progress.push_back(done); }));
    EXPECT_NEAR(emitter.GetTime(), 250, 0.01);
    EXPECT_EQ(emitter.GetState(), MAGIC_STATE_UPDATE);
    EXPECT_EQ(emitter.GetParticleCount(), 2);
    ASSERT_EQ(progress.size(), 25u);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);

    // A factor of 5 runs 50 ms steps and still stops at 250 ms.
    emitter.ToInterval1(5.0f, nullptr); // five times the step, the same end
    EXPECT_NEAR(emitter.GetTime(), 250, 0.01);
}

} // namespace
