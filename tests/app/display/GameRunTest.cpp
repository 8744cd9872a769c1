// The real game from the build's program folder, on a private X server with the sample data: it
// starts, opens its window, shows the splash logos, the intro movie, the loading screen and, after a
// click, the main menu, which asks the new player's name first; the name is typed and the menu shows,
// until the window is closed with Alt+F4 or the process is asked to end (Ctrl+C in its terminal,
// SIGTERM); it shuts down in order and leaves its log, settings and the player's profile in a
// per-user folder of the test's own; the start goes the same way under our Direct3D 9 layer. Pictures
// of the window are taken with xwd and checked loosely, by size, variety and the colour at a point.

#include "app/UserAccounts.h"
#include "gfx/KImage.h"
#include "resources/Profile.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "platform/PathResolver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FirstGame.h"
#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/SampleScreens.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <csignal>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testsupport::GameProcess;
using testsupport::kPanelBlue;
using testsupport::kPanelGreen;
using testsupport::MiddleShows;
using testsupport::ProbeShows;
using testsupport::ScreenWatch;
using testsupport::WaitUntil;
using testsupport::WindowPicture;

const std::string kProgram = testsupport::ProgramDir() + "/quintarra";
// Logged when the intro movie begins, after the splash.
const std::string kIntroStarted = "KVideo: Res/video/p1.ogv: frame content is 640x360 with offset (0,0).";

// A log line that comes more often than this in one start is noise that hides what matters.
constexpr int kMostRepeatsOfALine = 5;

size_t CountOf(const std::vector<std::string>& lines, const std::string& text)
{
    size_t count = 0;
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            ++count;
    return count;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    return CountOf(lines, text) > 0;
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

// The renderer a start is made with: OpenGL, as a player's start is, or our Direct3D 9 layer, asked
// for, whose window the log tells of; the back ends the log must not tell of trying.
struct Renderer {
    const char* name;
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    const char* created;
    std::vector<const char*> notTried;
};

void PrintTo(const Renderer& renderer, std::ostream* out)
{
    *out << renderer.name;
}

class GameStartTest : public ::testing::TestWithParam<Renderer> {};

TEST_P(GameStartTest, GoesFromTheSplashThroughTheIntroAndTheLoadingScreenToTheMainMenuAndShutsDownInOrder)
{
    const Renderer& renderer = GetParam();
    GameProcess game(kProgram, GameProcess::Start{true, renderer.environment, {}, {}});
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
    const WindowPicture nameEntry = testsupport::ClickOnToTheNameEntry(watch, window);
    ASSERT_GT(nameEntry.width(), 0) << "no name entry on the main menu after ten clicks; " << watch.describeLast()
                                    << game.log();
    ExpectScreen(nameEntry, "name");

    ASSERT_TRUE(testsupport::TypeTheName(window, "Tess")) << game.output() << game.log();
    ExpectScreen(WaitFor(watch, "menu", 20s, testsupport::ShowsMainMenu), "menu");
    // xdotool may report a failure when the window is gone before it has sent the key release;
    // whether the game closed tells.
    testsupport::RunXdotool("key --window " + window + " alt+F4");
    ExpectShutDownInOrder(game);

    const std::vector<std::string> lines = game.logTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Start log: Quintarra: Lumbrisk Collector's Edition 1.0");
    EXPECT_TRUE(Contains(lines, renderer.created));
    for (const char* other : renderer.notTried)
        EXPECT_FALSE(Contains(lines, other)) << other;
    // Nothing of a clean start is an error: not the loading bar, whose clip begins with no width.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    EXPECT_FALSE(Contains(lines, "Properties File not found: \"Res/resdb/settings.xml\""));
    EXPECT_FALSE(Contains(lines, "Properties File not found: \"Res/resdb/default.xml\""));
    EXPECT_TRUE(Contains(lines, kIntroStarted));

    // The player typed in is the profile's first user.
    std::u16string name;
    EXPECT_TRUE(Zuvo::ReadUserNameFromFile(platform::WideFromPath(game.userFile("users/User_0.xml")), name));
    EXPECT_EQ(name, u"Tess");
}

// A new player's first game: from the main menu's Play through the game-mode window and the story
// video into the first street, which asks whether the player wants the tutorial.
TEST(GameRunTest, GoesFromTheMainMenuThroughANewGameIntoTheStreet)
{
    GameProcess game(kProgram);
    ASSERT_TRUE(game.started());
    const std::string window = game.waitForWindow(60s);
    ASSERT_FALSE(window.empty()) << game.output();
    ScreenWatch watch(game, window);
    ASSERT_GT(WaitFor(watch, "loading", 90s, [](const WindowPicture& s) { return ProbeShows(s, kPanelBlue); }).width(), 0);
    ASSERT_GT(testsupport::ClickOnToTheNameEntry(watch, window).width(), 0) << watch.describeLast() << game.log();
    ASSERT_TRUE(testsupport::TypeTheName(window, "Tess")) << game.log();
    ASSERT_GT(WaitFor(watch, "menu", 20s, testsupport::ShowsMainMenu).width(), 0);
    ASSERT_TRUE(testsupport::StartANewGame(watch, window)) << watch.describeLast();

    // The story video, then the street; after a moment without input it asks about the tutorial.
    const WindowPicture street = WaitFor(watch, "street", 60s, testsupport::ShowsStreetQuestion);
    ExpectScreen(street, "street");
    testsupport::RunXdotool("key --window " + window + " alt+F4");
    ExpectShutDownInOrder(game);

    // A clean start on a working machine, through a new game, logs no error, and no line over and
    // over: the back ends tried before the one chosen, and every sound of a new scene, once did.
    const std::vector<std::string> lines = game.logTexts();
    std::map<std::string, int> repeats;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
        ++repeats[line];
    }
    for (const auto& [line, count] : repeats)
        EXPECT_LE(count, kMostRepeatsOfALine) << count << " times: " << line;

    // The street's first visit is in the player's saved game.
    bool visited = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.userFile("users")))
        visited = visited || (entry.is_regular_file() &&
                              testsupport::ReadFile(entry.path()).find("CH1-StreetNew_IS_FIRST_RUN") != std::string::npos);
    EXPECT_TRUE(visited) << "no saved game holds the street's first visit";
}

