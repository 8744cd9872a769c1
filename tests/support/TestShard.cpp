/*
 * Removes gtest's sharding variables from this process's environment, so that any later child runs
 * its whole filter.
 */
#include "tests/support/TestShard.h"

#include <cstdlib>

namespace testsupport {

void LeaveTestShard()
{
    ::unsetenv("GTEST_TOTAL_SHARDS");
    ::unsetenv("GTEST_SHARD_INDEX");
}

} // namespace testsupport
