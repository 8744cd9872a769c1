/*
 * Adapts the Win32 API to the platform layer's hooks. It supplies a stateless input backend over
 * the system cursor and key state, a loader for stock cursors, a maker and releaser of mask
 * cursors, and the window-dressing calls for the small icon and the class cursor.
 * InstallWindowLayerServices passes each of these to its install function. The input object is a
 * function-local static, so the pointer given to InstallInputBackend stays valid for the rest of
 * the process.
 */
#include "platform/win32/WindowLayerServices.h"

#include "platform/InputBackend.h"
#include "platform/StockCursors.h"
#include "platform/WindowDressing.h"
#include "platform/win32/Win32Api.h"

namespace platform::win32 {
namespace {

class WindowLayerInput final : public InputBackend {
public:
    // Reads the cursor's screen position and converts it to this window's client coordinates; if
    // either call fails, x and y are left untouched and the result is false.
    bool cursorInClient(HWND window, int& x, int& y) override
    {
        POINT point;
        if (!GetCursorPos(&point) || !ScreenToClient(window, &point))
            return false;
        x = point.x;
        y = point.y;
        return true;
    }

    bool moveCursorInClient(HWND window, int x, int y) override
    {
        POINT point{x, y};
        // The && short-circuits, so a failed conversion never moves the cursor.
        return ClientToScreen(window, &point) && SetCursorPos(point.x, point.y);
    }

    // Returns the display counter that ShowCursor keeps after this change, not a yes or no flag.
    int showCursor(bool show) override { return ShowCursor(show ? 1 : 0); }

    // Only the high bit (0x8000), which means the key is down now, is tested; the low bit, which
    // means pressed since the last call, is ignored.
    bool isVirtualKeyDown(int virtualKey) override { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }
};

HCURSOR loadStockCursor(StockCursor shape)
{
    // Starts as the arrow, so a value outside the switch still loads a valid shape.
    const char16_t* name = IDC_ARROW;
    switch (shape) {
    case StockCursor::Arrow: name = IDC_ARROW; break;
    case StockCursor::Hand: name = IDC_HAND; break;
    case StockCursor::TextBeam: name = IDC_IBEAM; break;
    case StockCursor::No: name = IDC_NO; break;
    case StockCursor::SizeAll: name = IDC_SIZEALL; break;
    case StockCursor::SizeNorthEastSouthWest: name = IDC_SIZENESW; break;
    case StockCursor::SizeNorthSouth: name = IDC_SIZENS; break;
    case StockCursor::SizeNorthWestSouthEast: name = IDC_SIZENWSE; break;
    case StockCursor::SizeWestEast: name = IDC_SIZEWE; break;
    case StockCursor::Wait: name = IDC_WAIT; break;
    }
    // A null instance loads from the system's predefined cursors.
    return LoadCursorW(nullptr, name);
}

HCURSOR makeMaskCursor(int hotX, int hotY, int width, int height, const uint8_t* andMask, const uint8_t* xorMask)
{
    // The caller owns the cursor and must give it back through releaseMaskCursor.
    return CreateCursor(GetModuleHandleW(nullptr), hotX, hotY, width, height, andMask, xorMask);
}

void releaseMaskCursor(HCURSOR cursor)
{
    DestroyCursor(cursor);
}

bool setSmallIcon(HWND window, int iconResource)
{
    // MAKEINTRESOURCEW carries only a 16-bit id, so out-of-range values are refused before the
    // cast; 65537, for example, would otherwise become 1.
    if (iconResource < 0 || iconResource > 0xFFFF)
        return false;
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(static_cast<WORD>(iconResource)));
    if (!icon || !IsWindow(window))
        return false;
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    return true;
}

bool clearClassCursor(HWND window)
{
    if (!IsWindow(window))
        return false;
    // A zero handle removes the class cursor, so the system has none of its own to restore over
    // the window.
    SetClassLongPtrW(window, GCLP_HCURSOR, 0);
    return true;
}

} // namespace

void InstallWindowLayerServices()
{
    static WindowLayerInput input;
    InstallInputBackend(&input);
    InstallStockCursorLoader(&loadStockCursor);
    InstallMaskCursorMaker(&makeMaskCursor, &releaseMaskCursor);
    InstallWindowDressing(&setSmallIcon, &clearClassCursor);
}

} // namespace platform::win32
