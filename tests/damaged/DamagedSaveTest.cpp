// The real game started on a per-user folder whose player's last save is damaged, the save before
// it whole in the backup: a folder or a pipe that nobody writes where the save should be, or a save
// whose checksum does not match. The game starts (a pipe once held it for good), tells the player
// once that the last save could not be read and the one before it is restored, plays on with that
// save, keeps what was damaged in "users/damaged/", and ends on SIGTERM with the restored save
// written and the backup whole: nothing is lost. The same where the players' folders take no file,
// so that the backup cannot take the damaged save's place until they take files again.

#include "app/UserAccounts.h"
#include "tests/damaged/PlayerSaves.h"
#include "tests/support/AccessRights.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using playersaves::ChapterOf;
using playersaves::kStartLimit;
using playersaves::Save;
using playersaves::WaitForTheStart;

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
    WaitForTheStart(game, notice);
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

// The last of two players starts on a damaged save with a sound backup in players' folders that take
// no file (their rights taken away, binding the game also where the test runs as the superuser): the
// game greets that player with the backup's game, told once in one box that the save could not be
// replaced and that progress cannot be saved. The folders take files again while it runs, and the
// shut-down writes that game in the damaged save's place, which is kept, the backup left whole. Once
// the game asked for a new player's name, and wrote an empty, nameless profile over the save.
TEST(DamagedSaveInALockedFolderTest, IsPlayedFromItsBackupAndWrittenOnceTheFolderTakesFiles)
{
    const std::string damagedBytes = "<Profile>\n\t<Integer id=\"Chapter\" value=\"2\" />\n";
    testsupport::GameProcess::Start start;
    start.environment = {{"ZUVO_HEADLESS", "1"}};
    start.boundByAccessRights = true;
    start.userFiles = {{"users/User_0.xml", Save(3, "Ann")},
                       {"users/bcp/User_0.xml", Save(3, "Ann")},
                       {"users/User_1.xml", damagedBytes},
                       {"users/bcp/User_1.xml", Save(1)}};
    // The rights go back before the game's home does.
    std::unique_ptr<testsupport::GameProcess> started;
    std::unique_ptr<testsupport::TakenRights> backups;
    std::unique_ptr<testsupport::TakenRights> users;
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    start.prepareUserFolder = [&](const std::string& folder) {
        backups = std::make_unique<testsupport::TakenRights>(folder + "users/bcp", readOnly);
        users = std::make_unique<testsupport::TakenRights>(folder + "users", readOnly);
    };
    started = std::make_unique<testsupport::GameProcess>(testsupport::ProgramDir() + "/quintarra", start);
    testsupport::GameProcess& game = *started;
    ASSERT_TRUE(game.started());
    ASSERT_FALSE(game.waitForWindow(kStartLimit).empty()) << game.output() << game.log();

    const std::string folder = game.userFile("users/");
    const std::string notice = "System: message box: Error: Progress cannot be saved to " + folder +
                               "User_1.xml: Permission denied. The game goes on, but what is not saved is lost when it "
                               "ends.\nThe last save could not be read: " + folder +
                               "User_1.xml is not a whole profile. The game goes on from the save before it, which is "
                               "written in its place once the folder takes files again; the damaged one is then kept in " +
                               folder + "damaged/.";
    WaitForTheStart(game, notice);
    users.reset();
    backups.reset();
    ASSERT_TRUE(game.signal(SIGTERM));
    EXPECT_EQ(game.waitForExit(kStartLimit), 0) << game.output();

    const std::string log = game.log();
    EXPECT_EQ(CountOf(log, notice), 1u) << log;
    EXPECT_EQ(CountOf(log, "System: message box: "), 1u) << log;
    EXPECT_EQ(ChapterOf(game.userFile("users/User_1.xml")), 1) << "the backup's game, played on";
    EXPECT_EQ(ChapterOf(game.userFile("users/bcp/User_1.xml")), 1) << "the backup stays whole";
    EXPECT_EQ(testsupport::ReadFile(folder + "damaged/User_1.xml"), damagedBytes);
    EXPECT_EQ(ChapterOf(game.userFile("users/User_0.xml"), u"Ann"), 3);
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedSaveTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
