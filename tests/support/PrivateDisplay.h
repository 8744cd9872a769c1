#pragma once
// A private X server for one test process: window tests that run side by side then share neither
// the keyboard focus nor the pointer. The server has no window manager, like the test display.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Starts the server once per process and points DISPLAY at it; when no server can be started the
// display already set stays in use. Returns the display name in use.
std::string UsePrivateDisplay();

// Runs xdotool with the arguments on the display in use; true when it succeeded.
bool RunXdotool(const std::string& arguments);

// The id of the game's visible window on the display in use, as xdotool names it; empty when there
// is none.
std::string FindGameWindow();

// The icon the display server holds for the window of this name, as another program reads it
// (xprop): width, height, then one alpha << 24 | red << 16 | green << 8 | blue word per pixel, top
// row first. Empty when the window has no icon or no such window exists.
std::vector<uint32_t> ReadWindowIcon(const std::string& windowName);

} // namespace testsupport
