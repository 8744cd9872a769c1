// A per-user folder that refuses what a change to the players asks of it, as a player's can: read-only,
// full, kept unchanged because the game could not read it, a read-only backup folder, a folder where a
// file should be. For each change (a start on a damaged save, a slot switch, a deletion, a choice, a
// new player) the game keeps what it could read, holds what it cannot write and plays on; once the
// folder takes files again, no player, slot or backup has lost what it held, no player has vanished,
// a player can be made, and the player was told once of each thing that could not be done. The mounts
// live in a process of each test's own (tests/support/PrivateMountChild.h).

#include "app/UserAccounts.h"

#include "platform/AtomicFile.h"
#include "tests/app/PlayerFilesTest.h"
#include "tests/support/PrivateMountChild.h"
#include "tests/support/UserFolderMount.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace Zuvo;
namespace fs = std::filesystem;

namespace {

// How the folder refuses.
enum class Refusal {
    ReadOnly,
    Full,
    KeptUnchanged,
    ReadOnlyBackups,
    FolderAtName,
};

// The system's reason each refusal gives.
std::string ReasonOf(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Full:
        return "No space left on device";
    case Refusal::KeptUnchanged:
        return "Permission denied";
    case Refusal::FolderAtName:
        return "Is a directory";
    default:
        return "Read-only file system";
    }
}

// The per-user folder refusing as asked until it is given back. A folder at a file's name stands
// where that file was (kept beside it meanwhile).
class RefusingFolder {
public:
    RefusingFolder(const testsupport::UserFolderSandbox& sandbox, Refusal refusal, const std::string& at = "")
    {
        using Kind = testsupport::UserFolderMount::Kind;
        switch (refusal) {
        case Refusal::ReadOnly:
            mount_.emplace(sandbox.folder(), Kind::ReadOnly);
            break;
        case Refusal::Full:
            mount_.emplace(sandbox.folder(), Kind::Full);
            break;
        case Refusal::ReadOnlyBackups:
            mount_.emplace(sandbox.path("users/bcp"), Kind::ReadOnly);
            break;
        case Refusal::KeptUnchanged:
            platform::KeepFolderUnchanged(sandbox.folder());
            kept_ = true;
            break;
        case Refusal::FolderAtName:
            at_ = sandbox.path(at);
            if (fs::exists(at_))
                fs::rename(at_, at_ + kKeptBeside);
            fs::create_directories(at_ + "/inner");
            break;
        }
        platform::ClearPathCache();
    }
    ~RefusingFolder() { GiveBack(); }
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    // Empty when the folder refuses now.
    std::string Error() const { return mount_ ? mount_->Error() : ""; }

    void GiveBack()
    {
        mount_.reset();
        if (kept_)
            platform::KeepFolderUnchanged("");
        kept_ = false;
        if (!at_.empty()) {
            fs::remove_all(at_);
            if (fs::exists(at_ + kKeptBeside))
                fs::rename(at_ + kKeptBeside, at_);
            at_.clear();
        }
        platform::ClearPathCache();
    }

private:
    static constexpr char kKeptBeside[] = ".kept-by-test";

    std::optional<testsupport::UserFolderMount> mount_;
    bool kept_ = false;
    std::string at_;
};

class UserFolderRefusalTest : public playerfiles::PlayerFilesTest {
protected:
    std::string progressBox(const std::string& relative, Refusal refusal) const
    {
        return progressNotSaved(relative, ReasonOf(refusal));
    }

    std::u16string nameIn(const std::string& relative)
    {
        std::u16string name;
        ReadUserNameFromFile(platform::WideFromPath(sandbox_.path(relative)), name);
        return name;
    }

};

