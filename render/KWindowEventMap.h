#pragma once
// Which window message makes which engine event: the table every window procedure fills its
// KWindowEvent from. Pure; the pointer position is given by the caller.

#include "app/KWindowEvent.h"
#include "platform/win32/Win32Types.h"

class KWindowEventMap {
public:
    // The event of a message, kind 0 for a message that makes none. x and y are the pointer in game
    // coordinates and are cut to signed 16-bit values.
    static KWindowEvent fromMessage(UINT message, WPARAM wParam, LPARAM lParam, int x, int y);
    // True for a character message whose character also goes out first as a raw byte (kind 5).
    static bool hasRawCharacter(UINT message, WPARAM wParam);
    static KWindowEvent rawCharacter(WPARAM wParam);
};
