// The real game from the build's program folder, on a private X server with the sample data: it
// starts, opens its window, shows the splash logos, runs frames until the window is closed with
// Alt+F4 or the process is asked to end (Ctrl+C in its terminal, SIGTERM), shuts down in order and
// leaves its log and settings in a per-user folder of the test's own. Pictures of the screen are
// taken with xwd and checked loosely, by the colour in the middle.

#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "platform/PathResolver.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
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

// The whole screen as xwd writes it (a 24-bit TrueColor dump); empty when it could not be read.
class ScreenShot {
public:
    static ScreenShot Take(const std::string& file)
    {
        ScreenShot shot;
        testsupport::UsePrivateDisplay();
        if (std::system(("xwd -root -silent > '" + file + "' 2>/dev/null").c_str()) != 0)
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

private:
    static constexpr size_t kHeaderWords = 25;
    static constexpr size_t kColourEntryBytes = 12;

    std::string data_;
    int width_ = 0, height_ = 0, bytesPerPixel_ = 0, bytesPerLine_ = 0;
    bool lsbFirst_ = true;
    size_t pixels_ = 0;
};

bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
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

TEST(GameRunTest, StartsShowsTheSplashAndShutsDownInOrderWhenClosed)
{
    GameProcess game;
    ASSERT_TRUE(game.started());
    const std::string window = game.waitForWindow(60s);
    ASSERT_FALSE(window.empty()) << game.output();

    // The window sits in the middle of the 1920 x 1080 desktop. The sample's first logo (blue) shows
    // from about one second on, the second (green) from about 3.3 s to 4.5 s; then the splash fades
    // to black and the intro begins.
    std::this_thread::sleep_for(1500ms);
    const ScreenShot studio = ScreenShot::Take(game.homeFile("studio.xwd"));
    ASSERT_EQ(studio.width(), 1920);
    const Rgb first = studio.at(960, 540);
    EXPECT_GT(first.b, first.r + 40) << first.r << "," << first.g << "," << first.b;
    std::this_thread::sleep_for(2300ms);
    const ScreenShot publisher = ScreenShot::Take(game.homeFile("publisher.xwd"));
    ASSERT_EQ(publisher.width(), 1920);
    const Rgb second = publisher.at(960, 540);
    EXPECT_GT(second.g, second.r + 30) << second.r << "," << second.g << "," << second.b;
    EXPECT_GT(second.g, second.b + 10) << second.r << "," << second.g << "," << second.b;
    std::this_thread::sleep_for(2700ms);
    const ScreenShot intro = ScreenShot::Take(game.homeFile("intro.xwd"));
    ASSERT_EQ(intro.width(), 1920);
    const Rgb black = intro.at(960, 540);
    EXPECT_LT(black.r + black.g + black.b, 30) << black.r << "," << black.g << "," << black.b;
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
