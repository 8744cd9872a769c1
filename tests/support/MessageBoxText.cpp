#include "tests/support/MessageBoxText.h"

#include "platform/MessageBoxProgramFont.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <clocale>
#include <map>

namespace testsupport {
namespace {

// The locale whose font set the box program draws in where the environment names none of UTF-8.
constexpr char kUtf8Locale[] = "C.UTF-8";

// A text's letters as the box draws them: which pixels within the bounds of its ink are ink, where
// the bounds stand from the start of the baseline, and how far the text moves the pen.
struct Lettering {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<bool> ink;
};

void Draw(Display* display, XFontSet fontSet, const std::string& text, Lettering& lettering)
{
    XRectangle ink{};
    XRectangle logical{};
    Xutf8TextExtents(fontSet, text.data(), static_cast<int>(text.size()), &ink, &logical);
    if (ink.width == 0 || ink.height == 0)
        return;
    const int screen = DefaultScreen(display);
    const Pixmap pixmap = XCreatePixmap(display, DefaultRootWindow(display), ink.width, ink.height,
                                        static_cast<unsigned>(DefaultDepth(display, screen)));
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XSetForeground(display, gc, BlackPixel(display, screen));
    XFillRectangle(display, pixmap, gc, 0, 0, ink.width, ink.height);
    XSetForeground(display, gc, WhitePixel(display, screen));
    Xutf8DrawString(display, pixmap, fontSet, gc, -ink.x, -ink.y, text.data(), static_cast<int>(text.size()));
    if (XImage* image = XGetImage(display, pixmap, 0, 0, ink.width, ink.height, AllPlanes, ZPixmap)) {
        lettering.left = ink.x;
        lettering.top = ink.y;
        lettering.width = ink.width;
        lettering.height = ink.height;
        lettering.advance = logical.x + logical.width;
        for (int y = 0; y < ink.height; ++y)
            for (int x = 0; x < ink.width; ++x)
                lettering.ink.push_back(XGetPixel(image, x, y) != BlackPixel(display, screen));
        XDestroyImage(image);
    }
    XFreeGC(display, gc);
    XFreePixmap(display, pixmap);
}

Lettering Letter(const std::string& displayName, const std::string& text)
{
    Lettering lettering;
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return lettering;
    // The font set covers the character sets of the locale it is made in, and draws in it.
    const std::string previousLocale = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, kUtf8Locale) && XSupportsLocale()) {
        char** missing = nullptr;
        int missingCount = 0;
        char* drawnForMissing = nullptr;
        XFontSet fontSet = XCreateFontSet(display, platform::messageboxprogram::kBoxFontPattern, &missing,
                                          &missingCount, &drawnForMissing);
        if (missing)
            XFreeStringList(missing);
        if (fontSet) {
            Draw(display, fontSet, text, lettering);
            XFreeFontSet(display, fontSet);
        }
    }
    std::setlocale(LC_CTYPE, previousLocale.c_str());
    XCloseDisplay(display);
    return lettering;
}

} // namespace

std::vector<TextSpot> FindBoxText(const std::string& display, const WindowPixels& box, const std::string& text)
{
    std::vector<TextSpot> spots;
    const Lettering lettering = Letter(display, text);
    const auto firstInk = std::find(lettering.ink.begin(), lettering.ink.end(), true);
    if (firstInk == lettering.ink.end())
        return spots;
    const int inkX = static_cast<int>(firstInk - lettering.ink.begin()) % lettering.width;
    const int inkY = static_cast<int>(firstInk - lettering.ink.begin()) / lettering.width;
    const auto pixel = [&box](int x, int y) { return box.pixels[static_cast<size_t>(y) * box.width + x]; };
    for (int y = 0; y + lettering.height <= box.height; ++y) {
        for (int x = 0; x + lettering.width <= box.width; ++x) {
            const uint32_t colour = pixel(x + inkX, y + inkY);
            bool matches = true;
            for (int row = 0; matches && row < lettering.height; ++row)
                for (int column = 0; matches && column < lettering.width; ++column)
                    matches = (pixel(x + column, y + row) == colour) == lettering.ink[row * lettering.width + column];
            if (matches)
                spots.push_back({x - lettering.left, y - lettering.top, x - lettering.left + lettering.advance});
        }
    }
    return spots;
}

std::string FirstWordNotRead(const std::string& display, const WindowPixels& box, const std::vector<std::string>& words)
{
    TextSpot read{0, -1, 0};
    // A word that comes again stands where it stood: looking for it costs a font set and a pass over
    // the whole window.
    std::map<std::string, std::vector<TextSpot>> found;
    for (const std::string& word : words) {
        auto known = found.find(word);
        if (known == found.end())
            known = found.emplace(word, FindBoxText(display, box, word)).first;
        const std::vector<TextSpot>& spots = known->second;
        const auto next = std::find_if(spots.begin(), spots.end(), [&read](const TextSpot& spot) {
            return spot.baseline > read.baseline || (spot.baseline == read.baseline && spot.x >= read.end);
        });
        if (next == spots.end())
            return word;
        read = *next;
    }
    return "";
}

} // namespace testsupport
