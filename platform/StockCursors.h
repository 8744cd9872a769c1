#pragma once
// The operating system's own pointer shapes that the application shows, and the monochrome cursors
// it makes of its own masks, handed out by the window layer: it installs the loader and the maker
// when it comes up. Until then every shape is null (no cursor).

#include "platform/win32/Win32Types.h"

#include <cstdint>

namespace platform {

enum class StockCursor {
    Arrow,
    Hand,
    TextBeam,
    No,
    SizeAll,
    SizeNorthEastSouthWest,
    SizeNorthSouth,
    SizeNorthWestSouthEast,
    SizeWestEast,
    Wait,
};

using StockCursorLoader = HCURSOR (*)(StockCursor shape);

// Null uninstalls. Main thread only.
void InstallStockCursorLoader(StockCursorLoader loader);
// The shape from the installed loader; null without one.
HCURSOR LoadStockCursor(StockCursor shape);

// Both masks run one bit per pixel, first pixel in the high bit, rows of width / 8 bytes. Where the
// AND bit is set the screen shows through; elsewhere the XOR bit gives white (1) or black (0).
using MaskCursorMaker = HCURSOR (*)(int hotX, int hotY, int width, int height, const uint8_t* andMask,
                                    const uint8_t* xorMask);
using MaskCursorReleaser = void (*)(HCURSOR cursor);

// Null uninstalls. Main thread only.
void InstallMaskCursorMaker(MaskCursorMaker maker, MaskCursorReleaser releaser);
// A cursor from the installed maker (the width a multiple of 8); null without one.
HCURSOR CreateMaskCursor(int hotX, int hotY, int width, int height, const uint8_t* andMask, const uint8_t* xorMask);
// Releases a cursor made by CreateMaskCursor; nothing for null.
void ReleaseMaskCursor(HCURSOR cursor);

} // namespace platform
