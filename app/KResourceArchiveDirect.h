#pragma once
// The file system as a resource archive: every path goes through the path resolver.

#include "app/KResourceArchive.h"

class KResourceArchiveDirect : public KResourceArchive {
public:
    bool stat(const char* path, KResourceStat& info) override;
    KResourceFile* open(const char* path) override;
    bool loadWholeFile(const char* path, unsigned char*& data, size_t& size) override;
    bool loadWholeFileW(const char16_t* path, unsigned char*& data, size_t& size) override;
};
