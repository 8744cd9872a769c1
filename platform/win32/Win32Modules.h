#pragma once
// Run-time libraries of our windowing layer: the engine opens system libraries by file name and
// looks their functions up by name. The libraries are built into this program; one that is not
// offered is reported absent, as on a system that lacks it. The graphics-device libraries
// ("d3d9.dll", "d3d8.dll") are not offered in a normal run, so the game takes its OpenGL path;
// tests, or ZUVO_DIRECT3D=1 in the environment, offer them.

#include "platform/win32/Win32Types.h"

namespace platform::win32 {

using HMODULE = HINSTANCE;

// File names compare without regard to ASCII case. Null when the library is absent.
HMODULE LoadLibraryA(const char* fileName);
PROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);

// Whether LoadLibraryA finds the library of that file name (built-in libraries only).
void SetLibraryOffered(const char* fileName, bool offered);
bool IsLibraryOffered(const char* fileName);
// Libraries opened and not yet freed, counting each open.
int OpenLibraryCount();

// The window-flashing call of "user32.dll".
struct FLASHWINFO {
    UINT cbSize = sizeof(FLASHWINFO);
    HWND hwnd = nullptr;
    DWORD dwFlags = 0;
    UINT uCount = 0;
    DWORD dwTimeout = 0;
};
constexpr DWORD FLASHW_STOP = 0;
constexpr DWORD FLASHW_CAPTION = 1;
constexpr DWORD FLASHW_TRAY = 2;
using FlashWindowExFunction = BOOL (*)(FLASHWINFO* info);
// Stop requests made through FlashWindowEx so far.
int FlashStopCount();

} // namespace platform::win32
