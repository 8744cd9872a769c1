// The real game from the build's program folder, on a private X server with the sample data: it
// starts, opens its window, shows the splash logos, the intro movie, the loading screen and, after a
// click, the main menu, until the window is closed with Alt+F4 or the process is asked to end
// (Ctrl+C in its terminal, SIGTERM); it shuts down in order and leaves its log and settings in a
// per-user folder of the test's own. Pictures of the window are taken with xwd and checked loosely,
// by size, variety and the colour at a point.

#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "platform/PathResolver.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <ostream>
#include <set>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

const std::string kProgram = std::string(ZUVO_BUILD_DIR) + "/game/quintarra";
// The title without its apostrophe, which would end the shell's quoting.
const std::string kWindowNamePattern = "Quintarra: Lumbrisk Collector";

// One run of the game in a home of its own; killed when the test leaves it running.
class GameProcess {
public:
    GameProcess()
    {
        testsupport::UsePrivateDisplay();
        const pid_t child = fork();
        if (child == 0) {
            // As started from a terminal, whatever the test runner ignores.
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            setenv("XDG_DATA_HOME", home_.str().c_str(), 1);
            setenv("XDG_RUNTIME_DIR", runtime_.str().c_str(), 1);
            setenv("ZUVO_AUDIO", "null", 1);
            setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
            // Started from elsewhere: the game finds its data by its own folder.
            if (chdir(home_.str().c_str()) != 0 || !std::freopen((home_.str() + "/output.txt").c_str(), "w", stdout) ||
                !std::freopen((home_.str() + "/output.txt").c_str(), "a", stderr))
                _exit(126);
            execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        pid_ = child;
    }
    ~GameProcess()
    {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool signal(int number) const { return pid_ > 0 && !exited_ && kill(pid_, number) == 0; }

    // The id of the game's window once it is mapped; empty when none came within the time.
    std::string waitForWindow(std::chrono::seconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end && !hasExited()) {
            const std::string id = findWindow();
            if (!id.empty())
                return id;
            std::this_thread::sleep_for(100ms);
        }
        return "";
    }

    // The exit code, or -1 when the game did not end within the time.
    int waitForExit(std::chrono::seconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (hasExited())
                return exitCode_;
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }

    std::string userFile(const std::string& name) const
    {
        return home_.str() + "/ZuvoGames/Quintarra_Lumbrisk_ce/" + name;
    }
    // A file in the game's home, beside the data folder.
    std::string homeFile(const std::string& name) const { return home_.str() + "/" + name; }
    std::string output() const { return testsupport::ReadFile(home_.path() / "output.txt"); }
    std::string log() const { return testsupport::ReadFile(userFile("log.txt")); }

    // The log's texts without their time stamps.
    std::vector<std::string> logTexts() const
    {
        std::istringstream in(testsupport::ReadFile(userFile("log.txt")));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                out.push_back(line.size() > 10 ? line.substr(10) : line);
        return out;
    }

private:
    bool hasExited()
    {
        if (exited_)
            return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_)
            return false;
        exited_ = true;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    std::string findWindow() const
    {
        const std::string command = "xdotool search --onlyvisible --name '" + kWindowNamePattern + "' 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return "";
        char line[64] = {};
        const bool found = std::fgets(line, sizeof line, pipe) != nullptr;
        pclose(pipe);
        std::string id = found ? line : "";
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
            id.pop_back();
        return id;
    }

    testsupport::TempDir home_;
    testsupport::TempDir runtime_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int exitCode_ = -1;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// A picture of the game's window as xwd writes it (a 24-bit TrueColor dump); of size 0 when it could
// not be taken.
class ScreenShot {
public:
    static ScreenShot Take(const std::string& window, const std::string& file)
    {
        ScreenShot shot;
        testsupport::UsePrivateDisplay();
        if (std::system(("xwd -id " + window + " -silent > '" + file + "' 2>/dev/null").c_str()) != 0)
            return shot;
        shot.data_ = testsupport::ReadFile(file);
        if (shot.data_.size() < kHeaderWords * 4)
            return shot;
        const auto word = [&](int index) {
            const auto* p = reinterpret_cast<const unsigned char*>(shot.data_.data()) + index * 4;
            return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        };
        shot.width_ = static_cast<int>(word(4));
        shot.height_ = static_cast<int>(word(5));
        shot.lsbFirst_ = word(7) == 0;
        shot.bytesPerPixel_ = static_cast<int>(word(11)) / 8;
        shot.bytesPerLine_ = static_cast<int>(word(12));
        shot.pixels_ = word(0) + word(19) * kColourEntryBytes;
        if (shot.bytesPerPixel_ < 3 || shot.pixels_ + static_cast<size_t>(shot.bytesPerLine_) * shot.height_ > shot.data_.size())
            shot.width_ = shot.height_ = 0;
        return shot;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(data_.data()) + pixels_ +
                        static_cast<size_t>(y) * bytesPerLine_ + static_cast<size_t>(x) * bytesPerPixel_;
        return lsbFirst_ ? Rgb{p[2], p[1], p[0]} : Rgb{p[bytesPerPixel_ - 3], p[bytesPerPixel_ - 2], p[bytesPerPixel_ - 1]};
    }
    // Colours met on a grid of every 8th pixel: a blank picture has one.
    size_t distinctColours() const
    {
        std::set<uint32_t> colours;
        for (int y = 0; y < height_; y += 8)
            for (int x = 0; x < width_; x += 8) {
                const Rgb c = at(x, y);
                colours.insert(static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b));
            }
        return colours.size();
    }

private:
    static constexpr size_t kHeaderWords = 25;
    static constexpr size_t kColourEntryBytes = 12;

    std::string data_;
    int width_ = 0, height_ = 0, bytesPerPixel_ = 0, bytesPerLine_ = 0;
    bool lsbFirst_ = true;
    size_t pixels_ = 0;
};

bool Near(const Rgb& c, const Rgb& expected, int tolerance)
{
    return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
           std::abs(c.b - expected.b) <= tolerance;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// The logical screen the game takes on the private server's 1920 x 1080 desktop, and a point of it
// that the screens' labels and the movie's captions leave alone.
constexpr int kLogicalWidth = 1360;
constexpr int kLogicalHeight = 768;
constexpr int kProbeX = 300;
constexpr int kProbeY = 120;
// The sample data's placeholder colours: the logos', the loading screen's background (blue) and the
// main menu's (plum).
constexpr Rgb kPanelBlue{40, 60, 110};
constexpr Rgb kPanelGreen{40, 100, 70};
constexpr Rgb kMenuPlum{90, 50, 90};

// Pictures of the window are taken until one satisfies the test; that one is kept in the file.
class ScreenWatch {
public:
    ScreenWatch(GameProcess& game, std::string window) : game_(game), window_(std::move(window)) {}

    // The first picture that passes the test within the time; of size 0 when none did.
    template <class Test>
    ScreenShot tryFor(const std::string& name, std::chrono::milliseconds limit, Test test)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            last_ = ScreenShot::Take(window_, game_.homeFile(name + ".xwd"));
            if (last_.width() == kLogicalWidth && last_.height() == kLogicalHeight && test(last_))
                return last_;
            std::this_thread::sleep_for(50ms);
        } while (std::chrono::steady_clock::now() < end);
        return ScreenShot();
    }

