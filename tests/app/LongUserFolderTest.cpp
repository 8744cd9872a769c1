// Players in a per-user folder whose path is 300 and 1,000 characters long, as a data folder deep in
// a long home gives it. The files' paths go past 259 characters, where the resource layer once cut
// every path: the game wrote saves there that it could not read back, took every player for damaged
// at the next start and set each one aside with its backups, and took no slot backup; where the
// folder took no file, the players stayed listed and each one chosen was told as "a player" whose
// saves could not be read. Here players are made, saved in two slots with their backups, read back
// at a new start with nobody set aside and nothing told, chosen, restored from a backup, and deleted
// with the later ones moved down; and read back where the folder takes no file.

#include "app/UserAccounts.h"

#include "app/UserList.h"
#include "tests/app/PlayerFilesTest.h"
#include "tests/support/AccessRights.h"
#include "tests/support/TestAlone.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

using namespace Zuvo;
namespace fs = std::filesystem;

namespace {

// Set in a process of its own where a test gives up the superuser's powers over access rights.
constexpr char kAccessRightsFlag[] = "ZUVO_LONG_USER_FOLDER_ALONE";

class LongUserFolderTest : public playerfiles::PlayerFilesTest, public ::testing::WithParamInterface<size_t> {
protected:
    LongUserFolderTest() : PlayerFilesTest(GetParam()) {}

    // The profile as a new start of the game has it: nothing loaded, no player chosen.
    void startAgain()
    {
        profile().ResetForTests();
        CurrentUserIndex = -1;
    }
};

TEST_P(LongUserFolderTest, PlayersAreWrittenReadBackAndKeptWhole)
{
    ASSERT_EQ(sandbox_.folder().size(), GetParam());
    makeUsers(3);
    const std::string slotBackup = sandbox_.path("users/bcp/User_2_Slot_1.xml");
    ASSERT_GT(slotBackup.size(), GetParam());
    for (int user = 0; user < 3; ++user) {
        const std::string number = std::to_string(user);
        EXPECT_EQ(tagOf("users/User_" + number + ".xml"), user);
        EXPECT_EQ(tagOf("users/bcp/User_" + number + ".xml"), user) << "the backup, one save behind";
        EXPECT_EQ(tagOf("users/User_" + number + "_Slot_1.xml"), 100 + user);
    }

    // A new start finds every player whole: nobody is set aside, nothing is told.
    settings_.SetInteger(u"LastUserId", 1);
    startAgain();
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(GetUserCount(), 3);
    EXPECT_TRUE(boxes().empty()) << boxes().front();
    EXPECT_FALSE(exists("users/damaged"));
    UserList list;
    list.Refresh();
    EXPECT_EQ(list.Names(), (std::vector<std::u16string>{u"U0", u"U1", u"U2"}));
    std::u16string name;
    EXPECT_TRUE(ReadUserNameFromFile(GetUserFilePath(2), name));
    EXPECT_EQ(name, u"U2");
    ASSERT_TRUE(SelectStartupUser());
    EXPECT_EQ(CurrentUserIndex, 1);
    EXPECT_EQ(GetCurrentUserName(), u"U1");
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 1);

    // A slot is read, saved again, and its backup taken from the save before.
    ASSERT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 101);
    profile().SetInt(u"Tag", 151);
    ASSERT_TRUE(SelectSaveSlot(0));
    EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 151);
    EXPECT_EQ(tagOf("users/bcp/User_1_Slot_1.xml"), 101);
    ASSERT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 151);
    ASSERT_TRUE(SelectSaveSlot(0));
    EXPECT_EQ(tagOf("users/bcp/User_1_Slot_1.xml"), 151);

    // A damaged save is restored from its backup and kept, told with its whole path.
    ASSERT_TRUE(SelectUser(2));
    profile().Save();
    damage("users/User_2.xml");
    const std::string damagedBytes = file("users/User_2.xml");
    startAgain();
    platform::MessageBoxService::clearRecorded();
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(GetUserCount(), 3);
    EXPECT_EQ(tagOf("users/User_2.xml"), 2);
    EXPECT_EQ(file("users/damaged/User_2.xml"), damagedBytes);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: The last save could not be read: " + sandbox_.path("users/User_2.xml") +
                                                " is not a whole profile. The save before it is restored; the damaged one is kept as " +
                                                sandbox_.path("users/damaged/User_2.xml") + "."});

    // Deleting the first player moves the later ones down, slots and backups with them.
    ASSERT_TRUE(SelectUser(0));
    ASSERT_TRUE(DeleteCurrentUser());
    EXPECT_EQ(GetUserCount(), 2);
    EXPECT_EQ(CurrentUserIndex, 0);
    EXPECT_EQ(GetCurrentUserName(), u"U1");
    EXPECT_EQ(tagOf("users/User_0.xml"), 1);
    EXPECT_EQ(tagOf("users/User_0_Slot_1.xml"), 151);
    EXPECT_EQ(tagOf("users/bcp/User_0_Slot_1.xml"), 151);
    EXPECT_EQ(tagOf("users/User_1.xml"), 2);
    EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 2);
    EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 102);
    EXPECT_FALSE(exists("users/User_2.xml"));
    EXPECT_FALSE(exists("users/bcp/User_2.xml"));

    // And the next start still lists both, each as it was.
    startAgain();
    platform::MessageBoxService::clearRecorded();
    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_EQ(GetUserCount(), 2);
    EXPECT_TRUE(boxes().empty()) << boxes().front();
    ASSERT_TRUE(SelectUser(1));
    EXPECT_EQ(GetCurrentUserName(), u"U2");
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 2);
}

// The players' folders take no file (their rights taken away, binding the superuser too): every player
// is still read, listed by name and chosen, with nothing told. Each is chosen at a start of its own,
// so that no save of the player chosen before is tried.
TEST_P(LongUserFolderTest, PlayersAreReadWhereTheFolderTakesNoFile)
{
    if (!testsupport::RunsAlone(kAccessRightsFlag))
        return;
    ASSERT_EQ(testsupport::GiveUpAccessOverride(), 0);
    makeUsers(2);
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    const testsupport::TakenRights backups(sandbox_.path("users/bcp"), readOnly);
    const testsupport::TakenRights users(sandbox_.path("users"), readOnly);

    for (int user : {1, 0}) {
        startAgain();
        EXPECT_FALSE(ValidateUserProfiles());
        EXPECT_EQ(GetUserCount(), 2);
        UserList list;
        list.Refresh();
        EXPECT_EQ(list.Names(), (std::vector<std::u16string>{u"U0", u"U1"}));
        ASSERT_TRUE(SelectUser(user)) << user;
        EXPECT_EQ(GetCurrentUserName(), u"U" + platform::WideFromPath(std::to_string(user)));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), user);
        EXPECT_EQ(tagOf("users/User_" + std::to_string(user) + "_Slot_1.xml"), 100 + user);
    }
    EXPECT_TRUE(boxes().empty()) << boxes().front();
}

INSTANTIATE_TEST_SUITE_P(FolderLengths, LongUserFolderTest, ::testing::Values(size_t{300}, size_t{1000}),
                         [](const ::testing::TestParamInfo<size_t>& info) { return std::to_string(info.param) + "Characters"; });

} // namespace
