// A child process deletes user 1 of 4 and is killed at a random moment, round after round. After
// the next start's check, every round must show the old four users or the new three, each with
// exactly its own files and backups, read back with our own reader; nothing may wait at the next
// free number for a new player to inherit (checked before AddUser, which would set such files aside).

#include "app/UserAccounts.h"

#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderSandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace Zuvo;
namespace fs = std::filesystem;

namespace {

constexpr int kUsers = 4;
constexpr int kDeleted = 1;
// The slots each user has a file and a backup in; the differences make a move that forgets a slot
// show.
const std::vector<int> kSlotsOf[kUsers] = {{0, 1}, {0, 1, 2}, {0, 1}, {0, 1, 3}};
constexpr int kMaxRounds = 300;
constexpr auto kTimeBudget = std::chrono::seconds(25);
// Past the time, rounds go on until there are this many: a loaded machine slows them down, it does
// not thin out what they show.
constexpr int kMinRounds = 50;

Profile& profile()
{
    return *Profile::GetInstance();
}

std::u16string ownerName(int user)
{
    return u"player " + platform::WideFromPath(std::to_string(user));
}

// Every user's slots saved twice, so that each file has a backup one save behind.
void makeUsers()
{
    for (int user = 0; user < kUsers; ++user) {
        ASSERT_TRUE(profile().CreateUser(user, ownerName(user)));
        for (int slot : kSlotsOf[user]) {
            profile().SetCurrentSlot(slot);
            for (int save = 0; save < 2; ++save) {
                profile().Clear();
                profile().SetString(u"Owner", ownerName(user));
                profile().SetInt(u"Slot", slot);
                ASSERT_TRUE(profile().Save());
            }
        }
        profile().SetCurrentSlot(0);
    }
    profile().SetCurrentUser(-1);
}

// The owner whose file this is, when it reads whole, passes its checksum and belongs to the slot;
// -1 otherwise.
int ownerOf(const std::u16string& path, int slot)
{
    if (!profile().ReadProfileFile(path) || !profile().ChecksumMatches() || profile().GetInt(u"Slot", -1) != slot)
        return -1;
    for (int user = 0; user < kUsers; ++user)
        if (profile().GetString(u"Owner", u"") == ownerName(user))
            return user;
    return -1;
}

// Empty when the users at numbers 0, 1, ... are exactly the owners in that order, each with a file
// and a backup in its own slots and nothing in the others; else what is wrong.
std::string checkUsers(const std::vector<int>& owners)
{
    if (GetUserCount() != static_cast<int>(owners.size()))
        return "count " + std::to_string(GetUserCount());
    std::string wrong;
    for (size_t number = 0; number < owners.size(); ++number) {
        const std::vector<int>& slots = kSlotsOf[owners[number]];
        for (int slot = 0; slot < kSlotCount; ++slot) {
            profile().SetCurrentSlot(slot);
            const bool owned = std::find(slots.begin(), slots.end(), slot) != slots.end();
            for (const std::u16string& path : {profile().GetFileName(int(number)), profile().GetBackupFileName(int(number))}) {
                const bool exists = fs::exists(platform::PathFromWide(path));
                if (owned ? ownerOf(path, slot) != owners[number] : exists)
                    wrong += " " + platform::PathFromWide(path);
            }
        }
    }
    profile().SetCurrentSlot(0);
    if (profile().HasAnyFile(static_cast<int>(owners.size())))
        wrong += " files left at the next free number";
    return wrong;
}

void copyFolder(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

[[noreturn]] void deleteUserInChild(int ready)
{
    CurrentUserIndex = kDeleted;
    if (!profile().LoadUser(kDeleted, true))
        _exit(2);
    if (write(ready, "r", 1) != 1)
        _exit(2);
    _exit(DeleteCurrentUser() ? 0 : 3);
}

// Starts a child that deletes the user and returns once it is about to begin.
pid_t startDeletionInChild()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0)
        deleteUserInChild(pipeEnds[1]);
    close(pipeEnds[1]);
    char ready = 0;
    const bool started = child > 0 && read(pipeEnds[0], &ready, 1) == 1;
    close(pipeEnds[0]);
    return started ? child : -1;
}

