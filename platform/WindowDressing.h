#pragma once
// The program's icon and the window class's cursor, which start-up sets on the game window once a
// back end has made it. The window layer installs the two operations when it comes up; until then
// they do nothing and answer false.

#include "platform/win32/Win32Types.h"

namespace platform {

// The number of the program's icon among its resources.
constexpr int kProgramIconResource = 160;

using SmallIconSetter = bool (*)(HWND window, int iconResource);
using ClassCursorClearer = bool (*)(HWND window);

// Null uninstalls. Main thread only.
void InstallWindowDressing(SmallIconSetter setSmallIcon, ClassCursorClearer clearClassCursor);
// Gives the window the program's icon of this resource number as its small icon; false when there
// is no such icon or no such window.
bool SetWindowSmallIcon(HWND window, int iconResource);
// Leaves the window's class without a cursor, so that the pointer over the window is the one the
// program sets; false when there is no such window.
bool ClearWindowClassCursor(HWND window);

} // namespace platform
