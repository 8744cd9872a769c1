#include "tests/support/TestAlone.h"

#include "tests/support/TestShard.h"

#include <chrono>
#include <filesystem>

namespace testsupport {

ChildResult RunTestAlone(const std::string& test, const std::string& flag,
                         std::vector<std::pair<std::string, std::optional<std::string>>> environment)
{
    LeaveTestShard();
    ChildProcess::Options options;
    options.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + test};
    options.environment = std::move(environment);
    options.environment.push_back({flag, "1"});
    return RunChild(options, std::chrono::seconds(120));
}

} // namespace testsupport
