// What a player's files can refuse by themselves, and what an earlier version or a hand can leave
// among them: a file locked in place or mounted over, one that locks part way through a deletion, a
// removal record whose last step can never be taken, a "users/damaged" that takes no file, a start
// whose last player does not read. In each no player vanishes, every player that reads can be
// played, a player can be made, and the player is told which file stood in the way and why. The
// tests that mount or lock files run in a process of their own (tests/support/PrivateMountChild.h);
// locking a file needs the right to (tests/support/LockedFile.h), without which they skip.

#include "app/UserAccounts.h"

#include "platform/AtomicFile.h"
#include "tests/app/PlayerFilesTest.h"
#include "tests/support/LockedFile.h"
#include "tests/support/PrivateMountChild.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderMount.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/mount.h>

using namespace Zuvo;
namespace fs = std::filesystem;

namespace {

using Lock = testsupport::LockedFile::Lock;

// Something mounted at the path for as long as this lives. Only in a private mount namespace.
class Mount {
public:
    Mount(const char* source, const std::string& at, const char* type, unsigned long flags, const char* options = nullptr)
        : at_(at)
    {
        if (::mount(source, at_.c_str(), type, flags, options) != 0)
            error_ = at_ + " cannot be mounted on: " + std::strerror(errno);
    }
    ~Mount()
    {
        if (error_.empty())
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    const std::string& Error() const { return error_; }

private:
    std::string at_;
    std::string error_;
};

// Why a test that mounts and locks files does not run in this process; empty where it does.
std::string whyNotLockingFiles()
{
    if (!testsupport::InPrivateMountChild())
        return "runs as a child of PlayerFileRefusalRuns";
    return testsupport::LockedFile::Refusal();
}

class PlayerFileRefusalTest : public playerfiles::PlayerFilesTest {
protected:
    // Every player listed is chosen in turn and plays its own save ("Tag", as makeUsers gave it).
    void expectEveryPlayerPlays(const std::vector<int>& tags)
    {
        ASSERT_EQ(GetUserCount(), static_cast<int>(tags.size()));
        for (int number = 0; number < static_cast<int>(tags.size()); ++number) {
            EXPECT_TRUE(SelectUser(number)) << number;
            EXPECT_EQ(profile().GetInt(u"Tag", -1), tags[number]) << number;
        }
    }

    void expectANewPlayerIsMade()
    {
        const int count = GetUserCount();
        EXPECT_TRUE(AddUser(u"Ann"));
        EXPECT_EQ(GetUserCount(), count + 1);
        EXPECT_EQ(GetCurrentUserName(), u"Ann");
    }

    // The chosen player plays on, and what it plays is saved.
    void expectPlayedAndSaved(const std::u16string& name, const std::string& file)
    {
        EXPECT_EQ(GetCurrentUserName(), name);
        profile().SetInt(u"Played", 7);
        ASSERT_TRUE(SelectSaveSlot(1));
        ASSERT_TRUE(SelectSaveSlot(0));
        EXPECT_EQ(profile().GetInt(u"Played", 0), 7);
        EXPECT_EQ(valueOf(file, u"Played"), 7);
    }

    // Every file below "users/" and what it holds (a folder as "<folder>").
    std::map<std::string, std::string> usersFolder() const
    {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sandbox_.path("users"))) {
            const std::string name = fs::relative(entry.path(), sandbox_.folder()).string();
            files[name] = entry.is_regular_file() ? testsupport::ReadFile(entry.path()) : "<folder>";
        }
        return files;
    }

    std::string notDeleted(const std::string& name, const std::string& file, const char* action,
                           const std::string& reason) const
    {
        return "Error: The player \"" + name + "\" cannot be deleted: " + sandbox_.path(file) + " cannot be " + action +
               ": " + reason + ". Nothing is changed.";
    }
};

// Counts the changes made to files while it lives.
class CountedSteps {
public:
    CountedSteps()
    {
        platform::WatchFileSteps([](platform::FileStep, const std::string&, void* count) { ++*static_cast<int*>(count); },
                                 &count_);
    }
    ~CountedSteps() { platform::WatchFileSteps(nullptr, nullptr); }
    CountedSteps(const CountedSteps&) = delete;
    CountedSteps& operator=(const CountedSteps&) = delete;

