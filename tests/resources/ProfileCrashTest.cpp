// A child process saves profiles over and over and is killed at random moments; every profile file
// and backup must then read as a whole profile of one generation, never a mix or a part.

#include "resources/Profile.h"

#include "platform/PathResolver.h"
#include "tests/support/UserFolderSandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace Zuvo;

namespace {

constexpr int kUsers = 2;
constexpr int kSlots[] = {0, 1};
// Enough entries that a write takes a while, so that kills land inside it.
constexpr int kEntries = 100;
// Rounds go on for the time, and past it until there are enough of them and one child got as far
// as a save: a loaded machine slows the rounds down, it does not thin out what they show.
constexpr auto kTimeBudget = std::chrono::seconds(3);
constexpr int kMinRounds = 5;
constexpr int kMaxRounds = 150;

void fill(Profile& profile, int user, int slot, int generation)
{
    profile.SetCurrentUser(user);
    profile.SetCurrentSlot(slot);
    profile.Clear();
    profile.SetInt(u"Gen", generation);
    for (int i = 0; i < kEntries; ++i) {
        std::u16string key = u"Entry" + platform::WideFromPath(std::to_string(i));
        profile.SetInt(key, generation * 1000 + i);
        profile.SetString(key, u"generation " + platform::WideFromPath(std::to_string(generation)));
    }
}

// The generation of a whole, consistent file: -1 when it does not read, fails its checksum or mixes
// values of different generations.
int generationOf(Profile& profile, const std::u16string& path)
{
    if (!profile.ReadProfileFile(path) || !profile.ChecksumMatches())
        return -1;
    int generation = profile.GetInt(u"Gen", -1);
    if (static_cast<int>(profile.GetValues().integers.size()) != kEntries + 2) // + "Gen" and the checksum
        return -1;
    for (int i = 0; i < kEntries; ++i) {
        std::u16string key = u"Entry" + platform::WideFromPath(std::to_string(i));
        if (profile.GetInt(key, -1) != generation * 1000 + i)
            return -1;
        if (profile.GetString(key, u"") != u"generation " + platform::WideFromPath(std::to_string(generation)))
            return -1;
    }
    return generation;
}

[[noreturn]] void saveForever(int firstGeneration)
{
    Profile& profile = *Profile::GetInstance();
    for (int generation = firstGeneration;; ++generation)
        for (int user = 0; user < kUsers; ++user)
            for (int slot : kSlots) {
                fill(profile, user, slot, generation);
                if (!profile.Save())
                    _exit(3);
            }
}

TEST(ProfileCrashTest, KilledSavesLeaveWholeFiles)
{
    testsupport::UserFolderSandbox sandbox;
    Profile& profile = *Profile::GetInstance();
    const auto firstSave = std::chrono::steady_clock::now();
    for (int user = 0; user < kUsers; ++user)
        for (int slot : kSlots) {
            fill(profile, user, slot, 0);
            ASSERT_TRUE(profile.Save());
        }
    // Kills spread over about two rounds of saves, however fast this build saves.
    const auto roundOfSaves = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - firstSave);

    // What each live file held after the last round; a file may only move forward.
    std::map<std::pair<int, int>, int> lastSeen;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delayFraction(0, 1000);
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    int generation = 1;
    int roundsWithSaves = 0;
    const auto moreRounds = [&] {
        if (rounds >= kMaxRounds)
            return false;
        return rounds < kMinRounds || roundsWithSaves == 0 || std::chrono::steady_clock::now() - start < kTimeBudget;
    };
    while (moreRounds()) {
        ++rounds;
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[0]);
            const char running = 1;
            if (write(started[1], &running, 1) != 1)
                _exit(4);
            saveForever(generation);
        }
        // The clock of the kill starts when the child runs, not when it was forked: a busy machine
        // may take longer to schedule it than a round of saves takes.
        close(started[1]);
        char running = 0;
        ASSERT_EQ(read(started[0], &running, 1), 1);
        close(started[0]);
        // While no child has reached a save, the window widens: a loaded machine saves slower than
        // the parent measured.
        const long window = 2 * roundOfSaves.count() * (1 + (roundsWithSaves == 0 ? rounds / 10 : 0));
        usleep(static_cast<useconds_t>(window * delayFraction(random) / 1000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

        int highest = 0;
        for (int user = 0; user < kUsers; ++user)
            for (int slot : kSlots) {
                profile.SetCurrentSlot(slot);
                int found = generationOf(profile, profile.GetFileName(user));
                int before = lastSeen[std::make_pair(user, slot)];
                ASSERT_GE(found, before) << "user " << user << " slot " << slot << " round " << rounds;
                lastSeen[std::make_pair(user, slot)] = found;
                highest = std::max(highest, found);
                // A backup appears with the second save and is then always whole.
                std::u16string backup = profile.GetBackupFileName(user);
                if (std::filesystem::exists(platform::PathFromWide(backup))) {
                    ASSERT_GE(generationOf(profile, backup), 0) << platform::PathFromWide(backup) << " round " << rounds;
                }
            }
        if (highest >= generation)
            ++roundsWithSaves;
        // The next child writes generations no earlier child reached.
        generation = highest + 2;
    }
    profile.SetCurrentSlot(0);
    RecordProperty("rounds", rounds);
    RecordProperty("roundsWithSaves", roundsWithSaves);
    EXPECT_GE(rounds, kMinRounds);
    EXPECT_GT(roundsWithSaves, 0) << "no child got as far as a save";
}

} // namespace
