#pragma once
// A private X server for one test process: window tests that run side by side then share neither
// the keyboard focus nor the pointer. The server has no window manager, like the test display.

#include <string>

namespace testsupport {

// Starts the server once per process and points DISPLAY at it; when no server can be started the
// display already set stays in use. Returns the display name in use.
std::string UsePrivateDisplay();

// Runs xdotool with the arguments on the display in use; true when it succeeded.
bool RunXdotool(const std::string& arguments);

} // namespace testsupport
