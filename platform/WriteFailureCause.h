#pragma once
// Why a write of a file failed, as the system tells it. A file whose folder is missing fails with
// "No such file or directory", which hides the cause when the folder cannot be made (the per-user
// folder below a read-only home, say): then the cause is what the nearest folder that exists says
// to a new entry (a read-only file system, no permission, a file in the way).

#include <string>

namespace platform {

// The error number that names the cause of a failed write of the path, given the error number of
// the call that failed.
int WriteFailureCause(const std::string& path, int error);

} // namespace platform
