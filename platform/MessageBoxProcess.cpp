#include "platform/MessageBoxProcess.h"

#include "platform/EndRequestSignals.h"
#include "platform/MessageBoxProgram.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

// How often the wait looks at the box and at the end flag: a signal may land on any thread, so the
// wait cannot count on being woken by it.
constexpr auto kLookInterval = std::chrono::milliseconds(20);
constexpr int kExecFailed = 127;

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void runProgram(pid_t parent, char* const argv[])
{
    // A group of its own, which the box SDL draws in a child process joins: the parent ends the
    // box by ending the group.
    ::setpgid(0, 0);
    // When the parent is gone, however it ended, the program is told and takes its group with it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        ::_exit(kExecFailed);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Nothing of the parent's (its display connection, its instance lock) is the box's to hold.
    ::close_range(3, ~0U, 0);
    ::execv(argv[0], argv);
    ::_exit(kExecFailed);
}

BoxResult resultOf(const std::string& program, int status)
{
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case messageboxprogram::kClosedByThePlayer:
            return {BoxOutcome::ClosedByThePlayer, ""};
        case messageboxprogram::kNotShown:
            return {BoxOutcome::NotShown, "the box program could not draw it"};
        default:
            return {BoxOutcome::Failed, program + " ended with exit code " + std::to_string(WEXITSTATUS(status))};
        }
    }
    return {BoxOutcome::Failed, program + " ended by signal " + std::to_string(WTERMSIG(status))};
}

constexpr char kEnding[] = "the program is ending";

// Waits for the child to end, going on through interrupting signals.
int reap(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

BoxResult ShowBoxInProgram(const std::string& programPath, const std::string& caption, const std::string& text)
{
    if (EndRequested())
        return {BoxOutcome::Ended, kEnding};
    if (::access(programPath.c_str(), X_OK) != 0)
        return {BoxOutcome::Failed, programPath + " cannot be run: " + std::strerror(errno)};
    // Everything the child needs is made before the fork.
    std::string path = programPath;
    std::string captionArgument = caption;
    std::string textArgument = text;
    char* const argv[] = {path.data(), captionArgument.data(), textArgument.data(), nullptr};
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        return {BoxOutcome::Failed, std::string("no process for the box: ") + std::strerror(errno)};
    if (child == 0)
        runProgram(parent, argv);
    // Also here: whichever of the two runs first makes the group.
    ::setpgid(child, child);
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return resultOf(programPath, status);
        if (ended < 0 && errno != EINTR)
            return {BoxOutcome::Failed, std::string("the box's process is lost: ") + std::strerror(errno)};
        if (EndRequested()) {
            ::kill(-child, SIGKILL);
            ::kill(child, SIGKILL);
            reap(child);
            return {BoxOutcome::TakenDown, kEnding};
        }
        std::this_thread::sleep_for(kLookInterval);
    }
}

} // namespace platform
