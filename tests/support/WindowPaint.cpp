/*
 * Draws on, or briefly covers, another client's window found by its title, through a connection of
 * its own opened after UsePrivateDisplay. Both entry points search the whole tree under the root,
 * then wait with XSync until the server has handled their requests.
 */
#include "tests/support/WindowPaint.h"

#include "tests/support/PrivateDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace testsupport {
namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

::Window findNamed(Display* display, ::Window under, const std::string& title)
{
    // Depth first: the window itself, then each child in the order XQueryTree gives, so the first
    // match in that order wins. Returns 0 when no window has the title or the tree cannot be read.
    char* name = nullptr;
    if (XFetchName(display, under, &name) && name) {
        const bool found = title == name;
        XFree(name);
        if (found)
            return under;
    }
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count))
        return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = findNamed(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

// Rgb{255, 128, 0} becomes 0xff8000: red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
unsigned long pixelOf(Rgb colour)
{
    // The test servers' screens are 24-bit TrueColor.
    return static_cast<unsigned long>(colour.r) << 16 | static_cast<unsigned long>(colour.g) << 8 |
           static_cast<unsigned long>(colour.b);
}

} // namespace

bool PaintWindowNamed(const std::string& title, int x, int y, int width, int height, Rgb colour)
{
    UsePrivateDisplay();
    DisplayConnection display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    const ::Window window = findNamed(display.get(), DefaultRootWindow(display.get()), title);
    if (!window)
        return false;
    GC context = XCreateGC(display.get(), window, 0, nullptr);
    XSetForeground(display.get(), context, pixelOf(colour));
    XFillRectangle(display.get(), window, context, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFreeGC(display.get(), context);
    // Waits until the server has drawn the rectangle, so a capture made right after sees it.
    XSync(display.get(), False);
    return true;
}

bool CoverWindowNamed(const std::string& title, Rgb colour)
{
    UsePrivateDisplay();
    DisplayConnection display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    const ::Window window = findNamed(display.get(), DefaultRootWindow(display.get()), title);
    XWindowAttributes placed;
    if (!window || !XGetWindowAttributes(display.get(), window, &placed))
        return false;
    int left = 0;
    int top = 0;
    ::Window child = 0;
    // The cover is a child of the root, so it takes the window's origin in root coordinates.
    XTranslateCoordinates(display.get(), window, placed.root, 0, 0, &left, &top, &child);
    XSetWindowAttributes attributes;
    // Override-redirect keeps a window manager from moving or framing the cover.
    attributes.override_redirect = True;
    attributes.background_pixel = pixelOf(colour);
    const ::Window cover = XCreateWindow(display.get(), placed.root, left, top, static_cast<unsigned>(placed.width),
                                         static_cast<unsigned>(placed.height), 0, CopyFromParent, InputOutput,
                                         CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display.get(), cover);
    XSync(display.get(), False);
    // The first sync puts the cover on screen before it goes; destroying it then leaves the
    // window's area to be exposed again.
    XDestroyWindow(display.get(), cover);
    XSync(display.get(), False);
    return true;
}

} // namespace testsupport
