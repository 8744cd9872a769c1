#pragma once
// Whether the pointer is free for another program on the display in use (DISPLAY): a window that
// holds the pointer (a capture, a grab) keeps every other program's grab out.

namespace testsupport {

// Grabs the pointer through a connection of its own and lets it go at once; true when the server
// gave it, false when another client holds it or the display could not be opened.
bool AnotherProgramCanGrabThePointer();

} // namespace testsupport
