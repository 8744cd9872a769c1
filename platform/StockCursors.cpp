#include "platform/StockCursors.h"

namespace platform {
namespace {

StockCursorLoader installedLoader = nullptr;

} // namespace

void InstallStockCursorLoader(StockCursorLoader loader)
{
    installedLoader = loader;
}

HCURSOR LoadStockCursor(StockCursor shape)
{
    return installedLoader ? installedLoader(shape) : nullptr;
}

} // namespace platform
