/*
 * Checks that getAvailableVideoMemory gives the renderer's total video memory capped to the
 * largest uint32_t, and gives 0 when an empty DISPLAY leaves nothing to measure.
 */
#include "render/VideoMemory.h"

#include "platform/VideoMemory.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

TEST(VideoMemoryTest, ReportsTheRendererTotalCappedTo32Bits)
{
    const uint64_t total = platform::TotalVideoMemoryBytes();
    if (total == 0)
        GTEST_SKIP() << "the display's renderer does not report its memory";
    EXPECT_EQ(total % (1024 * 1024), 0u);
    // A total of 8 GiB, 8589934592 bytes, would be reported as 4294967295.
    const uint64_t largest = std::numeric_limits<uint32_t>::max();
    EXPECT_EQ(getAvailableVideoMemory(), uint32_t(std::min(total, largest))) << "renderer total " << total;
}

TEST(VideoMemoryTest, NoDisplayMeansNotMeasured)
{
    testsupport::ScopedEnv noDisplay("DISPLAY", "");
    EXPECT_EQ(platform::TotalVideoMemoryBytes(), 0u);
    EXPECT_EQ(getAvailableVideoMemory(), 0u);
}
