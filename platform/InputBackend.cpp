/*
 * Keeps one process-wide pointer to the installed backend, null meaning the lazily built
 * VirtualInputBackend; ScopedInputBackend saves that pointer and restores it, so nested scopes
 * must end in reverse order.
 */
#include "platform/InputBackend.h"

namespace platform {
namespace {

InputBackend* installed = nullptr;

VirtualInputBackend& builtInBackend()
{
    static VirtualInputBackend backend;
    return backend;
}

} // namespace

bool VirtualInputBackend::cursorInClient(HWND, int& x, int& y)
{
    if (!cursorReadable_)
        return false;
    x = cursorX_;
    y = cursorY_;
    return true;
}

// An unreadable cursor refuses the move too, so moves() records only moves that took effect.
bool VirtualInputBackend::moveCursorInClient(HWND, int x, int y)
{
    if (!cursorReadable_)
        return false;
    cursorX_ = x;
    cursorY_ = y;
    moves_.emplace_back(x, y);
    return true;
}

// The counter is not clamped: from 0, two hides give -2, and two shows are needed to reach 0
// again.
int VirtualInputBackend::showCursor(bool show)
{
    ++showCursorCalls_;
    displayCounter_ += show ? 1 : -1;
    return displayCounter_;
}

bool VirtualInputBackend::isVirtualKeyDown(int virtualKey)
{
    return keysDown_.count(virtualKey) != 0;
}

void VirtualInputBackend::setKeyDown(int virtualKey, bool down)
{
    if (down)
        keysDown_.insert(virtualKey);
    else
        keysDown_.erase(virtualKey);
}

InputBackend& CurrentInputBackend()
{
    return installed ? *installed : builtInBackend();
}

void InstallInputBackend(InputBackend* backend)
{
    installed = backend;
}

ScopedInputBackend::ScopedInputBackend(InputBackend& backend) : previous_(installed)
{
    InstallInputBackend(&backend);
}

ScopedInputBackend::~ScopedInputBackend()
{
    InstallInputBackend(previous_);
}

} // namespace platform