    int count() const { return count_; }

private:
    int count_ = 0;
};

// A file that refuses by itself to be renamed or deleted (a player locked a save in place; a file
// mounted over): the deletion is refused before any file changes (once the deleted player's files
// went and the renumbering stopped half way: player 1's slot files moved to 0 while its main file
// stayed, no player was listed and none could be made, told only "MoveUserId"). The player chosen
// plays on and is saved, and is told which file refused and why.
TEST_F(PlayerFileRefusalTest, ADeletionThatAFileRefusesChangesNothing)
{
    if (const std::string why = whyNotLockingFiles(); !why.empty())
        GTEST_SKIP() << why;
    const struct {
        const char* name;
        const char* file;
        std::optional<Lock> lock;
        const char* action;
        const char* reason;
        // A save's copy to the locked backup fails too.
        bool backupNotSaved;
    } rows[] = {
        {"the next player's save immutable", "users/User_1.xml", Lock::Immutable, "moved", "Operation not permitted", false},
        {"the deleted player's backup append-only", "users/bcp/User_0.xml", Lock::AppendOnly, "deleted",
         "Operation not permitted", true},
        {"the next player's slot mounted over", "users/User_1_Slot_1.xml", std::nullopt, "moved", "Device or resource busy",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startRow();
        makeUsers(2);
        ASSERT_TRUE(SelectUser(0));
        std::optional<testsupport::LockedFile> locked;
        const testsupport::TempDir cover;
        std::optional<Mount> mounted;
        if (row.lock) {
            locked.emplace(sandbox_.path(row.file), *row.lock);
            ASSERT_EQ(locked->Error(), "");
        } else {
            mounted.emplace(cover.write("cover", "another file").c_str(), sandbox_.path(row.file), nullptr, MS_BIND);
            ASSERT_EQ(mounted->Error(), "");
        }
        const std::map<std::string, std::string> before = usersFolder();

        {
            const CountedSteps steps;
            EXPECT_FALSE(DeleteCurrentUser());
            EXPECT_EQ(steps.count(), 0) << "files were changed and changed back";
        }
        EXPECT_EQ(usersFolder(), before);
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U1"}));
        EXPECT_EQ(CurrentUserIndex, 0);
        expectPlayedAndSaved(u"U0", "users/User_0.xml");
        std::vector<std::string> told{notDeleted("U0", row.file, row.action, row.reason)};
        if (row.backupNotSaved)
            told.push_back(progressNotSaved(row.file, row.reason));
        EXPECT_EQ(boxes(), told);
        expectEveryPlayerPlays({0, 1});
        expectANewPlayerIsMade();
    }
}

// A file that the check before the first step could not see refusing, as a busy file on a network
// folder can, and that refuses part way (here one locked in place right after the plan is written):
// every step taken is taken back, so that every file is as it was (once the deleted player's backups
// were gone, the player was no longer the profile's while still shown, nothing played after was
// saved, and the next start finished the deletion in silence). The player chosen plays on and is
// saved, and is told which file refused and why.
TEST_F(PlayerFileRefusalTest, ADeletionThatAFileRefusesPartWayIsUndone)
{
    if (const std::string why = whyNotLockingFiles(); !why.empty())
        GTEST_SKIP() << why;
    const struct {
        const char* name;
        const char* file;
        const char* action;
        // A save's copy to the locked backup fails too.
        bool backupNotSaved;
    } rows[] = {
        // The deleted player's slot backup goes aside first, then this one refuses.
        {"while the deleted player's files go", "users/bcp/User_0.xml", "deleted", true},
        // Player 1 moved down, player 2's main file too, then its backup refuses.
        {"while the later players move down", "users/bcp/User_2.xml", "moved", false},
    };
    struct Locking {
        std::string file;
        std::optional<testsupport::LockedFile> locked;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startRow();
        makeUsers(3);
        ASSERT_TRUE(SelectUser(0));
        ASSERT_TRUE(SelectSaveSlot(1));
        ASSERT_TRUE(SelectSaveSlot(0)); // slot 1 gets a backup, to be renamed before the refusal
        const std::map<std::string, std::string> before = usersFolder();
        Locking locking{sandbox_.path(row.file), std::nullopt};
        platform::WatchFileSteps(
            [](platform::FileStep, const std::string&, void* context) {
                auto& lock = *static_cast<Locking*>(context);
                if (!lock.locked)
                    lock.locked.emplace(lock.file, Lock::Immutable);
            },
            &locking);

        EXPECT_FALSE(DeleteCurrentUser());
        platform::WatchFileSteps(nullptr, nullptr);
        ASSERT_TRUE(locking.locked);
        ASSERT_EQ(locking.locked->Error(), "");
        EXPECT_EQ(usersFolder(), before);
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U1", u"U2"}));
        EXPECT_EQ(CurrentUserIndex, 0);
        expectPlayedAndSaved(u"U0", "users/User_0.xml");
        std::vector<std::string> told{notDeleted("U0", row.file, row.action, "Operation not permitted")};
        if (row.backupNotSaved)
            told.push_back(progressNotSaved(row.file, "Operation not permitted"));
        EXPECT_EQ(boxes(), told);
        expectEveryPlayerPlays({0, 1, 2});
        expectANewPlayerIsMade();
    }
}

// The record of a removal that an earlier version left when it deleted the player's main file but
// not a folder at one of its backups' names: its last step can never be taken as it was planned, and
// it once kept the later players hidden and every new player refused, told "MoveUserId", at every
// start. The start sets the folder aside, moves the later player down and finishes, telling which
// file would not go and where it is kept.
TEST_F(PlayerFileRefusalTest, AnEarlierVersionsRemovalThatCannotEndIsFinished)
{
    makeUsers(3);
    for (const char* gone : {"users/User_1.xml", "users/bcp/User_1.xml", "users/User_1_Slot_1.xml"})
        ASSERT_TRUE(fs::remove(sandbox_.path(gone)));
    fs::create_directories(sandbox_.path("users/bcp/User_1_Slot_1.xml/inner"));
    write("users/UserRemoval.xml", "<UserRemoval user=\"1\" count=\"3\" next=\"1\" setAside=\"0\" />");
    settings_.SetInteger(u"LastUserId", 0);

    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_TRUE(SelectStartupUser());
    EXPECT_FALSE(exists("users/UserRemoval.xml"));
    EXPECT_TRUE(fs::is_directory(sandbox_.path("users/damaged/bcp/User_1_Slot_1.xml/inner")));
    EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U2"}));
    EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 102);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: A player's deletion is finished, but " +
                                                sandbox_.path("users/bcp/User_1_Slot_1.xml") +
                                                " could not be deleted: Is a directory. It is kept as " +
                                                sandbox_.path("users/damaged/bcp/User_1_Slot_1.xml") + "."});
    expectEveryPlayerPlays({0, 2});
    expectANewPlayerIsMade();
}

