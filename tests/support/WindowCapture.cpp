/*
 * Reads a window's whole content from the X server with XGetImage and repacks each pixel into one
 * word whose bytes, from the lowest up, are red, green, blue and 255, rows from the top. The
 * display and the image live only within the call, and on any failure the result keeps width and
 * height 0 and no pixels.
 */
#include "tests/support/WindowCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testsupport {

WindowPixels CaptureWindow(const std::string& window, const std::string& displayName)
{
    WindowPixels shot;
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display)
        return shot;
    const Window id = std::stoul(window);
    XWindowAttributes attributes{};
    XImage* image = nullptr;
    if (XGetWindowAttributes(display, id, &attributes) && attributes.width > 0 && attributes.height > 0)
        image = XGetImage(display, id, 0, 0, static_cast<unsigned>(attributes.width),
                          static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image) {
        shot.width = attributes.width;
        shot.height = attributes.height;
        shot.pixels.reserve(static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height));
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                // Moves the mask down to bit 0 and keeps 8 bits. With masks 0xff0000, 0x00ff00 and
                // 0x0000ff, pixel 0x123456 gives red 0x12, green 0x34 and blue 0x56, and the
                // packed word 0xff563412.
                const auto channel = [&pixel](unsigned long mask) {
                    int shift = 0;
                    while (mask != 0 && (mask & 1) == 0) {
                        mask >>= 1;
                        ++shift;
                    }
                    return static_cast<uint32_t>((pixel >> shift) & 0xff);
                };
                shot.pixels.push_back(0xff000000u | channel(image->blue_mask) << 16 | channel(image->green_mask) << 8 |
                                      channel(image->red_mask));
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shot;
}

} // namespace testsupport
