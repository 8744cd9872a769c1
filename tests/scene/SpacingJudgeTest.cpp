// The judgement of the walkthroughs' spacing check on measured extents: things one below another stand
// apart, with gaps that differ by no more than the rounding of their places.

#include "tests/support/SpacingCheck.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace spacingjudgetest {

// Extents 180 wide, of the heights, with the gaps between them.
std::vector<Zuvo::Rect> Column(const std::vector<int>& heights, const std::vector<int>& gaps)
{
    std::vector<Zuvo::Rect> extents;
    int top = 280;
    for (size_t i = 0; i < heights.size(); ++i) {
        extents.push_back({550, top, 180, heights[i]});
        top += heights[i] + (i < gaps.size() ? gaps[i] : 0);
    }
    return extents;
}

TEST(SpacingJudgeTest, ThingsStandApartWithEvenGaps)
{
    struct Case {
        const char* name;
        std::vector<int> heights;
        std::vector<int> gaps;
        // Empty: they pass; else a part of the failure.
        std::string failure;
    };
    const std::vector<std::string> names = {"A", "B", "C", "D"};
    const Case cases[] = {
        {"even gaps", {55, 55, 55, 55}, {17, 17, 17}, ""},
        {"gaps a pixel apart, the rounding of their places", {55, 54, 55, 55}, {17, 18, 17}, ""},
        {"things of different heights, evenly apart", {55, 20, 40}, {9, 9}, ""},
        {"two things far enough apart", {24, 16}, {7}, ""},
        {"a menu's uneven gaps", {55, 55, 55, 55}, {20, 14, 18}, "the gaps between them are 20, 14 and 18 pixels"},
        {"a label right under the slider above", {12, 16}, {2}, "\"B\" and \"A\" above it stand 2 pixels apart"},
        {"two boxes that touch", {34, 34}, {0}, "stand 0 pixels apart"},
        {"two boxes that overlap", {34, 34}, {-2}, "\"B\" and \"A\" above it overlap by 2 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Zuvo::Rect> extents = Column(c.heights, c.gaps);
        const std::vector<std::string> named(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(extents.size()));
        const std::string verdict = testsupport::JudgeGaps(extents, named);
        if (c.failure.empty())
            EXPECT_EQ(verdict, "");
        else
            EXPECT_NE(verdict.find(c.failure), std::string::npos) << verdict;
    }
}

} // namespace spacingjudgetest
