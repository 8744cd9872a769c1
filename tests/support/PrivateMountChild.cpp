/*
 * The parent test reruns the program for a single test with an environment flag set. The child run
 * sees the flag and enters its own mount namespace. It then reports back only through its exit
 * code and printed output, which the parent checks.
 */
#include "tests/support/PrivateMountChild.h"

#include "tests/support/TestAlone.h"
#include "tests/support/UserFolderMount.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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
        // Exiting with this code, rather than failing the test, lets the parent tell a refused
        // mount apart from a real failure.
        std::exit(kCannotMount);
    }
    return true;
}

void RunInPrivateMountChild(const std::string& test)
{
    const ChildResult result = RunTestAlone(test, kChildFlag);
    if (result.exitCode == kCannotMount)
        GTEST_SKIP() << "no folder can be mounted over here: " << result.output;
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // Besides exit code 0, the parent requires the summary of exactly one passed test.
    EXPECT_NE(result.output.find("[  PASSED  ] 1 test."), std::string::npos) << result.output;
}

} // namespace testsupport
