#include "app/FileRefusal.h"

#include "app/Folders.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"

#include <cerrno>

namespace Zuvo {
namespace {

std::optional<FileRefusal> folderRefusal(const std::u16string& path, const std::u16string& folder, const char* action)
{
    if (const int error = platform::FolderChangeRefusal(platform::PathFromWide(folder)))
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
    return folderRefusal(path, GetFileDirW(path, false), "deleted");
}

std::optional<FileRefusal> MoveRefusal(const std::u16string& path, const std::u16string& intoFolder)
{
    if (auto refused = folderRefusal(path, GetFileDirW(path, false), "moved"))
        return refused;
    return folderRefusal(path, intoFolder, "moved");
}

std::optional<FileRefusal> WriteRefusal(const std::u16string& path)
{
    return folderRefusal(path, GetFileDirW(path, false), "written");
}

} // namespace Zuvo
