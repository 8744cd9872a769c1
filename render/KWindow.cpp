/*
 * Keeps the current window, null until setCurrentKWindow stores one.
 */
#include "render/KWindow.h"

namespace {

KWindow* currentWindow = nullptr;

} // namespace

KWindow* getCurrentKWindow()
{
    return currentWindow;
}

void setCurrentKWindow(KWindow* window)
{
    currentWindow = window;
}