// Ctrl+C in the terminal (SIGINT), SIGTERM and the end of its terminal's session (SIGHUP) end the
// game as closing its window does.
class GameSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(GameSignalTest, EndsTheGameAsClosingItsWindowDoes)
{
    GameProcess game(kProgram);
    ASSERT_TRUE(game.started());
    ASSERT_FALSE(game.waitForWindow(60s).empty()) << game.output();
    ASSERT_TRUE(game.signal(GetParam()));
    ExpectShutDownInOrder(game);
}

// The player starts the game again while it runs in the background: the second start ends at once
// with exit code 0 and writes nothing, and the running game comes to the front, raised over the
// window that took the focus from it and given the focus back, and goes on from where it waited. In
// full screen the game minimised its window when it lost the focus; it is restored first.
class GameSecondStartTest : public ::testing::TestWithParam<bool> {};

TEST_P(GameSecondStartTest, BringsTheRunningGameToTheFrontAndEnds)
{
    const bool windowed = GetParam();
    GameProcess::Start start;
    if (!windowed)
        start.userFiles = {{"settings.xml", "<Properties>\n\t<Boolean id=\"IsWindowed\">false</Boolean>\n</Properties>\n"}};
    GameProcess first(kProgram, start);
    ASSERT_TRUE(first.started());
    const std::string window = first.waitForWindow(60s);
    ASSERT_FALSE(window.empty()) << first.output();
    // The game brings its window to the front itself while it makes it.
    ASSERT_TRUE(WaitUntil(60s, [&] { return Contains(first.logTexts(), "OpenGL: game window successfully created"); }));

    testsupport::ChildProcess other({{"xlogo", "-geometry", "300x300+100+100"}, {}, "", ""});
    ASSERT_TRUE(testsupport::RunXdotool("search --sync --onlyvisible --name '^xlogo$' windowraise windowfocus --sync"));
    const std::string otherWindow = testsupport::XdotoolOutput("getwindowfocus");
    ASSERT_NE(otherWindow, window);
    // In the background the game waits at its splash.
    std::this_thread::sleep_for(2s);
    ASSERT_FALSE(Contains(first.logTexts(), kIntroStarted)) << "the splash was over before the focus went";

    GameProcess second(kProgram, first);
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.waitForExit(30s), 0) << second.output();
    EXPECT_TRUE(WaitUntil(10s, [&] { return testsupport::XdotoolOutput("getwindowfocus") == window; }))
        << "the focus stayed with " << testsupport::XdotoolOutput("getwindowfocus");
    const std::vector<std::string> windows = testsupport::TopLevelWindowsTopFirst();
    const auto gameAt = std::find(windows.begin(), windows.end(), window);
    const auto otherAt = std::find(windows.begin(), windows.end(), otherWindow);
    ASSERT_NE(otherAt, windows.end());
    EXPECT_LT(gameAt, otherAt) << "the game's window is not above the other one";
    EXPECT_TRUE(WaitUntil(60s, [&] { return Contains(first.logTexts(), kIntroStarted); }))
        << "the game did not go on: " << first.log();
    EXPECT_EQ(CountOf(first.logTexts(), "Start log: "), 1u) << "the second start wrote to the log";

    ASSERT_TRUE(first.signal(SIGTERM));
    EXPECT_EQ(first.waitForExit(60s), 0) << first.output() << first.log();
}

