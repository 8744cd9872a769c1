#pragma once
// What would refuse a change to one of the player's files, looked at before the change is made: a
// change of several files (a player deleted and the later ones renumbered, files set aside) starts
// only once none of its steps will be refused, so that a folder or a file that takes no change
// never leaves it half made. A refusal that shows only in the step itself (a busy file on a network
// folder) is undone by the change that met it.

#include <optional>
#include <string>

namespace Zuvo {

struct FileRefusal {
    std::u16string path;
    // What was to become of the file: "deleted", "moved" or "written".
    const char* action;
    // The system's error number; 0 where the system gave none beforehand.
    int error;
};

// A file to be deleted: its folder takes no change, a folder stands at its name, or the file itself
// refuses to go (immutable, append-only, a mount point).
std::optional<FileRefusal> DeletionRefusal(const std::u16string& path);
// A file or folder to be renamed within its folder, or set aside (which falls back to that where
// "users/damaged/" takes nothing): its folder takes no change, or it refuses to move itself.
std::optional<FileRefusal> MoveRefusal(const std::u16string& path);
// A file to be written: its folder takes no new file.
std::optional<FileRefusal> WriteRefusal(const std::u16string& path);

} // namespace Zuvo
