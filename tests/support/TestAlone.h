#pragma once
// One test of the running test program run again in a process of its own: for a test that changes
// the whole process for good (a namespace entered, rights given up, a session started once), or
// that must start before any thread does. The test itself skips unless the flag is set.

#include "tests/support/ChildProcess.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Runs the test (its full name, as --gtest_filter takes it) with the flag set in the environment,
// beside the other changes, and gives its exit code and output.
ChildResult RunTestAlone(const std::string& test, const std::string& flag,
                         std::vector<std::pair<std::string, std::optional<std::string>>> environment = {});

// For a test that runs whole in a process of its own: in the test program's process it runs the
// current test again alone, with the flag set, fails it when that run failed, and gives false (the
// test returns); in that process of its own it gives true, and the test goes on.
bool RunsAlone(const std::string& flag);

} // namespace testsupport
