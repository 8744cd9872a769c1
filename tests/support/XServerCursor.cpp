/*
 * Reads the cursor image the server shows through XFixes, on a connection opened and closed for
 * each reading. AwaitShownCursor repeats that reading until a test's condition holds or a second
 * has passed, and Describe turns a reading into text for messages.
 */
#include "tests/support/XServerCursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <thread>

namespace testsupport {
namespace {

constexpr auto kSettleTime = std::chrono::seconds(1);
constexpr auto kRereadPause = std::chrono::milliseconds(5);

} // namespace

ShownCursor ReadShownCursor()
{
    ShownCursor shown;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return shown;
    int eventBase = 0;
    int errorBase = 0;
    // Without XFixes, read stays false and the other fields keep their defaults.
    if (XFixesQueryExtension(display, &eventBase, &errorBase)) {
        if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
            shown.read = true;
            shown.name = image->name ? image->name : "";
            // Blank holds until a pixel with non-zero alpha is met; a cursor of 0 pixels stays
            // blank.
            shown.blank = true;
            const size_t pixels = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
            // The pixels are alpha-first words, one per pixel, in unsigned longs.
            for (size_t i = 0; i < pixels && shown.blank; ++i)
                shown.blank = (image->pixels[i] >> 24 & 0xFFu) == 0;
            XFree(image);
        }
    }
    XCloseDisplay(display);
    return shown;
}

ShownCursor AwaitShownCursor(const std::function<bool(const ShownCursor&)>& wanted)
{
    const auto deadline = std::chrono::steady_clock::now() + kSettleTime;
    ShownCursor shown = ReadShownCursor();
    // At least one reading is made, then one about every 5 ms, so at most about 200 within the
    // second.
    while (!wanted(shown) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kRereadPause);
        shown = ReadShownCursor();
    }
    return shown;
}

std::string Describe(const ShownCursor& cursor)
{
    if (!cursor.read)
        return "nothing (the display has no cursor to read)";
    if (cursor.blank)
        return "blank (hidden)";
    return cursor.name.empty() ? "an unnamed cursor" : "\"" + cursor.name + "\"";
}

} // namespace testsupport
