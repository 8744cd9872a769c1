/*
 * Makes each change to a player's file all or nothing. New content goes to a hidden temporary file
 * in the target's folder, is flushed, and is then renamed over the target; the folder is then
 * flushed so the rename lasts. Every path is resolved and checked against the one folder kept
 * unchanged. Each successful rename or delete is passed to NoteFolderChanged and to the test step
 * watcher. Failures go through AtomicFile::fail, which records the error number and tells the
 * shared listener unless the writer opted out. Leftover temporary files are found by the same name
 * pattern that stage creates.
 */
#include "platform/AtomicFile.h"

#include "platform/FileSystem.h"
#include "platform/PathResolver.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

// Constructed on its first call; SetWriteFailureListener and failedWriting share this one object.
WriteFailureListener& writeFailureListener()
{
    static WriteFailureListener listener;
    return listener;
}

// The error number of the call that failed, before cleaning up can change it.
bool failedWriting(const std::string& target, int error)
{
    // An empty std::function is skipped. The result is always false, so callers can end with
    // return fail(...).
    if (writeFailureListener())
        writeFailureListener()(target, error);
    return false;
}

// A temporary file is hidden and named after its target: "." + name + this + six random characters.
constexpr std::string_view kTemporaryMark = ".tmp-";
// With the mark, a temporary name has at least 1 + 1 + 5 + 6 = 13 characters: the dot, one name
// character, the mark, and the characters mkostemp fills in.
constexpr size_t kTemporaryRandomChars = 6;

// Set by the test hooks below and read by stage and tellStep without any locking.
AtomicWriteWatcher gWatcher = nullptr;
void* gWatcherContext = nullptr;
FileStepWatcher gStepWatcher = nullptr;
void* gStepWatcherContext = nullptr;

void tellStep(FileStep step, const std::string& path)
{
    if (gStepWatcher)
        gStepWatcher(step, path, gStepWatcherContext);
}

