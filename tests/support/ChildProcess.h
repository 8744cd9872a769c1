#pragma once
// A program run by a test in a process of its own: its arguments, changes to its environment, the
// folder it starts in and the file that takes its standard output and error. Killed when it is
// left running.

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace testsupport {

class ChildProcess {
public:
    struct Options {
        // The program first, by its path or a name found along PATH.
        std::vector<std::string> arguments;
        // Set, or removed where the value is empty.
        std::vector<std::pair<std::string, std::optional<std::string>>> environment;
        // Empty: the test's own.
        std::string workingFolder;
        // Empty: the test's own output.
        std::string outputFile;
        // The program meets access rights as a player does, also where the test runs as the
        // superuser (tests/support/AccessRights.h).
        bool boundByAccessRights = false;
    };

    explicit ChildProcess(const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The program's process, for a look at the processes it starts itself.
    pid_t pid() const { return pid_; }
    bool signal(int number) const;
    bool hasExited();
    // The exit code (128 + the signal's number for a killed program), or -1 when the program did
    // not end within the time.
    int waitForExit(std::chrono::milliseconds limit);

private:
    pid_t pid_ = -1;
    bool exited_ = false;
    int exitCode_ = -1;
};

// Runs the program to its end (killed after the time) and gives its exit code and what it wrote to
// its standard output and error.
struct ChildResult {
    int exitCode = -1;
    std::string output;
};
ChildResult RunChild(ChildProcess::Options options, std::chrono::milliseconds limit);

} // namespace testsupport
