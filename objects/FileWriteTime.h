#pragma once
// The last-write time of a file, by which the compile pass tells a source newer than its compiled
// file.

#include <cstdint>
#include <string>

namespace Zuvo {

// Nanoseconds since the epoch; false (time unchanged) when the file's time cannot be read.
bool GetFileWriteTime(const std::string& path, int64_t& time);

} // namespace Zuvo
