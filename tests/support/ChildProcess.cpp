/*
 * Starts a program with fork and execvpe, building its argument and environment arrays in the
 * parent and sending its output to a file. ChildProcess then polls with waitpid until the child
 * ends and reaps it, or kills and reaps a child still running when the object goes. RunChild ties
 * these together: it points the output at a file in a temporary folder, waits within the limit,
 * and reads the file only after the object is gone.
 */
#include "tests/support/ChildProcess.h"

#include "tests/support/AccessRights.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The test's environment with the changes applied, as "name=value" texts.
std::vector<std::string> ChangedEnvironment(const ChildProcess::Options& options)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // An entry without '=' gives npos to find, so the whole text is taken as its name.
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const auto& change : options.environment)
            changed = changed || change.first == name;
        // Every inherited entry whose name has a change is left out, whether the change sets the
        // name or removes it.
        if (!changed)
            entries.push_back(text);
    }
    for (const auto& [name, value] : options.environment)
        if (value)
            entries.push_back(name + "=" + *value);
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    // The pointers point into the strings, so texts must outlive the array and must not change
    // size while it is used. The trailing null ends argv or envp for exec.
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const Options& options)
{
    // With no program named, pid_ stays -1 and started() is false.
    if (options.arguments.empty())
        return;
    // Everything is made before the fork: the test may run threads, and the child only calls what is
    // safe between fork and exec.
    std::vector<std::string> arguments = options.arguments;
    std::vector<std::string> environment = ChangedEnvironment(options);
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(environment);
    int output = -1;
    if (!options.outputFile.empty()) {
        // O_CLOEXEC keeps this descriptor out of the started program. The dup2 copies on standard
        // output and error stay open.
        output = open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (output < 0)
            return;
    }
    // A failed fork returns -1, which lands in pid_ and leaves started() false.
    const pid_t child = fork();
    if (child == 0) {
        // As started from a terminal, whatever the test runner ignores.
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0)
            _exit(126);
        if (output >= 0 && (dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0))
            _exit(126);
        if (options.boundByAccessRights && GiveUpAccessOverride() != 0)
            _exit(126);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (output >= 0)
        close(output);
    pid_ = child;
}

ChildProcess::~ChildProcess()
{
    // A child already reaped by hasExited is not waited for again. Otherwise SIGKILL and a
    // blocking waitpid leave no process or zombie behind.
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::signal(int number) const
{
    return pid_ > 0 && !exited_ && kill(pid_, number) == 0;
}

bool ChildProcess::hasExited()
{
    if (exited_ || pid_ <= 0)
        return exited_;
    int status = 0;
    // WNOHANG makes this a poll: 0 while the child runs, and -1 on error, both report false.
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return false;
    exited_ = true;
    // A killed child reports 128 plus its signal: SIGKILL (9) gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

int ChildProcess::waitForExit(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (hasExited())
            return exitCode_;
        if (std::chrono::steady_clock::now() >= end)
            return -1;
        // The exit is noticed up to 20 ms late. A limit of zero still checks once.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ChildResult RunChild(ChildProcess::Options options, std::chrono::milliseconds limit)
{
    TempDir folder;
    options.outputFile = (folder.path() / "output.txt").string();
    ChildResult result;
    {
        ChildProcess child(options);
        result.exitCode = child.waitForExit(limit);
    }
    result.output = ReadFile(options.outputFile);
    return result;
}

} // namespace testsupport
