#include "platform/win32/WindowLayerServices.h"

#include "platform/InputBackend.h"
#include "platform/StockCursors.h"
#include "platform/win32/Win32Api.h"

namespace platform::win32 {
namespace {

class WindowLayerInput final : public InputBackend {
public:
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
        return ClientToScreen(window, &point) && SetCursorPos(point.x, point.y);
    }

    int showCursor(bool show) override { return ShowCursor(show ? 1 : 0); }

    bool isVirtualKeyDown(int virtualKey) override { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }
};

HCURSOR loadStockCursor(StockCursor shape)
{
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
    return LoadCursorW(nullptr, name);
}

HCURSOR makeMaskCursor(int hotX, int hotY, int width, int height, const uint8_t* andMask, const uint8_t* xorMask)
{
    return CreateCursor(GetModuleHandleW(nullptr), hotX, hotY, width, height, andMask, xorMask);
}

void releaseMaskCursor(HCURSOR cursor)
{
    DestroyCursor(cursor);
}

} // namespace

void InstallWindowLayerServices()
{
    static WindowLayerInput input;
    InstallInputBackend(&input);
    InstallStockCursorLoader(&loadStockCursor);
    InstallMaskCursorMaker(&makeMaskCursor, &releaseMaskCursor);
}

} // namespace platform::win32
