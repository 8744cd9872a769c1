#include "app/UserAccounts.h"

#include "app/SaveFailureNotice.h"
#include "app/UserList.h"
#include "tests/app/PlayerFilesTest.h"
#include "tests/support/AccessRights.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAlone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace Zuvo;
namespace fs = std::filesystem;

namespace {

// Set in a process of its own where a test gives up the superuser's powers over access rights.
constexpr char kAccessRightsFlag[] = "ZUVO_USER_ACCOUNTS_ALONE";

using UserAccountsTest = playerfiles::PlayerFilesTest;

TEST_F(UserAccountsTest, CountAndListStopAtTheFirstGap)
{
    EXPECT_EQ(GetUserCount(), 0);
    UserList list;
    list.Refresh();
    EXPECT_TRUE(list.Names().empty());

    makeUsers(4);
    ASSERT_TRUE(fs::remove(sandbox_.path("users/User_2.xml")));
    write("users/User_1.xml", "<Profile></Profile>");
    EXPECT_EQ(GetUserCount(), 2);
    list.Refresh();
    EXPECT_EQ(list.Names(), (std::vector<std::u16string> {u"U0", u"ErrorUserName"}));

    std::u16string name = u"untouched";
    EXPECT_FALSE(ReadUserNameFromFile(GetUserFilePath(1), name));
    EXPECT_EQ(name, u"untouched");
    EXPECT_TRUE(ReadProfileFileString(GetUserFilePath(3), u"UserName", name));
    EXPECT_EQ(name, u"U3");
    profile().SetCurrentSlot(2);
    EXPECT_EQ(platform::PathFromWide(GetUserFilePath(3)), sandbox_.path("users/User_3.xml"));
    EXPECT_EQ(profile().GetCurrentSlot(), 2);
}

TEST_F(UserAccountsTest, AddAndSelectUsers)
{
    EXPECT_FALSE(SelectStartupUser());
    EXPECT_TRUE(AddUser(u"Ann"));
    EXPECT_EQ(CurrentUserIndex, 0);
    EXPECT_EQ(lastUserId(), 0);
    profile().SetInt(u"progress", 7);
    EXPECT_TRUE(AddUser(u"Bob")); // Ann's progress is saved first
    EXPECT_EQ(CurrentUserIndex, 1);
    EXPECT_EQ(lastUserId(), 1);
    EXPECT_EQ(GetCurrentUserName(), u"Bob");

    EXPECT_TRUE(SelectUser(0));
    EXPECT_EQ(GetCurrentUserName(), u"Ann");
    EXPECT_EQ(profile().GetInt(u"progress", 0), 7);
    EXPECT_EQ(lastUserId(), 0);

    // The current user again: nothing is saved or loaded.
    profile().SetInt(u"progress", 8);
    std::string onDisk = file("users/User_0.xml");
    EXPECT_TRUE(SelectUser(0));
    EXPECT_EQ(file("users/User_0.xml"), onDisk);
    EXPECT_EQ(profile().GetInt(u"progress", 0), 8);

    EXPECT_FALSE(SelectUser(5));
    EXPECT_EQ(CurrentUserIndex, 0);
}

TEST_F(UserAccountsTest, StartupSelectionFollowsLastUserId)
{
    makeUsers(3);
    struct Case {
        int lastUserId;
        int selected;
    };
    for (Case c : {Case {7, 2}, Case {-1, 2}, Case {1, 1}, Case {0, 0}}) {
        CurrentUserIndex = -1;
        settings_.SetInteger(u"LastUserId", c.lastUserId);
        EXPECT_TRUE(SelectStartupUser()) << c.lastUserId;
        EXPECT_EQ(CurrentUserIndex, c.selected) << c.lastUserId;
        EXPECT_EQ(profile().GetInt(u"Tag", -1), c.selected) << c.lastUserId;
    }
}

TEST_F(UserAccountsTest, DeletingRenumbersFilesAndBackups)
{
    makeUsers(3);
    ASSERT_TRUE(SelectUser(1));
    EXPECT_TRUE(DeleteCurrentUser());
    EXPECT_EQ(GetUserCount(), 2);
    EXPECT_EQ(CurrentUserIndex, 1);
    EXPECT_EQ(lastUserId(), 1);
    EXPECT_EQ(GetCurrentUserName(), u"U2");
    EXPECT_EQ(tagOf("users/User_1.xml"), 2);
    EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 2);
    EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 102);
    EXPECT_FALSE(exists("users/User_2.xml"));
    EXPECT_FALSE(exists("users/bcp/User_2.xml"));
    EXPECT_FALSE(exists("users/User_2_Slot_1.xml"));

    // Deleting the last user selects the one before it.
    EXPECT_TRUE(DeleteCurrentUser());
    EXPECT_EQ(CurrentUserIndex, 0);
    EXPECT_EQ(lastUserId(), 0);
    EXPECT_FALSE(exists("users/bcp/User_1.xml"));
    EXPECT_FALSE(DeleteCurrentUser()); // the only user: none is left to load
    EXPECT_EQ(CurrentUserIndex, -1);
    EXPECT_EQ(lastUserId(), -1);
    EXPECT_EQ(GetUserCount(), 0);
    EXPECT_TRUE(fs::is_empty(sandbox_.path("users/bcp")));
}

