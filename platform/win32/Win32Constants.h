/*
 * Holds compile-time constants grouped by the call or message they belong to, a few handle- and
 * name-valued constants that are pointers built from small integers, and constexpr helpers that
 * pack two 16-bit words into a WPARAM or LPARAM and take them apart again. Messages, flags and
 * keys travel as plain integers between the layer and the engine, so a changed value silently
 * changes what every sender and receiver means. The unpacking helpers restore the sign where
 * coordinates and wheel deltas can be negative.
 */
#pragma once
// Message numbers, virtual-key codes, styles and flags of our windowing layer. The values are the
// well-known ones of the message-based window system the engine was written against, so that
// numbers kept in data and in the engine's tables mean the same thing here.

#include "platform/win32/Win32Types.h"

namespace platform::win32 {

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_POWERBROADCAST = 0x0218;
// Message numbers from here up are left to the program for its own messages.
constexpr UINT WM_USER = 0x0400;

// WM_ACTIVATE low words.
constexpr WORD WA_INACTIVE = 0;
constexpr WORD WA_ACTIVE = 1;
// The event translation posts only WA_ACTIVE and WA_INACTIVE; a handler that tests for "active"
// should accept both nonzero values.
constexpr WORD WA_CLICKACTIVE = 2;

// WM_SETCURSOR hit-test codes.
constexpr WORD HTCLIENT = 1;

// WM_SETICON kinds.
constexpr WPARAM ICON_SMALL = 0;
// WM_SETICON's wParam selects which of a window's two icons the lParam replaces.
constexpr WPARAM ICON_BIG = 1;

// WM_SYSCOMMAND commands.
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SC_SCREENSAVE = 0xF140;
constexpr WPARAM SC_MONITORPOWER = 0xF170;

// WM_POWERBROADCAST events.
constexpr WPARAM PBT_APMSUSPEND = 0x0004;
// PostPowerNotice sends one of these two as the wParam of WM_POWERBROADCAST to every window.
constexpr WPARAM PBT_APMRESUMESUSPEND = 0x0007;

// Mouse-message key-state flags (wParam of mouse messages).
constexpr WORD MK_LBUTTON = 0x0001;
// These bits are OR-ed together into the low word of a mouse message's wParam; left button held
// with Shift gives 0x0005.
constexpr WORD MK_RBUTTON = 0x0002;
constexpr WORD MK_SHIFT = 0x0004;
constexpr WORD MK_CONTROL = 0x0008;
constexpr WORD MK_MBUTTON = 0x0010;

// One wheel notch; fractional notches scale it, so half a notch becomes 60 and a flipped full
// notch becomes -120.
constexpr short WHEEL_DELTA = 120;

// Virtual-key codes.
constexpr int VK_LBUTTON = 0x01;
// Letter and digit keys have no named constants: their virtual keys equal the uppercase ASCII
// letter or the digit character, as keyInfoOf computes them.
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_CLEAR = 0x0C;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_SNAPSHOT = 0x2C;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_LWIN = 0x5B;
constexpr int VK_RWIN = 0x5C;
constexpr int VK_APPS = 0x5D;
// The keypad digits are VK_NUMPAD0 plus the digit, so keypad 7 is 0x67.
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
// Only F1, F4 and F10 are named; the others are VK_F1 plus the key number less one, so F11 is
// VK_F1 + 10 = 0x7A.
constexpr int VK_F1 = 0x70;
constexpr int VK_F4 = 0x73;
constexpr int VK_F10 = 0x79;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
// Side-specific codes; the event translation posts the plain VK_SHIFT, VK_CONTROL and VK_MENU for
// both sides, telling right from left only by the extended bit.
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;
// Punctuation keys, named by their place on the keyboard rather than by the character they type.
constexpr int VK_OEM_1 = 0xBA;
constexpr int VK_OEM_PLUS = 0xBB;
constexpr int VK_OEM_COMMA = 0xBC;
constexpr int VK_OEM_MINUS = 0xBD;
constexpr int VK_OEM_PERIOD = 0xBE;
constexpr int VK_OEM_2 = 0xBF;
constexpr int VK_OEM_3 = 0xC0;
constexpr int VK_OEM_4 = 0xDB;
constexpr int VK_OEM_5 = 0xDC;
constexpr int VK_OEM_6 = 0xDD;
constexpr int VK_OEM_7 = 0xDE;

// Class styles.
constexpr UINT CS_DBLCLKS = 0x0008;
// Class styles are bits OR-ed into a class's style; a class without CS_DBLCLKS never receives the
// double-click messages, only a second down message.
constexpr UINT CS_OWNDC = 0x0020;

// Window styles.
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;
constexpr DWORD WS_MINIMIZE = 0x20000000u;
constexpr DWORD WS_CAPTION = 0x00C00000u;
constexpr DWORD WS_SYSMENU = 0x00080000u;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000u;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100u;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000u;

// SetWindowLongPtrW / GetWindowLongPtrW indexes.
constexpr int GWL_STYLE = -16;
constexpr int GWLP_USERDATA = -21;

// SetClassLongPtrW / GetClassLongPtrW indexes.
constexpr int GCLP_HCURSOR = -12;
constexpr int GCLP_HICON = -14;
constexpr int GCLP_HICONSM = -34;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// SetWindowPos.
inline const HWND HWND_TOP = nullptr;
// HWND_TOP is null and these two are the pointer values -1 and -2; they mark a place in the
// stacking order and must be compared, never dereferenced.
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(static_cast<intptr_t>(-2));
// SetWindowPos flags combine by OR; SWP_NOSIZE | SWP_NOZORDER moves a window while keeping its
// size and stacking.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;

// GetSystemMetrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
// GetSystemMetrics derives the caption and frame sizes from the frame of a WS_CAPTION window, and
// answers 4 for both double-click sizes, so two presses pair within 2 pixels either way.
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXFIXEDFRAME = 7;
constexpr int SM_CYFIXEDFRAME = 8;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;

// Accelerator flags.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// PeekMessageW.
constexpr UINT PM_NOREMOVE = 0x0000;
// PM_NOREMOVE looks at the next message and leaves it queued; PM_REMOVE takes it out.
constexpr UINT PM_REMOVE = 0x0001;
constexpr DWORD QS_ALLINPUT = 0x04FF;
// MsgWaitForMultipleObjects here only takes a count of 0, so a queued message always answers
// WAIT_OBJECT_0 itself.
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
// Returned when there is no display to wait on.
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Display settings.
constexpr DWORD ENUM_CURRENT_SETTINGS = 0xFFFFFFFFu;
// These two indexes sit above any real mode number; the stored ("registry") mode is the desktop's
// own mode.
constexpr DWORD ENUM_REGISTRY_SETTINGS = 0xFFFFFFFEu;
// Flags in dmFields saying which DEVMODEW fields carry a value; ChangeDisplaySettingsW keeps the
// current width or height for a field whose flag is missing.
constexpr DWORD DM_BITSPERPEL = 0x00040000u;
constexpr DWORD DM_PELSWIDTH = 0x00080000u;
constexpr DWORD DM_PELSHEIGHT = 0x00100000u;
constexpr DWORD DM_DISPLAYFREQUENCY = 0x00400000u;
constexpr DWORD CDS_FULLSCREEN = 0x00000004u;
constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
// Returned both when no listed mode matches the request and when video cannot be started.
constexpr LONG DISP_CHANGE_BADMODE = -2;
constexpr DWORD DISPLAY_DEVICE_ATTACHED_TO_DESKTOP = 0x00000001u;
constexpr DWORD DISPLAY_DEVICE_PRIMARY_DEVICE = 0x00000004u;

// Pixel formats.
constexpr DWORD PFD_DOUBLEBUFFER = 0x00000001u;
// Pixel-format flags are OR-ed into the format's flags; a double-buffered window GL format needs
// all three.
constexpr DWORD PFD_DRAW_TO_WINDOW = 0x00000004u;
constexpr DWORD PFD_SUPPORT_OPENGL = 0x00000020u;
constexpr BYTE PFD_TYPE_RGBA = 0;

// Stock cursors, named by their well-known resource numbers.
inline const char16_t* const IDC_ARROW = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32512));
// Pass these to LoadCursorW; each value is below 0x10000, so IS_INTRESOURCE accepts it and no real
// text pointer is mistaken for one.
inline const char16_t* const IDC_IBEAM = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32513));
inline const char16_t* const IDC_WAIT = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32514));
inline const char16_t* const IDC_SIZENWSE = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32642));
inline const char16_t* const IDC_SIZENESW = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32643));
inline const char16_t* const IDC_SIZEWE = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32644));
inline const char16_t* const IDC_SIZENS = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32645));
inline const char16_t* const IDC_SIZEALL = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32646));
inline const char16_t* const IDC_NO = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32648));
inline const char16_t* const IDC_HAND = reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(32649));

