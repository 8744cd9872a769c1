/*
 * Measures UTF-8 text in the X core font set that SDL's box draws with and reads the default
 * screen's size. The constructor opens the display, records the screen's size, then makes the font
 * set in the environment's locale and restores the previous one. Both measures take the logical
 * rectangle of Xutf8TextExtents.
 */
#include "platform/MessageBoxProgramFont.h"

#include <X11/Xlib.h>

#include <clocale>
#include <string>

namespace platform::messageboxprogram {
namespace {

XRectangle logicalExtent(void* fontSet, std::string_view text)
{
    XRectangle ink{};
    XRectangle logical{};
    Xutf8TextExtents(static_cast<XFontSet>(fontSet), text.data(), static_cast<int>(text.size()), &ink, &logical);
    return logical;
}

} // namespace

BoxFont::BoxFont()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // Kept before the font set is made, so the destructor closes the display even where the font
    // set fails.
    display_ = display;
    screenWidth_ = DisplayWidth(display, DefaultScreen(display));
    screenHeight_ = DisplayHeight(display, DefaultScreen(display));
    // As SDL makes its font set: in the locale the environment names, which names the character
    // sets it covers.
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    char** missing = nullptr;
    int missingCount = 0;
    char* drawnForMissing = nullptr;
    fontSet_ = XCreateFontSet(display, kBoxFontPattern, &missing, &missingCount, &drawnForMissing);
    // Only the list of missing character sets is freed here; the font set itself is kept.
    if (missing)
        XFreeStringList(missing);
    std::setlocale(LC_ALL, previousLocale.c_str());
}

BoxFont::~BoxFont()
{
    // The font set is freed before its display is closed.
    if (fontSet_)
        XFreeFontSet(static_cast<Display*>(display_), static_cast<XFontSet>(fontSet_));
    if (display_)
        XCloseDisplay(static_cast<Display*>(display_));
}

int BoxFont::widthOf(std::string_view text) const
{
    return logicalExtent(fontSet_, text).width;
}

int BoxFont::heightOf(std::string_view text) const
{
    return logicalExtent(fontSet_, text).height;
}

} // namespace platform::messageboxprogram