// The record of a removal cut short after user 2 moved its main file down but before its slot file
// and user 3 followed: the next start finishes the moves from there, and only from there.
TEST_F(UserAccountsTest, ARemovalCutShortIsFinishedAtTheNextStart)
{
    makeUsers(4);
    for (const char* gone : {"users/User_1.xml", "users/bcp/User_1.xml", "users/User_1_Slot_1.xml"})
        ASSERT_TRUE(fs::remove(sandbox_.path(gone)));
    fs::rename(sandbox_.path("users/User_2.xml"), sandbox_.path("users/User_1.xml"));
    write("users/UserRemoval.xml", "<UserRemoval user=\"1\" count=\"4\" next=\"2\" setAside=\"0\" />");
    EXPECT_EQ(GetUserCount(), 2) << "the gap hides the users above it";

    testsupport::LogCapture log;
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(GetUserCount(), 3);
    EXPECT_EQ(tagOf("users/User_1.xml"), 2);
    EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 2);
    EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 102);
    EXPECT_EQ(tagOf("users/User_2.xml"), 3);
    EXPECT_EQ(tagOf("users/User_2_Slot_1.xml"), 103);
    EXPECT_FALSE(profile().HasAnyFile(3));
    EXPECT_FALSE(exists("users/UserRemoval.xml"));
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Users: finishing the removal of user 1 of 4 that was cut short"});
}

// A record that does not read tells nothing of what was done: it is set aside, and the users stay
// as they are.
TEST_F(UserAccountsTest, ARemovalRecordThatDoesNotReadIsSetAside)
{
    makeUsers(2);
    for (const char* record : {"<UserRemoval user=\"1\" count=\"1\" next=\"1\"/>", "<UserRem", ""}) {
        write("users/UserRemoval.xml", record);
        testsupport::LogCapture log;
        EXPECT_FALSE(ValidateUserProfiles()) << record;
        EXPECT_EQ(GetUserCount(), 2) << record;
        EXPECT_FALSE(exists("users/UserRemoval.xml")) << record;
        ASSERT_EQ(log.texts().size(), 1u) << record;
        EXPECT_NE(log.texts()[0].find("does not read as the record of a removal; moved to"), std::string::npos) << log.text();
    }
}

