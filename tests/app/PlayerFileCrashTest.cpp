// Every change of the players' files cut off right after each of its file steps in turn (a content
// staged whole in its temporary file, a rename, a deletion), and the next start run on what is left:
// it must list every player that was there, each with exactly its own files and backups and with
// everything that was written before the cut; nothing may wait at the next free number for a new
// player to inherit (checked before any player is made, which would set such files aside). A kill
// loses nothing that was written, flushed or not, so the folder as it stands right after step N is
// what a kill at that step leaves: a child process makes the change and copies the folder away at
// each of its steps, and the test starts the game again on each copy.

#include "app/UserAccounts.h"

#include "app/Folders.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "resources/ZuvoProperties.h"
#include "tests/app/PlayerFilesTest.h"
#include "tests/support/LockedFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserFolderSandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace Zuvo;
namespace fs = std::filesystem;

namespace {

constexpr int kPlayers = 4;
// The slots each player has a file and a backup in; the differences make a move that forgets a
// slot show.
const std::vector<int> kSlotsOf[kPlayers] = {{0, 1}, {0, 1, 2}, {0, 1}, {0, 1, 3}};
// Each file is saved twice: the backup holds the first generation, the file the second.
constexpr int kBackupGeneration = 1;
constexpr int kSavedGeneration = 2;

std::u16string ownerName(int player)
{
    return u"player " + platform::WideFromPath(std::to_string(player));
}

// What the change did up to a step, one path a step: what was staged ("+" first), renamed to or
// deleted ("-" first).
using Steps = std::vector<std::string>;

// The folder as a step of a change left it: the steps so far, and the record of a removal under way
// ("" for none).
struct Cut {
    Steps steps;
    std::string record;
};

bool renamedTo(const Steps& steps, const std::string& path)
{
    return std::find(steps.begin(), steps.end(), path) != steps.end();
}

void copyFolder(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive);
}

// The players' folder copied away after every step of a change, with the steps taken so far.
struct StepCopies {
    fs::path users;
    fs::path copies;
    Steps steps;
    // Run once the first step is copied.
    std::function<void()> afterFirstStep;
};

void copyAfterStep(platform::FileStep kind, const std::string& path, void* context)
{
    auto& taking = *static_cast<StepCopies*>(context);
    taking.steps.push_back((kind == platform::FileStep::Deleted ? "-" : kind == platform::FileStep::Staged ? "+" : "") +
                           path);
    const fs::path copy = taking.copies / std::to_string(taking.steps.size());
    copyFolder(taking.users, copy / "users");
    std::ofstream steps(copy / "steps");
    for (const std::string& step : taking.steps)
        steps << step << "\n";
    if (taking.steps.size() == 1 && taking.afterFirstStep)
        taking.afterFirstStep();
}

// A kill in memory loses nothing that was written, flushed or not: the order of the steps is all
// that counts. In memory the rounds take a few milliseconds instead of the disk's flushes.
std::string memoryFolder()
{
    const char* shared = "/dev/shm";
    return access(shared, W_OK) == 0 ? shared : fs::temp_directory_path().string();
}

class PlayerFileCrashTable : public ::testing::Test {
public:
    struct Case {
        const char* name;
        // The players' folder before the change, made in the test's process.
        std::function<void(PlayerFileCrashTable&)> prepare;
        int lastPlayer;
        // The players 0 to this - 1 keep a main file at every moment of the change: a cut never
        // leaves one without, for the start to mend.
        int mainsKept;
        // The change, in the child.
        std::function<void()> change;
        // What the next start must show after the cut: empty when it does, else what is wrong.
        std::function<std::string(PlayerFileCrashTable&, const Cut&)> check;
        // In the child, once the change has taken its first step.
        std::function<void()> afterFirstStep = nullptr;
    };

    std::string path(const std::string& relative) const { return sandbox_.path(relative); }
    std::string recordPath() const { return path("users/UserRemoval.xml"); }