// The start finds the last save of the last player damaged and the save before it sound in the
// backup, and cannot put the backup in its place. It greets that player with the backup's game (once
// it asked for a new player's name although two existed), holds what is played, and once the folder
// takes files writes it in the damaged save's place, which it keeps (once an empty, nameless profile
// went over the save and, a save later, over its backup).
TEST_F(UserFolderRefusalTest, ADamagedSaveIsPlayedFromItsBackupWhereTheBackupCannotTakeItsPlace)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of UserFolderRefusalRuns";
    for (const Refusal refusal : {Refusal::ReadOnly, Refusal::Full, Refusal::KeptUnchanged}) {
        SCOPED_TRACE(ReasonOf(refusal));
        startRow();
        makeUsers(2);
        // User 1's save is one newer than its backup, then damaged.
        ASSERT_TRUE(profile().LoadUser(1, true));
        profile().SetInt(u"Tag", 11);
        ASSERT_TRUE(profile().Save());
        profile().SetCurrentUser(-1);
        damage("users/User_1.xml");
        const std::string damagedBytes = file("users/User_1.xml");
        settings_.SetInteger(u"LastUserId", 1);
        RefusingFolder folder(sandbox_, refusal);
        ASSERT_EQ(folder.Error(), "");

        EXPECT_FALSE(ValidateUserProfiles());
        ASSERT_TRUE(SelectStartupUser()) << "the new-player form would come";
        EXPECT_EQ(GetCurrentUserName(), u"U1");
        EXPECT_EQ(profile().GetInt(u"Tag", -1), 1) << "the save before the damaged one";
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U1"}));
        profile().SetInt(u"Played", 1);
        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), 101);
        ASSERT_TRUE(SelectSaveSlot(0));
        EXPECT_EQ(profile().GetInt(u"Played", 0), 1);
        EXPECT_EQ(file("users/User_1.xml"), damagedBytes);
        EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 1);
        EXPECT_FALSE(exists("users/damaged"));

        folder.GiveBack();
        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(tagOf("users/User_1.xml"), 1);
        EXPECT_EQ(valueOf("users/User_1.xml", u"Played"), 1);
        EXPECT_EQ(nameIn("users/User_1.xml"), u"U1");
        EXPECT_EQ(file("users/damaged/User_1.xml"), damagedBytes);
        EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 1);
        // A second save makes the first one the backup.
        ASSERT_TRUE(SelectSaveSlot(0));
        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(valueOf("users/bcp/User_1.xml", u"Played"), 1);
        EXPECT_EQ(nameIn("users/bcp/User_1.xml"), u"U1");
        EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 101);
        EXPECT_EQ(tagOf("users/User_0.xml"), 0);
        EXPECT_TRUE(AddUser(u"Ann"));
        EXPECT_EQ(GetUserCount(), 3);

        const std::string users = sandbox_.path("users/");
        EXPECT_EQ(boxes(), (std::vector<std::string>{
                               progressBox("users/User_1.xml", refusal),
                               "Warning: The last save could not be read: " + users +
                                   "User_1.xml is not a whole profile. The game goes on from the save before it, which is "
                                   "written in its place once the folder takes files again; the damaged one is then kept "
                                   "in " + users + "damaged/.",
                           }));
    }
}

// A slot switched to whose save is damaged, in a folder that would not let it be replaced: a sound
// backup is played (once the slot started empty in silence, as if it had none, and the empty slot
// went over the save and its backup); without one the slot starts anew, told so (once untold). What
// is played in it is held and written once the folder takes files, the damaged save kept.
TEST_F(UserFolderRefusalTest, ADamagedSlotIsTakenFromItsBackupOrStartedAnewInItsPlace)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of UserFolderRefusalRuns";
    const struct {
        Refusal refusal;
        bool soundBackup;
    } rows[] = {
        {Refusal::ReadOnly, true},
        {Refusal::Full, true},
        {Refusal::KeptUnchanged, true},
        {Refusal::ReadOnly, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(ReasonOf(row.refusal) + (row.soundBackup ? ", sound backup" : ", no backup"));
        startRow();
        makeUsers(1);
        ASSERT_TRUE(SelectUser(0));
        ASSERT_TRUE(SelectSaveSlot(1));
        profile().SetInt(u"Tag", 150);
        ASSERT_TRUE(SelectSaveSlot(0)); // the slot's save is now one newer than its backup
        damage("users/User_0_Slot_1.xml");
        if (!row.soundBackup)
            fs::remove(sandbox_.path("users/bcp/User_0_Slot_1.xml"));
        const std::string damagedBytes = file("users/User_0_Slot_1.xml");
        const int startTag = row.soundBackup ? 100 : -1;
        RefusingFolder folder(sandbox_, row.refusal);
        ASSERT_EQ(folder.Error(), "");

        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), startTag);
        profile().SetInt(u"Played", 2);
        ASSERT_TRUE(SelectSaveSlot(0));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), 0);
        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), startTag);
        EXPECT_EQ(profile().GetInt(u"Played", 0), 2);
        EXPECT_EQ(file("users/User_0_Slot_1.xml"), damagedBytes);

        folder.GiveBack();
        ASSERT_TRUE(SelectSaveSlot(0));
        EXPECT_EQ(tagOf("users/User_0_Slot_1.xml"), row.soundBackup ? 100 : -2);
        EXPECT_EQ(valueOf("users/User_0_Slot_1.xml", u"Played"), 2);
        EXPECT_EQ(file("users/damaged/User_0_Slot_1.xml"), damagedBytes);
        if (row.soundBackup) {
            EXPECT_EQ(tagOf("users/bcp/User_0_Slot_1.xml"), 100);
        }
        ASSERT_TRUE(SelectSaveSlot(1));
        ASSERT_TRUE(SelectSaveSlot(0));
        EXPECT_EQ(valueOf("users/bcp/User_0_Slot_1.xml", u"Played"), 2);
        EXPECT_EQ(tagOf("users/User_0.xml"), 0);
        EXPECT_TRUE(AddUser(u"Ann"));
        EXPECT_EQ(GetUserCount(), 2);

        const std::string users = sandbox_.path("users/");
        const std::string told =
            row.soundBackup
                ? "Warning: The last save could not be read: " + users +
                      "User_0_Slot_1.xml is not a whole profile. The game goes on from the save before it, which is "
                      "written in its place once the folder takes files again; the damaged one is then kept in " +
                      users + "damaged/."
                : "Warning: A save could not be read: " + users +
                      "User_0_Slot_1.xml is not a whole profile, and there is no earlier save of it. That part of the game "
                      "starts anew and is written in its place once the folder takes files again; the damaged one is "
                      "then kept in " + users + "damaged/.";
        EXPECT_EQ(boxes(), (std::vector<std::string>{progressBox("users/User_0.xml", row.refusal), told}));
    }
}

