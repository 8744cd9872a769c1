// The inventory's picture folder scan: the input is a list of file names, one a line, made as empty
// files in a folder of their own; the scan registers them and derives keys, sizes and picture ids.
#include "hud/inventory/InventoryItemImages.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

// File names the file system takes: no separators, no NUL, not "." or "..", not too long.
bool Acceptable(const std::string& name)
{
    return !name.empty() && name.size() <= 200 && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path folder =
        std::filesystem::path(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") /
        ("zuvo-fuzz-inventory-" + std::to_string(getpid()));
    platform::MessageBoxService::setHeadless(true);
    platform::MessageBoxService::clearRecorded();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size()) {
        const size_t end = std::min(input.find('\n', start), input.size());
        const std::string name = input.substr(start, end - start);
        if (Acceptable(name))
            std::ofstream(folder / name).put('x');
        start = end + 1;
    }
    Zuvo::ResourceManager resources;
    Zuvo::LoadInventoryItemImages(&resources, platform::WideFromPath(folder.string() + "/"), nullptr);
    for (const std::u16string& key : Zuvo::GetItemImageKeys()) {
        Zuvo::ItemImageIdOrEmpty(key);
        Zuvo::ItemLargeImageIdOrEmpty(key);
        Zuvo::GetItemPieceCount(key);
    }
    Zuvo::ObjectNameToItemName(input);
    return 0;
}
