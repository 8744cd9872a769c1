/*
 * Tests ImageAnimInfo's frame timing. Each case fills the record's type, frame delay, per-frame
 * delays and frame map, calls Compute with begin and end delays and a cel count, and only then
 * reads frameMap, frameCount and totalTime or asks GetPerFrameCel which cel shows at a given time.
 * Computed wraps that fill-then-Compute order, and CelsAt samples GetPerFrameCel at several times.
 */
#include "gfx/ImageAnimInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Zuvo;
using testing::ElementsAre;

namespace {

ImageAnimInfo Computed(int32_t type, int32_t frameDelay, int32_t cels, int32_t beginDelay = 0, int32_t endDelay = 0,
                       std::vector<int32_t> delays = {}, std::vector<int32_t> map = {})
{
    // Every input field Compute reads is set before the call, because Compute derives the frame
    // count, total time and fitted delays from them.
    ImageAnimInfo info;
    info.type = type;
    info.frameDelay = frameDelay;
    info.perFrameDelays = std::move(delays);
    info.frameMap = std::move(map);
    info.Compute(beginDelay, endDelay, cels);
    return info;
}

std::vector<int32_t> CelsAt(const ImageAnimInfo& info, std::initializer_list<int32_t> times)
{
    std::vector<int32_t> cels;
    for (int32_t t : times)
        cels.push_back(info.GetPerFrameCel(t));
    return cels;
}

TEST(ImageAnimInfo, PingPongMapsFramesForthAndBack)
{
    const ImageAnimInfo info = Computed(ImageAnimInfo::kPingPong, 10, 4);
    EXPECT_THAT(info.frameMap, ElementsAre(0, 1, 2, 3, 2, 1));
    EXPECT_EQ(info.frameCount, 6);
    EXPECT_EQ(info.totalTime, 60);
    // Worked: ping-pong over 4 cels gives 6 frames of 10. Time 35 falls in frame 3 (30–39), cel 3;
    // time 45 is frame 4, cel 2; time 60 wraps to frame 0.
    EXPECT_THAT(CelsAt(info, {0, 9, 10, 35, 45, 55, 60}), ElementsAre(0, 0, 1, 3, 2, 1, 0));
}

TEST(ImageAnimInfo, OnceStopsOnItsLastCelAtAndAfterItsTotalTime)
{
    const ImageAnimInfo plain = Computed(ImageAnimInfo::kOnce, 5, 3);
    // Three frames of 5 make a total of 15. At 15 and at 1000 the cel stays 2 instead of wrapping
    // to 0.
    EXPECT_THAT(CelsAt(plain, {0, 14, 15, 1000}), ElementsAre(0, 2, 2, 2));
    const ImageAnimInfo mapped = Computed(ImageAnimInfo::kOnce, 5, 3, 0, 0, {}, {2, 0, 1});
    // With the map {2, 0, 1}, the held last frame shows cel 1, so the stop follows the map rather
    // than the cel count.
    EXPECT_EQ(mapped.GetPerFrameCel(15), 1);
}

TEST(ImageAnimInfo, BeginAndEndDelaysLengthenTheFirstAndLastFrames)
{
    const ImageAnimInfo info = Computed(ImageAnimInfo::kLoop, 10, 3, 100, 50);
    // The begin delay replaces the first frame's delay and the end delay the last: 100 + 10 + 50 =
    // 160.
    EXPECT_THAT(info.perFrameDelays, ElementsAre(100, 10, 50));
    EXPECT_EQ(info.totalTime, 160);
    EXPECT_THAT(CelsAt(info, {0, 99, 100, 109, 110, 159, 160}), ElementsAre(0, 0, 1, 1, 2, 2, 0));
}

TEST(ImageAnimInfo, DelayListIsFittedToTheFrameCountAndFilledWithTheFrameDelay)
{
    const ImageAnimInfo longer = Computed(ImageAnimInfo::kLoop, 7, 2, 0, 0, {3, 4, 5, 6});
    EXPECT_THAT(longer.perFrameDelays, ElementsAre(3, 4));
    const ImageAnimInfo shorter = Computed(ImageAnimInfo::kLoop, 7, 3, 0, 0, {3, 0});
    // Extra delays are dropped, and a zero entry or a missing one takes the frame delay: 3 + 7 + 7
    // = 17.
    EXPECT_THAT(shorter.perFrameDelays, ElementsAre(3, 7, 7));
    EXPECT_EQ(shorter.totalTime, 17);
}

TEST(ImageAnimInfo, AFrameMapSetsTheFrameCount)
{
    const ImageAnimInfo info = Computed(ImageAnimInfo::kLoop, 1, 8, 0, 0, {}, {5, 4, 3});
    EXPECT_EQ(info.frameCount, 3);
    // A map of three entries over 8 cels gives three frames, and time 3 wraps back to cel 5.
    EXPECT_THAT(CelsAt(info, {0, 1, 2, 3}), ElementsAre(5, 4, 3, 5));
}

// A small data file can ask for any count and delay: a billion ping-pong frames would be a table of
// gigabytes, and delays near the int range would overflow the total time. Both are held.
TEST(ImageAnimInfo, CountsAndDelaysFromDataAreHeldToTheirLimits)
{
    constexpr int32_t kFrames = ImageAnimInfo::kMaxFrames;
    constexpr int32_t kDelay = ImageAnimInfo::kMaxFrameDelay;
    const struct {
        const char* what;
        int32_t type, frameDelay, cels, beginDelay, endDelay;
        std::vector<int32_t> delays, map;
        bool withinLimits;
        int32_t frameCount, totalTime;
    } cases[] = {
        {"ordinary", ImageAnimInfo::kLoop, 10, 4, 5, 6, {}, {}, true, 4, 5 + 10 + 10 + 6},
        {"a billion cels forth and back", ImageAnimInfo::kPingPong, 1, 1000000000, 0, 0, {}, {}, false, 2 * kFrames - 2,
         2 * kFrames - 2},
        {"longest frames forth and back", ImageAnimInfo::kPingPong, INT32_MAX, kFrames, 0, 0, {}, {}, false,
         2 * kFrames - 2, (2 * kFrames - 2) * kDelay},
        {"begin and end delays", ImageAnimInfo::kLoop, 1, 3, INT32_MAX, INT32_MAX, {}, {}, false, 3, 2 * kDelay + 1},
        {"per-frame delays", ImageAnimInfo::kOnce, 1, 2, 0, 0, {INT32_MAX, INT32_MAX}, {}, false, 2, 2 * kDelay},
        {"a long frame map", ImageAnimInfo::kLoop, 1, 1, 0, 0, {}, std::vector<int32_t>(3 * kFrames, 0), false, kFrames,
         kFrames},
    };
    for (const auto& c : cases) {
        ImageAnimInfo info;
        info.type = c.type;
        info.frameDelay = c.frameDelay;
        info.perFrameDelays = c.delays;
        info.frameMap = c.map;
        // Compute returns false when any count or delay had to be held to its limit. The held
        // values still give a whole record, for example 2 * kFrames - 2 ping-pong frames.
        EXPECT_EQ(info.Compute(c.beginDelay, c.endDelay, c.cels), c.withinLimits) << c.what;
        EXPECT_EQ(info.frameCount, c.frameCount) << c.what;
        EXPECT_EQ(info.totalTime, c.totalTime) << c.what;
        // The frame map never grows past twice kMaxFrames, even when it is handed 3 * kFrames
        // entries.
        EXPECT_LE(info.frameMap.size(), size_t(2 * kFrames)) << c.what;
    }
}

TEST(ImageAnimInfo, RecordThatWasNeverComputedStaysOnItsFirstCel)
{
    ImageAnimInfo info;
    info.type = ImageAnimInfo::kLoop;
    // Without Compute, any time maps to cel 0.
    EXPECT_EQ(info.GetPerFrameCel(123), 0);
}

TEST(ImageAnimInfo, NegativeTimesCountBackFromTheEndOfAPass)
{
    const ImageAnimInfo info = Computed(ImageAnimInfo::kLoop, 10, 3);
    // A loop of 3 × 10 lasts 30, so time -1 reads as 29 (cel 2) and -30 as 0 (cel 0).
    EXPECT_EQ(info.GetPerFrameCel(-1), 2);
    EXPECT_EQ(info.GetPerFrameCel(-30), 0);
}

} // namespace
