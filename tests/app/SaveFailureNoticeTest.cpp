// A write of a player's file that fails, whether the temporary file cannot be made or cannot be put
// in the file's place, is logged each time and told to the player once a run, naming the file
// and the system's reason; the file in place stays as it was. Without a notice nothing is told. A
// folder that is missing because it cannot be made is told by why it cannot.

#include "app/SaveFailureNotice.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBoxService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PrivateMountChild.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderMount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

int FailureLines(const testsupport::LogCapture& log)
{
    const std::vector<std::string> texts = log.texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [](const std::string& text) { return text.rfind("Save failed: ", 0) == 0; }));
}

class SaveFailureNoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::MessageBoxService::clearRecorded();
    }
    void TearDown() override { platform::MessageBoxService::clearRecorded(); }

    testsupport::TempDir folder;
};

TEST_F(SaveFailureNoticeTest, EveryFailedWriteIsLoggedAndThePlayerIsToldOnce)
{
    // A file whose folder is gone cannot be staged; a folder standing at a file's name cannot be
    // replaced by the file.
    const std::string unstaged = (folder.path() / "gone" / "User_0.xml").string();
    const std::string uncommitted = (folder.path() / "settings.xml").string();
    std::filesystem::create_directory(uncommitted);
    testsupport::LogCapture log;
    {
        const Zuvo::SaveFailureNotice notice;
        EXPECT_FALSE(platform::WriteFileAtomically(unstaged, "a", 1));
        EXPECT_FALSE(platform::WriteFileAtomically(uncommitted, "b", 1));
        EXPECT_FALSE(platform::WriteFileAtomically(unstaged, "c", 1));
    }
    EXPECT_TRUE(std::filesystem::is_directory(uncommitted));
    EXPECT_EQ(FailureLines(log), 3) << log.text();
    const std::vector<std::string> texts = log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Save failed: " + uncommitted + ": Is a directory"), texts.end())
        << log.text();
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Progress cannot be saved to " + unstaged +
                                 ": No such file or directory. The game goes on, but what is not saved is lost when it ends.");

    // The notice has gone: a failure now is only the false of the write.
    EXPECT_FALSE(platform::WriteFileAtomically(unstaged, "d", 1));
    EXPECT_EQ(platform::MessageBoxService::recorded().size(), 1u);
    EXPECT_EQ(FailureLines(log), 3);
}

// An unreadable folder keeps the whole per-user folder unchanged, the settings beside the players
// too: the notice names that folder and says what is not kept (it once named only the players'
// folder and the game played).
TEST_F(SaveFailureNoticeTest, AnUnreadableFolderNamesTheFolderKeptUnchangedAndWhatIsNotKept)
{
    const std::string perUser = "/home/tess/.local/share/ZuvoGames/Quintarra_Lumbrisk_ce";
    struct Row {
        std::string unreadable;
        std::string told;
    };
    const Row rows[] = {
        {perUser, "The saved players in " + perUser +
                      " cannot be read: Permission denied. The game goes on without them and changes nothing in "
                      "that folder: neither what is played now nor a change of the settings is kept when it ends."},
        {perUser + "/users/bcp",
         "The saved players in " + perUser + "/users/bcp cannot be read: Permission denied. The game goes on without "
         "them and changes nothing in " + perUser + ", the folder that holds them and the settings: neither what is "
         "played now nor a change of the settings is kept when it ends."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Zuvo::SaveFailureNotice::DescribeUnreadableFolder(row.unreadable, perUser, EACCES), row.told);
}

// A per-user folder whose players cannot be read is told once, with the folder and the system's
// reason, on standard error, in the box and the log; the failed writes that follow are only logged.
TEST_F(SaveFailureNoticeTest, AnUnreadableFolderIsToldOnceInPlaceOfTheFailuresThatFollow)
{
    const std::string users = (folder.path() / "users").string();
    const std::string told = Zuvo::SaveFailureNotice::DescribeUnreadableFolder(users, folder.str(), EACCES);
    testsupport::LogCapture log;
    ::testing::internal::CaptureStderr();
    {
        Zuvo::SaveFailureNotice notice;
        notice.TellUnreadableFolder(users, folder.str(), EACCES);
        EXPECT_FALSE(platform::WriteFileAtomically((folder.path() / "gone" / "User_0.xml").string(), "a", 1));
    }
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(standardError, told + "\n");
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, told);
    const std::vector<std::string> texts = log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Users: " + told), texts.end()) << log.text();
    EXPECT_EQ(FailureLines(log), 1) << log.text();
}

// Run by AFolderThatCannotBeMadeIsToldByWhy in a process of its own, whose mounts no other
// process sees: the player's home is read-only, so the per-user folder below it cannot be made.
TEST_F(SaveFailureNoticeTest, TellsWhyAFileHasNoFolder)
{
    if (!testsupport::InPrivateMountChild())
        GTEST_SKIP() << "runs as the child of AFolderThatCannotBeMadeIsToldByWhy";
    const testsupport::UserFolderMount readOnly(folder.str(), testsupport::UserFolderMount::Kind::ReadOnly);
    ASSERT_EQ(readOnly.Error(), "");
    const std::string users = (folder.path() / "ZuvoGames" / "Quintarra_Lumbrisk_ce" / "users").string();
    testsupport::LogCapture log;
    {
        const Zuvo::SaveFailureNotice notice;
        EXPECT_FALSE(platform::WriteFileAtomically(users + "/User_0.xml", "a", 1));
    }
    const std::vector<std::string> texts = log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Save failed: " + users + "/User_0.xml: Read-only file system"),
              texts.end())
        << log.text();
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Progress cannot be saved to " + users + "/User_0.xml" +
                                 ": Read-only file system. The game goes on, but what is not saved is lost when it ends.");
}

// A read-only home was told as "No such file or directory" of the folder the game could not make.
TEST(SaveFailureNoticeCauseTest, AFolderThatCannotBeMadeIsToldByWhy)
{
    testsupport::RunInPrivateMountChild("SaveFailureNoticeTest.TellsWhyAFileHasNoFolder");
}

} // namespace
