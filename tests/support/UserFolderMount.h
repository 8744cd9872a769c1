#pragma once
// The game's per-user folder made unwritable for real, as a player's can be: read-only (a read-only
// bind mount of the folder on itself, which stops the superuser too, unlike access rights) or full
// (a small memory file system over the folder, holding a copy of its files and a filler that takes
// every byte left, so that a write fails with "No space left on device"). The mounts live in a
// mount namespace of this process alone, so that nothing outside it sees them and they go with it.

#include <string>

namespace testsupport {

// Moves the process into a mount namespace of its own whose mounts are private. Call it before
// any thread starts, so that every thread shares it. False with the reason when the system refuses
// (the process lacks the right to mount).
bool EnterPrivateMountNamespace(std::string& error);

class UserFolderMount {
public:
    enum class Kind { ReadOnly, Full };

    // False with the reason when the mount could not be made (no private namespace entered).
    UserFolderMount(const std::string& folder, Kind kind);
    // Unmounts: the folder shows again what lay under the mount.
    ~UserFolderMount();
    UserFolderMount(const UserFolderMount&) = delete;
    UserFolderMount& operator=(const UserFolderMount&) = delete;

    // Empty when the folder is unwritable now; else why not.
    const std::string& Error() const { return error_; }

private:
    bool MakeReadOnly();
    bool FillUp();

    std::string folder_;
    std::string error_;
    bool mounted_ = false;
};

} // namespace testsupport
