#pragma once
// The GL binding of our windowing layer, written over SDL's OpenGL contexts: device contexts,
// pixel formats, rendering contexts, buffer swaps, extension strings and function lookup.
// Render targets through pbuffers are not offered: the extension string lists no pbuffer or
// render-texture extension, so the engine takes its path for a driver without them.

#include "platform/win32/Win32Types.h"

namespace platform::win32 {

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC deviceContext);
// The one format our layer offers: RGBA, double-buffered, with a depth buffer.
int ChoosePixelFormat(HDC deviceContext, const PIXELFORMATDESCRIPTOR* wanted);
BOOL SetPixelFormat(HDC deviceContext, int format, const PIXELFORMATDESCRIPTOR* wanted);
HGLRC wglCreateContext(HDC deviceContext);
BOOL wglMakeCurrent(HDC deviceContext, HGLRC context);
BOOL wglDeleteContext(HGLRC context);
HGLRC wglGetCurrentContext();
HDC wglGetCurrentDC();
// The window-system extensions by name; GL functions through SDL while a context is current.
PROC wglGetProcAddress(const char* name);
BOOL SwapBuffers(HDC deviceContext);

// The GL extension string as this system's driver reports it: the context's own list plus the
// window-system extensions our layer provides (swap control).
const char* GetDriverExtensionsString();

} // namespace platform::win32
