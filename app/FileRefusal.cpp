#include "app/FileRefusal.h"

#include "app/Folders.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"

#include <cerrno>

namespace Zuvo {
namespace {

std::optional<FileRefusal> folderRefusal(const std::u16string& path, const char* action)
{
    if (const int error = platform::FolderChangeRefusal(platform::PathFromWide(GetFileDirW(path, false))))
        return FileRefusal{path, action, error};
    return std::nullopt;
}

// The folder first: its reason is the one a player can act on for every file in it.
std::optional<FileRefusal> changeRefusal(const std::u16string& path, const char* action)
{
    if (auto refused = folderRefusal(path, action))
        return refused;
    if (const int error = platform::FileChangeRefusal(platform::PathFromWide(path)))
        return FileRefusal{path, action, error};
    return std::nullopt;
}

} // namespace

std::optional<FileRefusal> DeletionRefusal(const std::u16string& path)
{
    platform::FileStatus status;
    // A deletion takes files only, never a folder with whatever it holds.
    if (platform::StatPath(platform::PathFromWide(path), status) && status.isFolder)
        return FileRefusal{path, "deleted", EISDIR};
    return changeRefusal(path, "deleted");
}

std::optional<FileRefusal> MoveRefusal(const std::u16string& path)
{
    return changeRefusal(path, "moved");
}

std::optional<FileRefusal> WriteRefusal(const std::u16string& path)
{
    return folderRefusal(path, "written");
}

} // namespace Zuvo
