#include "platform/MessageBoxService.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/TestShard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr char kChildFlag[] = "ZUVO_MESSAGE_BOX_CHILD";

// Run by the test below in a process of its own, where SDL has never been set up: a display that
// cannot be reached leaves SDL no way to show a box.
TEST(MessageBoxServiceTest, ShowsABoxWhereNoneCanBeShown)
{
    if (!std::getenv(kChildFlag))
        GTEST_SKIP() << "runs as the child of BoxesThatCannotBeShownGoToStandardError";
    platform::MessageBoxService::setHeadless(false);
    const bool shown = platform::MessageBoxService::show("Error", "Res/Scenes/S/scene_base.xml: damaged");
    std::exit(shown ? 3 : static_cast<int>(platform::MessageBoxService::recorded().size()));
}

// A box that SDL could not show was once reported as shown: its text reached no one. It must reach
// standard error (and the recorded boxes, from which the caller logs it).
TEST(MessageBoxServiceTest, BoxesThatCannotBeShownGoToStandardError)
{
    testsupport::LeaveTestShard();
    testsupport::ChildProcess::Options options;
    options.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(),
                         "--gtest_filter=MessageBoxServiceTest.ShowsABoxWhereNoneCanBeShown"};
    options.environment = {{kChildFlag, "1"},
                           {"DISPLAY", ":65000"},
                           {"WAYLAND_DISPLAY", std::nullopt},
                           {"ZUVO_HEADLESS", std::nullopt},
                           {"SDL_VIDEODRIVER", std::nullopt}};
    const testsupport::ChildResult result = testsupport::RunChild(options, std::chrono::seconds(60));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("Error: Res/Scenes/S/scene_base.xml: damaged (no message box could be shown"),
              std::string::npos)
        << result.output;
}

} // namespace
