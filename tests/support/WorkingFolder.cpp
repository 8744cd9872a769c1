/*
 * Switches the working directory for the object's lifetime and clears the path cache on both
 * switches, since paths cached against one folder do not hold in the other.
 */
#include "tests/support/WorkingFolder.h"

#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"

namespace testsupport {

WorkingFolder::WorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
    platform::ClearPathCache();
    platform::MessageBoxService::clearRecorded();
}

WorkingFolder::~WorkingFolder()
{
    std::filesystem::current_path(previous_);
    platform::ClearPathCache();
}

} // namespace testsupport
