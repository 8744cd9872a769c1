#pragma once
// A test that mounts over a folder (tests/support/UserFolderMount.h) runs in a child process of its
// test program, in a mount namespace of that child alone: no other test of the program and no other
// process sees the mounts, and they go with the child. The parent test starts the child for that one
// test; the child's run of it enters the namespace before anything else.

#include <string>

namespace testsupport {

// In the child: enters the private mount namespace and gives true; where the system refuses, the
// child ends with the code that tells the parent so. In any other run: false, and the test skips.
bool InPrivateMountChild();

// Runs the test of this program ("Suite.Name") as such a child: the calling test passes when the
// child passes, and is skipped when the system lets no process mount.
void RunInPrivateMountChild(const std::string& test);

} // namespace testsupport
