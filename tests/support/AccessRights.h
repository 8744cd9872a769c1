#pragma once
// Access rights that bind the superuser as they bind a player: CI runs as root, whom a folder or a
// file without rights does not stop, so a test that takes rights away from its own file gives up
// the powers to pass over them first. A user without those powers loses nothing.

#include <filesystem>

namespace testsupport {

// Gives up the powers to read, search and write what access rights close, and to act on files as
// their owner, for the calling thread and the programs it starts from now on. Each thread keeps
// its own: call it in a process of the test's own before any other thread starts, or between fork
// and exec (it only makes system calls). 0, or the system's error number when it refused.
int GiveUpAccessOverride();

// A folder's rights taken away, down to those left, for as long as this lives; made when it is not
// there. They are given back (all the owner's) at the end, so that the test's home can go.
class TakenRights {
public:
    TakenRights(std::filesystem::path folder, std::filesystem::perms left);
    ~TakenRights();
    TakenRights(const TakenRights&) = delete;
    TakenRights& operator=(const TakenRights&) = delete;

private:
    std::filesystem::path folder_;
};

} // namespace testsupport
