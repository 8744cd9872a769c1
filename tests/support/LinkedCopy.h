#pragma once
// A program folder of the build (game, test-game) copied for one test that changes its data: every
// file a hard link, since a copy of its 5,000 files costs more than the game's start on it. A file
// the test changes is replaced, never written through its link, so the build's folder stays as it was.

#include "tests/support/TempDir.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

class LinkedCopy {
public:
    // The folder of that name in the build folder.
    explicit LinkedCopy(const std::string& programFolder);
    // The same, the copy's folder lying so deep that its path is 'pathLength' characters long.
    LinkedCopy(const std::string& programFolder, size_t pathLength);

    const std::filesystem::path& Folder() const { return folder_; }
    // The file at the relative path holds the text from now on, or is gone.
    void Replace(const std::string& relative, const std::optional<std::string>& text) const;

private:
    TempDir dir_;
    std::filesystem::path folder_;
};

} // namespace testsupport
