/*
 * Tests KFrameTimer's frame limiter and its running average of frame lengths, against a
 * SteppedClock installed for each test through ScopedClock. Each endFrame call takes the clock's
 * current milliseconds and returns the time the frame ended, after any wait the limiter adds.
 * setMaxFrameRate is called before the first frame in every test, and reset clears the history and
 * the last frame.
 */
#include "render/KFrameTimer.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ends frames that take no time of their own, so every millisecond between them is the limiter's.
std::vector<int> limitedFrameLengths(KFrameTimer& timer, platform::SteppedClock& clock, int frames)
{
    std::vector<int> lengths;
    // The first call only sets the starting time; because the helper never advances the clock
    // itself, each difference after it is the wait alone.
    uint32_t last = timer.endFrame(clock.milliseconds());
    for (int i = 0; i < frames; ++i) {
        const uint32_t now = timer.endFrame(clock.milliseconds());
        // The unsigned difference is taken first, so it stays correct even if the millisecond
        // count wraps.
        lengths.push_back(static_cast<int>(now - last));
        last = now;
    }
    return lengths;
}

TEST(KFrameTimerTest, SixtyFramesPerSecondAlternateBetweenSixteenAndSeventeenMilliseconds)
{
    platform::SteppedClock clock(1000);
    platform::ScopedClock installed(clock);
    KFrameTimer timer;
    timer.setMaxFrameRate(60);
    const std::vector<int> lengths = limitedFrameLengths(timer, clock, 60);
    const std::vector<int> first(lengths.begin(), lengths.begin() + 12);
    // A 60 fps period is 16.67 ms, so the limiter carries the fraction from frame to frame:
    // lengths mix 16 and 17, and 60 of them sum to within 1 ms of a second.
    EXPECT_EQ(first, (std::vector<int>{16, 17, 16, 17, 17, 16, 17, 17, 16, 17, 17, 16}));
    int total = 0;
    for (int length : lengths)
        total += length;
    EXPECT_NEAR(total, 1000, 1);
}

TEST(KFrameTimerTest, TheLimiterWaitsOnlyWhenARateIsSet)
{
    struct Case {
        int rate;
        int expectedLength;
    };
    // Rates of -1 and 0 set no limit; 100 fps waits 10 ms and 500 fps waits 2 ms. At 1000 fps the
    // test expects no wait at all.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{100, 10}, Case{500, 2}, Case{1000, 0}}) {
        SCOPED_TRACE(c.rate);
        platform::SteppedClock clock(50);
        platform::ScopedClock installed(clock);
        KFrameTimer timer;
        timer.setMaxFrameRate(c.rate);
        EXPECT_EQ(limitedFrameLengths(timer, clock, 3), (std::vector<int>(3, c.expectedLength)));
    }
}

TEST(KFrameTimerTest, AFrameLongerThanThePeriodDoesNotWaitAndLeavesNoLastingDebt)
{
    platform::SteppedClock clock(0);
    platform::ScopedClock installed(clock);
    KFrameTimer timer;
    timer.setMaxFrameRate(100);
    timer.endFrame(clock.milliseconds());
    clock.advance(500);
    // A 500 ms stall returns its end time unchanged, with no wait added on top.
    EXPECT_EQ(timer.endFrame(clock.milliseconds()), 500u);
    // After a stall the limiter holds the rate again at once instead of letting frames run free.
    const std::vector<int> lengths = limitedFrameLengths(timer, clock, 3);
    for (int length : lengths)
        EXPECT_GE(length, 1);
    EXPECT_GE(lengths[1], 10);
    // The carry the stall leaves stays within one 100 fps period.
    EXPECT_GE(timer.limiterCarry(), -10.0f);
}

TEST(KFrameTimerTest, TheAverageCoversTheLastEightFrames)
{
    platform::SteppedClock clock(0);
    platform::ScopedClock installed(clock);
    KFrameTimer timer;
    timer.setMaxFrameRate(-1);
    // With no frames yet, frameTime reports the 60 fps period.
    EXPECT_DOUBLE_EQ(timer.frameTime(), 1000.0 / 60.0);
    // The first frame after a reset counts as 0, so the average is not above 0 yet.
    timer.endFrame(clock.milliseconds());
    EXPECT_DOUBLE_EQ(timer.frameTime(), 16.666666666666668);
    const int lengths[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    for (int length : lengths) {
        clock.advance(static_cast<uint32_t>(length));
        timer.endFrame(clock.milliseconds());
    }
    EXPECT_EQ(timer.historyCount(), 8);
    // Nine frames were ended after the first, but only eight are kept, so the 10 ms one has
    // dropped out and the average is 55.
    EXPECT_DOUBLE_EQ(timer.frameTime(), (20 + 30 + 40 + 50 + 60 + 70 + 80 + 90) / 8.0);
}

TEST(KFrameTimerTest, FrameTimesAreClampedAndResetStartsAgain)
{
    platform::SteppedClock clock(0);
    platform::ScopedClock installed(clock);
    KFrameTimer timer;
    timer.setMaxFrameRate(-1);
    timer.endFrame(clock.milliseconds());
    clock.advance(5000);
    timer.endFrame(clock.milliseconds());
    // The 5000 ms frame is clamped to 2000 and averaged with the first frame's 0, giving 1000.
    EXPECT_DOUBLE_EQ(timer.frameTime(), 2000.0 / 2);
    timer.reset();
    EXPECT_FALSE(timer.hasLastFrame());
    EXPECT_EQ(timer.historyCount(), 0);
    clock.advance(40);
    timer.endFrame(clock.milliseconds());
    // After reset, the first frame again counts as 0, so the 60 fps default shows once more.
    EXPECT_DOUBLE_EQ(timer.frameTime(), 1000.0 / 60.0);
    clock.advance(40);
    timer.endFrame(clock.milliseconds());
    // The second frame's 40 ms averaged with that 0 gives 20.
    EXPECT_DOUBLE_EQ(timer.frameTime(), 20.0);
}

} // namespace
