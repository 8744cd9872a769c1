#pragma once
// Stand-in for the pointer and key parts of KInput that the window back ends call, until the
// application's KInput is integrated: the mouse transform from client pixels to game coordinates,
// the live cursor position, moving the pointer, the cursor-hidden flag and the virtual-key to
// engine-key table. The window code calls only these operations, under KInput's names.

#include "platform/win32/Win32Types.h"

class KInputStandIn {
public:
    // Remembers the window whose client area is measured; the transform returns to the identity.
    static void initialize(HWND window);
    static void shutdown();
    // Stores the transform; true unless it equals the one already stored.
    static bool setMouseTransform(int offsetX, int offsetY, float scale);
    // The pointer in game coordinates (0 without a window).
    static int getMouseX();
    static int getMouseY();
    // The live cursor in game coordinates, half-pixel adjusted (0 without a window).
    static int getCursorX();
    static int getCursorY();
    // Moves the system cursor to a game position.
    static void setMousePosition(int x, int y);
    // Whether the engine keeps the system cursor hidden.
    static bool isCursorHidden();
    static void setCursorHidden(bool hidden);
    // The engine key index of a virtual key; 100 for keys without one.
    static int keyIndexFromVirtualKey(int virtualKey);
};
