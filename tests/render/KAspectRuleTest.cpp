/*
 * Checks how KAspectRule::apply fits the game's logical size onto the desktop: whether it corrects
 * at all, whether the desktop counts as widescreen, the scale, the centred drawing area and the
 * display size. A table of cases drives the main test. The other tests cover windowed and
 * uncorrected calls, a back end that allows correcting portrait desktops, and the log line each
 * branch writes.
 */
#include "render/KAspectRule.h"

#include "app/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Expected outcome for one game size on one desktop: the area is the scaled game picture placed
// inside the display, and the display is the size the window takes.
struct AspectCase {
    int gameWidth, gameHeight, desktopWidth, desktopHeight;
    bool corrected, widescreen;
    float scale;
    int areaX, areaY, areaWidth, areaHeight, displayWidth, displayHeight;
};

// Every logical size the game picks, on common desktops and on the edges of the rule.
const AspectCase kAspectCases[] = {
    {1024, 768, 1920, 1080, true, true, 1.40625f, 240, 0, 1440, 1080, 1920, 1080},
    {1024, 768, 1280, 1024, true, false, 1.25f, 0, 32, 1280, 960, 1280, 1024},
    {1024, 768, 1366, 768, true, true, 1.0f, 171, 0, 1024, 768, 1366, 768},
    {1024, 768, 1024, 768, true, true, 1.0f, 0, 0, 1024, 768, 1024, 768},
    {1024, 640, 1920, 1080, true, true, 1.6875f, 96, 0, 1728, 1080, 1920, 1080},
    {1024, 640, 1440, 900, true, true, 1.40625f, 0, 0, 1440, 900, 1440, 900},
    {1024, 640, 1024, 768, true, false, 1.0f, 0, 64, 1024, 640, 1024, 768},
    {1280, 768, 1920, 1080, true, true, 1.40625f, 60, 0, 1800, 1080, 1920, 1080},
    {1280, 768, 1440, 900, true, false, 1.125f, 0, 18, 1440, 864, 1440, 900},
    {1024, 600, 1920, 1080, true, true, 1.8f, 38, 0, 1843, 1080, 1920, 1080},
    {1024, 600, 1280, 1024, true, false, 1.25f, 0, 137, 1280, 750, 1280, 1024},
    {1280, 720, 1920, 1080, true, true, 1.5f, 0, 0, 1920, 1080, 1920, 1080},
    {1280, 720, 1366, 768, true, true, 768.0f / 720.0f, 0, 0, 1365, 768, 1366, 768},
    {1280, 720, 1024, 768, true, false, 0.8f, 0, 96, 1024, 576, 1024, 768},
    {1360, 768, 1920, 1080, true, true, 1.40625f, 4, 0, 1912, 1080, 1920, 1080},
    {1360, 768, 1280, 1024, true, false, 1280.0f / 1360.0f, 0, 151, 1280, 722, 1280, 1024},
    // Desktops of aspect 2.14 and more are not corrected; just below, they are.
    {1024, 768, 3840, 1080, false, false, 1.0f, 0, 0, 1024, 768, 1024, 768},
    {1024, 768, 2140, 1000, false, false, 1.0f, 0, 0, 1024, 768, 1024, 768},
    {1024, 768, 2139, 1000, true, true, 1000.0f / 768.0f, 403, 0, 1333, 1000, 2139, 1000},
    // 794 x 600 is narrower than 4:3 by exactly 0.01 (in single precision): not narrow.
    {1024, 768, 794, 600, false, false, 1.0f, 0, 0, 1024, 768, 1024, 768},
    // A portrait desktop is not corrected by the OpenGL window.
    {1024, 768, 768, 1024, false, false, 1.0f, 0, 0, 1024, 768, 1024, 768},
};