// A deletion the folder would refuse part way (the backups read-only, a backup's name taken by a
// folder) deletes nothing: once it deleted the main file and stopped at the backup, so that every
// later player vanished from the list and no player could be made again. The player stays chosen,
// plays on, and is deleted once the folder takes the change.
TEST_F(UserFolderRefusalTest, ADeletionThatCannotBeFinishedDeletesNothing)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of UserFolderRefusalRuns";
    const std::string users = sandbox_.path("users/");
    const struct {
        Refusal refusal;
        std::string refusedFile;
        // What else the play told: a save's copy to the read-only backups fails.
        std::vector<std::string> alsoTold;
    } rows[] = {
        {Refusal::ReadOnlyBackups, "bcp/User_1.xml", {progressBox("users/bcp/User_1.xml", Refusal::ReadOnlyBackups)}},
        {Refusal::FolderAtName, "bcp/User_1_Slot_1.xml", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(ReasonOf(row.refusal));
        startRow();
        makeUsers(3);
        ASSERT_TRUE(SelectUser(1));
        RefusingFolder folder(sandbox_, row.refusal, "users/bcp/User_1_Slot_1.xml");
        ASSERT_EQ(folder.Error(), "");

        EXPECT_FALSE(DeleteCurrentUser());
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U1", u"U2"}));
        EXPECT_EQ(CurrentUserIndex, 1);
        EXPECT_EQ(GetCurrentUserName(), u"U1");
        EXPECT_FALSE(exists("users/UserRemoval.xml"));
        profile().SetInt(u"Played", 3);
        ASSERT_TRUE(SelectUser(2));
        ASSERT_TRUE(SelectUser(1));
        EXPECT_EQ(profile().GetInt(u"Played", 0), 3);
        for (int user = 0; user < 3; ++user) {
            const std::string number = std::to_string(user);
            EXPECT_EQ(tagOf("users/User_" + number + ".xml"), user);
            EXPECT_EQ(tagOf("users/bcp/User_" + number + ".xml"), user);
            EXPECT_EQ(tagOf("users/User_" + number + "_Slot_1.xml"), 100 + user);
        }

        folder.GiveBack();
        EXPECT_TRUE(AddUser(u"Ann"));
        ASSERT_TRUE(SelectUser(1));
        EXPECT_TRUE(DeleteCurrentUser());
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U2", u"Ann"}));

        std::vector<std::string> told{"Error: The player \"U1\" cannot be deleted: " + users + row.refusedFile +
                                      " cannot be deleted: " + ReasonOf(row.refusal) + ". Nothing is changed."};
        told.insert(told.end(), row.alsoTold.begin(), row.alsoTold.end());
        EXPECT_EQ(boxes(), told);
    }
}

