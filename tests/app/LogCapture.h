#pragma once
// Collects the log lines written while it lives, without their time stamps.

#include "app/Log.h"
#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <sstream>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture()
    {
        logdetail::ResetForTests();
        openLogFile(platform::WideFromPath(dir_.str() + "/log.txt"), "Test", "1");
    }
    ~LogCapture() { logdetail::ResetForTests(); }

    // The texts logged so far, between the "Start log" line and the end.
    std::vector<std::string> texts() const
    {
        std::istringstream in(testsupport::ReadFile(dir_.path() / "log.txt"));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            if (line.size() > 10 && line.compare(10, 10, "Start log:") != 0)
                out.push_back(line.substr(10));
        return out;
    }

private:
    testsupport::TempDir dir_;
};