    template <class Test>
    ScreenShot waitFor(const std::string& name, std::chrono::milliseconds limit, Test test)
    {
        ScreenShot shot = tryFor(name, limit, test);
        if (shot.width() == 0)
            ADD_FAILURE() << "no " << name << " screen within " << limit.count() << " ms; " << describeLast();
        return shot;
    }

    std::string describeLast() const
    {
        std::ostringstream out;
        out << "last picture " << last_.width() << "x" << last_.height();
        if (last_.width() > kProbeX && last_.height() > kProbeY)
            out << ", probe " << last_.at(kProbeX, kProbeY) << ", middle "
                << last_.at(last_.width() / 2, last_.height() / 2);
        return out.str();
    }

private:
    GameProcess& game_;
    std::string window_;
    ScreenShot last_;
};

// Each screen is checked loosely: the window's logical size and more than a flat colour (the labels
// of the placeholder pictures give a few).
void ExpectScreen(const ScreenShot& shot, const char* name)
{
    EXPECT_EQ(shot.width(), kLogicalWidth) << name;
    EXPECT_EQ(shot.height(), kLogicalHeight) << name;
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
    GameProcess game;
    ASSERT_TRUE(game.started());
    const std::string window = game.waitForWindow(60s);
    ASSERT_FALSE(window.empty()) << game.output();
    ScreenWatch watch(game, window);

    // The splash: the sample's logos are a blue and a green panel, each faded in over the screen.
    const auto middle = [](const ScreenShot& shot) { return shot.at(kLogicalWidth / 2, kLogicalHeight / 2); };
    const auto probe = [](const ScreenShot& shot) { return shot.at(kProbeX, kProbeY); };
    ExpectScreen(watch.waitFor("studio", 30s, [&](const ScreenShot& s) { return Near(middle(s), kPanelBlue, 6); }),
                 "studio");
    ExpectScreen(watch.waitFor("publisher", 30s, [&](const ScreenShot& s) { return Near(middle(s), kPanelGreen, 6); }),
                 "publisher");

    // The intro movie fills the wide screen: its changing colours reach the probe point, where the
    // splash had black.
    ExpectScreen(watch.waitFor("intro", 30s, [&](const ScreenShot& s) {
        const Rgb c = probe(s);
        return c.r + c.g + c.b > 120;
    }), "intro");

    // The loading screen comes once the movie has ended and faded out; its bar fills in three
    // seconds, then a left click anywhere leaves for the main menu. A loaded machine may stretch
    // the three seconds: an early click is ignored, so the click is repeated until the menu comes.
    ExpectScreen(watch.waitFor("loading", 30s, [&](const ScreenShot& s) { return Near(probe(s), kPanelBlue, 6); }), "loading");
    std::this_thread::sleep_for(3500ms);
    const auto isMenu = [&](const ScreenShot& s) { return Near(probe(s), kMenuPlum, 6); };
    ScreenShot menu;
    for (int click = 0; click < 10 && menu.width() == 0; ++click) {
        ASSERT_TRUE(testsupport::RunXdotool("mousemove --window " + window + " 680 400 click 1")) << game.log();
        menu = watch.tryFor("menu", 3s, isMenu);
    }
    ASSERT_GT(menu.width(), 0) << "no main menu after ten clicks; " << watch.describeLast();
    ExpectScreen(menu, "menu");

    ASSERT_TRUE(testsupport::RunXdotool("windowfocus --sync " + window)) << game.output() << game.log();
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
}

// Ctrl+C in the terminal (SIGINT) and SIGTERM end the game as closing its window does.
class GameSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(GameSignalTest, EndsTheGameAsClosingItsWindowDoes)
{
    GameProcess game;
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
