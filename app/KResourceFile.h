#pragma once
// An open file of the resource layer, from an archive or from the file system, read by position.
// Every operation answers one of the result codes below.

#include "app/KObjectBase.h"

#include <cstddef>

// Result codes of the engine's stream operations.
enum KResourceResult : int {
    kResourceOk = 0,
    kResourceNoFileOpen = 1000,
    kResourceIoFailed = 1002, // a seek, tell or read failed
    kResourceNotFound = 1003,
};

class KResourceFile : public KObjectListable {
public:
    // Origin as in the C library: 0 from the start, 1 from the current position, 2 from the end.
    virtual int seek(int origin, long offset) = 0;
    virtual int tell(long& position) = 0;
    // Succeeds only when exactly size bytes were read.
    virtual int read(void* buffer, size_t size) = 0;
};
