#pragma once
// What would refuse a change to one of the player's files, looked at before the change is made: a
// change of several files (a player deleted and the later ones renumbered, files set aside) starts
// only once none of its steps will be refused, so that a folder that takes no change never leaves
// it half made.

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

// A file to be deleted: its folder takes no change, or a folder stands at its name.
std::optional<FileRefusal> DeletionRefusal(const std::u16string& path);
// A file or folder to be moved into the folder given (its own, for a rename): one of the two
// folders takes no change.
std::optional<FileRefusal> MoveRefusal(const std::u16string& path, const std::u16string& intoFolder);
// A file to be written: its folder takes no new file.
std::optional<FileRefusal> WriteRefusal(const std::u16string& path);

} // namespace Zuvo
