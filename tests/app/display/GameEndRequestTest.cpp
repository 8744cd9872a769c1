// The real game asked to end (SIGTERM, as a logout, a shutdown or a plain kill sends it) ends within
// moments with what a quit saves, whatever it is doing: also in the background, where it waits for
// its window to come back (another window has the focus, or its window is unmapped as a minimised
// one is), and while a message box is up, which goes with it. A shut-down whose save fails, also
// after the player closed the window, tells so on standard error and waits for no click. A window
// destroyed by another program ends the game as a closed one does, however far the game got with
// drawing into it, and a signal meanwhile is answered too.

#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"
#include "tests/support/UserFolderSandbox.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace gameendrequest {

using namespace std::chrono_literals;
using testsupport::GameProcess;
using testsupport::WaitUntil;

const std::string kProgram = testsupport::ProgramDir() + "/quintarra";
const std::string kProfile = "users/User_0.xml";
const std::u16string kProgressKey = u"TestProgress";
constexpr int kProgress = 7;
// Far more than an end takes (well under a second): a game that let the request wait still runs then.
constexpr auto kEndLimit = 20s;

// A saved player with progress of the test's own in her profile, as the file the game keeps.
std::string SavedPlayersProfile()
{
    testsupport::UserFolderSandbox sandbox;
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    EXPECT_TRUE(profile.CreateUser(0, u"Tess"));
    profile.SetInt(kProgressKey, kProgress);
    EXPECT_TRUE(profile.Save());
    return testsupport::ReadFile(sandbox.path(kProfile));
}

// The progress the profile file holds; -1 when it does not read.
int ProgressIn(const std::string& path)
{
    testsupport::UserFolderSandbox sandbox;
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    return profile.ReadProfileFile(platform::WideFromPath(path)) ? profile.GetInt(kProgressKey, -2) : -1;
}

// A save puts a new file in the profile's place: a new file number tells that it was saved.
ino_t FileNumber(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The box that tells of a failed save, by its title.
bool BoxIsUp()
{
    return testsupport::WindowTitledExists("Error");
}

// Where the game stands when it is asked to end.
enum class State {
    // In front, nothing in the way.
    InFront,
    // Another window has the focus: the game waits for its own to come back.
    Unfocused,
    // Its window is unmapped, as a minimised window is.
    Unmapped,
    // The box telling of a failed save is up.
    BoxUp,
    // In front, with the settings unwritable: the save of the end fails.
    EndSaveFails,
};

// Who asks for the end.
enum class Request {
    // SIGTERM.
    Signal,
    // The player closes the window.
    PlayerCloses,
    // Another program destroys the game's window.
    AnotherProgramDestroys,
    // Another program destroys the game's window, and SIGTERM follows at once.
    DestroyedThenSignal,
};

struct Case {
    const char* name;
    State state;
    Request request = Request::Signal;
};

class GameEndTest : public ::testing::Test {
protected:
    // Starts the game with a saved player, its own boxes real ones, and waits until it is in front.
    // With the settings unwritable, the settings file is a folder (a file is put below its name):
    // writing the settings, which the game does when its window loses the focus and at its end,
    // fails, and the player is told in a box.
    void StartInFront(bool settingsUnwritable)
    {
        GameProcess::Start start;
        start.environment = {{"ZUVO_HEADLESS", std::nullopt}};
        start.userFiles = {{kProfile, SavedPlayersProfile()}};
        if (settingsUnwritable)
            start.userFiles.push_back({"settings.xml/folder", ""});
        game_ = std::make_unique<GameProcess>(kProgram, start);
        ASSERT_TRUE(game_->started());
        window_ = game_->waitForWindow(60s);
        ASSERT_FALSE(window_.empty()) << game_->output();
        // The game takes the focus itself while it makes its window.
        ASSERT_TRUE(WaitUntil(60s, [&] {
            return testsupport::XdotoolOutput("getwindowfocus") == window_ &&
                   game_->log().find("OpenGL: game window successfully created") != std::string::npos;
        })) << game_->output() << game_->log();
    }

    // Puts the running game, in front, into the state; false when that could not be done.
    bool Enter(State state)
    {
        switch (state) {
        case State::InFront:
            return true;
        case State::Unfocused:
            return FocusAnotherWindow() && SettingsWritten();
        case State::Unmapped:
            return testsupport::RunXdotool("windowunmap --sync " + window_) && SettingsWritten();
        case State::BoxUp:
            return FocusAnotherWindow() && WaitUntil(30s, BoxIsUp);
        case State::EndSaveFails:
            return !BoxIsUp();
        }
        return false;
    }

    std::unique_ptr<GameProcess> game_;
    std::string window_;

private:
    // The game writes its settings when it loses the focus, which tells that it has seen the change;
    // the flip of that frame does not wait yet, a later one does.
    bool SettingsWritten()
    {
        if (!WaitUntil(30s, [&] { return std::filesystem::is_regular_file(game_->userFile("settings.xml")); }))
            return false;
        std::this_thread::sleep_for(1s);
        return true;
    }

    bool FocusAnotherWindow()
    {
        other_ = std::make_unique<testsupport::ChildProcess>(
            testsupport::ChildProcess::Options{{"xlogo", "-geometry", "300x300+100+100"}, {}, "", ""});
        return testsupport::RunXdotool("search --sync --onlyvisible --name '^xlogo$' windowraise windowfocus --sync");
    }

    std::unique_ptr<testsupport::ChildProcess> other_;
};

class GameEndRequestTest : public GameEndTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GameEndRequestTest, EndsAtOnceWithTheProgressSaved)
{
    const State state = GetParam().state;
    const bool settingsUnwritable = state == State::BoxUp || state == State::EndSaveFails;
    ASSERT_NO_FATAL_FAILURE(StartInFront(settingsUnwritable));
    GameProcess& game = *game_;
    ASSERT_TRUE(Enter(state)) << game.output() << game.log();

