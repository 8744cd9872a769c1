/*
 * Keeps a window made on its own display connection, held through void pointers so the header
 * needs no Xlib. readGeometry looks XGetGeometry up by name at run time, calling whichever
 * definition the process's global lookup finds first. destroy removes the window while the
 * connection stays open.
 */
#include "tests/support/XServerWindow.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace testsupport {
namespace {

using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

Display* displayOf(void* display)
{
    return static_cast<Display*>(display);
}

} // namespace

XServerWindow::XServerWindow(int width, int height) : display_(XOpenDisplay(nullptr))
{
    if (!display_)
        return;
    Display* display = displayOf(display_);
    // The window is created but never mapped; XSync waits until the server has made it.
    window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, 0, 0);
    XSync(display, False);
}

XServerWindow::~XServerWindow()
{
    if (!display_)
        return;
    // The window goes with the connection.
    XCloseDisplay(displayOf(display_));
}

XServerWindow::Geometry XServerWindow::readGeometry() const
{
    Geometry geometry;
    // The global lookup, which the loader also makes for a library's call.
    const auto getGeometry = reinterpret_cast<GetGeometry>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
    if (!display_ || !getGeometry)
        return geometry;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // A zero status counts as refused; width and height are written straight into the result.
    geometry.refused = getGeometry(displayOf(display_), window_, &root, &x, &y, &geometry.width, &geometry.height,
                                   &border, &depth) == 0;
    return geometry;
}

void XServerWindow::destroy()
{
    if (!display_)
        return;
    XDestroyWindow(displayOf(display_), window_);
    XSync(displayOf(display_), False);
}

} // namespace testsupport
