/*
 * Sends faked pointer and key events through XTest on a connection opened in the constructor and
 * closed in the destructor. Every event is followed by Sync, so a call returns only after the
 * server has handled it.
 */
#include "tests/support/XTestInput.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace testsupport {
namespace {

// XTest events carry no delay of their own: the harness waits for each to arrive.
constexpr unsigned long kNoDelay = 0;

} // namespace

// std::stoul throws when the id text does not begin with a number.
XTestInput::XTestInput(const std::string& window) : window_(std::stoul(window))
{
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        error_ = "the display cannot be opened";
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor))
        error_ = "the display has no XTest extension";
}

XTestInput::~XTestInput()
{
    if (display_)
        XCloseDisplay(display_);
}

bool XTestInput::Sync()
{
    return XSync(display_, False) != 0;
}

bool XTestInput::MovePointer(int x, int y)
{
    // XTest moves the pointer in root window pixels.
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    const Window root = DefaultRootWindow(display_);
    // Point (10, 20) of a window whose origin sits at root (100, 50) moves the pointer to (110,
    // 70). Returns false when the translation fails.
    if (!XTranslateCoordinates(display_, window_, root, x, y, &rootX, &rootY, &child))
        return false;
    return XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, kNoDelay) && Sync();
}

bool XTestInput::Button(int button, bool press)
{
    return XTestFakeButtonEvent(display_, static_cast<unsigned>(button), press ? True : False, kNoDelay) && Sync();
}

bool XTestInput::KeyOfSymbol(unsigned long symbol)
{
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    if (code == 0)
        return false;
    // A symbol on the key's second level (capitals, most punctuation) needs Shift held.
    const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != symbol;
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    bool sent = true;
    // For 'A' the key's level-0 symbol is 'a', which differs, so Shift is pressed around the key.
    if (shifted)
        sent = XTestFakeKeyEvent(display_, shift, True, kNoDelay) != 0;
    sent = sent && XTestFakeKeyEvent(display_, code, True, kNoDelay) && XTestFakeKeyEvent(display_, code, False, kNoDelay);
    // Shift is released even when the key events failed, so it is not left held.
    if (shifted)
        sent = XTestFakeKeyEvent(display_, shift, False, kNoDelay) != 0 && sent;
    return Sync() && sent;
}

bool XTestInput::Key(const std::string& name)
{
    const KeySym symbol = XStringToKeysym(name.c_str());
    return symbol != NoSymbol && KeyOfSymbol(symbol);
}

bool XTestInput::Type(const std::string& text)
{
    // Stops at the first character that is not printable or not sent; the ones before it have
    // already been typed. Empty text gives true.
    for (const char c : text) {
        // Printable ASCII characters are their own key symbols.
        if (c < ' ' || c > '~' || !KeyOfSymbol(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

} // namespace testsupport
