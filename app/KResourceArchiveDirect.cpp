/*
 * Serves resources straight from the file system through the platform's path helpers. stat copies
 * the platform's status, and open wraps a C stream in a KResourceFileDirect, which owns it from
 * then on. Both whole-file loads share one reader; the wide one converts its path first.
 */
#include "app/KResourceArchiveDirect.h"

#include "app/KResourceFileDirect.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"

#include <cstdlib>

namespace {

bool loadFile(const std::string& path, unsigned char*& data, size_t& size)
{
    FILE* file = platform::OpenFileForReading(path);
    if (!file)
        return false;
    // Stays -1 when the end cannot be found, which fails the load.
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    unsigned char* block = nullptr;
    bool loaded = length >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (loaded) {
        // One byte at least, so that an empty file still hands out a block the caller can free.
        block = static_cast<unsigned char*>(std::malloc(length > 0 ? static_cast<size_t>(length) : 1));
        // For an empty file fread asks for 0 bytes and returns 0, so the load succeeds with the
        // 1-byte block and size 0.
        loaded = block && std::fread(block, 1, static_cast<size_t>(length), file) == static_cast<size_t>(length);
    }
    std::fclose(file);
    // On failure the block is freed, and data and size are left as the caller set them.
    if (!loaded) {
        std::free(block);
        return false;
    }
    data = block;
    size = static_cast<size_t>(length);
    return true;
}

} // namespace

bool KResourceArchiveDirect::stat(const char* path, KResourceStat& info)
{
    platform::FileStatus status;
    if (!path || !platform::StatPath(path, status))
        return false;
    info.isFolder = status.isFolder;
    info.isPacked = false;
    info.modifiedTime = status.modifiedSeconds;
    info.size = status.size;
    return true;
}

KResourceFile* KResourceArchiveDirect::open(const char* path)
{
    FILE* file = path ? platform::OpenFileForReading(path) : nullptr;
    return file ? new KResourceFileDirect(file) : nullptr;
}

bool KResourceArchiveDirect::loadWholeFile(const char* path, unsigned char*& data, size_t& size)
{
    return path && loadFile(path, data, size);
}

bool KResourceArchiveDirect::loadWholeFileW(const char16_t* path, unsigned char*& data, size_t& size)
{
    return path && loadFile(platform::PathFromWide(path), data, size);
}