TEST(KAspectRuleTest, PlacesEveryGameSizeOnTheDesktops)
{
    for (const AspectCase& c : kAspectCases) {
        SCOPED_TRACE(testing::Message() << c.gameWidth << "x" << c.gameHeight << " on " << c.desktopWidth << "x"
                                        << c.desktopHeight);
        // Every table case is full screen (fifth argument false) with correction asked for (sixth
        // true); the seventh, true here, keeps the portrait desktop at the table's end
        // uncorrected, as the portrait test shows with false.
        const KAspectResult r =
            KAspectRule::apply(c.gameWidth, c.gameHeight, c.desktopWidth, c.desktopHeight, false, true, true, "OpenGL:");
        EXPECT_EQ(r.corrected, c.corrected);
        EXPECT_EQ(r.widescreen, c.widescreen);
        // A float comparison with tolerance, since scales such as 768 / 720 and 1280 / 1360 are
        // not exact.
        EXPECT_FLOAT_EQ(r.scale, c.scale);
        // The area's offset and size come out truncated, not rounded: 1024 x 600 on 1920 x 1080
        // scales by 1.8 to a width of 1843.2, kept as 1843, and x = (1920 - 1843) / 2 = 38.5
        // becomes 38.
        EXPECT_EQ(r.areaX, c.areaX);
        EXPECT_EQ(r.areaY, c.areaY);
        EXPECT_EQ(r.areaWidth, c.areaWidth);
        EXPECT_EQ(r.areaHeight, c.areaHeight);
        EXPECT_EQ(r.displayWidth, c.displayWidth);
        EXPECT_EQ(r.displayHeight, c.displayHeight);
    }
}

TEST(KAspectRuleTest, WindowedAndUncorrectedKeepTheGameSize)
{
    // The first call passes true as the fifth argument (windowed); the second passes false as the
    // sixth (no correction). Both must leave the game size and a scale of 1 untouched.
    const KAspectResult windowed = KAspectRule::apply(1024, 768, 1920, 1080, true, true, true, "OpenGL:");
    const KAspectResult uncorrected = KAspectRule::apply(1024, 768, 1920, 1080, false, false, true, "OpenGL:");
    for (const KAspectResult& r : {windowed, uncorrected}) {
        EXPECT_FALSE(r.corrected);
        EXPECT_EQ(r.areaWidth, 1024);
        EXPECT_EQ(r.displayWidth, 1024);
        EXPECT_EQ(r.displayHeight, 768);
        EXPECT_FLOAT_EQ(r.scale, 1.0f);
    }
}

TEST(KAspectRuleTest, ANarrowPortraitDesktopIsCorrectedWhenTheBackEndAllowsIt)
{
    // With false as the seventh argument, the portrait desktop is scaled by its width: 768 / 1024
    // = 0.75 gives a 768 x 576 area, centred at y = (1024 - 576) / 2 = 224.
    const KAspectResult r = KAspectRule::apply(1024, 768, 768, 1024, false, true, false, "D3D9:");
    EXPECT_TRUE(r.corrected);
    EXPECT_FALSE(r.widescreen);
    EXPECT_FLOAT_EQ(r.scale, 0.75f);
    EXPECT_EQ(r.areaWidth, 768);
    EXPECT_EQ(r.areaHeight, 576);
    EXPECT_EQ(r.areaY, 224);
}

TEST(KAspectRuleTest, LogsWhichBranchItTook)
{
    // The log state is reset before the file opens, so the file holds only these calls, and again
    // at the end, so later tests do not write into it.
    logdetail::ResetForTests();
    testsupport::TempDir dir;
    const auto path = dir.path() / "log.txt";
    ASSERT_TRUE(openLogFile(path.u16string(), "t", "1"));
    // One call for each branch: a widescreen desktop, one too wide to correct, a narrow one, and
    // correction turned off.
    KAspectRule::apply(1024, 768, 1920, 1080, false, true, true, "OpenGL:");
    KAspectRule::apply(1024, 768, 3840, 1080, false, true, true, "OpenGL:");
    KAspectRule::apply(1024, 768, 1280, 1024, false, true, true, "OpenGL:");
    KAspectRule::apply(1024, 768, 1280, 1024, false, false, true, "OpenGL:");
    closeLogFile();
    const std::string log = testsupport::ReadFile(path);
    EXPECT_NE(log.find("OpenGL: desktop dimensions are 1920x1080: widescreen"), std::string::npos);
    EXPECT_NE(log.find("OpenGL: enabling 4:3 aspect correction, actual game window resized to 1440x1080"),
              std::string::npos);
    EXPECT_NE(log.find("OpenGL: desktop dimensions are 3840x1080: 4:3 screen"), std::string::npos);
    EXPECT_NE(log.find("OpenGL: desktop dimensions are 1280x1024: narrow"), std::string::npos);
    // An uncorrected outcome logs the game's own size.
    EXPECT_NE(log.find("OpenGL: actual game window: 1024 x 768"), std::string::npos);
    logdetail::ResetForTests();
}

} // namespace
