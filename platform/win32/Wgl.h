#pragma once
// The GL binding of our windowing layer, written over SDL's OpenGL contexts: device contexts,
// pixel formats, rendering contexts, buffer swaps, extension strings and function lookup. Render
// targets are offered as pbuffers bound to textures (WGL_ARB_pbuffer, WGL_ARB_render_texture,
// WGL_ARB_pixel_format), made of framebuffer objects where the context has them.

#include "platform/win32/Win32Types.h"

namespace platform::win32 {

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC deviceContext);
// The one format our layer offers: RGBA, double-buffered, with a depth buffer.
int ChoosePixelFormat(HDC deviceContext, const PIXELFORMATDESCRIPTOR* wanted);
BOOL SetPixelFormat(HDC deviceContext, int format, const PIXELFORMATDESCRIPTOR* wanted);
// On a pbuffer's device context, a context that draws into the pbuffer through the context that
// made it; it starts with a fresh context's state and leaves the window context's alone.
HGLRC wglCreateContext(HDC deviceContext);
BOOL wglMakeCurrent(HDC deviceContext, HGLRC context);
BOOL wglDeleteContext(HGLRC context);
BOOL wglShareLists(HGLRC first, HGLRC second);
HGLRC wglGetCurrentContext();
HDC wglGetCurrentDC();
// The window-system extensions by name; GL functions through SDL while a context is current.
PROC wglGetProcAddress(const char* name);
// Shows the frame drawn into a window's device context, unless the window is gone (ShowsOnDisplay).
BOOL SwapBuffers(HDC deviceContext);
// Whether what is drawn into the device context can show: a window's, while another program has
// not destroyed the window on the display server.
bool ShowsOnDisplay(HDC deviceContext);

// The GL extension string as this system's driver reports it: the context's own list plus the
// window-system extensions our layer provides (swap control).
const char* GetDriverExtensionsString();

// Attributes and values of the pixel-format, pbuffer and render-texture extensions.
constexpr int WGL_SUPPORT_OPENGL_ARB = 0x2010;
constexpr int WGL_DOUBLE_BUFFER_ARB = 0x2011;
constexpr int WGL_PIXEL_TYPE_ARB = 0x2013;
constexpr int WGL_RED_BITS_ARB = 0x2015;
constexpr int WGL_GREEN_BITS_ARB = 0x2017;
constexpr int WGL_BLUE_BITS_ARB = 0x2019;
constexpr int WGL_ALPHA_BITS_ARB = 0x201B;
constexpr int WGL_DEPTH_BITS_ARB = 0x2022;
constexpr int WGL_TYPE_RGBA_ARB = 0x202B;
constexpr int WGL_DRAW_TO_PBUFFER_ARB = 0x202D;
constexpr int WGL_PBUFFER_WIDTH_ARB = 0x2034;
constexpr int WGL_PBUFFER_HEIGHT_ARB = 0x2035;
constexpr int WGL_PBUFFER_LOST_ARB = 0x2036;
constexpr int WGL_BIND_TO_TEXTURE_RGB_ARB = 0x2070;
constexpr int WGL_BIND_TO_TEXTURE_RGBA_ARB = 0x2071;
constexpr int WGL_TEXTURE_FORMAT_ARB = 0x2072;
constexpr int WGL_TEXTURE_TARGET_ARB = 0x2073;
constexpr int WGL_MIPMAP_TEXTURE_ARB = 0x2074;
constexpr int WGL_TEXTURE_RGB_ARB = 0x2075;
constexpr int WGL_TEXTURE_RGBA_ARB = 0x2076;
constexpr int WGL_TEXTURE_2D_ARB = 0x207A;
constexpr int WGL_FRONT_LEFT_ARB = 0x2083;
constexpr int WGL_TEXTURE_RECTANGLE_NV = 0x20A2;

// The types of the entry points wglGetProcAddress hands out for those extensions.
using WglChoosePixelFormatArb = BOOL (*)(HDC deviceContext, const int* integerAttributes,
                                         const FLOAT* floatAttributes, UINT maxFormats, int* formats, UINT* count);
using WglCreatePbufferArb = HPBUFFERARB (*)(HDC deviceContext, int format, int width, int height,
                                            const int* attributes);
using WglGetPbufferDcArb = HDC (*)(HPBUFFERARB pbuffer);
using WglReleasePbufferDcArb = int (*)(HPBUFFERARB pbuffer, HDC deviceContext);
using WglDestroyPbufferArb = BOOL (*)(HPBUFFERARB pbuffer);
using WglBindTexImageArb = BOOL (*)(HPBUFFERARB pbuffer, int buffer);
using WglReleaseTexImageArb = BOOL (*)(HPBUFFERARB pbuffer, int buffer);
using WglQueryPbufferArb = BOOL (*)(HPBUFFERARB pbuffer, int attribute, int* value);

} // namespace platform::win32
