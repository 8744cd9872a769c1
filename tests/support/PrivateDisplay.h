#pragma once
// A private X server for one test process: window tests that run side by side then share neither
// the keyboard focus nor the pointer. The server has no window manager, like the test display.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testsupport {

// An X server of its own (1920 x 1080 unless told otherwise, no window manager), ended with the
// object or by stop().
class XServer {
public:
    XServer(int width = 1920, int height = 1080);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The display name (":<number>"); empty when no server could be started or it was stopped.
    const std::string& name() const { return name_; }
    void stop();

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Starts the server once per process and points DISPLAY at it; when no server can be started the
// display already set stays in use. Returns the display name in use.
std::string UsePrivateDisplay();

// Runs xdotool with the arguments on the display in use; true when it succeeded.
bool RunXdotool(const std::string& arguments);
// Runs xdotool likewise and gives what it printed, without the last line break; empty when it failed.
std::string XdotoolOutput(const std::string& arguments);
// The top-level windows of the display in use, topmost first, by the decimal ids xdotool gives.
std::vector<std::string> TopLevelWindowsTopFirst();

// Whether a window of exactly this title is on the display in use; unlike xdotool's search, this also
// finds a window whose title is UTF-8 text only (as the message boxes' are).
bool WindowTitledExists(const std::string& title);
// The id of such a window, as xdotool takes it; empty when there is none.
std::string WindowTitled(const std::string& title);

// Where a window lies within the screen of its display: its top left corner (negative where it
// starts off the screen) and its size, as the X server has it, and its decimal id.
struct WindowPlace {
    std::string window;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// The place of the mapped window of exactly this title on the named display; nothing when there is
// none.
std::optional<WindowPlace> FindWindowPlace(const std::string& display, const std::string& title);

// The id of the game's visible window on the display in use, as xdotool names it; empty when there
// is none.
std::string FindGameWindow();

// The icon the display server holds for the window of this name, as another program reads it
// (xprop): width, height, then one alpha << 24 | red << 16 | green << 8 | blue word per pixel, top
// row first. Empty when the window has no icon or no such window exists.
std::vector<uint32_t> ReadWindowIcon(const std::string& windowName);

} // namespace testsupport
