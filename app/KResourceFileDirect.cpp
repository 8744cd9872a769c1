/*
 * Implements the stream operations on the owned C stream, turning each C library result into
 * kResourceOk or kResourceIoFailed.
 */
#include "app/KResourceFileDirect.h"

KResourceFileDirect::~KResourceFileDirect()
{
    std::fclose(file_);
}

int KResourceFileDirect::seek(int origin, long offset)
{
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // The range is checked before the table is indexed, so origin 3, for example, fails without
    // touching the stream.
    if (origin < 0 || origin > 2)
        return kResourceIoFailed;
    return std::fseek(file_, offset, kWhence[origin]) == 0 ? kResourceOk : kResourceIoFailed;
}

int KResourceFileDirect::tell(long& position)
{
    position = std::ftell(file_);
    return position == -1 ? kResourceIoFailed : kResourceOk;
}

int KResourceFileDirect::read(void* buffer, size_t size)
{
    // A zero-size read succeeds without calling fread.
    if (size == 0)
        return kResourceOk;
    return std::fread(buffer, 1, size, file_) == size ? kResourceOk : kResourceIoFailed;
}
