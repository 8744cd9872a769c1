#pragma once
// One run of the real game executable on the private X server, in a home of its own (per-user
// folder, runtime folder, working folder), without sound; killed when it is left running.

#include "tests/support/TempDir.h"

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testsupport {

class GameProcess {
public:
    explicit GameProcess(const std::string& program);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool signal(int number) const;

    // The id of the game's window once it is mapped; empty when none came within the time.
    std::string waitForWindow(std::chrono::milliseconds limit);
    // The exit code, or -1 when the game did not end within the time.
    int waitForExit(std::chrono::milliseconds limit);

    std::string userFile(const std::string& name) const;
    // A file in the game's home, beside the per-user folder.
    std::string homeFile(const std::string& name) const { return home_.str() + "/" + name; }
    // What the game wrote to its standard output and error.
    std::string output() const;
    std::string log() const;
    // The log's texts without their time stamps.
    std::vector<std::string> logTexts() const;

private:
    bool hasExited();

    TempDir home_;
    TempDir runtime_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int exitCode_ = -1;
};

} // namespace testsupport
