/*
 * Checks single-instance detection across processes. Each test points XDG_RUNTIME_DIR at a fresh
 * temporary folder and builds a name that includes the process id, so separate runs never see each
 * other's instances. The first test forks a first instance, which tells the parent over a pipe
 * once it has claimed the name and then polls for a raise request. A second fork must then find
 * that first instance. The second test checks the window class name that a lookup builds from the
 * instance name, including the cap on its length.
 */
#include "app/InstanceCheck.h"
#include "platform/SingleInstance.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

std::string instanceName(const char* what)
{
    // The process id keeps names from concurrent runs of this test program apart; the fixed suffix
    // is checked again at the end of the class name below.
    return std::string("Quintarra ") + what + " " + std::to_string(getpid()) + "-88d106b0-1fc6-11df";
}

int exitCodeOf(pid_t child)
{
    int status = 0;
    // A failed wait or a child ended by a signal gives -1, so neither can be taken for the exit
    // codes 0, 1 or 2.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Exit codes of the first instance's process.
constexpr int kRaised = 0;
constexpr int kNotRaised = 1;
constexpr int kFoundAnother = 2;

} // namespace

TEST(InstanceCheck, ASecondStartEndsEarlyAndTheFirstIsAskedToComeForward)
{
    TempDir runtimeDir;
    ScopedEnv runtime("XDG_RUNTIME_DIR", runtimeDir.str());
    std::string name = instanceName("two starts");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);

    pid_t first = fork();
    ASSERT_GE(first, 0);
    // The first child exits with kFoundAnother if the name is already held, kRaised once a raise
    // request arrives, and kNotRaised after 20 s without one.
    if (first == 0) {
        if (findRunningInstance(name.c_str()))
            _exit(kFoundAnother);
        char signal = 'r';
        if (write(ready[1], &signal, 1) != 1)
            _exit(kNotRaised);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (platform::SingleInstance::takeRaiseRequest())
                _exit(kRaised);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        _exit(kNotRaised);
    }
    char signal = 0;
    // Blocks until the first child has claimed the name, so the second fork cannot start before
    // it.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);

    pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0)
        _exit(findRunningInstance(name.c_str()) ? 0 : 1);

    EXPECT_EQ(exitCodeOf(second), 0) << "the second start did not find the first";
    EXPECT_EQ(exitCodeOf(first), kRaised);
    close(ready[0]);
    close(ready[1]);
}

TEST(InstanceCheck, PreparesTheWindowClassNameFromTheInstanceName)
{
    TempDir runtimeDir;
    ScopedEnv runtime("XDG_RUNTIME_DIR", runtimeDir.str());
    std::string name = instanceName("Caf\xE9");
    EXPECT_FALSE(findRunningInstance(name.c_str()));
    EXPECT_TRUE(IsWindowClassNamePrepared());
    std::u16string expected = u"__dovuv_wclass_Quintarra Caf\u00E9 ";
    EXPECT_EQ(GetWindowClassName().substr(0, expected.size()), expected);
    EXPECT_EQ(GetWindowClassName().substr(GetWindowClassName().size() - 21), u"-88d106b0-1fc6-11df__");
    // This process is the running instance now; asking again does not find another.
    EXPECT_FALSE(findRunningInstance(name.c_str()));

    std::string longName(300, 'n');
    EXPECT_FALSE(findRunningInstance(longName.c_str()));
    // A 300-character name is cut so that the class name is exactly kMaxWindowClassNameChars long.
    EXPECT_EQ(GetWindowClassName().size(), kMaxWindowClassNameChars);
    EXPECT_EQ(GetWindowClassName().substr(0, 16), u"__dovuv_wclass_n");
}
