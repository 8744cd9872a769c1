#pragma once

namespace testsupport {

// A test that starts its own program again for one test must not hand the child its shard: the
// child would run only its share of the filtered list, mostly nothing, and pass.
void LeaveTestShard();

} // namespace testsupport
