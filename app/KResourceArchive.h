#pragma once
// A source of resource files. The registered archives are asked before the file system; this game
// registers none, but the lists exist and are emptied at shut-down.

#include "app/KResourceFile.h"

#include <cstddef>
#include <cstdint>

struct KResourceStat {
    bool isFolder = false;
    bool isPacked = false; // never set for a file of the file system
    int64_t modifiedTime = 0; // seconds since the epoch
    int64_t size = 0;
};

class KResourceArchive : public KObjectListable {
public:
    virtual bool stat(const char* path, KResourceStat& info) = 0;
    // A new open file owned by the caller, or null.
    virtual KResourceFile* open(const char* path) = 0;
    // The whole file in a block from malloc that the caller frees.
    virtual bool loadWholeFile(const char* path, unsigned char*& data, size_t& size) = 0;
    virtual bool loadWholeFileW(const char16_t* path, unsigned char*& data, size_t& size) = 0;
};

// Owner of archives of one format; kept in its own list, which shut-down empties.
class KResourceArchiveManager : public KObjectListable {};
