#pragma once
// For the fuzz targets of readers that take a path: the input is written to a file of its own per
// process, in memory-backed storage when there is some, and read back through the reader's own
// open. Message boxes are recorded instead of shown, and the log keeps to its pre-log buffer.

#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

class FuzzFile {
public:
    // The file's name ends with the extension, which some readers choose their form by.
    explicit FuzzFile(const char* extension)
    {
        const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        path_ = std::string(folder) + "/zuvo-fuzz-" + std::to_string(getpid()) + "." + extension;
        platform::MessageBoxService::setHeadless(true);
    }
    ~FuzzFile() { std::remove(path_.c_str()); }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    // Replaces the file with the input; the boxes of the previous input are dropped.
    void write(const uint8_t* data, size_t size)
    {
        platform::MessageBoxService::clearRecorded();
        FILE* file = std::fopen(path_.c_str(), "wb");
        if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
            std::abort();
    }

    const std::string& path() const { return path_; }
    std::u16string widePath() const { return platform::WideFromPath(path_); }

private:
    std::string path_;
};
