// The real game from the build's program folder, on a private X server with the sample data: it
// starts, opens its window, shows the splash logos, the intro movie, the loading screen and, after a
// click, the main menu, which asks the new player's name first; the name is typed and the menu shows,
// until the window is closed with Alt+F4 or the process is asked to end (Ctrl+C in its terminal,
// SIGTERM); it shuts down in order and leaves its log, settings and the player's profile in a
// per-user folder of the test's own. Pictures of the window are taken with xwd and checked loosely,
// by size, variety and the colour at a point.

#include "app/UserAccounts.h"
#include "resources/Profile.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "platform/PathResolver.h"
#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/SampleScreens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testsupport::GameProcess;
using testsupport::kPanelBlue;
using testsupport::kPanelGreen;
using testsupport::MiddleShows;
using testsupport::ProbeShows;
using testsupport::ScreenWatch;
using testsupport::WindowPicture;

const std::string kProgram = std::string(ZUVO_BUILD_DIR) + "/game/quintarra";

bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

WindowPicture WaitFor(ScreenWatch& watch, const std::string& name, std::chrono::milliseconds limit,
                      const ScreenWatch::Test& test)
{
    WindowPicture shot = watch.tryFor(name, limit, test);
    if (shot.width() == 0)
        ADD_FAILURE() << "no " << name << " screen within " << limit.count() << " ms; " << watch.describeLast();
    return shot;
}

// Each screen is checked loosely: the window's logical size and more than a flat colour (the labels
// of the placeholder pictures give a few).
void ExpectScreen(const WindowPicture& shot, const char* name)
{
    EXPECT_EQ(shot.width(), testsupport::kSampleScreenWidth) << name;
    EXPECT_EQ(shot.height(), testsupport::kSampleScreenHeight) << name;
    EXPECT_GE(shot.distinctColours(), 3u) << name;
}

// The game ended with exit code 0 after the shut-down of a closed window: the run time logged, the
// settings written and "End log" last.
void ExpectShutDownInOrder(GameProcess& game)
{
    EXPECT_EQ(game.waitForExit(60s), 0) << game.output() << game.log();
    const std::vector<std::string> lines = game.logTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(Contains(lines, "Seconds       = "));
    EXPECT_EQ(lines.back(), "End log");

    Zuvo::ZuvoProperties settings;
    ASSERT_TRUE(Zuvo::ZuvoPropertiesParser(&settings).ParsePropertiesFile(platform::WideFromPath(game.userFile("settings.xml"))));
    EXPECT_TRUE(settings.GetBoolean(u"IsWindowed", false));
    EXPECT_EQ(settings.GetInteger(u"MusicVolume", 0), 85);
    EXPECT_EQ(settings.GetInteger(u"VoiceVolume", 0), 50);
}

TEST(GameRunTest, GoesFromTheSplashThroughTheIntroAndTheLoadingScreenToTheMainMenuAndShutsDownInOrder)
{
    GameProcess game(kProgram);
    ASSERT_TRUE(game.started());
    const std::string window = game.waitForWindow(60s);
    ASSERT_FALSE(window.empty()) << game.output();
    ScreenWatch watch(game, window);

    // The splash: the sample's logos are a blue and a green panel, each faded in over the screen.
    ExpectScreen(WaitFor(watch, "studio", 30s, [](const WindowPicture& s) { return MiddleShows(s, kPanelBlue); }),
                 "studio");
    ExpectScreen(WaitFor(watch, "publisher", 30s, [](const WindowPicture& s) { return MiddleShows(s, kPanelGreen); }),
                 "publisher");
    ExpectScreen(WaitFor(watch, "intro", 30s, testsupport::ShowsIntroMovie), "intro");

    // The loading screen comes once the movie has ended and faded out; its bar fills in three
    // seconds, then a left click anywhere leaves for the main menu. A loaded machine may stretch
    // the three seconds: an early click is ignored, so the click is repeated until the menu comes.
    // Without a player yet, the menu asks for a name first, in a window over the darkened menu.
    ExpectScreen(WaitFor(watch, "loading", 30s, [](const WindowPicture& s) { return ProbeShows(s, kPanelBlue); }),
                 "loading");
    std::this_thread::sleep_for(3500ms);
    const auto isNameEntry = [](const WindowPicture& s) {
        return MiddleShows(s, testsupport::kDialogParchment) && !testsupport::ShowsMainMenu(s);
    };
    WindowPicture nameEntry;
    for (int click = 0; click < 10 && nameEntry.width() == 0; ++click) {
        ASSERT_TRUE(testsupport::RunXdotool("mousemove --window " + window + " 680 600 click 1")) << game.log();
        nameEntry = watch.tryFor("name", 3s, isNameEntry);
    }
    ASSERT_GT(nameEntry.width(), 0) << "no name entry on the main menu after ten clicks; " << watch.describeLast();
    ExpectScreen(nameEntry, "name");

    ASSERT_TRUE(testsupport::RunXdotool("windowfocus --sync " + window)) << game.output() << game.log();
    ASSERT_TRUE(testsupport::RunXdotool("type --window " + window + " --delay 60 Tess"));
    ASSERT_TRUE(testsupport::RunXdotool("key --window " + window + " Return"));
    ExpectScreen(WaitFor(watch, "menu", 20s, testsupport::ShowsMainMenu), "menu");
    // xdotool may report a failure when the window is gone before it has sent the key release;
    // whether the game closed tells.
    testsupport::RunXdotool("key --window " + window + " alt+F4");
    ExpectShutDownInOrder(game);

    const std::vector<std::string> lines = game.logTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Start log: Quintarra: Lumbrisk Collector's Edition 1.0");
    EXPECT_TRUE(Contains(lines, "OpenGL: game window successfully created"));
    EXPECT_FALSE(Contains(lines, "Properties File not found: \"res/resdb/settings.xml\""));
    EXPECT_FALSE(Contains(lines, "Properties File not found: \"res/resdb/default.xml\""));
    EXPECT_TRUE(Contains(lines, "KVideo: Res/video/p1.ogv: frame content is 640x360 with offset (0,0)."));

    // The player typed in is the profile's first user.
    std::u16string name;
    EXPECT_TRUE(Zuvo::ReadUserNameFromFile(platform::WideFromPath(game.userFile("users/User_0.xml")), name));
    EXPECT_EQ(name, u"Tess");
}

// Ctrl+C in the terminal (SIGINT) and SIGTERM end the game as closing its window does.
class GameSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(GameSignalTest, EndsTheGameAsClosingItsWindowDoes)
{
    GameProcess game(kProgram);
    ASSERT_TRUE(game.started());
    ASSERT_FALSE(game.waitForWindow(60s).empty()) << game.output();
    ASSERT_TRUE(game.signal(GetParam()));
    ExpectShutDownInOrder(game);
}

INSTANTIATE_TEST_SUITE_P(GameRunTest, GameSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "Interrupt" : "Terminate");
                         });

} // namespace