// A deletion cut short half way through its renumbering, at a start in a folder that takes no file:
// it can be neither finished nor undone, so the numbers stay as they are and no player is made or
// deleted over them; the player is told which file refused and why (once only "MoveUserId"). The
// first start where the folder takes files again finishes it, and every player is listed.
TEST_F(PlayerFileRefusalTest, ADeletionThatCanBeNeitherFinishedNorUndoneWaitsForTheFolder)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of PlayerFileRefusalRuns";
    makeUsers(4);
    for (const char* gone : {"users/User_1.xml", "users/bcp/User_1.xml", "users/User_1_Slot_1.xml"})
        ASSERT_TRUE(fs::remove(sandbox_.path(gone)));
    fs::rename(sandbox_.path("users/User_2.xml"), sandbox_.path("users/User_1.xml"));
    write("users/UserRemoval.xml", "<UserRemoval user=\"1\" count=\"4\" next=\"2\" setAside=\"0\" />");
    settings_.SetInteger(u"LastUserId", 0);
    std::optional<testsupport::UserFolderMount> readOnly;
    readOnly.emplace(sandbox_.folder(), testsupport::UserFolderMount::Kind::ReadOnly);
    ASSERT_EQ(readOnly->Error(), "");

    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_TRUE(SelectStartupUser());
    EXPECT_EQ(GetCurrentUserName(), u"U0");
    EXPECT_FALSE(AddUser(u"Ann"));
    EXPECT_EQ(GetCurrentUserName(), u"U0");
    const std::string pending = "Error: A player's deletion can be neither finished nor undone: " +
                                sandbox_.path("users/User_1.xml") +
                                " cannot be moved: Read-only file system. No player can be made or deleted until it "
                                "can; the game tries again at its next start.";
    EXPECT_EQ(boxes(), (std::vector<std::string>{pending, pending}));

    readOnly.reset();
    platform::ClearPathCache();
    profile().ResetForTests();
    CurrentUserIndex = -1;
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_FALSE(exists("users/UserRemoval.xml"));
    EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U2", u"U3"}));
    expectEveryPlayerPlays({0, 2, 3});
    expectANewPlayerIsMade();
}

