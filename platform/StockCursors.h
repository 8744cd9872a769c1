#pragma once
// The operating system's own pointer shapes that the application shows, handed out by the window
// layer: it installs the loader when it comes up. Until then every shape is null (no cursor).

#include "platform/win32/Win32Types.h"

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

} // namespace platform
