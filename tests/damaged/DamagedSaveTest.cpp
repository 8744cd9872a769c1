// The real game started on a per-user folder whose player's last save is damaged, the save before
// it whole in the backup: a folder or a pipe that nobody writes where the save should be, or a save
// whose checksum does not match. The game starts (a pipe once held it for good), tells the player
// once that the last save could not be read and the one before it is restored, plays on with that
// save, keeps what was damaged in "users/damaged/", and ends on SIGTERM with the restored save
// written and the backup whole: nothing is lost.

#include "app/UserAccounts.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kStartLimit = 120s;
constexpr char kIntroMovie[] = "KVideo: Res/video/p1.ogv";

// A whole save of the player "Tess" at the given point of the story; its checksum entry holds the
// value that passes whatever the data.
std::string Save(int chapter)
{
    return "<Profile>\n\t<Integer id=\"Chapter\" value=\"" + std::to_string(chapter) +
           "\" />\n\t<Integer id=\"zCRC32\" value=\"-1\" />\n\t<String id=\"UserName\" value=\"Tess\" />\n</Profile>\n";
}

struct Row {
    const char* name;
    // Puts the damaged last save at its path.
    std::function<void(const std::string& path)> damage;
    const char* reason;
    fs::file_type kept;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

const Row kRows[] = {
    {"Folder", [](const std::string& path) { fs::create_directories(path + "/inner"); }, "is a folder, not a file",
     fs::file_type::directory},
    {"Pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "is not a regular file",
     fs::file_type::fifo},
    {"WrongChecksum",
     [](const std::string& path) {
         std::string save = Save(2);
         save.replace(save.find("\"-1\""), 4, "\"12345\"");
         std::ofstream(path, std::ios::binary) << save;
     },
     "does not pass its check", fs::file_type::regular},
};

// The chapter of the player's save at the path, read as the game reads it; -1 when it is no sound
// save of Tess's.
int ChapterOf(const std::string& path)
{
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    const bool read = profile.ReadProfileFile(platform::WideFromPath(path)) && profile.ChecksumMatches() &&
                      profile.GetString(Zuvo::kUserNameKey, u"") == u"Tess";
    const int chapter = read ? profile.GetInt(u"Chapter", -2) : -1;
    profile.Clear();
    return chapter;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class DamagedSaveTest : public ::testing::TestWithParam<Row> {};

TEST_P(DamagedSaveTest, StartsWithTheSaveBeforeItToldAndTheDamageKept)
{
    const Row& row = GetParam();
    testsupport::GameProcess::Start start;
    start.environment = {{"ZUVO_HEADLESS", "1"}};
    start.userFiles = {{"users/bcp/User_0.xml", Save(1)}};
    start.prepareUserFolder = [&](const std::string& folder) { row.damage(folder + "users/User_0.xml"); };
    testsupport::GameProcess game(testsupport::ProgramDir() + "/quintarra", start);
    ASSERT_TRUE(game.started());
    ASSERT_FALSE(game.waitForWindow(kStartLimit).empty()) << game.output() << game.log();

    const std::string users = game.userFile("users/");
    const std::string notice = "System: message box: Warning: The last save could not be read: " + users + "User_0.xml " +
                               row.reason + ". The save before it is restored; the damaged one is kept as " + users +
                               "damaged/User_0.xml.";
    // The check runs before the splash; once the intro movie after it begins, the notice has come
    // or never will.
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    for (std::string log = game.log(); log.find(notice) == std::string::npos && log.find(kIntroMovie) == std::string::npos &&
                                       std::chrono::steady_clock::now() < end;
         log = game.log())
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(game.signal(SIGTERM));
    EXPECT_EQ(game.waitForExit(kStartLimit), 0) << game.output();

    const std::string log = game.log();
    EXPECT_EQ(CountOf(log, notice), 1u) << log;
    EXPECT_EQ(CountOf(log, "System: message box: "), 1u) << log;
    EXPECT_EQ(ChapterOf(game.userFile("users/User_0.xml")), 1) << "the save before it, played on";
    EXPECT_EQ(ChapterOf(game.userFile("users/bcp/User_0.xml")), 1) << "the backup stays whole";
    EXPECT_EQ(fs::symlink_status(users + "damaged/User_0.xml").type(), row.kept);
    EXPECT_FALSE(fs::exists(users + "damaged/bcp")) << "a sound backup is never put away";
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedSaveTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
