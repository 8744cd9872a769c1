/*
 * Sets or clears a file's immutable or append-only flag through the Linux file-flag ioctls, for as
 * long as a LockedFile lives. changeFlags opens the path, reads its flags, applies the change and
 * writes them back, returning errno on the first failure. Refusal locks a probe file in a fresh
 * folder to learn whether locking works here at all.
 */
#include "tests/support/LockedFile.h"

#include "tests/support/TempDir.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

namespace testsupport {
namespace {

constexpr int kLockFlags = FS_IMMUTABLE_FL | FS_APPEND_FL;

// The file's flags changed by the function; the system's error number when that failed.
template <typename Change>
int changeFlags(const std::string& path, Change change)
{
    // Opening read-only is enough for the flag ioctls and also works on a folder.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return errno;
    int flags = 0;
    // When reading the flags fails, the change is computed but never written, and that error is
    // returned.
    int error = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
    flags = change(flags);
    if (error == 0 && ::ioctl(file, FS_IOC_SETFLAGS, &flags) != 0)
        error = errno;
    ::close(file);
    return error;
}

} // namespace

LockedFile::LockedFile(std::string path, Lock lock) : path_(std::move(path))
{
    const int flag = lock == Lock::Immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL;
    if (const int error = changeFlags(path_, [flag](int flags) { return flags | flag; }))
        error_ = path_ + " cannot be locked in place: " + std::strerror(error);
    else
        locked_ = true;
}

std::string LockedFile::Refusal()
{
    const TempDir folder;
    // probe is declared after folder, so it is destroyed first and unlocks the file before the
    // folder goes.
    const LockedFile probe(folder.write("probe", "x").string(), Lock::Immutable);
    return probe.Error();
}

LockedFile::~LockedFile()
{
    Unlock();
}

void LockedFile::Unlock()
{
    if (locked_)
        changeFlags(path_, [](int flags) { return flags & ~kLockFlags; });
    // Clearing the state makes a second Unlock, or the destructor after one, do nothing.
    locked_ = false;
}

} // namespace testsupport