INSTANTIATE_TEST_SUITE_P(GameRunTest, GameSecondStartTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Windowed" : "FullScreen");
                         });

// Without a display the game cannot show its window, whichever video driver is asked for: it says why
// on standard error and in its log and ends at once with a failure.
TEST(GameRunTest, WithoutADisplayTheGameSaysWhyAndFailsAtOnce)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::optional<std::string>>> environment;
        const char* reason;
    };
    const Case cases[] = {
        {"nothing set", {}, "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)"},
        {"the X11 driver forced", {{"SDL_VIDEODRIVER", "x11"}}, "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)"},
        {"an invisible driver asked for",
         {{"SDL_VIDEODRIVER", "offscreen"}},
         "the video driver \"offscreen\" named by SDL_VIDEODRIVER shows no window"},
        {"a display that is not there", {{"DISPLAY", ":4093"}}, "the display DISPLAY=:4093 cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameProcess game(kProgram, GameProcess::Start{false, c.environment, {}, {}});
        ASSERT_TRUE(game.started());
        EXPECT_EQ(game.waitForExit(10s), 1) << game.output() << game.log();
        const std::string told = std::string("Quintarra: Lumbrisk Collector's Edition cannot start: ") + c.reason;
        EXPECT_NE(game.output().find(told), std::string::npos) << game.output();
        EXPECT_TRUE(Contains(game.logTexts(), told)) << game.log();
    }
}

// A game whose display goes away while it runs does not sleep on: it ends at once, with a failure,
// after writing what a quit writes.
TEST(GameRunTest, WhenItsDisplayGoesAwayTheGameSavesAndEnds)
{
    testsupport::XServer server;
    ASSERT_FALSE(server.name().empty());
    GameProcess game(kProgram, GameProcess::Start{true, {{"DISPLAY", server.name()}}, {}, {}});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(WaitUntil(60s, [&] { return Contains(game.logTexts(), "OpenGL: game window successfully created"); }))
        << game.output() << game.log();
    ASSERT_FALSE(std::filesystem::exists(game.userFile("settings.xml")));
    server.stop();
    const int exitCode = game.waitForExit(10s);
    EXPECT_NE(exitCode, -1) << "still running";
    EXPECT_NE(exitCode, 0);
    EXPECT_TRUE(Contains(game.logTexts(), "System: the connection to the display is lost; the game saves and ends"))
        << game.log();
    EXPECT_TRUE(std::filesystem::exists(game.userFile("settings.xml")));
}