    const ino_t savedBefore = FileNumber(game.userFile(kProfile));
    ASSERT_NE(savedBefore, 0u);
    switch (GetParam().request) {
    case Request::Signal:
        ASSERT_TRUE(game.signal(SIGTERM));
        break;
    case Request::PlayerCloses:
        // xdotool may report a failure when the window is gone before it has sent the key release.
        testsupport::RunXdotool("key --window " + window_ + " alt+F4");
        break;
    case Request::AnotherProgramDestroys:
    case Request::DestroyedThenSignal:
        // xdotool destroys the window through a connection of its own, leaving the game connected.
        ASSERT_TRUE(testsupport::RunXdotool("windowclose " + window_));
        if (GetParam().request == Request::DestroyedThenSignal) {
            ASSERT_TRUE(game.signal(SIGTERM));
        }
        break;
    }
    ASSERT_EQ(game.waitForExit(kEndLimit), 0) << "no end after the request; " << game.output() << game.log();
    EXPECT_NE(FileNumber(game.userFile(kProfile)), savedBefore) << "the end saved no progress";
    EXPECT_EQ(ProgressIn(game.userFile(kProfile)), kProgress);
    const std::vector<std::string> lines = game.logTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "End log");
    // A box killed goes a moment later, once its process has died.
    EXPECT_TRUE(WaitUntil(10s, [] { return !BoxIsUp(); })) << "a box stayed up after the game";
    if (settingsUnwritable) {
        // The file that failed, what the system says of it, and what the player may expect after it.
        const std::string told = "Progress cannot be saved to " + game.userFile("settings.xml") + ": Is a directory. The game ";
        EXPECT_NE(game.output().find(told + (state == State::BoxUp ? "goes on" : "ends")), std::string::npos)
            << game.output();
    }
}

// The box is drawn by a process of its own, which would stay on the screen after a game that could
// not end it: a game killed outright takes its box with it all the same.
TEST_F(GameEndTest, ABoxGoesWithAGameKilledOutright)
{
    ASSERT_NO_FATAL_FAILURE(StartInFront(true));
    ASSERT_TRUE(Enter(State::BoxUp)) << game_->output() << game_->log();
    ASSERT_TRUE(game_->signal(SIGKILL));
    EXPECT_NE(game_->waitForExit(kEndLimit), -1);
    EXPECT_TRUE(WaitUntil(10s, [] { return !BoxIsUp(); })) << "the box stayed up after the game";
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"Unfocused", State::Unfocused},
    {"Unmapped", State::Unmapped},
    {"BoxUp", State::BoxUp},
    {"EndSaveFails", State::EndSaveFails},
    {"QuitSaveFails", State::EndSaveFails, Request::PlayerCloses},
    {"DestroyedByAnotherProgram", State::InFront, Request::AnotherProgramDestroys},
    {"DestroyedInTheBackground", State::Unfocused, Request::AnotherProgramDestroys},
    {"DestroyedThenAskedToEnd", State::InFront, Request::DestroyedThenSignal},
};

INSTANTIATE_TEST_SUITE_P(GameRunTest, GameEndRequestTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace gameendrequest
