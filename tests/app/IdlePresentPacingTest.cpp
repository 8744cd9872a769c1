#include "app/IdlePresentPacing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Zuvo::IdlePresentPacing;

namespace {

// Input at inputMs, then frames presented at presentedMs with their costs; whether the frame at
// askedMs is presented.
struct Case {
    const char* what;
    uint32_t inputMs;
    std::vector<uint32_t> presentedMs;
    std::vector<double> costs;
    uint32_t askedMs;
    bool movie;
    bool presents;
};

} // namespace

// The share is 0.45 of a core after three seconds without input: a frame costing 18 ms waits for
// 40 ms after the last present.
TEST(IdlePresentPacingTest, PresentsWhileTouchedAndWithinTheShareOnceLeftAlone)
{
    const Case cases[] = {
        {"nothing presented yet", 0, {}, {}, 10000, false, true},
        {"input within three seconds", 7001, {9990}, {18}, 10000, false, true},
        {"left alone, too soon for the cost", 0, {9970}, {18}, 10009, false, false},
        {"left alone, the cost's time has passed", 0, {9970}, {18}, 10010, false, true},
        {"left alone exactly three seconds", 7000, {9990}, {18}, 10000, false, false},
        {"left alone, a cheap frame", 0, {9990}, {4}, 10000, false, true},
        {"left alone under a playing movie", 0, {9990}, {18}, 10000, true, true},
        // The median of the last costs: one long frame among short ones does not hold the next back.
        {"one scene change among cheap frames", 0, {9900, 9950, 9990}, {4, 400, 4}, 10000, false, true},
        // Only the last eight count: the long ones before them are gone.
        {"long frames out of the history", 0, {9000, 9100, 9200, 9300, 9400, 9500, 9600, 9700, 9800, 9900, 9990},
         {400, 400, 400, 4, 4, 4, 4, 4, 4, 4, 4}, 10000, false, true},
        {"long frames still in the history", 0, {9500, 9600, 9700, 9800, 9900, 9990},
         {400, 400, 400, 400, 4, 4}, 10000, false, false},
        // The clock wraps after 2^32 ms.
        {"input just before the wrap", 0xFFFFFF00u, {0xFFFFFFF0u}, {18}, 100, false, true},
        {"left alone across the wrap", 0xFFFFF000u, {0xFFFFFFF0u}, {18}, 20, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IdlePresentPacing pacing;
        pacing.noteInput(c.inputMs);
        for (size_t i = 0; i < c.presentedMs.size(); ++i)
            pacing.notePresented(c.presentedMs[i], c.costs[i]);
        EXPECT_EQ(pacing.presents(c.askedMs, c.movie), c.presents);
    }
}