// A "users/damaged" that takes no file (a plain file or a link that leads nowhere at its name, a link
// to another file system): a player whose save and backup are both damaged is set aside all the
// same, and a new player is made on the files left at its number, which are kept beside their place
// or copied across (once every new player at that number was refused at every start, told error 0 or
// the leftover's name instead of the folder). The player is told where the files are and why there.
TEST_F(PlayerFileRefusalTest, FilesAreSetAsideWhereUsersDamagedTakesNoFile)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of PlayerFileRefusalRuns";
    const testsupport::TempDir elsewhere;
    const Mount otherFileSystem("tmpfs", elsewhere.str(), "tmpfs", 0, "size=1m,mode=0700");
    ASSERT_EQ(otherFileSystem.Error(), "");
    const std::string users = sandbox_.path("users/");
    const std::string damagedFolder = users + "damaged/";
    const struct {
        const char* name;
        std::function<void(const std::string& damaged)> make;
        // Where a file below "users/" is kept: "%" stands for its place there.
        std::string keptAs;
        // How the notice says where.
        std::string keptIn;
    } rows[] = {
        {"a plain file", [](const std::string& at) { std::ofstream(at) << "not a folder"; }, "%.damaged",
         users + " (" + damagedFolder + " cannot take files: Not a directory)"},
        {"a link to nowhere", [](const std::string& at) { fs::create_symlink("/nowhere/at/all", at); }, "%.damaged",
         users + " (" + damagedFolder + " cannot take files: No such file or directory)"},
        {"a link to another file system", [&](const std::string& at) { fs::create_directory_symlink(elsewhere.path(), at); },
         "damaged/%", damagedFolder},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startRow();
        for (const fs::directory_entry& entry : fs::directory_iterator(elsewhere.path()))
            fs::remove_all(entry.path());
        makeUsers(3);
        damage("users/User_1.xml");
        write("users/bcp/User_1.xml", "broken backup");
        write("users/User_3_Slot_1.xml", file("users/User_2_Slot_1.xml"));
        write("users/bcp/User_3.xml", "broken backup");
        row.make(sandbox_.path("users/damaged"));
        settings_.SetInteger(u"LastUserId", 2);

        EXPECT_TRUE(ValidateUserProfiles());
        EXPECT_TRUE(SelectStartupUser());
        EXPECT_EQ(GetCurrentUserName(), u"U2");
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U2"}));
        expectEveryPlayerPlays({0, 2});
        expectANewPlayerIsMade();
        ASSERT_TRUE(AddUser(u"Bea")) << "made on the files left at its number";
        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), -1) << "the file left at its number";
        const auto kept = [&](const std::string& place) {
            std::string at = row.keptAs;
            return "users/" + at.replace(at.find('%'), 1, place);
        };
        EXPECT_EQ(file(kept("bcp/User_1.xml")), "broken backup");
        EXPECT_EQ(tagOf(kept("User_1_Slot_1.xml")), 101);
        EXPECT_EQ(tagOf(kept("User_3_Slot_1.xml")), 102);
        EXPECT_EQ(file(kept("bcp/User_3.xml")), "broken backup");
        EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: The saves of a player could not be read: " + users +
                                                    "User_1.xml is not a whole profile, and its backup " + users +
                                                    "bcp/User_1.xml is not a whole profile. The player is taken off the "
                                                    "list of players; the files are kept in " + row.keptIn + "."});
    }
}