// A record of a removal that has not yet taken its user's main file, while more users are listed
// than it was made for (one was made after it, where the folder kept the record from going): carried
// out, it would move too few users down and the last one would vanish. It is set aside instead.
TEST_F(UserAccountsTest, ARemovalRecordMadeForOtherUsersIsSetAside)
{
    makeUsers(4);
    write("users/UserRemoval.xml", "<UserRemoval user=\"1\" count=\"3\" next=\"1\" setAside=\"0\" />");
    testsupport::LogCapture log;
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(GetUserCount(), 4);
    for (int user = 0; user < 4; ++user)
        EXPECT_EQ(tagOf("users/User_" + std::to_string(user) + ".xml"), user);
    EXPECT_FALSE(exists("users/UserRemoval.xml"));
    ASSERT_EQ(log.texts().size(), 1u) << log.text();
    EXPECT_NE(log.texts()[0].find("was made for other users than those there now; moved to"), std::string::npos)
        << log.text();
}

// Slot files and backups at the next free number belong to no listed user (an older version of the
// game left them when a deletion was cut short): a new player does not inherit them.
TEST_F(UserAccountsTest, ANewPlayerNeverTakesFilesLeftAtItsNumber)
{
    makeUsers(3);
    ASSERT_TRUE(fs::remove(sandbox_.path("users/User_2.xml")));
    EXPECT_EQ(GetUserCount(), 2);
    EXPECT_TRUE(AddUser(u"New"));
    EXPECT_EQ(CurrentUserIndex, 2);
    EXPECT_FALSE(exists("users/User_2_Slot_1.xml"));
    EXPECT_EQ(tagOf("users/bcp/User_2.xml"), -2) << "the new player's own backup";
    EXPECT_EQ(tagOf("users/damaged/User_2_Slot_1.xml"), 102) << "set aside, not deleted";
    EXPECT_EQ(tagOf("users/damaged/bcp/User_2.xml"), 2);
    ASSERT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetInt(u"Tag", -1), -1);
}

TEST_F(UserAccountsTest, BackupsNeverOutliveTheirUser)
{
    // A deleted user's backup must not come back as the data of the user who takes its number.
    makeUsers(2);
    ASSERT_TRUE(SelectUser(1));
    ASSERT_TRUE(DeleteCurrentUser());
    EXPECT_FALSE(exists("users/bcp/User_1.xml"));
    ASSERT_TRUE(AddUser(u"New"));
    damage("users/User_1.xml");
    EXPECT_FALSE(ValidateUserProfiles());
    std::u16string name;
    EXPECT_TRUE(ReadUserNameFromFile(GetUserFilePath(1), name));
    EXPECT_EQ(name, u"New");
    EXPECT_EQ(tagOf("users/User_1.xml"), -2);
}

TEST_F(UserAccountsTest, ValidationRestoresFromBackups)
{
    makeUsers(2);
    // The main file is damaged, its backup is sound.
    damage("users/User_1.xml");
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(GetUserCount(), 2);
    EXPECT_EQ(tagOf("users/User_1.xml"), 1);
    EXPECT_EQ(profile().GetCurrentUser(), -1);

    // A checksum that does not match counts as damage; the pass value passes whatever the data.
    std::string text = file("users/User_0.xml");
    write("users/User_0.xml", std::string(text).replace(text.find("value=\"0\""), 9, "value=\"9\""));
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(tagOf("users/User_0.xml"), 0);
    profile().LoadUser(0, true);
    profile().SetInt(u"Tag", 55);
    profile().SetInt(kChecksumKey, kChecksumPassValue);
    ASSERT_TRUE(profile().WriteProfileFile(profile().GetFileName(0)));
    profile().SetCurrentUser(-1);
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(tagOf("users/User_0.xml"), 55);
}

// A player's main save missing (a crash between two renames of an earlier version, a file deleted by
// hand) while its backup is sound, the last player's or one before it: the start writes the backup in
// its place and tells so, so that neither it nor a player after it drops off the list, and no new
// player takes its backup for a leftover.
TEST_F(UserAccountsTest, AMissingSaveIsRestoredFromItsBackupAtTheStart)
{
    for (const int missing : {1, 2}) {
        SCOPED_TRACE(missing);
        startRow();
        makeUsers(3);
        const std::string save = "users/User_" + std::to_string(missing) + ".xml";
        ASSERT_TRUE(fs::remove(sandbox_.path(save)));

        EXPECT_FALSE(ValidateUserProfiles());
        EXPECT_EQ(tagOf(save), missing);
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U1", u"U2"}));
        ASSERT_TRUE(SelectUser(missing));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), missing);
        EXPECT_EQ(boxes(), (std::vector<std::string>{"Warning: The last save could not be found: " +
                                                     sandbox_.path(save) +
                                                     " is missing. The save before it is restored."}));
    }
}

