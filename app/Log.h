#pragma once
// The program's one log: "log.txt" in the per-user folder. Lines logged before the file opens wait
// in a small buffer and are written right after the "Start log" line.

#include <string>

// Appends one time-stamped line. Safe from any thread.
void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Creates (or empties) the log file; false leaves lines going to the pre-log buffer.
bool openLogFile(const std::u16string& path, const char* name, const char* version);
// Writes "End log" and closes the file; runs at process exit as well.
void closeLogFile();

namespace logdetail {
// Limits of the log, fixed by its format.
constexpr size_t kPreLogBufferBytes = 8192;
constexpr size_t kMaxTextChars = 2047;
constexpr size_t kMaxLineChars = 2059;
// Bytes currently waiting in the pre-log buffer (for tests).
size_t PendingPreLogBytes();
// Drops the pre-log buffer and closes any open file without "End log" (for tests).
void ResetForTests();
} // namespace logdetail
