#pragma once
// The handle, parameter and record types of our own windowing layer. The engine was written against a
// message-based window system; these keep its names so that the window code reads as designed.
// Only the fields the engine reads or fills are present.

#include <cstdint>

struct Win32Window;
struct Win32Cursor;
struct Win32DeviceContext;
struct Win32GLContext;
struct Win32AcceleratorTable;
struct Win32Icon;
struct Win32Brush;
struct Win32Module;
struct Win32Menu;
struct Win32Pbuffer;

using HWND = Win32Window*;
using HCURSOR = Win32Cursor*;
using HDC = Win32DeviceContext*;
using HGLRC = Win32GLContext*;
using HACCEL = Win32AcceleratorTable*;
using HICON = Win32Icon*;
using HBRUSH = Win32Brush*;
using HINSTANCE = Win32Module*;
using HMENU = Win32Menu*;
using HPBUFFERARB = Win32Pbuffer*;
using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using SHORT = int16_t;
using FLOAT = float;
using ATOM = uint16_t;
using HANDLE = void*;
using LONG_PTR = intptr_t;
using ULONG_PTR = uintptr_t;

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A function found by name at run time; the caller casts it to its real type.
using PROC = void (*)();

// A typed function handed out as a PROC, as the lookups by name do.
template <class Function>
PROC AsProc(Function function)
{
    return reinterpret_cast<PROC>(function);
}

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

struct WNDCLASSEXW {
    UINT cbSize = sizeof(WNDCLASSEXW);
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    const char16_t* lpszMenuName = nullptr;
    const char16_t* lpszClassName = nullptr;
    HICON hIconSm = nullptr;
};

// One accelerator: fVirt holds FVIRTKEY and the modifier flags, key the virtual key, cmd the command.
struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};

struct DEVMODEW {
    char16_t dmDeviceName[32] = {};
    WORD dmSize = sizeof(DEVMODEW);
    DWORD dmFields = 0;
    DWORD dmBitsPerPel = 0;
    DWORD dmPelsWidth = 0;
    DWORD dmPelsHeight = 0;
    DWORD dmDisplayFrequency = 0;
};

struct DISPLAY_DEVICEW {
    DWORD cb = sizeof(DISPLAY_DEVICEW);
    char16_t DeviceName[32] = {};
    char16_t DeviceString[128] = {};
    DWORD StateFlags = 0;
};

struct PIXELFORMATDESCRIPTOR {
    WORD nSize = sizeof(PIXELFORMATDESCRIPTOR);
    WORD nVersion = 1;
    DWORD dwFlags = 0;
    BYTE iPixelType = 0;
    BYTE cColorBits = 0;
    BYTE cRedBits = 0;
    BYTE cGreenBits = 0;
    BYTE cBlueBits = 0;
    BYTE cAlphaBits = 0;
    BYTE cDepthBits = 0;
    BYTE cStencilBits = 0;
    BYTE iLayerType = 0;
};
