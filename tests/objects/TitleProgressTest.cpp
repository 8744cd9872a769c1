// The compile pass's progress in the title bar: the texts, and the full screen left for it unless
// the windowed mode is locked.

#include "app/ZuvoApp.h"
#include "objects/TitleProgress.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Titles = std::vector<std::string>;

// The inner block lets the progress object go out of scope after two steps without a Finish call.
// The expected titles show that this still writes "complete!" as the last title.
TEST(TitleProgressTest, ShowsItsStepsInTheTitleAndFinishesWhenItGoesUnfinished)
{
    apptest::Journal journal;
    apptest::AppHarness<Zuvo::ZuvoApp> app(journal);
    {
        Zuvo::TitleProgress progress;
        EXPECT_TRUE(progress.IsFinished());
        progress.Start("VAO");
        EXPECT_FALSE(progress.IsFinished());
        progress.Step("Res/Scenes/Hall/VAO/DOOR", 0, 3);
        progress.Step("Res/Scenes/Hall/VAO/FLAG", 2, 3);
    }
    // The percentage is step over total with the fraction dropped: 2 of 3 shows 66, not 67.
    EXPECT_EQ(app.window().titles, (Titles{"VAO starting...", "VAO 0% (0/3) Res/Scenes/Hall/VAO/DOOR",
                                           "VAO 66% (2/3) Res/Scenes/Hall/VAO/FLAG", "VAO complete!"}));
    app.window().titles.clear();
    // An explicit Finish writes the complete title once, so only two titles are recorded for this
    // object.
    Zuvo::TitleProgress finished;
    finished.Start("VAO");
    finished.Finish();
    EXPECT_TRUE(finished.IsFinished());
    EXPECT_EQ(app.window().titles, (Titles{"VAO starting...", "VAO complete!"}));
}

TEST(TitleProgressTest, LeavesFullScreenUnlessTheWindowedModeIsLocked)
{
    apptest::Journal journal;
    apptest::AppHarness<Zuvo::ZuvoApp> app(journal);
    const struct {
        bool locked;
        bool windowedAfter;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        // Each case starts in full screen and varies only the lock. Start leaves full screen when
        // the lock is off and stays put when it is on.
        app.setWindowedState(false, c.locked);
        Zuvo::TitleProgress progress;
        progress.Start("VAO");
        EXPECT_EQ(app.IsWindowed(), c.windowedAfter) << "locked " << c.locked;
    }
}

} // namespace
