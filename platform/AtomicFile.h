#pragma once
// Writes, copies, renames and deletes of the player's files (profiles, settings, best times), each
// whole or not at all: a crash or a kill at any moment leaves the old file or the new one, never a
// mix, and a change is on disk when the call reports success.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Told of every write of a player's file that failed (staged or committed), with the file and the
// system's error number; the folder the player's files live in may be full or read-only, which the
// caller of a write cannot tell from a false alone. An empty listener stops the telling.
using WriteFailureListener = std::function<void(const std::string& path, int error)>;
void SetWriteFailureListener(WriteFailureListener listener);

// A new content for one file, first written beside it under a temporary name and flushed, then
// put in the file's place by commit. Dropping an uncommitted file removes the temporary one and
// leaves the target as it was. The target's folder must exist.
class AtomicFile {
public:
    explicit AtomicFile(std::string_view path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Writes the whole content to the temporary file and flushes it to the disk; false when any of
    // that failed (the temporary file is then gone).
    bool stage(const void* data, size_t size);
    // Renames the staged file over the target and flushes the folder; false without a staged file.
    bool commit();

    // For a file whose failure its writer tells the player itself, as something other than a save
    // that failed: the listener is not told of it.
    void tellFailureItself() { listened_ = false; }
    // The system's error number of the step that failed last; 0 while none failed.
    int error() const { return error_; }

private:
    void discard();
    bool fail(int error);

    std::string target_;
    std::string temporary_;
    bool listened_ = true;
    int error_ = 0;
};

// A test's view into a write under way: once set, it is called with the target's path each time
// the first half of a staged content is in the temporary file and the rest not yet, which is where
// the scene harness lands a kill inside a save. Null to stop.
using AtomicWriteWatcher = void (*)(const std::string& target, void* context);
void WatchAtomicWrites(AtomicWriteWatcher watcher, void* context);

// A test's view of every change of a player's file, to land a kill right after any one of them:
// once set, it is called with the path each time a content is staged whole in its temporary file (the
// target's path is given), a file is renamed (the new name) or deleted, as soon as the change is made.
// Null to stop.
enum class FileStep { Staged, Renamed, Deleted };
using FileStepWatcher = void (*)(FileStep step, const std::string& path, void* context);
void WatchFileSteps(FileStepWatcher watcher, void* context);

// stage and commit in one call.
bool WriteFileAtomically(std::string_view path, const void* data, size_t size);
// Reads the whole source and writes it atomically to the destination; false when the source
// cannot be read or the copy not written.
bool CopyFileAtomically(std::string_view from, std::string_view to);
// Renames a file over another (replacing it) and flushes the folder; false, with errno set, when it
// was not renamed.
bool MoveFileReplacing(std::string_view from, std::string_view to);
// Deletes a file and flushes the folder; false, with errno set, when there was none or it stays.
bool DeleteFile(std::string_view path);
// Keeps every write, copy, rename and delete of this module out of the folder and what lies below
// it from now on: each fails with "Permission denied", told to the listener, and changes nothing.
// For a per-user folder the game could not read: what it did not see it must not replace. Empty:
// no folder is kept.
void KeepFolderUnchanged(std::string_view folder);

// The system's error number when no entry could be made, renamed or deleted in the folder (or, for a
// folder still to be made, in the nearest one that exists): a read-only file system, no right to
// write there, a file where a folder should be, a folder kept unchanged; 0 when nothing that can be
// seen beforehand stands in the way (a full disk shows only in the write).
int FolderChangeRefusal(std::string_view folder);
// The system's error number when the file or folder itself would refuse to be renamed or deleted,
// whatever its folder allows: one made immutable or append-only (EPERM), one that is a mount point
// (EBUSY); 0 when nothing of that kind stands in the way, or nothing is there.
int FileChangeRefusal(std::string_view path);

// Removes the temporary files that writes killed before their commit left in the folder and the
// folders below it (links are not followed); only names AtomicFile makes are touched. Run it only
// while no write can be under way. Gives the number removed.
int RemoveLeftoverTemporaryFiles(std::string_view folder);

} // namespace platform
