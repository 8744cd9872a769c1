// The real game on a per-user folder it may not use as it stands, its access rights binding the game
// as they bind a player, also where the test runs as the superuser. A fresh installation whose
// folder cannot be made (the folder above it takes no file): the first player is made all the same,
// the failure is told once in a real box, and the game plays on into the first street; once every
// try gave another box and the empty name form again, for good. A folder whose players cannot be
// read (its rights taken away, as a run as another user leaves it): it is told once, naming the
// folder, the system's reason and the per-user folder kept unchanged for it, settings included, and
// that folder is left exactly as it was; once it was taken for a fresh installation in silence.

#include "tests/support/AccessRights.h"
#include "tests/support/FirstGame.h"
#include "tests/support/GameProcess.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/SampleScreens.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace lockeduserfolder {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::GameProcess;
using testsupport::TakenRights;
using testsupport::WaitUntil;

const std::string kProgram = testsupport::ProgramDir() + "/quintarra";
constexpr auto kStartLimit = 120s;
constexpr char kBoxTitle[] = "Error";

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The player closes the box with Return, as its button takes it, and the game's window has the focus
// again, as a window manager gives it back (the game waits while its window is in the background).
bool CloseTheBox(const std::string& gameWindow)
{
    const std::string box = testsupport::WindowTitled(kBoxTitle);
    return !box.empty() && testsupport::RunXdotool("windowfocus --sync " + box) && testsupport::RunXdotool("key Return") &&
           WaitUntil(10s, [] { return !testsupport::WindowTitledExists(kBoxTitle); }) &&
           testsupport::RunXdotool("windowfocus --sync " + gameWindow);
}

TEST(LockedUserFolderTest, AFolderThatTakesNoFileStillMakesThePlayerAndPlaysIntoTheStreet)
{
    GameProcess::Start start;
    // Its own boxes real ones, which wait for the player.
    start.environment = {{"ZUVO_HEADLESS", std::nullopt}};
    start.boundByAccessRights = true;
    // The rights go back before the game's home does.
    std::unique_ptr<GameProcess> started;
    std::unique_ptr<TakenRights> readOnly;
    std::string company;
    start.prepareUserFolder = [&](const std::string& userFolder) {
        company = fs::path(userFolder).parent_path().parent_path().string();
        readOnly = std::make_unique<TakenRights>(company, fs::perms::owner_read | fs::perms::owner_exec);
    };
    started = std::make_unique<GameProcess>(kProgram, start);
    GameProcess& game = *started;
    ASSERT_TRUE(game.started());
    const std::string window = game.waitForWindow(kStartLimit);
    ASSERT_FALSE(window.empty()) << game.output();
    testsupport::ScreenWatch watch(game, window);
    ASSERT_GT(watch.tryFor("loading", 90s, [](const testsupport::WindowPicture& s) {
                  return testsupport::ProbeShows(s, testsupport::kPanelBlue);
              }).width(), 0)
        << watch.describeLast() << game.output();
    ASSERT_GT(testsupport::ClickOnToTheNameEntry(watch, window).width(), 0) << watch.describeLast() << game.output();
    ASSERT_TRUE(testsupport::TypeTheName(window, "Tess"));

    // The save of the new player fails, and the player is told in a box, once.
    ASSERT_TRUE(WaitUntil(30s, [] { return testsupport::WindowTitledExists(kBoxTitle); })) << game.output();
    ASSERT_TRUE(CloseTheBox(window)) << game.output();
    ASSERT_GT(watch.tryFor("menu", 20s, testsupport::ShowsMainMenu).width(), 0) << watch.describeLast() << game.output();
    ASSERT_TRUE(testsupport::StartANewGame(watch, window)) << watch.describeLast() << game.output();
    EXPECT_GT(watch.tryFor("street", 60s, testsupport::ShowsStreetQuestion).width(), 0)
        << watch.describeLast() << game.output();
    EXPECT_FALSE(testsupport::WindowTitledExists(kBoxTitle)) << "a second box";

    testsupport::RunXdotool("key --window " + window + " alt+F4");
    EXPECT_EQ(game.waitForExit(60s), 0) << game.output();
    const std::string output = game.output();
    EXPECT_EQ(CountOf(output, "Progress cannot be saved to "), 1u) << output;
    EXPECT_EQ(CountOf(output, ": Permission denied. The game goes on, but what is not saved is lost when it ends."), 1u)
        << output;
    EXPECT_EQ(CountOf(output, "while add new user profile file"), 0u) << output;
    EXPECT_TRUE(fs::is_empty(company)) << "the folder took a file after all";
}