    // Every slot of the owner saved twice at the number, so that each file has a backup one
    // generation behind.
    void savePlayers(int count)
    {
        Profile& store = TheProfile();
        for (int player = 0; player < count; ++player) {
            ASSERT_TRUE(store.CreateUser(player, ownerName(player)));
            for (int slot : kSlotsOf[player]) {
                store.SetCurrentSlot(slot);
                for (int generation : {kBackupGeneration, kSavedGeneration}) {
                    store.Clear();
                    store.SetString(u"Owner", ownerName(player));
                    store.SetInt(u"Slot", slot);
                    store.SetInt(u"Gen", generation);
                    ASSERT_TRUE(store.Save());
                }
            }
            store.SetCurrentSlot(0);
        }
        store.SetCurrentUser(-1);
    }

    void damage(const std::string& relative) const
    {
        const std::string text = testsupport::ReadFile(path(relative));
        std::ofstream(path(relative), std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
    }

    // Empty when the players at numbers 0, 1, ... are exactly the owners in that order, each with a
    // file and a backup in its own slots and nothing in the others, and nothing at the next number;
    // else what is wrong.
    std::string checkPlayers(const std::vector<int>& owners)
    {
        if (GetUserCount() != static_cast<int>(owners.size()))
            return "count " + std::to_string(GetUserCount());
        std::string wrong;
        for (int number = 0; number < static_cast<int>(owners.size()); ++number) {
            const std::vector<int>& slots = kSlotsOf[owners[number]];
            for (int slot = 0; slot < kSlotCount; ++slot) {
                const bool owned = std::find(slots.begin(), slots.end(), slot) != slots.end();
                for (bool backup : {false, true}) {
                    const std::u16string file = TheProfile().SlotFileName(number, slot, backup);
                    const bool there = fs::exists(platform::PathFromWide(file));
                    if (owned ? read(file, slot).owner != owners[number] : there)
                        wrong += " " + platform::PathFromWide(file);
                }
            }
        }
        if (TheProfile().HasAnyFile(static_cast<int>(owners.size())))
            wrong += " files left at the next free number";
        return wrong;
    }

    // Empty when the main save of the number holds the value under the key (-1: no such key), else
    // " <key> <value found>".
    std::string expectMainValue(int number, const char16_t* key, int expected)
    {
        const std::map<std::u16string, int32_t> integers = read(TheProfile().SlotFileName(number, 0, false), 0).values.integers;
        const auto found = integers.find(key);
        const int value = found == integers.end() ? -1 : found->second;
        return value == expected ? "" : " " + platform::PathFromWide(key) + " " + std::to_string(value);
    }

    // Starts the game again on what each step of the change left, and checks it; the number of
    // steps the change took, -1 when it failed.
    int startAfterEachStep(const Case& row)
    {
        const fs::path users = path("users");
        platform::ClearPathCache();
        TheProfile().ResetForTests();
        CurrentUserIndex = -1;
        const pid_t child = fork();
        if (child == 0) {
            // Nothing of the child may return into the test program's run.
            try {
                static StepCopies taking;
                taking = {users, copies_.path(), {}, row.afterFirstStep};
                settings_.SetInteger(u"LastUserId", row.lastPlayer);
                platform::WatchFileSteps(copyAfterStep, &taking);
                row.change();
                _exit(0);
            } catch (...) {
                _exit(4);
            }
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            return -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the change failed: " << status;
        int step = 1;
        for (; fs::exists(copies_.path() / std::to_string(step)); ++step) {
            const fs::path copy = copies_.path() / std::to_string(step);
            copyFolder(copy / "users", users);
            const Cut cut{readSteps(copy / "steps"), readRecord(copy / "users" / "UserRemoval.xml")};
            for (int number = 0; number < row.mainsKept; ++number)
                EXPECT_TRUE(fs::exists(platform::PathFromWide(TheProfile().SlotFileName(number, 0, false))))
                    << "no main file of player " << number << " after step " << step << " of\n" << joined(cut.steps);
            settings_.SetInteger(u"LastUserId", row.lastPlayer);
            startAgain();
            const std::string wrong = row.check(*this, cut);
            EXPECT_EQ(wrong, "") << "cut off after step " << step << " of\n" << joined(cut.steps);
            fs::remove_all(copy);
        }
        return step - 1;
    }

protected:
    void SetUp() override
    {
        platform::MessageBoxService::setHeadless(true);
        CurrentUserIndex = -1;
    }
    void TearDown() override
    {
        CurrentUserIndex = -1;
        platform::MessageBoxService::clearRecorded();
    }

private:
    struct Read {
        int owner = -1;
        Profile::Values values;
    };

    // The file's owner and values when it reads whole, passes its checksum and belongs to the slot.
    static Read read(const std::u16string& file, int slot)
    {
        Profile& store = TheProfile();
        Read found;
        if (!store.ReadProfileFile(file) || !store.ChecksumMatches() || store.GetInt(u"Slot", -1) != slot)
            return found;
        found.values = store.GetValues();
        for (int owner = 0; owner < kPlayers; ++owner)
            if (store.GetString(u"Owner", u"") == ownerName(owner))
                found.owner = owner;
        return found;
    }

    static Steps readSteps(const fs::path& file)
    {
        Steps steps;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            steps.push_back(line);
        return steps;
    }

    static std::string readRecord(const fs::path& file)
    {
        return fs::exists(file) ? testsupport::ReadFile(file) : "";
    }

    static std::string joined(const Steps& steps)
    {
        std::string text;
        for (const std::string& step : steps)
            text += "  " + step + "\n";
        return text;
    }

    // The start after a kill: what a killed write left is removed first, as the application does.
    void startAgain()
    {
        platform::KeepFolderUnchanged("");
        platform::RemoveLeftoverTemporaryFiles(sandbox_.folder());
        platform::ClearPathCache();
        TheProfile().ResetForTests();
        CurrentUserIndex = -1;
        ValidateUserProfiles();
        SelectStartupUser();
        TheProfile().SetCurrentUser(-1);
        CurrentUserIndex = -1;
    }

    const testsupport::ScopedEnv inMemory_{"TMPDIR", memoryFolder()};
    testsupport::UserFolderSandbox sandbox_;
    ZuvoProperties settings_;
    playerfiles::SettingsApp app_{&settings_};
    testsupport::TempDir copies_;
};

std::string allOf(std::initializer_list<std::string> checks)
{
    std::string wrong;
    for (const std::string& check : checks)
        wrong += check;
    return wrong;
}

void deleteInChild(int player)
{
    CurrentUserIndex = player;
    if (!TheProfile().LoadUser(player, true) || !DeleteCurrentUser())
        _exit(3);
}

void startInChild()
{
    ValidateUserProfiles();
}

using Table = PlayerFileCrashTable;

// A deletion goes through at the next start once its record is written, until a refusal turns the
// record to undoing it; without a record it went through when the deleted player's files went.
std::string deleted(Table& test, const Cut& cut, std::vector<int> before, int gone)
{
    const bool disposed = std::any_of(cut.steps.begin(), cut.steps.end(), [](const std::string& step) {
        return step.rfind('-', 0) == 0 && step.size() > 8 && step.compare(step.size() - 8, 8, ".removed") == 0;
    });
    const bool goesThrough = cut.record.empty() ? disposed : cut.record.find("undo=") == std::string::npos;
    if (goesThrough)
        before.erase(std::find(before.begin(), before.end(), gone));
    // Nothing of a sound player is taken for damaged on the way.
    return test.checkPlayers(before) + (fs::exists(test.path("users/damaged")) ? " users/damaged made" : "");
}

// Locked in the child part way through a deletion, as a busy file on a network folder refuses.
std::optional<testsupport::LockedFile>& lockedInChild()
{
    static std::optional<testsupport::LockedFile> locked;
    return locked;
}

TEST_F(PlayerFileCrashTable, EveryPlayerIsListedWhereverAChangeOfTheirFilesIsKilled)
{
    const Case rows[] = {
        {"player 1 of 4 deleted", [](Table& test) { test.savePlayers(4); }, 3, 1, [] { deleteInChild(1); },
         [](Table& test, const Cut& cut) { return deleted(test, cut, {0, 1, 2, 3}, 1); }},
        {"player 0 of 3 deleted", [](Table& test) { test.savePlayers(3); }, 0, 0, [] { deleteInChild(0); },
         [](Table& test, const Cut& cut) { return deleted(test, cut, {0, 1, 2}, 0); }},
        // Player 2's backup refuses to move once the plan is written: every step taken is taken back.
        {"player 0 of 3 deleted until a file refuses", [](Table& test) { test.savePlayers(3); }, 0, 0,
         [] {
             CurrentUserIndex = 0;
             const bool refused = TheProfile().LoadUser(0, true) && !DeleteCurrentUser();
             lockedInChild().reset();
             if (!refused)
                 _exit(3);
         },
         [](Table& test, const Cut& cut) { return deleted(test, cut, {0, 1, 2}, 0); },
         [this] { lockedInChild().emplace(path("users/bcp/User_2.xml"), testsupport::LockedFile::Lock::Immutable); }},
        {"a damaged player set aside at the start",
         [](Table& test) {
             test.savePlayers(4);
             test.damage("users/User_1.xml");
             test.damage("users/bcp/User_1.xml");
         },
         3, 1, startInChild, [](Table& test, const Cut&) { return test.checkPlayers({0, 2, 3}); }},
        {"a damaged save replaced by its backup at the start",
         [](Table& test) {
             test.savePlayers(2);
             test.damage("users/User_1.xml");
         },
         1, 2, startInChild,
         [](Table& test, const Cut&) {
             return allOf({test.checkPlayers({0, 1}), test.expectMainValue(1, u"Gen", kBackupGeneration)});
         }},
        // The folder kept the backup from the damaged save's place at the start; the save written
        // once it takes files again goes there, the damaged file kept aside.
        {"a save written in a damaged one's place from its backup",
         [](Table& test) {
             test.savePlayers(2);
             test.damage("users/User_1.xml");
         },
         1, 2,
         [] {
             platform::KeepFolderUnchanged(platform::PathFromWide(GetAppDataFolder()));
             ValidateUserProfiles();
             if (!SelectStartupUser())
                 _exit(3);
             platform::KeepFolderUnchanged("");
             TheProfile().SetInt(u"Played", 1);
             if (!TheProfile().Save())
                 _exit(3);
         },
         [](Table& test, const Cut& cut) {
             const bool written = renamedTo(cut.steps, test.path("users/User_1.xml"));
             return allOf({test.checkPlayers({0, 1}), test.expectMainValue(1, u"Gen", kBackupGeneration),
                           test.expectMainValue(1, u"Played", written ? 1 : -1)});
         }},
        {"a missing save restored from its backup",
         [](Table& test) {
             test.savePlayers(3);
             fs::remove(test.path("users/User_1.xml"));
         },
         2, 1, startInChild,
         [](Table& test, const Cut&) {
             return allOf({test.checkPlayers({0, 1, 2}), test.expectMainValue(1, u"Gen", kBackupGeneration)});
         }},
        {"a number without a player closed",
         [](Table& test) {
             test.savePlayers(4);
             fs::remove(test.path("users/User_1.xml"));
             fs::remove(test.path("users/bcp/User_1.xml"));
         },
         3, 1, startInChild, [](Table& test, const Cut&) { return test.checkPlayers({0, 2, 3}); }},
    };
    const std::string lockingRefused = testsupport::LockedFile::Refusal();
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.afterFirstStep && !lockingRefused.empty()) {
            std::cout << "[ SKIPPED  ] " << row.name << ": " << lockingRefused << "\n";
            continue;
        }
        fs::remove_all(path("users"));
        platform::ClearPathCache();
        row.prepare(*this);
        const int steps = startAfterEachStep(row);
        EXPECT_GT(steps, 0) << "the change failed, or took no step";
        RecordProperty(row.name, steps);
    }
}

} // namespace
