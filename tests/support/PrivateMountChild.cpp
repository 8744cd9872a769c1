#include "tests/support/PrivateMountChild.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/TestShard.h"
#include "tests/support/UserFolderMount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace testsupport {
namespace {

constexpr char kChildFlag[] = "ZUVO_PRIVATE_MOUNT_CHILD";
// The child's exit code where the system does not let it mount.
constexpr int kCannotMount = 77;

} // namespace

bool InPrivateMountChild()
{
    if (!std::getenv(kChildFlag))
        return false;
    std::string error;
    if (!EnterPrivateMountNamespace(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(kCannotMount);
    }
    return true;
}

void RunInPrivateMountChild(const std::string& test)
{
    LeaveTestShard();
    ChildProcess::Options options;
    options.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + test};
    options.environment = {{kChildFlag, "1"}};
    const ChildResult result = RunChild(options, std::chrono::seconds(60));
    if (result.exitCode == kCannotMount)
        GTEST_SKIP() << "no folder can be mounted over here: " << result.output;
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("[  PASSED  ] 1 test."), std::string::npos) << result.output;
}

} // namespace testsupport