// Which folder of the player's has its rights taken away.
struct Row {
    const char* name;
    const char* folder;
    // Whether the log, in the per-user folder, can be written there.
    bool logged;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

const Row kRows[] = {
    {"PlayersFolder", "users", true},
    {"BackupsFolder", "users/bcp", true},
    {"PerUserFolder", "", false},
};

// The files below the folder, each with its content and time of change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> FilesBelow(const fs::path& folder)
{
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "log.txt")
            files[entry.path().string()] = {testsupport::ReadFile(entry.path()), entry.last_write_time()};
    return files;
}

class UnreadableUserFolderTest : public ::testing::TestWithParam<Row> {};

TEST_P(UnreadableUserFolderTest, IsToldOnceAndLeftAsItWas)
{
    const Row& row = GetParam();
    GameProcess::Start start;
    start.environment = {{"ZUVO_HEADLESS", "1"}};
    start.boundByAccessRights = true;
    start.userFiles = {{"users/User_0.xml", "<Profile>\n\t<String id=\"UserName\" value=\"Tess\" />\n</Profile>\n"},
                       {"users/bcp/User_0.xml", "<Profile>\n\t<String id=\"UserName\" value=\"Tess\" />\n</Profile>\n"},
                       {"settings.xml", "<Properties>\n</Properties>\n"}};
    std::unique_ptr<GameProcess> started;
    std::unique_ptr<TakenRights> closed;
    std::map<std::string, std::pair<std::string, fs::file_time_type>> before;
    std::string unreadable;
    std::string perUser;
    start.prepareUserFolder = [&](const std::string& userFolder) {
        before = FilesBelow(userFolder);
        perUser = userFolder;
        if (perUser.back() == '/')
            perUser.pop_back();
        unreadable = (fs::path(userFolder) / row.folder).string();
        if (unreadable.back() == '/')
            unreadable.pop_back();
        closed = std::make_unique<TakenRights>(unreadable, fs::perms::none);
    };
    started = std::make_unique<GameProcess>(kProgram, start);
    GameProcess& game = *started;
    ASSERT_TRUE(game.started());
    // The folder is looked at before the window is made.
    ASSERT_FALSE(game.waitForWindow(kStartLimit).empty()) << game.output();
    // The whole per-user folder is kept unchanged, the settings too, and the notice says so.
    const std::string kept =
        unreadable == perUser ? "that folder" : perUser + ", the folder that holds them and the settings";
    const std::string told = "The saved players in " + unreadable +
                             " cannot be read: Permission denied. The game goes on without them and changes nothing in " +
                             kept + ": neither what is played now nor a change of the settings is kept when it ends.";
    ASSERT_TRUE(game.signal(SIGTERM));
    EXPECT_EQ(game.waitForExit(kStartLimit), 0) << game.output();
    closed.reset();

    EXPECT_EQ(CountOf(game.output(), told), 1u) << game.output();
    if (row.logged) {
        const std::string log = game.log();
        EXPECT_EQ(CountOf(log, "System: message box: Error: " + told), 1u) << log;
        EXPECT_EQ(CountOf(log, "System: message box: "), 1u) << log;
    }
    EXPECT_EQ(FilesBelow(game.userFile("")), before) << "the folder was changed";
}

INSTANTIATE_TEST_SUITE_P(Rows, UnreadableUserFolderTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace lockeduserfolder