// Whatever stands damaged at a player's name (a save cut short, zeroed, garbage, one whose checksum
// does not match, a folder, a pipe that nobody writes) is kept aside, the save before it takes its
// place, and the player is told once, with the file, the damage and where it is kept; no player is
// lost, and the other slots keep their newer saves.
TEST_F(UserAccountsTest, ADamagedSaveIsKeptAsideAndTheSaveBeforeItRestoredAndTold)
{
    const std::string users = sandbox_.path("users/");
    const auto rewrite = [this](const std::string& contents) {
        return [this, contents] { write("users/User_1.xml", contents); };
    };
    const auto replaceWith = [this](const std::function<void(const char*)>& make) {
        const std::string at = sandbox_.path("users/User_1.xml");
        fs::remove(at);
        make(at.c_str());
    };
    const auto wrongChecksum = [this] {
        const std::string text = file("users/User_1.xml");
        write("users/User_1.xml", std::string(text).replace(text.find("value=\"11\""), 10, "value=\"12\""));
    };
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* reason;
    } rows[] = {
        {"cut short", [this] { damage("users/User_1.xml"); }, "is not a whole profile"},
        {"zeroed", rewrite(std::string(700, '\0')), "is not a whole profile"},
        {"garbage", rewrite("\x93\x01<<\xFF garbage \x7F"), "is not a whole profile"},
        {"wrong checksum", wrongChecksum, "does not pass its check"},
        {"folder", [&] { replaceWith([](const char* at) { fs::create_directories(std::string(at) + "/inner"); }); },
         "is a folder, not a file"},
        {"pipe", [&] { replaceWith([](const char* at) { ASSERT_EQ(::mkfifo(at, 0600), 0); }); }, "is not a regular file"},
    };
    for (const auto& row : rows) {
        fs::remove_all(users);
        platform::ClearPathCache();
        platform::MessageBoxService::clearRecorded();
        makeUsers(2);
        // User 1's file is one save newer than its backup.
        profile().SetCurrentUser(1);
        ASSERT_TRUE(profile().LoadUser(1, true));
        profile().SetInt(u"Tag", 11);
        ASSERT_TRUE(profile().Save());
        profile().SetCurrentUser(-1);
        row.damage();
        const fs::file_type kind = fs::symlink_status(sandbox_.path("users/User_1.xml")).type();
        const std::string damagedBytes = kind == fs::file_type::regular ? file("users/User_1.xml") : "";
        settings_.SetInteger(u"LastUserId", 1);

        EXPECT_FALSE(ValidateUserProfiles()) << row.name;
        EXPECT_EQ(GetUserCount(), 2) << row.name;
        EXPECT_EQ(lastUserId(), 1) << row.name;
        EXPECT_EQ(tagOf("users/User_1.xml"), 1) << row.name << ": the save before it";
        EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 1) << row.name;
        EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 101) << row.name << ": the other slots are left alone";
        EXPECT_EQ(fs::symlink_status(users + "damaged/User_1.xml").type(), kind) << row.name;
        if (kind == fs::file_type::regular) {
            EXPECT_EQ(file("users/damaged/User_1.xml"), damagedBytes) << row.name;
        }
        EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: The last save could not be read: " + users + "User_1.xml " +
                                                    row.reason + ". The save before it is restored; the damaged one is kept as " +
                                                    users + "damaged/User_1.xml."})
            << row.name;
        EXPECT_TRUE(SelectStartupUser()) << row.name;
        EXPECT_EQ(GetCurrentUserName(), u"U1") << row.name;
        EXPECT_EQ(profile().GetInt(u"Tag", -1), 1) << row.name;
        CurrentUserIndex = -1;
        profile().SetCurrentUser(-1);
    }
}