// A kill, unlike a power cut, loses nothing that was written, flushed or not: the order of the
// renames is all that counts. In memory the rounds take a few milliseconds instead of the disk's
// flushes, so the test runs many more of them.
std::string memoryFolder()
{
    const char* shared = "/dev/shm";
    return access(shared, W_OK) == 0 ? shared : fs::temp_directory_path().string();
}

TEST(UserRemovalCrashTest, KilledDeletionsLeaveTheOldOrTheNewUsers)
{
    testsupport::ScopedEnv inMemory("TMPDIR", memoryFolder());
    testsupport::UserFolderSandbox sandbox;
    testsupport::TempDir saved;
    const fs::path users = sandbox.path("users");
    makeUsers();
    copyFolder(users, saved.path() / "users");

    CurrentUserIndex = kDeleted;
    ASSERT_TRUE(profile().LoadUser(kDeleted, true));
    ASSERT_TRUE(DeleteCurrentUser());
    EXPECT_EQ(checkUsers({0, 2, 3}), "");

    // The kills spread over the length of a whole deletion as a child runs it, however fast this
    // build deletes: a forked child of an instrumented build runs it several times slower than its
    // parent, which first touches every page it shares.
    copyFolder(saved.path() / "users", users);
    profile().ResetForTests();
    CurrentUserIndex = -1;
    const auto deletionStart = std::chrono::steady_clock::now();
    const pid_t timed = startDeletionInChild();
    ASSERT_GT(timed, 0);
    int timedStatus = 0;
    ASSERT_EQ(waitpid(timed, &timedStatus, 0), timed);
    ASSERT_TRUE(WIFEXITED(timedStatus) && WEXITSTATUS(timedStatus) == 0) << "the timed deletion failed";
    const auto deletion =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - deletionStart);

    std::mt19937 random(20240919);
    std::uniform_int_distribution<long> delayMicroseconds(0, deletion.count() * 3 / 2);
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    std::set<std::string> outcomes;
    int interrupted = 0;
    while (rounds < kMaxRounds && (rounds < kMinRounds || std::chrono::steady_clock::now() - start < kTimeBudget)) {
        ++rounds;
        copyFolder(saved.path() / "users", users);
        profile().ResetForTests();
        CurrentUserIndex = -1;
        const pid_t child = startDeletionInChild();
        ASSERT_GT(child, 0) << "round " << rounds;
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "the child failed with " << WEXITSTATUS(status);

        // The next start: what was cut short is finished, then every user is checked.
        const bool cutShort = fs::exists(users / "UserRemoval.xml");
        interrupted += cutShort ? 1 : 0;
        EXPECT_FALSE(ValidateUserProfiles()) << "round " << rounds << ": a user failed the check";
        const std::string asBefore = checkUsers({0, 1, 2, 3});
        const std::string asAfter = checkUsers({0, 2, 3});
        ASSERT_TRUE(asBefore.empty() || asAfter.empty())
            << "round " << rounds << (cutShort ? " (cut short)" : "") << ": neither the old users (" << asBefore
            << ") nor the new ones (" << asAfter << ")";
        outcomes.insert(asBefore.empty() ? "old" : "new");
        EXPECT_FALSE(fs::exists(users / "damaged")) << "round " << rounds;
    }
    RecordProperty("rounds", rounds);
    RecordProperty("interrupted", interrupted);
    EXPECT_GE(rounds, kMinRounds);
    EXPECT_GT(interrupted, 0) << "no kill landed inside a deletion";
    EXPECT_EQ(outcomes.count("new"), 1u);
    CurrentUserIndex = -1;
}

} // namespace
