// Save slots switched over fuzzed profiles: the input, split at its first zero byte, is user 0's
// file in slot 0 and in slot 1. The user is loaded and the game switches to slot 1 and back, as the
// menus do; it must return, and every file the game itself wrote on the way must read back whole.

#include "app/Folders.h"
#include "app/UserAccounts.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

void WriteSlot(Zuvo::Profile& profile, int slot, std::string_view bytes)
{
    profile.SetCurrentSlot(slot);
    std::ofstream(platform::PathFromWide(profile.GetFileName(0)), std::ios::binary).write(bytes.data(),
                                                                                         static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path folder = UserFolder();
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::ClearPathCache();
    platform::MessageBoxService::clearRecorded();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\0'), input.size());
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    profile.Clear();
    WriteSlot(profile, 1, input.substr(std::min(split + 1, input.size())));
    WriteSlot(profile, 0, input.substr(0, split));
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
