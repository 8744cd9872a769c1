#pragma once
// The subset of the message-based window system that the engine's window code calls, written by us
// over SDL2: window classes and windows, the message queue and its pump, accelerators, cursors and
// keys, display settings. Input from SDL arrives as the messages that system would send.

#include "platform/win32/Win32Constants.h"
#include "platform/win32/Win32Types.h"

namespace platform::win32 {

// Window classes and windows.
HINSTANCE GetModuleHandleW(const char16_t* moduleName);
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);
BOOL UnregisterClassW(const char16_t* className, HINSTANCE instance);
BOOL GetClassInfoExW(HINSTANCE instance, const char16_t* className, WNDCLASSEXW* out);
// The class's cursor (GCLP_HCURSOR) or icons (GCLP_HICON, GCLP_HICONSM), for every window of the
// window's class; the previous value, 0 for another index or an unknown window.
ULONG_PTR SetClassLongPtrW(HWND window, int index, LONG_PTR value);
ULONG_PTR GetClassLongPtrW(HWND window, int index);
HWND CreateWindowExW(DWORD exStyle, const char16_t* className, const char16_t* title, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
BOOL SetWindowTextW(HWND window, const char16_t* text);
BOOL ShowWindow(HWND window, int command);
BOOL UpdateWindow(HWND window);
HWND SetFocus(HWND window);
BOOL SetForegroundWindow(HWND window);
// The window that has the input focus and is not minimised; with no window manager the focus alone
// decides, as there is nobody else to raise a window.
HWND GetForegroundWindow();
BOOL IsIconic(HWND window);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL GetClientRect(HWND window, RECT* out);
BOOL GetWindowRect(HWND window, RECT* out);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL ScreenToClient(HWND window, POINT* point);
BOOL ClientToScreen(HWND window, POINT* point);

// Messages.
BOOL PeekMessageW(MSG* out, HWND window, UINT first, UINT last, UINT removeFlags);
// Waits for the next message; false (0) when it is WM_QUIT.
BOOL GetMessageW(MSG* out, HWND window, UINT first, UINT last);
// Waits until a message is queued (WAIT_OBJECT_0 + count) or the time has passed (WAIT_TIMEOUT).
// The layer has no objects to wait on: count must be 0. WAIT_FAILED when there is no display.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);
// Among others: WM_SETICON gives the window its small or big icon and answers the one it replaces;
// WM_SETCURSOR over the client area shows the class's cursor when the class has one.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
UINT GetDoubleClickTime();

// Accelerators.
HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
int TranslateAcceleratorW(HWND window, HACCEL table, const MSG* message);

// Cursors and keys.
// The system's pointer shapes (IDC_ names); null for other names.
HCURSOR LoadCursorW(HINSTANCE instance, const char16_t* name);
// A monochrome cursor from an AND and an XOR mask (width a multiple of 8).
HCURSOR CreateCursor(HINSTANCE instance, int hotX, int hotY, int width, int height, const void* andMask,
                     const void* xorMask);
BOOL DestroyCursor(HCURSOR cursor);
HCURSOR SetCursor(HCURSOR cursor);
int ShowCursor(BOOL show);
BOOL ClipCursor(const RECT* rect);
BOOL GetClipCursor(RECT* out);
BOOL GetCursorPos(POINT* out);
BOOL SetCursorPos(int x, int y);
// The state as of the message last taken from the queue.
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

// Icons.
// An icon of the module by its resource number (MAKEINTRESOURCEW); null for a number the module
// has no icon of, for a name given as text and for the system's own icons (no module). The icons of
// the module are shared and last as long as the program, so nothing destroys them.
HICON LoadIconW(HINSTANCE instance, const char16_t* name);

// Display.
int GetSystemMetrics(int index);
BOOL EnumDisplayDevicesW(const char16_t* device, DWORD index, DISPLAY_DEVICEW* out, DWORD flags);
BOOL EnumDisplaySettingsW(const char16_t* device, DWORD modeIndex, DEVMODEW* out);
LONG ChangeDisplaySettingsW(DEVMODEW* mode, DWORD flags);

} // namespace platform::win32