// Where the folder takes no file at the start and "users/damaged" is a plain file, a damaged save is
// played from its backup and the notice says where the damaged one will be kept: beside itself, as it
// then is (once it said "users/damaged/", which could not take it).
TEST_F(PlayerFileRefusalTest, TheNoticeOfADamagedSaveSaysWhereItWillBeKept)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of PlayerFileRefusalRuns";
    makeUsers(2);
    damage("users/User_1.xml");
    const std::string damagedBytes = file("users/User_1.xml");
    write("users/damaged", "not a folder");
    settings_.SetInteger(u"LastUserId", 1);
    std::optional<testsupport::UserFolderMount> readOnly;
    readOnly.emplace(sandbox_.folder(), testsupport::UserFolderMount::Kind::ReadOnly);
    ASSERT_EQ(readOnly->Error(), "");

    EXPECT_FALSE(ValidateUserProfiles());
    ASSERT_TRUE(SelectStartupUser());
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 1);
    readOnly.reset();
    platform::ClearPathCache();
    ASSERT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(tagOf("users/User_1.xml"), 1);
    EXPECT_EQ(file("users/User_1.xml.damaged"), damagedBytes);
    const std::string users = sandbox_.path("users/");
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           progressNotSaved("users/User_1.xml", "Read-only file system"),
                           "Warning: The last save could not be read: " + users +
                               "User_1.xml is not a whole profile. The game goes on from the save before it, which is "
                               "written in its place once the folder takes files again; the damaged one is then kept in " +
                               users + " (" + users + "damaged/ cannot take files: Not a directory).",
                       }));
}

// A start in a folder that takes no file, whose player played last does not read: a folder at its
// save's name without a backup, or its save and backup both damaged. The players that read are not
// lost behind a form asking for a new player's name: the one played last is kept where it reads,
// else another that reads is chosen, and a player the start could not set aside is not counted as
// set aside (once the last listed player became the last played, which could not be chosen).
TEST_F(PlayerFileRefusalTest, AStartWhoseLastPlayerDoesNotReadChoosesOneThatReads)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of PlayerFileRefusalRuns";
    const struct {
        const char* name;
        int players;
        int lastPlayed;
        std::function<void()> damage;
        int unread;
        std::string reason;
        // The start told it too, choosing another player.
        bool toldAtTheStart;
    } rows[] = {
        {"a folder at the last player's save", 2, 1,
         [this] {
             fs::remove(sandbox_.path("users/User_1.xml"));
             fs::remove(sandbox_.path("users/bcp/User_1.xml"));
             fs::create_directories(sandbox_.path("users/User_1.xml/inner"));
         },
         1, "is a folder, not a file", true},
        {"another player's save and backup damaged", 3, 0,
         [this] {
             write("users/User_2.xml", "<Profile>");
             write("users/bcp/User_2.xml", "<Profile>");
         },
         2, "is not a whole profile", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startRow();
        makeUsers(row.players);
        row.damage();
        settings_.SetInteger(u"LastUserId", row.lastPlayed);
        testsupport::UserFolderMount readOnly(sandbox_.folder(), testsupport::UserFolderMount::Kind::ReadOnly);
        ASSERT_EQ(readOnly.Error(), "");

        EXPECT_FALSE(ValidateUserProfiles()) << "no player could be set aside";
        EXPECT_EQ(lastUserId(), row.lastPlayed);
        EXPECT_TRUE(SelectStartupUser()) << "the form for a new player would come";
        EXPECT_EQ(GetCurrentUserName(), u"U0");
        EXPECT_EQ(GetUserCount(), row.players);
        EXPECT_FALSE(SelectUser(row.unread));
        for (int number = 0; number < row.players; ++number)
            if (number != row.unread) {
                EXPECT_TRUE(SelectUser(number)) << number;
                EXPECT_EQ(profile().GetInt(u"Tag", -1), number) << number;
            }
        expectANewPlayerIsMade();
        const std::string notChosen = "Warning: The saves of a player could not be read: " +
                                      sandbox_.path("users/User_" + std::to_string(row.unread) + ".xml") + " " +
                                      row.reason + ". The player is not chosen; nothing is changed.";
        std::vector<std::string> told(row.toldAtTheStart ? 2 : 1, notChosen);
        told.push_back(progressNotSaved("users/User_0.xml", "Read-only file system"));
        EXPECT_EQ(boxes(), told);
    }
}