// A resource named by its number rather than by a text, and the test for that form.
inline bool IS_INTRESOURCE(const char16_t* name) { return (reinterpret_cast<uintptr_t>(name) >> 16) == 0; }
// A resource number carried in a pointer: MAKEINTRESOURCEW(101) is the pointer value 101, which
// IS_INTRESOURCE accepts because its bits above the low 16 are zero.
inline const char16_t* MAKEINTRESOURCEW(WORD number)
{
    return reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(number));
}

// Packing and unpacking of message parameters.
constexpr WORD LOWORD(uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
// Both take a uintptr_t and keep exactly 16 bits, so a WPARAM or LPARAM can be passed in directly.
constexpr WORD HIWORD(uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
// The cast to SHORT restores the sign: an x of -3 is packed as 0xFFFD, and this gives -3 where
// LOWORD alone would give 65533.
constexpr int GET_X_LPARAM(LPARAM value) { return static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(value))); }
constexpr int GET_Y_LPARAM(LPARAM value) { return static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(value))); }
// The high word of a WM_MOUSEWHEEL wParam, read back as signed: a delta of -120 is packed as
// 0xFF88 and returns -120.
constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM value) { return static_cast<short>(HIWORD(value)); }
// Low word in bits 0 to 15 and high word in bits 16 to 31; MAKEWPARAM(1, 1) is 0x00010001.
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16)); }
// Packed through DWORD, so the two words fill the low 32 bits and nothing lies above them; signed
// coordinates must be cast to WORD first and read back with GET_X_LPARAM and GET_Y_LPARAM.
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16)); }

} // namespace platform::win32
