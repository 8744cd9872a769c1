/*
 * Tests a per-name, per-user claim that lets one game know another is already running. Each test
 * points XDG_RUNTIME_DIR at a temporary folder and makes SingleInstance objects under a fresh
 * name. A later claimant sees the earlier holder through anotherIsRunning, and the holder learns
 * of the later start through pollRaiseRequest. Claims under another name, another user key or
 * another runtime folder stay apart. A claim ends when its object is destroyed, and its lock file
 * lies in the runtime folder, or in /tmp when that variable is empty.
 */
#include "platform/SingleInstance.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

using platform::SingleInstance;
using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

// Names of their own, so that test programs running side by side never meet.
std::string uniqueName(const char* what)
{
    // The static atomic counter keeps names apart within one process, and the pid keeps them apart
    // across processes.
    static std::atomic<int> counter{0};
    return std::string("Quintarra test ") + what + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

class SingleInstanceTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the temporary folder exists before the ScopedEnv
    // below reads its path.
    TempDir runtimeDir;
    ScopedEnv runtime{"XDG_RUNTIME_DIR", runtimeDir.str()};
    uint32_t user = SingleInstance::CurrentUserKey();
};

} // namespace

TEST_F(SingleInstanceTest, ASecondClaimFindsTheFirstAndAsksItToComeForward)
{
    std::string name = uniqueName("second");
    SingleInstance first(name, user);
    EXPECT_FALSE(first.anotherIsRunning());
    EXPECT_FALSE(first.pollRaiseRequest());

    SingleInstance second(name, user);
    EXPECT_TRUE(second.anotherIsRunning());
    // The holder hears the second start only after the second object has been constructed.
    EXPECT_TRUE(first.pollRaiseRequest());
    // One request raises once.
    EXPECT_FALSE(first.pollRaiseRequest());
    EXPECT_FALSE(second.pollRaiseRequest());

    // Two starts between polls give a single true and then false, so requests made before a poll
    // are merged into one.
    SingleInstance third(name, user);
    SingleInstance fourth(name, user);
    EXPECT_TRUE(first.pollRaiseRequest());
    EXPECT_FALSE(first.pollRaiseRequest());
}

TEST_F(SingleInstanceTest, OtherNamesAndOtherUsersDoNotCollide)
{
    std::string name = uniqueName("apart");
    SingleInstance first(name, user);
    SingleInstance otherName(name + "x", user);
    // user + 1 only has to differ from the current key to act as another user's claim.
    SingleInstance otherUser(name, user + 1);
    EXPECT_FALSE(otherName.anotherIsRunning());
    EXPECT_FALSE(otherUser.anotherIsRunning());
    EXPECT_FALSE(first.pollRaiseRequest());
    EXPECT_NE(first.lockPath(), otherName.lockPath());
    EXPECT_NE(first.lockPath(), otherUser.lockPath());
}

// The same user may run the game in two sessions, each with a runtime folder of its own: each game
// holds its own claim, and a later start reaches the game of its own session only.
TEST_F(SingleInstanceTest, GamesOfOtherRuntimeFoldersEachHearTheirOwnLaterStarts)
{
    std::string name = uniqueName("sessions");
    SingleInstance here(name, user);
    TempDir otherRuntimeDir;
    // The variable changes after here was made, so there and laterThere claim in the other folder
    // while here keeps its own.
    ScopedEnv otherSession("XDG_RUNTIME_DIR", otherRuntimeDir.str());
    SingleInstance there(name, user);
    EXPECT_FALSE(there.anotherIsRunning());

    SingleInstance laterThere(name, user);
    EXPECT_TRUE(laterThere.anotherIsRunning());
    EXPECT_TRUE(there.pollRaiseRequest());
    // The later start in the other folder reaches only there, and here hears nothing.
    EXPECT_FALSE(here.pollRaiseRequest());
}

TEST_F(SingleInstanceTest, TheClaimEndsWithItsHolder)
{
    std::string name = uniqueName("ends");
    {
        SingleInstance first(name, user);
        EXPECT_FALSE(first.anotherIsRunning());
    }
    SingleInstance next(name, user);
    EXPECT_FALSE(next.anotherIsRunning());
}

TEST_F(SingleInstanceTest, TheLockLivesInTheRuntimeFolderElseInTmp)
{
    std::string name = uniqueName("where");
    SingleInstance inRuntime(name, user);
    EXPECT_EQ(std::filesystem::path(inRuntime.lockPath()).parent_path(), runtimeDir.path());
    EXPECT_TRUE(std::filesystem::exists(inRuntime.lockPath()));

    // An empty XDG_RUNTIME_DIR counts as unset and sends the lock to /tmp.
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", "");
    SingleInstance inTmp(name + "-tmp", user);
    EXPECT_EQ(std::filesystem::path(inTmp.lockPath()).parent_path(), "/tmp");
    // The TempDir does not cover /tmp, so the file is removed by hand.
    std::filesystem::remove(inTmp.lockPath());
}

TEST_F(SingleInstanceTest, ALockFileOfAnotherOwnerDoesNotStopTheGame)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another owner";
    std::string name = uniqueName("foreign");
    std::string path;
    {
        SingleInstance probe(name, user);
        path = probe.lockPath();
    }
    // Changing a file's owner needs root, hence the skip above; the ids only need to differ from
    // the current user's.
    ASSERT_EQ(chown(path.c_str(), 12345, 12345), 0);
    SingleInstance first(name, user);
    SingleInstance second(name, user);
    EXPECT_FALSE(first.anotherIsRunning());
    EXPECT_FALSE(second.anotherIsRunning());
}