// A player's main save missing (a crash between two renames of an earlier version) at a start in a
// folder that takes no file: once that player and every one after it dropped off the list, and the
// next new player set its backup aside as no one's. A sound backup is played in its place and
// written there once the folder takes files; without one, the players after it are told to be
// hidden until the number can be closed, and are listed at the next start that can close it.
TEST_F(PlayerFileRefusalTest, AMissingSaveHidesNoPlayerInAFolderThatTakesNoFile)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of PlayerFileRefusalRuns";
    const std::string users = sandbox_.path("users/");
    const struct {
        const char* name;
        bool backup;
        std::vector<int> listedAtOnce;
        std::vector<int> listedOnceItTakesFiles;
        std::vector<std::string> told;
    } rows[] = {
        {"with a sound backup",
         true,
         {0, 1, 2},
         {0, 1, 2},
         {progressNotSaved("users/User_1.xml", "Read-only file system"),
          "Warning: The last save could not be found: " + users + "User_1.xml is missing. The game goes on from the "
          "save before it, which is written in its place once the folder takes files again."}},
        {"without one",
         false,
         {0},
         {0, 2},
         {"Error: The players after " + users + "User_1.xml cannot be listed: that save is missing, and its number "
          "cannot be closed, as " + users + "UserRemoval.xml cannot be written: Read-only file system. They are "
          "listed once it can be."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startRow();
        makeUsers(3);
        ASSERT_TRUE(fs::remove(sandbox_.path("users/User_1.xml")));
        if (!row.backup)
            ASSERT_TRUE(fs::remove(sandbox_.path("users/bcp/User_1.xml")));
        settings_.SetInteger(u"LastUserId", 0);
        std::optional<testsupport::UserFolderMount> readOnly;
        readOnly.emplace(sandbox_.folder(), testsupport::UserFolderMount::Kind::ReadOnly);
        ASSERT_EQ(readOnly->Error(), "");

        EXPECT_FALSE(ValidateUserProfiles());
        ASSERT_TRUE(SelectStartupUser());
        EXPECT_EQ(boxes(), row.told);
        expectEveryPlayerPlays(row.listedAtOnce);
        readOnly.reset();
        platform::ClearPathCache();
        ASSERT_TRUE(SelectSaveSlot(1)) << "the folder takes files again";
        profile().ResetForTests();
        CurrentUserIndex = -1;
        EXPECT_FALSE(ValidateUserProfiles());
        EXPECT_EQ(GetUserCount(), static_cast<int>(row.listedOnceItTakesFiles.size()));
        expectEveryPlayerPlays(row.listedOnceItTakesFiles);
        expectANewPlayerIsMade();
    }
}

class PlayerFileRefusalRuns : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayerFileRefusalRuns, InAProcessOfItsOwn)
{
    testsupport::RunInPrivateMountChild(std::string("PlayerFileRefusalTest.") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerFileRefusalRuns,
                         ::testing::Values("ADeletionThatAFileRefusesChangesNothing",
                                           "ADeletionThatAFileRefusesPartWayIsUndone",
                                           "FilesAreSetAsideWhereUsersDamagedTakesNoFile",
                                           "TheNoticeOfADamagedSaveSaysWhereItWillBeKept",
                                           "AStartWhoseLastPlayerDoesNotReadChoosesOneThatReads",
                                           "AMissingSaveHidesNoPlayerInAFolderThatTakesNoFile",
                                           "ADeletionThatCanBeNeitherFinishedNorUndoneWaitsForTheFolder"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
