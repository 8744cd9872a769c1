/*
 * Points the program's log at a file in a temporary folder, resetting the log state before and
 * after. texts reads that file back line by line, strips each time stamp and drops the log's start
 * line.
 */
#include "tests/support/LogCapture.h"

#include "app/Log.h"
#include "platform/PathResolver.h"

#include <sstream>

namespace testsupport {
namespace {

// "hh:mm:ss: " before every text.
constexpr size_t kStampLength = 10;
constexpr char kStartLine[] = "Start log:";

} // namespace

LogCapture::LogCapture()
{
    // The reset comes first, so that the open below applies to the new file.
    logdetail::ResetForTests();
    openLogFile(platform::WideFromPath(dir_.str() + "/log.txt"), "Test", "1");
}

LogCapture::~LogCapture()
{
    logdetail::ResetForTests();
}

std::vector<std::string> LogCapture::texts() const
{
    std::istringstream in(ReadFile(dir_.path() / "log.txt"));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        // A line shorter than a stamp carries no logged text and is skipped.
        if (line.size() < kStampLength)
            continue;
        std::string text = line.substr(kStampLength);
        // rfind from position 0 is a starts-with test, so only lines that begin with the start
        // text are dropped.
        if (text.rfind(kStartLine, 0) != 0)
            out.push_back(text);
    }
    return out;
}

std::string LogCapture::text() const
{
    std::string joined;
    for (const std::string& line : texts())
        joined += line + "\n";
    return joined;
}

} // namespace testsupport
