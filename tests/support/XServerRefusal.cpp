#include "tests/support/XServerRefusal.h"

#include <X11/Xlib.h>

namespace testsupport {
namespace {

// Far above the ids the server hands its clients.
constexpr Window kNoSuchWindow = 0x7ffffff0;

} // namespace

bool SendARequestTheServerRefuses()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XDestroyWindow(display, kNoSuchWindow);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

} // namespace testsupport
