#include "platform/FileSystem.h"

#include "platform/PathResolver.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool statResolved(const std::string& resolved, struct stat& info)
{
    return !resolved.empty() && ::stat(resolved.c_str(), &info) == 0;
}

} // namespace

bool PathExists(std::string_view path)
{
    struct stat info {};
    return statResolved(ResolvePath(path), info);
}

bool StatPath(std::string_view path, FileStatus& status)
{
    return LookAtPath(path, status) == 0;
}

int LookAtPath(std::string_view path, FileStatus& status)
{
    struct stat info {};
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return ENOENT;
    if (::stat(resolved.c_str(), &info) != 0)
        return errno;
    status.isFolder = S_ISDIR(info.st_mode);
    status.isRegularFile = S_ISREG(info.st_mode);
    status.modifiedSeconds = info.st_mtim.tv_sec;
    status.modifiedNanoseconds = info.st_mtim.tv_nsec;
    status.size = info.st_size;
    return 0;
}

bool EntryExists(std::string_view path)
{
    struct stat info {};
    const std::string resolved = ResolvePath(path);
    return !resolved.empty() && ::lstat(resolved.c_str(), &info) == 0;
}

FILE* OpenFileForReading(std::string_view path)
{
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return nullptr;
    // Without O_NONBLOCK, opening a pipe that nobody writes waits for a writer for good.
    int file = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    // The C library opens folders for reading too, and a pipe or a device never reads to a size.
    struct stat info {};
    bool usable = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode) &&
                  ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK) == 0;
    FILE* stream = usable ? ::fdopen(file, "rb") : nullptr;
    if (!stream)
        ::close(file);
    return stream;
}

int ReadWholeFile(std::string_view path, std::string& contents)
{
    contents.clear();
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return ENOENT;
    // Non-blocking, so that a pipe at the name is refused at once instead of waited on; a regular
    // file reads the same either way.
    const int file = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return errno;
    struct stat info {};
    int error = ::fstat(file, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
    char chunk[65536];
    while (error == 0) {
        const ssize_t got = ::read(file, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        contents.append(chunk, static_cast<size_t>(got));
    }
    ::close(file);
    if (error != 0)
        contents.clear();
    return error;
}

FILE* CreatePrivateFile(std::string_view path)
{
    std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return nullptr;
    // Non-blocking, so that a pipe planted at the name cannot hold the program at the open.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int file = ::open(resolved.c_str(), kFlags, S_IRUSR | S_IWUSR);
    if (file < 0 && errno == ELOOP && ::unlink(resolved.c_str()) == 0)
        file = ::open(resolved.c_str(), kFlags | O_EXCL, S_IRUSR | S_IWUSR);
    if (file < 0)
        return nullptr;
    NoteFolderChanged(resolved);
    struct stat info {};
    // The mode given to open counts only for a new file: an older one is closed to others here.
    bool usable = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode) && ::fchmod(file, S_IRUSR | S_IWUSR) == 0 &&
                  ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK) == 0;
    FILE* stream = usable ? ::fdopen(file, "w") : nullptr;
    if (!stream)
        ::close(file);
    return stream;
}

bool MakeFolder(std::string_view path, FolderAccess access)
{
    std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return false;
    mode_t mode = access == FolderAccess::OwnerOnly ? S_IRWXU : (S_IRWXU | S_IRWXG | S_IRWXO);
    if (::mkdir(resolved.c_str(), mode) != 0)
        return false;
    NoteFolderChanged(resolved);
    return true;
}

bool RestrictToOwner(std::string_view path)
{
    struct stat info {};
    std::string resolved = ResolvePath(path);
    if (!statResolved(resolved, info))
        return false;
    // Rights its owner took away are no business of the program's to give back.
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 || ::chmod(resolved.c_str(), info.st_mode & S_IRWXU) == 0;
}

int FolderReadRefusal(std::string_view path)
{
    struct stat info {};
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return 0;
    if (::stat(resolved.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    if (!S_ISDIR(info.st_mode))
        return 0;
    return ::faccessat(AT_FDCWD, resolved.c_str(), R_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int AccessMode(std::string_view path)
{
    struct stat info {};
    if (!statResolved(ResolvePath(path), info))
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

bool ListFolder(std::string_view path, std::vector<FolderEntry>& entries)
{
    std::string folder = ResolvePath(path);
    if (folder.empty())
        return false;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    if (folder.back() != '/')
        folder += '/';
    entries.clear();
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        bool isFolder = ::stat((folder + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        entries.push_back({std::move(name), isFolder});
    }
    ::closedir(dir);
    return true;
}

} // namespace platform
