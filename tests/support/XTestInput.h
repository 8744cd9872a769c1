#pragma once
// Real input from inside the test process through the X server's XTest extension: the server makes
// the pointer and key events as if a device had sent them, so they reach the game's window the way a
// player's do, without a helper program per event.

#include <string>

struct _XDisplay;

namespace testsupport {

class XTestInput {
public:
    // Connects to the display in use (DISPLAY) and aims at the window of that decimal id.
    explicit XTestInput(const std::string& window);
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    // Empty when the display answers and has the extension; else why not.
    const std::string& Error() const { return error_; }

    // Each returns false when the server did not take the event.
    // Moves the pointer to the point of the window (window pixels).
    bool MovePointer(int x, int y);
    // Presses or releases the button (1 left, 3 right, as X numbers them) where the pointer is.
    bool Button(int button, bool press);
    // Presses and releases the key of that X name (Return, Escape, a, ...).
    bool Key(const std::string& name);
    // Types the characters of the text (printable ASCII), with Shift where a character needs it.
    bool Type(const std::string& text);

private:
    bool KeyOfSymbol(unsigned long symbol);
    // Sends what was queued and waits until the server has handled it.
    bool Sync();

    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
    std::string error_;
};

} // namespace testsupport