// A save the system does not let the game read may be whole all the same: it is never taken for a
// damaged one (once it was moved into "users/damaged/" and its player set aside or played from the
// backup over it). At the start it is left where it is and the player whose main save it is is not
// chosen, told why, while another that reads is; in a slot switched to, the slot is played from its
// backup for the run, told so, and nothing is written over the save, not even once it reads again.
// The test runs in a process of its own, where access rights bind the superuser too.
TEST_F(UserAccountsTest, ASaveThatCannotBeReadIsToldByItsReasonAndLeftWhereItIs)
{
    if (!testsupport::RunsAlone(kAccessRightsFlag))
        return;
    ASSERT_EQ(testsupport::GiveUpAccessOverride(), 0);
    const std::string users = sandbox_.path("users/");
    makeUsers(2);
    ASSERT_TRUE(SelectUser(0));
    ASSERT_TRUE(SelectSaveSlot(1));
    profile().SetInt(u"Tag", 150);
    ASSERT_TRUE(SelectSaveSlot(0)); // slot 1's save is now one newer than its backup
    profile().SetCurrentUser(-1);
    CurrentUserIndex = -1;
    const std::string mainBytes = file("users/User_1.xml");
    const std::string slotBytes = file("users/User_0_Slot_1.xml");
    for (const char* unreadable : {"users/User_1.xml", "users/User_0_Slot_1.xml"})
        fs::permissions(sandbox_.path(unreadable), fs::perms::none);
    settings_.SetInteger(u"LastUserId", 1);

    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_TRUE(SelectStartupUser()) << "the new-player form would come";
    EXPECT_EQ(GetCurrentUserName(), u"U0");
    EXPECT_EQ(GetUserCount(), 2);
    UserList list;
    list.Refresh();
    EXPECT_EQ(list.Names(), (std::vector<std::u16string>{u"U0", u"U1"})) << "the name its backup gives";
    ASSERT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 100) << "the save before it";
    profile().SetInt(u"Played", 1);
    ASSERT_TRUE(SelectSaveSlot(0));
    ASSERT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetInt(u"Played", 0), 1) << "held for the run";
    fs::permissions(sandbox_.path("users/User_0_Slot_1.xml"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(SelectSaveSlot(0));
    fs::permissions(sandbox_.path("users/User_1.xml"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(file("users/User_1.xml"), mainBytes);
    EXPECT_EQ(file("users/User_0_Slot_1.xml"), slotBytes);
    EXPECT_FALSE(exists("users/damaged"));
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Warning: The saves of the player \"U1\" could not be read: " + users +
                               "User_1.xml cannot be read: Permission denied. The player is not chosen; nothing is changed.",
                           "Warning: A save cannot be read: " + users +
                               "User_0_Slot_1.xml cannot be read: Permission denied. It is left where it is, and the game "
                               "goes on from the save before it for this run only: nothing is written over it.",
                       }));
    CurrentUserIndex = -1;
    profile().SetCurrentUser(-1);
    ASSERT_TRUE(SelectUser(1));
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 1);
}

// Where the folder for damaged files cannot take one (a plain file at its name), the damaged save is
// kept beside itself and the backup takes its place all the same; the backup itself stays, and the
// player is told where the damaged one is and why there (once the damaged save stayed and the
// notice said it would go into the folder that could not take it).
TEST_F(UserAccountsTest, ASoundBackupTakesTheDamagedSavesPlaceWhereTheDamagedFolderTakesNoFile)
{
    makeUsers(2);
    damage("users/User_1.xml");
    const std::string damagedBytes = file("users/User_1.xml");
    write("users/damaged", "a file where the folder should go");
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(GetUserCount(), 2);
    EXPECT_EQ(tagOf("users/User_1.xml"), 1);
    EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 1);
    EXPECT_EQ(file("users/User_1.xml.damaged"), damagedBytes);
    const std::string users = sandbox_.path("users/");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: The last save could not be read: " + users +
                                                "User_1.xml is not a whole profile. The save before it is restored; the "
                                                "damaged one is kept as " + users + "User_1.xml.damaged (" + users +
                                                "damaged/ cannot take files: Not a directory)."});
    ASSERT_TRUE(SelectUser(1));
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 1);
}

