#include "platform/WriteFailureCause.h"

#include "platform/PathResolver.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

int WriteFailureCause(const std::string& path, int error)
{
    if (error != ENOENT)
        return error;
    // Up from the file's folder to the nearest folder that exists.
    std::string folder = ResolvePath(path);
    for (size_t slash = folder.rfind('/'); slash != std::string::npos; slash = folder.rfind('/')) {
        folder.resize(slash == 0 ? 1 : slash);
        // A folder that takes new entries: the missing one could be made, it is only gone.
        if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
            return ENOENT;
        if (errno != ENOENT || slash == 0)
            return errno;
    }
    return ENOENT;
}

} // namespace platform
