#pragma once
// Makes a folder the working directory, which is the program folder every data path resolves
// against, for the object's lifetime; the path cache and the recorded message boxes start empty.

#include <filesystem>

namespace testsupport {

class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace testsupport
