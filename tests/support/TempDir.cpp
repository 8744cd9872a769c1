/*
 * Filesystem and environment helpers for tests. TempDir makes a unique folder with mkdtemp and
 * removes it whole when destroyed. DeepFolder builds a nested folder of an exact path length, and
 * ReadFile reads a file's bytes. ScopedEnv sets or unsets a variable and, when destroyed, restores
 * its earlier value or absence.
 */
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testsupport {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zuvo-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, hence the writable buffer.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // Errors are ignored so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string& relative, const std::string& contents) const
{
    std::filesystem::path full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << contents;
    return full;
}

std::string DeepFolder(const std::string& base, size_t length)
{
    // Room for a slash and at least two characters.
    if (length < base.size() + 3)
        throw std::invalid_argument("no folder of " + std::to_string(length) + " characters fits below " + base);
    std::string path = base;
    while (path.size() < length) {
        const size_t left = length - path.size() - 1;
        // Never fewer than two characters left for the last folder.
        const size_t part = left <= 100 ? left : std::min<size_t>(100, left - 3);
        path += "/" + std::string(part, 'd');
    }
    std::filesystem::create_directories(path);
    return path;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
{
    // The old value is copied now, because getenv's pointer may not stay valid after setenv.
    const char* old = std::getenv(name);
    hadValue_ = old != nullptr;
    if (old)
        oldValue_ = old;
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (hadValue_)
        ::setenv(name_.c_str(), oldValue_.c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

} // namespace testsupport
