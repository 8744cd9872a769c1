#pragma once
// The handle and parameter types of our own windowing layer. The engine was written against a
// message-based window system; these keep its names so that the window code reads as designed.

#include <cstdint>

struct Win32Window;
struct Win32Cursor;

using HWND = Win32Window*;
using HCURSOR = Win32Cursor*;
using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