// A deletion cut short before its player's main file went, at a start where the folder refuses the
// rest: every player is still listed, so the deletion is given up instead of tried at every start
// while no player could be made, and the player is told which file refused and why (once only the
// log said so).
TEST_F(UserFolderRefusalTest, ADeletionCutShortThatTheFolderRefusesIsGivenUp)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of UserFolderRefusalRuns";
    makeUsers(3);
    write("users/UserRemoval.xml", "<UserRemoval user=\"1\" count=\"3\" next=\"1\" setAside=\"0\" />");
    RefusingFolder folder(sandbox_, Refusal::ReadOnlyBackups);
    ASSERT_EQ(folder.Error(), "");

    EXPECT_FALSE(ValidateUserProfiles());
    EXPECT_FALSE(exists("users/UserRemoval.xml"));
    EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U1", u"U2"}));
    EXPECT_EQ(tagOf("users/User_1_Slot_1.xml"), 101);
    EXPECT_TRUE(AddUser(u"Ann"));
    EXPECT_EQ(GetUserCount(), 4);
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Error: The player \"U1\" cannot be deleted: " + sandbox_.path("users/bcp/User_1.xml") +
                               " cannot be deleted: " + ReasonOf(Refusal::ReadOnlyBackups) + ". Nothing is changed.",
                           progressBox("users/bcp/User_3.xml", Refusal::ReadOnlyBackups),
                       }));
}

// A deletion whose record of its plan cannot be written changes nothing: once the player was then
// no longer the profile's, so that nothing played was saved or held, and a slot switch dropped it.
// The player is told that it could not be deleted (it was once told that progress could not be
// saved to the record).
TEST_F(UserFolderRefusalTest, ADeletionRefusedAtItsFirstWriteLeavesThePlayerPlaying)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of UserFolderRefusalRuns";
    for (const Refusal refusal : {Refusal::ReadOnly, Refusal::Full, Refusal::KeptUnchanged}) {
        SCOPED_TRACE(ReasonOf(refusal));
        startRow();
        makeUsers(3);
        ASSERT_TRUE(SelectUser(1));
        RefusingFolder folder(sandbox_, refusal);
        ASSERT_EQ(folder.Error(), "");

        EXPECT_FALSE(DeleteCurrentUser());
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U1", u"U2"}));
        EXPECT_EQ(CurrentUserIndex, 1);
        EXPECT_EQ(GetCurrentUserName(), u"U1");
        profile().SetInt(u"Played", 4);
        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), 101);
        ASSERT_TRUE(SelectSaveSlot(0));
        EXPECT_EQ(profile().GetInt(u"Played", 0), 4);

        folder.GiveBack();
        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(valueOf("users/User_1.xml", u"Played"), 4);
        EXPECT_EQ(tagOf("users/bcp/User_1.xml"), 1);
        EXPECT_EQ(tagOf("users/User_2.xml"), 2);
        EXPECT_TRUE(AddUser(u"Ann"));
        EXPECT_EQ(GetUserCount(), 4);

        EXPECT_EQ(boxes(), (std::vector<std::string>{
                               "Error: The player \"U1\" cannot be deleted: " + sandbox_.path("users/UserRemoval.xml") +
                                   " cannot be written: " + ReasonOf(refusal) + ". Nothing is changed.",
                               progressBox("users/User_1.xml", refusal),
                           }));
    }
}

