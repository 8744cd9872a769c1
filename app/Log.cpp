/*
 * Keeps one log stream behind a recursive mutex. Each message is formatted and time-stamped
 * outside the lock, then written either to the open file, flushed line by line, or into a fixed
 * pre-log buffer. Opening the file writes the start line and then empties the buffer into the
 * file, and the first successful open registers closeLogFile to run at exit.
 */
#include "app/Log.h"

#include "platform/FileSystem.h"
#include "platform/PathResolver.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

// The video decoding threads log too, so every step that touches the shared state is locked.
std::recursive_mutex logMutex;
FILE* logFile = nullptr;
char preLogBuffer[logdetail::kPreLogBufferBytes];
size_t preLogFill = 0;
bool exitHandlerRegistered = false;

// Formats "%02d:%02d:%02d: %s\n" with the local time, cut to the line limit.
std::string stampedLine(const char* text)
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char line[logdetail::kMaxLineChars + 1];
    // The stamp is 10 characters and the newline 1, so a text of the full 2047 characters makes
    // 2058 and still fits the 2059 limit.
    std::snprintf(line, sizeof line, "%02d:%02d:%02d: %s\n", local.tm_hour, local.tm_min, local.tm_sec, text);
    return line;
}

void writeLine(const std::string& line)
{
    if (logFile) {
        std::fwrite(line.data(), 1, line.size(), logFile);
        std::fflush(logFile);
        return;
    }
    // Bytes past the buffer's end are dropped: with 8000 bytes waiting, a 300-byte line keeps only
    // its first 192, and every later line is lost until the file opens.
    size_t room = logdetail::kPreLogBufferBytes - preLogFill;
    size_t take = line.size() < room ? line.size() : room;
    for (size_t i = 0; i < take; ++i)
        preLogBuffer[preLogFill + i] = line[i];
    preLogFill += take;
}

void closeAtExit()
{
    closeLogFile();
}

} // namespace

void logMessage(const char* format, ...)
{
    char text[logdetail::kMaxTextChars + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string line = stampedLine(text);
    std::lock_guard<std::recursive_mutex> lock(logMutex);
    writeLine(line);
}

bool openLogFile(const std::u16string& path, const char* name, const char* version)
{
    std::lock_guard<std::recursive_mutex> lock(logMutex);
    // closeLogFile locks again on this thread, which the recursive mutex allows.
    if (logFile)
        closeLogFile();
    // The log is the player's own, as the profiles are.
    logFile = platform::CreatePrivateFile(platform::PathFromWide(path));
    if (!logFile)
        return false;
    char text[logdetail::kMaxTextChars + 1];
    std::snprintf(text, sizeof text, "Start log: %s %s", name ? name : "", version ? version : "");
    // logFile is already set here, so the start line goes to the file ahead of the buffered lines.
    writeLine(stampedLine(text));
    std::fwrite(preLogBuffer, 1, preLogFill, logFile);
    std::fflush(logFile);
    preLogFill = 0;
    // Registered only once, so reopening the log adds no second exit handler.
    if (!exitHandlerRegistered) {
        exitHandlerRegistered = true;
        std::atexit(closeAtExit);
    }
    return true;
}

void closeLogFile()
{
    std::lock_guard<std::recursive_mutex> lock(logMutex);
    if (!logFile)
        return;
    writeLine(stampedLine("End log"));
    std::fclose(logFile);
    logFile = nullptr;
}

namespace logdetail {

size_t PendingPreLogBytes()
{
    std::lock_guard<std::recursive_mutex> lock(logMutex);
    return preLogFill;
}

void ResetForTests()
{
    std::lock_guard<std::recursive_mutex> lock(logMutex);
    if (logFile)
        std::fclose(logFile);
    logFile = nullptr;
    preLogFill = 0;
}

} // namespace logdetail
