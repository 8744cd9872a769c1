#pragma once
// Sends the program's log to a file of its own while it lives and gives back the texts logged,
// without their time stamps.

#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The texts logged since the capture began, oldest first.
    std::vector<std::string> texts() const;
    // The same texts as one string, each followed by a line feed.
    std::string text() const;

private:
    TempDir dir_;
};

} // namespace testsupport
