#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // Writes a file below the folder, creating its parent folders; returns its full path.
    std::filesystem::path write(const std::string& relative, const std::string& contents) const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);

// A folder below 'base' whose path is exactly 'length' characters long, made on disk: folders of at
// most 100 characters each, the last of at least two. Throws where 'base' leaves too little room.
std::string DeepFolder(const std::string& base, size_t length);

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    // Without a value, the variable is unset for the scope.
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();

private:
    std::string name_;
    bool hadValue_;
    std::string oldValue_;
};

} // namespace testsupport
