// Every notice of the game that names a file of the player's fits the screen it is shown on. The
// longest of them, for a player whose home folder has a long name, is drawn by the real box program
// on screens 1024 and 1280 pixels wide (private X servers with the X core fonts the box draws with),
// and the box's X window must lie within the screen: once it was one line wider than any screen,
// both its ends off the screen.

#include "app/DamagedSaveNotice.h"
#include "app/SaveFailureNotice.h"
#include "platform/MessageBoxProgram.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::RecordedMessageBox;
using namespace std::chrono_literals;

// A per-user folder below a home folder with a long name, as some players' are.
const std::string kPerUser = "/home/tessaly.vandermeer-okonkwo/.local/share/ZuvoGames/Quintarra_Lumbrisk_ce";
const std::string kUsers = kPerUser + "/users/";

std::u16string Wide(const std::string& path)
{
    return platform::WideFromPath(path);
}

// The notices, as the game words them, for the deepest files it names.
std::vector<RecordedMessageBox> GameNotices()
{
    platform::MessageBoxService::setHeadless(true);
    platform::MessageBoxService::clearRecorded();
    const std::string slot = kUsers + "User_12_Slot_2.xml";
    Zuvo::TellSaveRestored(Wide(slot), "is not a whole profile", Wide(kUsers + "damaged/User_12_Slot_2.xml.13"));
    Zuvo::TellSaveStartedAnew(Wide(slot), "is not a whole profile", Wide(kUsers + "damaged/User_12_Slot_2.xml.13"));
    Zuvo::TellPlayerSetAside({u"Tessaly Vandermeer-Okonkwo", Wide(kUsers + "User_12.xml"), "cannot be read: Permission denied",
                              Wide(kUsers + "bcp/User_12.xml"), "cannot be read: Permission denied",
                              Wide(kUsers + "damaged/")});
    std::vector<RecordedMessageBox> notices = platform::MessageBoxService::recorded();
    platform::MessageBoxService::clearRecorded();
    for (const bool ending : {false, true})
        notices.push_back({"Error", Zuvo::SaveFailureNotice::Describe(kUsers + "bcp/User_12_Slot_2.xml", ENOSPC, ending)});
    notices.push_back({"Error", Zuvo::SaveFailureNotice::DescribeUnreadableFolder(kUsers + "bcp", kPerUser, EACCES)});
    return notices;
}

struct Screen {
    int width;
    int height;
};

class NoticeFitTest : public ::testing::TestWithParam<Screen> {};

TEST_P(NoticeFitTest, TheLongestNoticeLiesWithinTheScreen)
{
    const Screen screen = GetParam();
    const std::vector<RecordedMessageBox> notices = GameNotices();
    const RecordedMessageBox longest = *std::max_element(
        notices.begin(), notices.end(),
        [](const RecordedMessageBox& a, const RecordedMessageBox& b) { return a.text.size() < b.text.size(); });

    testsupport::XServer server(screen.width, screen.height);
    ASSERT_FALSE(server.name().empty());
    // A process group of its own, which the box program ends whole when asked to end.
    testsupport::ChildProcess::Options options;
    options.arguments = {"setsid", testsupport::ProgramDir() + "/" + platform::messageboxprogram::kName,
                         longest.caption, longest.text};
    options.environment = {{"DISPLAY", server.name()}};
    testsupport::ChildProcess box(options);
    ASSERT_TRUE(box.started());

    std::optional<testsupport::WindowPlace> place;
    ASSERT_TRUE(testsupport::WaitUntil(30s, [&] {
        place = testsupport::FindWindowPlace(server.name(), longest.caption);
        return place.has_value() || box.hasExited();
    }));
    ASSERT_TRUE(place) << "no box came: " << longest.text;
    EXPECT_GE(place->x, 0) << longest.text;
    EXPECT_LE(place->x + place->width, screen.width) << longest.text;
    EXPECT_GE(place->y, 0) << longest.text;
    EXPECT_LE(place->y + place->height, screen.height) << longest.text;
    EXPECT_TRUE(box.signal(SIGTERM));
    EXPECT_NE(box.waitForExit(30s), -1);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticeFitTest, ::testing::Values(Screen{1024, 768}, Screen{1280, 1024}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