// A new player whose number holds files of a player no longer listed, which the folder would not let
// be set aside, is not made there (once the new player played the old one's slot): the numbers have
// no gap, so there is no other. Once the folder takes the change, the new player is made and starts
// with none of the old files, which are kept.
TEST_F(UserFolderRefusalTest, ANewPlayerIsNotMadeOnFilesLeftAtItsNumber)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as a child of UserFolderRefusalRuns";
    for (const Refusal refusal : {Refusal::ReadOnly, Refusal::KeptUnchanged}) {
        SCOPED_TRACE(ReasonOf(refusal));
        startRow();
        makeUsers(3);
        ASSERT_TRUE(fs::remove(sandbox_.path("users/User_2.xml")));
        ASSERT_TRUE(SelectUser(0));
        RefusingFolder folder(sandbox_, refusal);
        ASSERT_EQ(folder.Error(), "");

        EXPECT_FALSE(AddUser(u"Ann"));
        EXPECT_EQ(CurrentUserIndex, 0);
        EXPECT_EQ(GetCurrentUserName(), u"U0");
        EXPECT_EQ(GetUserCount(), 2);
        profile().SetInt(u"Played", 6);
        ASSERT_TRUE(SelectSaveSlot(1));
        ASSERT_TRUE(SelectSaveSlot(0));
        EXPECT_EQ(profile().GetInt(u"Played", 0), 6);

        folder.GiveBack();
        ASSERT_TRUE(AddUser(u"Ann"));
        EXPECT_EQ(CurrentUserIndex, 2);
        ASSERT_TRUE(SelectSaveSlot(1));
        EXPECT_EQ(profile().GetInt(u"Tag", -1), -1) << "the old player's slot";
        EXPECT_EQ(tagOf("users/damaged/User_2_Slot_1.xml"), 102);
        EXPECT_EQ(tagOf("users/damaged/bcp/User_2.xml"), 2);
        EXPECT_EQ(valueOf("users/User_0.xml", u"Played"), 6);
        EXPECT_EQ(listedNames(), (std::vector<std::u16string>{u"U0", u"U1", u"Ann"}));

        EXPECT_EQ(boxes(), (std::vector<std::string>{
                               progressBox("users/User_0.xml", refusal),
                               "Error: A new player cannot be made: " + sandbox_.path("users/bcp/User_2.xml") +
                                   ", which no listed player owns, cannot be moved: " + ReasonOf(refusal) +
                                   ". Nothing is changed.",
                           }));
    }
}

// A player whose save became a folder is not chosen: the player chosen before stays, with its game
// and name (once the other was taken with an empty game and the first one's name shown, and the empty
// game was written once the folder went). Once its save is back, it is chosen as ever.
TEST_F(UserFolderRefusalTest, APlayerWhoseSaveIsAFolderIsNotChosen)
{
    makeUsers(2);
    ASSERT_TRUE(SelectUser(0));
    profile().SetInt(u"Played", 5);
    const std::string saved = file("users/User_1.xml");
    RefusingFolder folder(sandbox_, Refusal::FolderAtName, "users/User_1.xml");

    EXPECT_FALSE(SelectUser(1));
    EXPECT_EQ(CurrentUserIndex, 0);
    EXPECT_EQ(lastUserId(), 0);
    EXPECT_EQ(GetCurrentUserName(), u"U0");
    EXPECT_EQ(profile().GetInt(u"Played", 0), 5);
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 0);
    ASSERT_TRUE(SelectSaveSlot(1));
    ASSERT_TRUE(SelectSaveSlot(0));

    folder.GiveBack();
    ASSERT_TRUE(SelectSaveSlot(1));
    EXPECT_EQ(file("users/User_1.xml"), saved);
    EXPECT_EQ(valueOf("users/User_0.xml", u"Played"), 5);
    ASSERT_TRUE(SelectUser(1));
    EXPECT_EQ(GetCurrentUserName(), u"U1");
    EXPECT_EQ(profile().GetInt(u"Tag", -1), 1);
    EXPECT_TRUE(AddUser(u"Ann"));
    EXPECT_EQ(GetUserCount(), 3);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Warning: The saves of the player \"U1\" could not be read: " +
                                                 sandbox_.path("users/User_1.xml") +
                                                 " is a folder, not a file. The player is not chosen; nothing is changed."}));
}

class UserFolderRefusalRuns : public ::testing::TestWithParam<const char*> {};

TEST_P(UserFolderRefusalRuns, InAProcessOfItsOwn)
{
    testsupport::RunInPrivateMountChild(std::string("UserFolderRefusalTest.") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFolderRefusalRuns,
                         ::testing::Values("ADamagedSaveIsPlayedFromItsBackupWhereTheBackupCannotTakeItsPlace",
                                           "ADamagedSlotIsTakenFromItsBackupOrStartedAnewInItsPlace",
                                           "ADeletionThatCannotBeFinishedDeletesNothing",
                                           "ADeletionCutShortThatTheFolderRefusesIsGivenUp",
                                           "ADeletionRefusedAtItsFirstWriteLeavesThePlayerPlaying",
                                           "ANewPlayerIsNotMadeOnFilesLeftAtItsNumber"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
