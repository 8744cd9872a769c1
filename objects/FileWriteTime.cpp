/*
 * Reads a path's status through the platform layer and folds its modification seconds and
 * nanoseconds into one count; folders are refused.
 */
#include "objects/FileWriteTime.h"

#include "platform/FileSystem.h"

namespace Zuvo {

bool GetFileWriteTime(const std::string& path, int64_t& time)
{
    constexpr int64_t kNanosecondsPerSecond = 1000000000;
    platform::FileStatus status;
    if (!platform::StatPath(path, status) || status.isFolder)
        return false;
    time = status.modifiedSeconds * kNanosecondsPerSecond + status.modifiedNanoseconds;
    return true;
}

} // namespace Zuvo