// Flags that keep an entry from being renamed or deleted by anyone, its folder's rights aside.
bool lockedInPlace(const struct statx& info)
{
    return (info.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
}

// Resolved, with a separator at its end; empty when no folder is kept unchanged.
std::string gUnchangedFolder;

bool insideUnchangedFolder(const std::string& resolved)
{
    // The "/" appended to resolved lets the folder itself match while a sibling sharing its prefix
    // does not. With "/home/u/data/" kept, "/home/u/data" matches, but "/home/u/database" becomes
    // "/home/u/database/" and does not.
    return !gUnchangedFolder.empty() && (resolved + "/").compare(0, gUnchangedFolder.size(), gUnchangedFolder) == 0;
}

bool isTemporaryName(std::string_view name)
{
    // Example: ".save.tmp-a1B2c3" passes, with a leading dot, the mark, then six letters or
    // digits. ".tmp-a1B2c3" is too short to pass.
    if (name.size() < 1 + 1 + kTemporaryMark.size() + kTemporaryRandomChars || name[0] != '.')
        return false;
    std::string_view tail = name.substr(name.size() - kTemporaryRandomChars - kTemporaryMark.size());
    if (tail.substr(0, kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (char c : tail.substr(kTemporaryMark.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

int removeTemporaryFilesBelow(const std::string& folder)
{
    if (insideUnchangedFolder(folder))
        return 0;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> folders;
    int removed = 0;
    // lstat does not follow links, so a link to a folder is neither entered nor removed.
    // Subfolders are gathered first and entered only after closedir, so one directory stream is
    // open at a time.
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            folders.push_back(path);
        else if (S_ISREG(info.st_mode) && isTemporaryName(name) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    for (const std::string& below : folders)
        removed += removeTemporaryFilesBelow(below);
    return removed;
}

// The folder's resolved path without a separator at its end.
std::string resolvedFolder(std::string_view folder)
{
    std::string resolved = ResolvePath(folder);
    // "/a/b//" becomes "/a/b", while a lone "/" is kept.
    while (resolved.size() > 1 && resolved.back() == '/')
        resolved.pop_back();
    return resolved;
}

std::string folderOf(const std::string& path)
{
    // "/a/b" gives "/a", "/b" gives "/", and "b" gives ".".
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename or an unlink is durable only once the folder that lists the file is flushed too.
bool syncFolder(const std::string& path)
{
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

bool writeAll(int file, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    // Short writes continue from where they stopped, and EINTR is retried. A size of 0 returns
    // true at once.
    while (size > 0) {
        ssize_t written = ::write(file, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

AtomicFile::AtomicFile(std::string_view path) : target_(ResolvePath(path))
{
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::discard()
{
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool AtomicFile::stage(const void* data, size_t size)
{
    // A second stage removes the first temporary file before making a new one.
    discard();
    if (insideUnchangedFolder(target_))
        return fail(EACCES);
    size_t slash = target_.rfind('/');
    std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string folder = folderOf(target_);
    // Hidden and unique, in the target's own folder so that the rename never crosses file systems.
    std::string pattern = folder + "/." + name + std::string(kTemporaryMark) + std::string(kTemporaryRandomChars, 'X');
    // mkostemp replaces the six X characters and creates the file exclusively; pattern then holds
    // the real name.
    int file = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (file < 0)
        return fail(errno);
    temporary_ = pattern;
    // Writing in two halves gives the watcher a moment when the file holds only part of the
    // content. For size 0, both halves are empty and the watcher still runs.
    const size_t half = size / 2;
    bool ok = writeAll(file, data, half);
    if (ok && gWatcher)
        gWatcher(target_, gWatcherContext);
    ok = ok && writeAll(file, static_cast<const char*>(data) + half, size - half) && ::fsync(file) == 0;
    // The write or fsync errno is saved before close can overwrite it. A close failure counts only
    // if everything before it succeeded.
    int error = ok ? 0 : errno;
    if (::close(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) {
        tellStep(FileStep::Staged, target_);
        return true;
    }
    discard();
    return fail(error);
}

bool AtomicFile::commit()
{
    // Committing without a staged file, or committing twice, returns false and does not tell the
    // listener.
    if (temporary_.empty())
        return false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        discard();
        return fail(error);
    }
    // After the rename the temporary name no longer exists; clearing it keeps discard from
    // unlinking that name later.
    temporary_.clear();
    NoteFolderChanged(target_);
    tellStep(FileStep::Renamed, target_);
    // If the folder flush fails, the file stays renamed, but the call reports false and the
    // listener is told.
    return syncFolder(target_) || fail(errno);
}

bool AtomicFile::fail(int error)
{
    error_ = error;
    // Writers that called tellFailureItself still get false and can read the number through
    // error().
    return listened_ ? failedWriting(target_, error) : false;
}

void SetWriteFailureListener(WriteFailureListener listener)
{
    writeFailureListener() = std::move(listener);
}

void WatchAtomicWrites(AtomicWriteWatcher watcher, void* context)
{
    gWatcher = watcher;
    gWatcherContext = context;
}

void WatchFileSteps(FileStepWatcher watcher, void* context)
{
    gStepWatcher = watcher;
    gStepWatcherContext = context;
}

bool WriteFileAtomically(std::string_view path, const void* data, size_t size)
{
    AtomicFile file(path);
    return file.stage(data, size) && file.commit();
}

bool CopyFileAtomically(std::string_view from, std::string_view to)
{
    std::string contents;
    return ReadWholeFile(from, contents) == 0 && WriteFileAtomically(to, contents.data(), contents.size());
}

bool MoveFileReplacing(std::string_view from, std::string_view to)
{
    std::string source = ResolvePath(from);
    std::string target = ResolvePath(to);
    // Both ends are checked, so a move can neither take a file out of the kept folder nor put one
    // into it.
    if (insideUnchangedFolder(source) || insideUnchangedFolder(target)) {
        errno = EACCES;
        return false;
    }
    if (::rename(source.c_str(), target.c_str()) != 0)
        return false;
    NoteFolderChanged(source);
    NoteFolderChanged(target);
    tellStep(FileStep::Renamed, target);
    bool synced = syncFolder(target);
    // Both flushes run; the source's folder is flushed separately only when it differs from the
    // target's.
    return (folderOf(source) == folderOf(target) || syncFolder(source)) && synced;
}

bool DeleteFile(std::string_view path)
{
    std::string resolved = ResolvePath(path);
    if (insideUnchangedFolder(resolved)) {
        errno = EACCES;
        return false;
    }
    if (::unlink(resolved.c_str()) != 0)
        return false;
    NoteFolderChanged(resolved);
    tellStep(FileStep::Deleted, resolved);
    return syncFolder(resolved);
}

int FolderChangeRefusal(std::string_view folder)
{
    std::string resolved = resolvedFolder(folder);
    if (insideUnchangedFolder(resolved))
        return EACCES;
    // Walks upward one folder at a time until an entry exists. Example: for /data/a/b where only
    // /data exists, /data is the one tested. folderOf ends at "/" or ".".
    for (;;) {
        struct statx info {};
        if (::statx(AT_FDCWD, resolved.c_str(), 0, STATX_TYPE, &info) == 0) {
            if (!S_ISDIR(info.stx_mode))
                return ENOTDIR;
            // An append-only folder takes new entries, but lets none go or change its name.
            if (lockedInPlace(info))
                return EPERM;
            // Adding or removing entries needs write and search rights. AT_EACCESS checks them
            // with the effective IDs.
            return ::faccessat(AT_FDCWD, resolved.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
        }
        // A folder that is not there yet is made in the one above it.
        if (errno != ENOENT)
            return errno;
        resolved = folderOf(resolved);
    }
}

int FileChangeRefusal(std::string_view path)
{
    const std::string resolved = ResolvePath(path);
    struct statx info {};
    // AT_SYMLINK_NOFOLLOW examines a link itself, not its target. A missing entry gives 0.
    if (resolved.empty() || ::statx(AT_FDCWD, resolved.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &info) != 0)
        return 0;
    if (lockedInPlace(info))
        return EPERM;
    // A file mounted over another of the same file system shows only as a mount root; one from
    // another file system also by its device.
    struct stat folder {};
    const bool otherDevice = ::stat(folderOf(resolved).c_str(), &folder) == 0 &&
                             (major(folder.st_dev) != info.stx_dev_major || minor(folder.st_dev) != info.stx_dev_minor);
    return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0 || otherDevice ? EBUSY : 0;
}

int RemoveLeftoverTemporaryFiles(std::string_view folder)
{
    return removeTemporaryFilesBelow(resolvedFolder(folder));
}

void KeepFolderUnchanged(std::string_view folder)
{
    // Stored resolved with a trailing "/", which is the form insideUnchangedFolder compares as a
    // prefix.
    gUnchangedFolder = folder.empty() ? std::string() : resolvedFolder(folder) + "/";
}

} // namespace platform
