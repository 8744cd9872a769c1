#pragma once
// A request that the X server refuses, sent through a connection of its own to the display in use
// (DISPLAY): the error comes back to whatever error handler the process has installed, as a
// refusal of the game's own requests would.

namespace testsupport {

// Asks the server to destroy a window that does not exist and waits for the answer; false when
// the display could not be opened.
bool SendARequestTheServerRefuses();

} // namespace testsupport
