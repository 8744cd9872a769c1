/*
 * Forwards cursor requests to functions installed at run time, each stored in a plain global, and
 * a later install replaces the earlier one. With none installed, a load or make gives null and a
 * release does nothing.
 */
#include "platform/StockCursors.h"

namespace platform {
namespace {

StockCursorLoader installedLoader = nullptr;
MaskCursorMaker installedMaker = nullptr;
MaskCursorReleaser installedReleaser = nullptr;

} // namespace

void InstallStockCursorLoader(StockCursorLoader loader)
{
    installedLoader = loader;
}

HCURSOR LoadStockCursor(StockCursor shape)
{
    return installedLoader ? installedLoader(shape) : nullptr;
}

void InstallMaskCursorMaker(MaskCursorMaker maker, MaskCursorReleaser releaser)
{
    installedMaker = maker;
    installedReleaser = releaser;
}

HCURSOR CreateMaskCursor(int hotX, int hotY, int width, int height, const uint8_t* andMask, const uint8_t* xorMask)
{
    return installedMaker ? installedMaker(hotX, hotY, width, height, andMask, xorMask) : nullptr;
}

void ReleaseMaskCursor(HCURSOR cursor)
{
    // A null cursor, which is what a failed or uninstalled make returns, is never passed on to the
    // releaser.
    if (cursor && installedReleaser)
        installedReleaser(cursor);
}

} // namespace platform