// The game started from tools/run-game.sh where there is no display runs under a virtual X display for
// a while: the script says so and where the pictures of the game's screens go, and they show them,
// from the studio's logo to the main menu behind the loading screen, which the run clicks away.
TEST(GameRunTest, WithoutADisplayTheRunScriptShowsTheGameInPicturesOfItsScreens)
{
    const std::filesystem::path source = std::filesystem::path(testsupport::SourceDir());
    testsupport::TempDir home;
    const std::string shots = home.str() + "/pictures";
    testsupport::ChildProcess::Options options;
    options.arguments = {"bash", (source / "tools/run-game-virtual.sh").string(), testsupport::BuildDir(), shots};
    options.environment = {{"DISPLAY", std::nullopt},          {"WAYLAND_DISPLAY", std::nullopt},
                           {"XDG_DATA_HOME", home.str()},      {"XDG_RUNTIME_DIR", home.str()},
                           {"ZUVO_VIRTUAL_SECONDS", "35"},     {"LIBGL_ALWAYS_SOFTWARE", "1"}};
    const testsupport::ChildResult run = testsupport::RunChild(options, 120s);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No display is set (neither DISPLAY nor WAYLAND_DISPLAY)"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("  " + shots + "\n"), std::string::npos) << "the folder is not named: " << run.output;

    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        pictures.push_back(entry.path());
    std::sort(pictures.begin(), pictures.end());
    EXPECT_GE(pictures.size(), 3u) << run.output;
    bool studioLogoShown = false;
    for (const std::filesystem::path& file : pictures) {
        const std::string data = testsupport::ReadFile(file);
        KImage picture;
        ASSERT_TRUE(KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(data.data()), data.size(), &picture))
            << file;
        EXPECT_EQ(picture.width, testsupport::kSampleScreenWidth) << file;
        EXPECT_EQ(picture.height, testsupport::kSampleScreenHeight) << file;
        const uint32_t middle = picture.pixels[picture.height / 2 * picture.width + picture.width / 2];
        studioLogoShown = studioLogoShown || testsupport::Near({KImage::red(middle), KImage::green(middle), KImage::blue(middle)},
                                                               kPanelBlue, testsupport::kPanelTolerance);
    }
    EXPECT_TRUE(studioLogoShown) << "no picture shows the studio's logo";

    // The loading screen is blue also near its top, where the main menu is not.
    ASSERT_FALSE(pictures.empty());
    const std::string data = testsupport::ReadFile(pictures.back());
    KImage last;
    ASSERT_TRUE(KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(data.data()), data.size(), &last));
    const uint32_t nearTop = last.pixels[100 * last.width + last.width / 2];
    EXPECT_FALSE(testsupport::Near({KImage::red(nearTop), KImage::green(nearTop), KImage::blue(nearTop)}, kPanelBlue,
                                   testsupport::kPanelTolerance))
        << "the run ends on the loading screen: " << pictures.back();
}

// A start that cannot go on (no manifest, so no default font) once played the splash and closed
// after 6 s with exit code 0 and no reason anywhere, and the run script called that a run of its
// whole time. The game ends with 1 and its reason, and the script says it ended by itself.
TEST(GameRunTest, AStartThatCannotGoOnIsToldByTheGameAndTheRunScript)
{
    const std::filesystem::path source = testsupport::SourceDir();
    testsupport::TempDir build;
    std::filesystem::copy(testsupport::ProgramDir(), build.path() / "game", std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(testsupport::BuildDir() + "/tools", build.path() / "tools");
    std::filesystem::remove(build.path() / "game/Res/resdb/resources.xml");
    testsupport::TempDir home;
    testsupport::ChildProcess::Options options;
    options.arguments = {"bash", (source / "tools/run-game-virtual.sh").string(), build.str(), home.str() + "/pictures"};
    options.environment = {{"DISPLAY", std::nullopt},          {"WAYLAND_DISPLAY", std::nullopt},
                           {"XDG_DATA_HOME", home.str()},      {"XDG_RUNTIME_DIR", home.str()},
                           {"ZUVO_VIRTUAL_SECONDS", "40"},     {"LIBGL_ALWAYS_SOFTWARE", "1"}};
    const testsupport::ChildResult run = testsupport::RunChild(options, 120s);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot go on: the default font FONT_DEFAULT is not loaded"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("The game ended by itself after"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("was closed"), std::string::npos) << run.output;
}

// Nobody asks for the Direct3D layers in a player's start, so its log does not tell of trying them.
INSTANTIATE_TEST_SUITE_P(GameRunTest, GameStartTest,
                         ::testing::Values(Renderer{"OpenGL", {}, "OpenGL: game window successfully created",
                                                    {"D3D9:", "D3D8:"}},
                                           Renderer{"Direct3D9", {{"ZUVO_DIRECT3D", "1"}},
                                                    "D3D9: game window successfully created", {"OpenGL:", "D3D8:"}}),
                         [](const ::testing::TestParamInfo<Renderer>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(GameRunTest, GameSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

} // namespace
