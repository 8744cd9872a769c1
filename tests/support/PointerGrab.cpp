#include "tests/support/PointerGrab.h"

#include <X11/Xlib.h>

namespace testsupport {

bool AnotherProgramCanGrabThePointer()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int status = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime);
    if (status == GrabSuccess)
        XUngrabPointer(display, CurrentTime);
    // Closing the connection sends the release and lets go of whatever it still held.
    XCloseDisplay(display);
    return status == GrabSuccess;
}

} // namespace testsupport
