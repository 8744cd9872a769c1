/*
 * Reruns the current gtest test in a child process of the same binary, filtered to that one test
 * and with a flag variable set. This lets the test make process-wide changes without affecting the
 * others. A test calls RunsAlone first: in the parent, RunsAlone starts the child, checks its
 * result and returns false. In the child the flag is present and it returns true.
 */
#include "tests/support/TestAlone.h"

#include "tests/support/TestShard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace testsupport {

ChildResult RunTestAlone(const std::string& test, const std::string& flag,
                         std::vector<std::pair<std::string, std::optional<std::string>>> environment)
{
    // Called before the child starts, so the filtered child runs its one test instead of a shard's
    // share.
    LeaveTestShard();
    ChildProcess::Options options;
    // /proc/self/exe is Linux's link to the running binary.
    options.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + test};
    options.environment = std::move(environment);
    options.environment.push_back({flag, "1"});
    return RunChild(options, std::chrono::seconds(120));
}

bool RunsAlone(const std::string& flag)
{
    if (std::getenv(flag.c_str()))
        return true;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const ChildResult result = RunTestAlone(std::string(test->test_suite_name()) + "." + test->name(), flag);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // Exit code 0 alone is not enough: a filter that matches no test also exits 0.
    EXPECT_NE(result.output.find("[  PASSED  ] 1 test."), std::string::npos) << result.output;
    return false;
}

} // namespace testsupport
