#pragma once
// The threads of the test process, counted from the system's list of its tasks: how a test sees
// that a component's threads were joined.

#include <chrono>

namespace testsupport {

// The threads of this process, the main thread included.
int ThreadCount();

// A thread that was joined may stay listed for a moment while the system finishes it: waits until
// the count is `expected`, at most `limit`. Returns the last count seen.
int WaitForThreadCount(int expected, std::chrono::milliseconds limit = std::chrono::seconds(2));

} // namespace testsupport
