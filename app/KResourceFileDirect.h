#pragma once
// A file of the file system opened for the resource layer; it owns and closes its C stream.

#include "app/KResourceFile.h"

#include <cstdio>

class KResourceFileDirect : public KResourceFile {
public:
    explicit KResourceFileDirect(FILE* file) : file_(file) {}
    ~KResourceFileDirect() override;
    KResourceFileDirect(const KResourceFileDirect&) = delete;
    KResourceFileDirect& operator=(const KResourceFileDirect&) = delete;

    int seek(int origin, long offset) override;
    int tell(long& position) override;
    int read(void* buffer, size_t size) override;

private:
    FILE* file_;
};
