/*
 * Tests of the profiler singleton's text report, read from a clock that each test sets by hand
 * before every enter, leave, start and stop. The report is a total line, then one line per section
 * in name order giving its entries, share of the total, summed time, average and longest run. The
 * singleton lives on between tests, so each one begins with Start, which drops the previous run.
 */
#include "app/Profiler.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

using Zuvo::Profiler;

namespace {

class ProfilerTest : public ::testing::Test {
protected:
    // The clock starts at 1000 ms, so the times below are absolute readings and every duration is
    // a difference from 1000.
    platform::SteppedClock clock{1000};
    platform::ScopedClock installed{clock};
    Profiler& profiler = Profiler::Instance();

    void enterAt(uint32_t ms, const char* name)
    {
        clock.set(ms);
        profiler.EnterSection(name);
    }
    void leaveAt(uint32_t ms, const char* name)
    {
        clock.set(ms);
        profiler.LeaveSection(name);
    }
};

// Moves on by one millisecond at each reading, so that the profiler's own readings take time.
class TickingClock final : public platform::Clock {
public:
    uint32_t milliseconds() override { return now_++; }
    void sleep(uint32_t ms) override { now_ += ms; }

private:
    uint32_t now_ = 0;
};

} // namespace

TEST_F(ProfilerTest, ReportsCallsTotalsAveragesAndLongestRunsInNameOrder)
{
    profiler.Start();
    EXPECT_TRUE(profiler.IsActive());
    // Nested: two entries, one run from the outer enter to the outer leave.
    enterAt(1010, "update");
    enterAt(1015, "update");
    leaveAt(1020, "update");
    leaveAt(1030, "update");
    enterAt(1040, "draw");
    leaveAt(1045, "draw");
    enterAt(1050, "draw");
    leaveAt(1060, "draw");
    // A leave for a section never entered changes nothing.
    leaveAt(1070, "never");
    clock.set(1100);
    profiler.Stop();
    EXPECT_FALSE(profiler.IsActive());

    // Total 1100 − 1000 = 100. draw runs 5 and 10 ms: 15 ms over 2 calls, 7.50 average, 10
    // longest, 15%. update nests, so it is one run 1010→1030 = 20 ms, but both enters count as
    // calls, giving 20 / 2 = 10.00 average.
    EXPECT_EQ(profiler.Report(), "Total Time: 100 ms\n"
                                 "draw (2 calls, %15.00 time): 15 ms (7.50 avg, 10 longest)\n"
                                 "update (2 calls, %20.00 time): 20 ms (10.00 avg, 20 longest)\n");
}

TEST_F(ProfilerTest, StartForgetsTheLastRunAndNothingIsRecordedWhileStopped)
{
    profiler.Start();
    enterAt(1010, "old");
    leaveAt(1020, "old");
    clock.set(1050);
    profiler.Stop();
    enterAt(1060, "stopped");
    leaveAt(1070, "stopped");

    clock.set(2000);
    profiler.Start();
    clock.set(2040);
    profiler.Stop();
    // Only Start at 2000 to Stop at 2040 counts. Neither the earlier run's section nor the ones
    // entered while stopped appear.
    EXPECT_EQ(profiler.Report(), "Total Time: 40 ms\n");
}

TEST_F(ProfilerTest, TheProfilersOwnTimeIsLeftOutOfTheTotal)
{
    TickingClock ticking;
    platform::ScopedClock ticks(ticking);
    profiler.Start();                // reads 0
    profiler.EnterSection("frame");  // 1
    profiler.LeaveSection("frame");  // 2
    // Stop reads 3 and 4 around the processing (1 ms of overhead), then 5 for the end.
    profiler.Stop();
    // The run spans readings 0 to 5, less 1 ms of overhead, giving 4. frame runs 1→2 = 1 ms, and 1
    // / 4 = 25%.
    EXPECT_EQ(profiler.Report(), "Total Time: 4 ms\n"
                                 "frame (1 calls, %25.00 time): 1 ms (1.00 avg, 1 longest)\n");
}

TEST_F(ProfilerTest, AGrandTotalOfZeroStillWritesTheLine)
{
    profiler.Start();
    enterAt(1000, "instant");
    leaveAt(1000, "instant");
    profiler.Stop();
    std::string report = profiler.Report();
    // With a zero total the share is 0/0. The test checks only the text on either side of it,
    // because the printed form of NaN can differ ("nan" or "-nan").
    EXPECT_EQ(report.rfind("Total Time: 0 ms\ninstant (1 calls, %", 0), 0u) << report;
    EXPECT_NE(report.find("nan time): 0 ms (0.00 avg, 0 longest)\n"), std::string::npos) << report;
}

TEST_F(ProfilerTest, ASectionNameTooLongForItsLineIsCutAndTheLineStillEnds)
{
    std::string name(600, 's');
    profiler.Start();
    enterAt(1000, name.c_str());
    leaveAt(1010, name.c_str());
    clock.set(1020);
    profiler.Stop();
    std::string report = profiler.Report();
    std::string total = "Total Time: 20 ms\n";
    // The section's line keeps 510 name characters and its newline. Its counts and times are cut
    // off.
    ASSERT_EQ(report.size(), total.size() + 511);
    EXPECT_EQ(report.substr(total.size()), std::string(510, 's') + "\n");
}