TEST_F(UserAccountsTest, ValidationSetsAsideWhatStaysDamaged)
{
    makeUsers(4);
    damage("users/User_1.xml");
    damage("users/User_2.xml");
    write("users/bcp/User_1.xml", "broken backup");
    write("users/bcp/User_2.xml", "broken backup");
    const std::string damagedFile = file("users/User_1.xml");
    settings_.SetInteger(u"LastUserId", 3);
    EXPECT_TRUE(ValidateUserProfiles());
    EXPECT_EQ(GetUserCount(), 2);
    EXPECT_EQ(lastUserId(), 1);
    EXPECT_EQ(tagOf("users/User_0.xml"), 0);
    EXPECT_EQ(tagOf("users/User_1.xml"), 3);
    EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 103);
    EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 3);
    EXPECT_FALSE(exists("users/User_2.xml"));
    // Nothing of the damaged users is deleted: their files are kept aside.
    // A damaged backup was not copied over what was left of the file.
    EXPECT_EQ(file("users/damaged/User_1.xml"), damagedFile);
    EXPECT_TRUE(exists("users/damaged/User_2.xml"));
    EXPECT_EQ(file("users/damaged/bcp/User_1.xml"), "broken backup");
    EXPECT_EQ(tagOf("users/damaged/User_1_Slot_1.xml"), 101);
    EXPECT_EQ(tagOf("users/damaged/User_2_Slot_1.xml"), 102);

    EXPECT_TRUE(SelectStartupUser());
    EXPECT_EQ(GetCurrentUserName(), u"U3");
}

// A player whose save and its backup are both damaged is taken off the list whole. Beside the
// in-game notice the start gives, the player is told which player it was, which files, what is
// wrong with them and where they are kept, and the log tells each file's own reason, a whole slot
// save's too: once the log gave "does not pass its check" for every file, and the player only the
// in-game notice.
TEST_F(UserAccountsTest, APlayerSetAsideIsToldWhoWhatAndWhereAndEachFileLoggedWithItsReason)
{
    const std::string users = sandbox_.path("users/");
    const std::string keptIn = "The player is taken off the list of players; the files are kept in " + users + "damaged/.";
    const auto movedLine = [&](const std::string& file, const std::string& reason) {
        return "Profile: '" + users + file + "' " + reason + "; moved to '" + users + "damaged/" + file + "'";
    };
    const struct {
        const char* name;
        std::function<void()> damage;
        std::string told;
        std::vector<std::string> logged;
    } rows[] = {
        {"named, without a backup",
         [this] {
             const std::string text = file("users/User_1.xml");
             write("users/User_1.xml", std::string(text).replace(text.find("id=\"Tag\" value=\"1\""), 18,
                                                                 "id=\"Tag\" value=\"7\""));
             fs::remove(sandbox_.path("users/bcp/User_1.xml"));
         },
         "Warning: The saves of the player \"U1\" could not be read: " + users +
             "User_1.xml does not pass its check, and there is no earlier save of it. " + keptIn,
         {movedLine("User_1.xml", "does not pass its check")}},
        {"unnamed, with a damaged backup",
         [this] {
             write("users/User_1.xml", "<Profile>");
             write("users/bcp/User_1.xml", "broken backup");
         },
         "Warning: The saves of a player could not be read: " + users + "User_1.xml is not a whole profile, and its backup " +
             users + "bcp/User_1.xml is not a whole profile. " + keptIn,
         {movedLine("User_1.xml", "is not a whole profile"), movedLine("bcp/User_1.xml", "is not a whole profile")}},
    };
    for (const auto& row : rows) {
        fs::remove_all(users);
        platform::ClearPathCache();
        platform::MessageBoxService::clearRecorded();
        makeUsers(3);
        row.damage();
        testsupport::LogCapture log;
        EXPECT_TRUE(ValidateUserProfiles()) << row.name;
        EXPECT_EQ(boxes(), std::vector<std::string>{row.told}) << row.name;
        std::vector<std::string> expected = row.logged;
        expected.push_back(movedLine("User_1_Slot_1.xml", "belongs to a player set aside as damaged"));
        const std::vector<std::string> texts = log.texts();
        for (const std::string& line : expected)
            EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << row.name << ": " << line << "\n" << log.text();
        EXPECT_EQ(GetUserCount(), 2) << row.name;
        EXPECT_EQ(tagOf("users/User_1.xml"), 2) << row.name << ": the next player moved down";
        CurrentUserIndex = -1;
        profile().SetCurrentUser(-1);
    }
}

