/*
 * Keeps the two window operations the window layer installs and hands each call on to them; with
 * none installed, or a null one, the calls return false without touching the window.
 */
#include "platform/WindowDressing.h"

namespace platform {
namespace {

SmallIconSetter installedIconSetter = nullptr;
ClassCursorClearer installedCursorClearer = nullptr;

} // namespace

void InstallWindowDressing(SmallIconSetter setSmallIcon, ClassCursorClearer clearClassCursor)
{
    installedIconSetter = setSmallIcon;
    installedCursorClearer = clearClassCursor;
}

bool SetWindowSmallIcon(HWND window, int iconResource)
{
    return installedIconSetter && installedIconSetter(window, iconResource);
}

bool ClearWindowClassCursor(HWND window)
{
    return installedCursorClearer && installedCursorClearer(window);
}

} // namespace platform
