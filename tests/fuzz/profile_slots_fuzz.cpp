// The start-up check and save slots switched over fuzzed profiles: the input, split at its first two
// zero bytes, is user 0's file in slot 0, that file's backup and the file in slot 1. The start-up
// check runs first: whatever it does, nothing of the player's files may be lost (each one's bytes
// are still in a file below "users/"). Then the user is loaded and the game switches to slot 1 and
// back, as the menus do; it must return, and every file the game itself wrote on the way must read
// back whole.

#include "app/Folders.h"
#include "app/UserAccounts.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A per-user folder of this process's own, in memory-backed storage when there is some.
fs::path UserFolder()
{
    static const fs::path folder = [] {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string data = std::string(base) + "/zuvo-fuzz-slots-" + std::to_string(getpid());
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        platform::MessageBoxService::setHeadless(true);
        return fs::path(platform::PathFromWide(Zuvo::GetAppDataFolder()));
    }();
    return folder;
}

void WriteFile(const std::u16string& path, std::string_view bytes)
{
    const fs::path file = platform::PathFromWide(path);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteSlot(Zuvo::Profile& profile, int slot, std::string_view bytes)
{
    profile.SetCurrentSlot(slot);
    WriteFile(profile.GetFileName(0), bytes);
}

// The next part of the input, up to its next zero byte.
std::string_view TakePart(std::string_view& input)
{
    const size_t end = std::min(input.find('\0'), input.size());
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    return part;
}

bool KeptBelow(const fs::path& folder, std::string_view bytes)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (contents == bytes)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path folder = UserFolder();
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::ClearPathCache();
    platform::MessageBoxService::clearRecorded();

    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view mainFile = TakePart(input);
    const std::string_view backup = TakePart(input);
    const std::string_view slotFile = input;
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    profile.Clear();
    WriteSlot(profile, 1, slotFile);
    WriteSlot(profile, 0, mainFile);
    WriteFile(profile.GetBackupFileName(0), backup);

    Zuvo::CurrentUserIndex = -1;
    Zuvo::ValidateUserProfiles();
    for (const std::string_view bytes : {mainFile, backup, slotFile})
        if (!KeptBelow(folder / "users", bytes))
            std::abort();
    profile.SetCurrentSlot(0);
    profile.LoadUser(0, true);

    // Leaving slot 0 saves it; coming back saves slot 1. Both files are then the game's own.
    const bool switched = Zuvo::SelectSaveSlot(1) && Zuvo::SelectSaveSlot(0);
    for (int slot : {0, 1}) {
        if (!switched)
            break;
        profile.SetCurrentSlot(slot);
        const std::u16string file = profile.GetFileName(0);
        if (fs::exists(platform::PathFromWide(file)) && !profile.ReadProfileFile(file))
            std::abort();
    }
    profile.SetCurrentUser(-1);
    profile.SetCurrentSlot(0);
    return 0;
}