TEST_F(UserAccountsTest, SaveSlots)
{
    makeUsers(1);
    ASSERT_TRUE(SelectUser(0));
    profile().SetInt(u"story", 1);
    EXPECT_TRUE(SelectSaveSlot(9));
    EXPECT_EQ(profile().GetCurrentSlot(), 4);
    EXPECT_EQ(tagOf("users/User_0.xml"), 0); // slot 0 was saved on the way out
    EXPECT_TRUE(exists("users/User_0_Slot_4.xml")); // a missing slot starts empty and is saved
    EXPECT_TRUE(profile().GetValues().strings.empty());
    EXPECT_TRUE(SelectSaveSlot(-2));
    EXPECT_EQ(profile().GetCurrentSlot(), 0);
    EXPECT_EQ(profile().GetInt(u"story", 0), 1);
    EXPECT_EQ(GetCurrentUserName(), u"U0");
    EXPECT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetInt(u"Tag", 0), 100);

    // A damaged slot file is kept aside and taken from its backup, and the player is told.
    const std::string slotFile = sandbox_.path("users/User_0_Slot_1.xml");
    profile().SetInt(u"Tag", 150);
    ASSERT_TRUE(SelectSaveSlot(0));
    damage("users/User_0_Slot_1.xml");
    const std::string damagedBytes = file("users/User_0_Slot_1.xml");
    EXPECT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetInt(u"Tag", 0), 100);
    EXPECT_EQ(file("users/damaged/User_0_Slot_1.xml"), damagedBytes);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: The last save could not be read: " + slotFile +
                                                " is not a whole profile. The save before it is restored; the damaged one is kept as " +
                                                sandbox_.path("users/damaged/User_0_Slot_1.xml") + "."});

    // Without a sound backup it is set aside, the slot starts empty, and the player is told so.
    platform::MessageBoxService::clearRecorded();
    ASSERT_TRUE(SelectSaveSlot(0));
    damage("users/User_0_Slot_1.xml");
    damage("users/bcp/User_0_Slot_1.xml");
    EXPECT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetInt(u"Tag", -1), -1);
    EXPECT_TRUE(exists("users/damaged/User_0_Slot_1.xml.1"));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: A save could not be read: " + slotFile +
                                                " is not a whole profile, and there is no earlier save of it. That part of the game "
                                                "starts anew; the damaged one is kept as " +
                                                sandbox_.path("users/damaged/User_0_Slot_1.xml.1") + "."});
}

