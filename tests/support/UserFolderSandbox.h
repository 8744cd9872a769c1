#pragma once
// A per-user folder of its own for one test: the data folder points into a fresh temporary folder,
// the folder is computed anew, and the profile starts with no user and no player chosen. Everything
// is undone at the end.

#include "tests/support/TempDir.h"

#include <cstddef>
#include <string>

namespace testsupport {

class UserFolderSandbox {
public:
    UserFolderSandbox();
    // The same with a per-user folder whose path, its closing '/' included, is 'folderLength'
    // characters long: the data folder lies that deep below the temporary folder, in folders of at
    // most 100 characters each, made on disk.
    explicit UserFolderSandbox(size_t folderLength);
    ~UserFolderSandbox();
    UserFolderSandbox(const UserFolderSandbox&) = delete;
    UserFolderSandbox& operator=(const UserFolderSandbox&) = delete;

    // The per-user folder, ending with '/'.
    const std::string& folder() const { return folder_; }
    // A path below the per-user folder.
    std::string path(const std::string& relative) const { return folder_ + relative; }

private:
    // The folder caches, the profile and the chosen player as a fresh process has them.
    static void Reset();

    TempDir home_;
    ScopedEnv dataHome_;
    std::string folder_;
};

} // namespace testsupport
