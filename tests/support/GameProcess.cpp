#include "tests/support/GameProcess.h"

#include "tests/support/PrivateDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

using namespace std::chrono_literals;

} // namespace

GameProcess::GameProcess(const std::string& program)
{
    UsePrivateDisplay();
    const pid_t child = fork();
    if (child == 0) {
        // As started from a terminal, whatever the test runner ignores.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        setenv("XDG_DATA_HOME", home_.str().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime_.str().c_str(), 1);
        setenv("ZUVO_AUDIO", "null", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        // Started from elsewhere: the game finds its data by its own folder.
        if (chdir(home_.str().c_str()) != 0 || !std::freopen((home_.str() + "/output.txt").c_str(), "w", stdout) ||
            !std::freopen((home_.str() + "/output.txt").c_str(), "a", stderr))
            _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    pid_ = child;
}

GameProcess::~GameProcess()
{
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool GameProcess::signal(int number) const
{
    return pid_ > 0 && !exited_ && kill(pid_, number) == 0;
}

std::string GameProcess::waitForWindow(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end && !hasExited()) {
        const std::string id = FindGameWindow();
        if (!id.empty())
            return id;
        std::this_thread::sleep_for(20ms);
    }
    return "";
}

int GameProcess::waitForExit(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (hasExited())
            return exitCode_;
        std::this_thread::sleep_for(50ms);
    }
    return -1;
}

std::string GameProcess::userFile(const std::string& name) const
{
    return home_.str() + "/ZuvoGames/Quintarra_Lumbrisk_ce/" + name;
}

std::string GameProcess::output() const
{
    return ReadFile(home_.path() / "output.txt");
}

std::string GameProcess::log() const
{
    return ReadFile(userFile("log.txt"));
}

std::vector<std::string> GameProcess::logTexts() const
{
    std::istringstream in(log());
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            out.push_back(line.size() > 10 ? line.substr(10) : line);
    return out;
}

bool GameProcess::hasExited()
{
    if (exited_)
        return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return false;
    exited_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

} // namespace testsupport
