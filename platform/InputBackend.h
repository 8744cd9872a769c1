#pragma once
// What the engine's input layer (KInput) needs of the operating system: the system cursor's position
// in a window's client area, moving it, the cursor display counter and the state of a key. The window
// layer installs its implementation; without one, a VirtualInputBackend stands in (headless runs).

#include "platform/win32/Win32Types.h"

#include <set>
#include <utility>
#include <vector>

namespace platform {

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // The system cursor in client pixels of the window; false when it cannot be read.
    virtual bool cursorInClient(HWND window, int& x, int& y) = 0;
    // Moves the system cursor to a client pixel of the window; false when it cannot.
    virtual bool moveCursorInClient(HWND window, int x, int y) = 0;
    // Moves the cursor display counter one step up (show) or down (hide) and returns the new value;
    // the system cursor is visible while the counter is 0 or more.
    virtual int showCursor(bool show) = 0;
    // True while the key with this virtual-key code is held down.
    virtual bool isVirtualKeyDown(int virtualKey) = 0;
};

// An input backend with no system behind it: the cursor, the display counter and the keys are values
// set by hand. The process uses one when no window layer installed its own; tests drive it directly.
class VirtualInputBackend final : public InputBackend {
public:
    bool cursorInClient(HWND window, int& x, int& y) override;
    bool moveCursorInClient(HWND window, int x, int y) override;
    int showCursor(bool show) override;
    bool isVirtualKeyDown(int virtualKey) override;

    void setCursor(int x, int y) { cursorX_ = x; cursorY_ = y; }
    void setCursorReadable(bool readable) { cursorReadable_ = readable; }
    void setKeyDown(int virtualKey, bool down);
    int displayCounter() const { return displayCounter_; }
    int showCursorCalls() const { return showCursorCalls_; }
    // Every successful cursor move, in client pixels.
    const std::vector<std::pair<int, int>>& moves() const { return moves_; }

private:
    int cursorX_ = 0;
    int cursorY_ = 0;
    bool cursorReadable_ = true;
    int displayCounter_ = 0;
    int showCursorCalls_ = 0;
    std::set<int> keysDown_;
    std::vector<std::pair<int, int>> moves_;
};

InputBackend& CurrentInputBackend();
// Installs a backend for the whole process; null brings back the built-in virtual one. The caller
// keeps ownership and must outlive the installation.
void InstallInputBackend(InputBackend* backend);

// Installs a backend for the lifetime of this object, then restores the previous one.
class ScopedInputBackend {
public:
    explicit ScopedInputBackend(InputBackend& backend);
    ~ScopedInputBackend();
    ScopedInputBackend(const ScopedInputBackend&) = delete;
    ScopedInputBackend& operator=(const ScopedInputBackend&) = delete;

private:
    InputBackend* previous_;
};

} // namespace platform
