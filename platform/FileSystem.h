#pragma once
// File-system services beyond opening a file: existence and status, folder creation with access
// rights, and folder listings. Every path goes through the resolver first.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileStatus {
    bool isFolder = false;
    // Neither a folder nor a pipe, device or socket: something that reads to an end.
    bool isRegularFile = false;
    int64_t modifiedSeconds = 0; // since the epoch
    int64_t modifiedNanoseconds = 0; // within that second
    int64_t size = 0;
};

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

enum class FolderAccess {
    Default,   // what the user's umask allows
    OwnerOnly, // nobody but the owner may list, read or write
};

bool PathExists(std::string_view path);
bool StatPath(std::string_view path, FileStatus& status);
// StatPath that says why it found nothing: 0, or the system's error number (ENOENT where nothing is
// there, ENAMETOOLONG, EACCES for a folder on the way that cannot be searched, EIO...).
int LookAtPath(std::string_view path, FileStatus& status);
// Whether anything at all stands at the path, a link that leads nowhere included.
bool EntryExists(std::string_view path);

// Opens an existing regular file for binary reading; null for a folder, a pipe, a device or anything
// that cannot be opened. The open itself never waits: a pipe planted at the name cannot hold the
// program there.
FILE* OpenFileForReading(std::string_view path);
// Reads the whole of a regular file, without waiting on a pipe planted at its name; 0, or the
// system's error number when it could not be opened or read to its end (EINVAL for anything but a
// regular file).
int ReadWholeFile(std::string_view path, std::string& contents);

// Creates or empties a file for writing that only its owner may read or write, whatever an earlier
// file at the name allowed; a symbolic link at the name is replaced, never followed. Null when no
// regular file could be had.
FILE* CreatePrivateFile(std::string_view path);

// Creates one folder; true only when it did not exist before and was made.
bool MakeFolder(std::string_view path, FolderAccess access = FolderAccess::Default);
// Takes every right to an existing folder away from everyone but its owner; the owner's own rights
// stay as they are.
bool RestrictToOwner(std::string_view path);
// The system's error number when an existing folder cannot be listed or entered (its rights taken
// away, another user's); 0 when it can be, or when no folder is there.
int FolderReadRefusal(std::string_view path);
// Access bits of a path (for checks), or -1 when it does not exist.
int AccessMode(std::string_view path);

// The entries of a folder other than "." and "..", in the order the file system gives them; false
// when the folder cannot be read. A link counts as what it points to.
bool ListFolder(std::string_view path, std::vector<FolderEntry>& entries);

} // namespace platform