// A slot whose save fails is held for the run: the switch goes on, the slot comes back as it was
// left, and the first save that is written once the way is clear writes it too. Once the switch was
// refused, and every slot switch after a failed save with it.
TEST_F(UserAccountsTest, ASlotThatCannotBeSavedIsHeldForTheRunAndWrittenOnceItCanBe)
{
    makeUsers(1);
    ASSERT_TRUE(SelectUser(0));
    profile().SetInt(u"unsaved", 1);
    // A folder where the new file should go: the save fails.
    fs::remove(sandbox_.path("users/User_0.xml"));
    fs::create_directories(sandbox_.path("users/User_0.xml/blocked"));
    EXPECT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetCurrentSlot(), 1);
    EXPECT_EQ(GetUserCount(), 1) << "the player held for the run still counts";
    EXPECT_TRUE(SelectSaveSlot(0));
    EXPECT_EQ(profile().GetInt(u"unsaved", 0), 1);
    EXPECT_EQ(GetCurrentUserName(), u"U0");

    fs::remove_all(sandbox_.path("users/User_0.xml"));
    EXPECT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(tagOf("users/User_0.xml"), 0);
    EXPECT_EQ(profile().UnwrittenValues(platform::WideFromPath(sandbox_.path("users/User_0.xml"))), nullptr);
    profile().SetCurrentUser(-1);
    ASSERT_TRUE(profile().LoadUser(0, true));
    EXPECT_EQ(profile().GetInt(u"unsaved", 0), 1) << "read back from the file";
}

// A fresh installation whose folder takes no file (its rights taken away: the superuser gives up
// passing over them in this test's own process): the first player and a second are made, listed
// and switched between, the failure told once; once the folder takes files again, the next save
// writes both players. Once the first player could not be made at all, and the game asked for a
// name for good.
TEST_F(UserAccountsTest, PlayersAreMadeInAFolderThatTakesNoFileAndWrittenOnceItDoes)
{
    if (!testsupport::RunsAlone(kAccessRightsFlag))
        return;
    ASSERT_EQ(testsupport::GiveUpAccessOverride(), 0);
    const std::string users = sandbox_.path("users");
    fs::create_directories(users);
    fs::permissions(users, fs::perms::owner_read | fs::perms::owner_exec);
    const SaveFailureNotice notice;

    EXPECT_TRUE(AddUser(u"Tess"));
    profile().SetInt(u"Chapter", 2);
    EXPECT_TRUE(AddUser(u"Ann"));
    EXPECT_EQ(GetUserCount(), 2);
    UserList& list = UserList::Shared();
    list.Refresh();
    EXPECT_EQ(list.Names(), (std::vector<std::u16string>{u"Tess", u"Ann"}));
    EXPECT_TRUE(SelectUser(0));
    EXPECT_EQ(GetCurrentUserName(), u"Tess");
    EXPECT_EQ(profile().GetInt(u"Chapter", 0), 2);
    EXPECT_TRUE(fs::is_empty(users));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Error: Progress cannot be saved to " + users +
                                                "/User_0.xml: Permission denied. The game goes on, but what is not "
                                                "saved is lost when it ends."});

    fs::permissions(users, fs::perms::owner_all);
    profile().SetInt(u"Chapter", 3);
    EXPECT_TRUE(SelectSaveSlot(1));
    // Read from the disk, as a start after this run reads them.
    EXPECT_NE(file("users/User_0.xml").find("value=\"Tess\""), std::string::npos);
    EXPECT_NE(file("users/User_1.xml").find("value=\"Ann\""), std::string::npos);
    profile().SetCurrentUser(-1);
    CurrentUserIndex = -1;
    EXPECT_TRUE(SelectUser(0));
    EXPECT_EQ(profile().GetInt(u"Chapter", 0), 3);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(UserAccountsTest, ResetKeepsTheUserId)
{
    makeUsers(1);
    ASSERT_TRUE(SelectUser(0));
    EXPECT_TRUE(ResetCurrentProfile());
    EXPECT_EQ(profile().GetString(u"KGC_UserId", u""), u"ERROR_ID");
    EXPECT_EQ(profile().GetInt(u"Tag", -1), -1);
    EXPECT_EQ(GetCurrentUserName(), u"U0");
    EXPECT_EQ(profile().GetString(u"UserName", u""), u"U0");

    profile().SetString(u"KGC_UserId", u"K-42");
    profile().SetInt(u"Tag", 3);
    EXPECT_TRUE(ResetCurrentProfile());
    EXPECT_EQ(profile().GetString(u"KGC_UserId", u""), u"K-42");
    EXPECT_EQ(profile().GetInt(u"Tag", -1), -1);
}

} // namespace
