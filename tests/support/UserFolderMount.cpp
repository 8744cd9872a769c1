/*
 * Makes a folder unwritable with mounts: either a read-only bind of the folder over itself, or a
 * memory file system sized to a copy of the folder's files plus a little room, which a zero-filled
 * file then uses up. The constructor picks the way by kind and records whether a mount is left
 * standing, which the destructor detaches. Each failure leaves the system's reason in error_ and
 * takes down any mount it made, so that mounted_ stays false. EnterPrivateMountNamespace is the
 * step before, which keeps these mounts within the process.
 */
#include "tests/support/UserFolderMount.h"

#include "tests/support/TempDir.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace testsupport {
namespace {

// The page size the rounding of file sizes assumes; the filler also writes in pieces of this size.
constexpr uintmax_t kPageBytes = 4096;
// Room beyond the copied files, which the filler then takes.
constexpr uintmax_t kSpareBytes = 64 * 1024;
constexpr char kFillerName[] = "filler";

std::string SystemError(const std::string& what)
{
    // Reads errno, so it has to be called straight after the failing call, before anything else
    // can change it.
    return what + ": " + std::strerror(errno);
}

// What the files below the folder take on a memory file system, which gives each whole pages.
uintmax_t PagesBytes(const std::filesystem::path& folder)
{
    // Each file rounds up to whole pages: a 1-byte file counts 4096, a 4097-byte file 8192 and an
    // empty file 0.
    uintmax_t total = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            total += (entry.file_size() + kPageBytes - 1) / kPageBytes * kPageBytes;
    return total;
}

// Writes zeros into the file until the file system has no page left.
bool FillWithZeros(const std::filesystem::path& file, std::string& error)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = SystemError("the filler " + file.string() + " cannot be made");
        return false;
    }
    const std::vector<char> zeros(kPageBytes, 0);
    for (;;) {
        const ssize_t written = ::write(descriptor, zeros.data(), zeros.size());
        // A short write still counts as progress; only a write of nothing or an error ends the
        // loop.
        if (written > 0)
            continue;
        // Only ENOSPC is success, the file system being full; a write of nothing or any other
        // error is reported as stopping short.
        const bool full = written < 0 && errno == ENOSPC;
        if (!full)
            error = SystemError("the filler " + file.string() + " stopped short");
        ::close(descriptor);
        return full;
    }
}

} // namespace

bool EnterPrivateMountNamespace(std::string& error)
{
    if (::unshare(CLONE_NEWNS) != 0) {
        error = SystemError("no mount namespace of its own");
        return false;
    }
    // Mounts made here must not reach the namespace this one was copied from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        error = SystemError("the mounts cannot be made private");
        return false;
    }
    return true;
}

UserFolderMount::UserFolderMount(const std::string& folder, Kind kind) : folder_(folder)
{
    // The chosen way returns true only when its mount is still standing, so the destructor
    // detaches only a mount this object made.
    mounted_ = kind == Kind::ReadOnly ? MakeReadOnly() : FillUp();
}

UserFolderMount::~UserFolderMount()
{
    // MNT_DETACH takes the mount away even while files under it are still open.
    if (mounted_)
        ::umount2(folder_.c_str(), MNT_DETACH);
}

bool UserFolderMount::MakeReadOnly()
{
    // A bind mount is made writable; it is bound first and then remounted with MS_RDONLY to make
    // it read-only.
    if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        error_ = SystemError("the folder " + folder_ + " cannot be bound on itself");
        return false;
    }
    if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        error_ = SystemError("the folder " + folder_ + " cannot be made read-only");
        ::umount2(folder_.c_str(), MNT_DETACH);
        return false;
    }
    return true;
}

bool UserFolderMount::FillUp()
{
    // The copy sits outside the folder, because the mount about to be made hides the folder's own
    // files.
    const TempDir saved;
    std::error_code failure;
    std::filesystem::copy(folder_, saved.path(), std::filesystem::copy_options::recursive, failure);
    if (failure) {
        error_ = "the folder " + folder_ + " cannot be copied: " + failure.message();
        return false;
    }
    // For files of 100 and 5000 bytes the size is 4096 + 8192 + 65536 = 77824 bytes; mode 0700
    // gives the folder to its owner alone.
    const std::string options = "size=" + std::to_string(PagesBytes(saved.path()) + kSpareBytes) + ",mode=0700";
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        error_ = SystemError("no small file system can be mounted on " + folder_);
        return false;
    }
    // The files go back into the new mount, so the game finds them as it left them.
    std::filesystem::copy(saved.path(), folder_, std::filesystem::copy_options::recursive, failure);
    // After the mount, either failure below detaches it again, so nothing stays mounted with
    // mounted_ false.
    if (failure) {
        error_ = "the files cannot be copied back into " + folder_ + ": " + failure.message();
    } else if (FillWithZeros(std::filesystem::path(folder_) / kFillerName, error_)) {
        return true;
    }
    ::umount2(folder_.c_str(), MNT_DETACH);
    return false;
}

} // namespace testsupport
