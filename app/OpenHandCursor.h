#pragma once
// The open-hand pointer (cursor kind 2): a 32 x 32 monochrome hand, black outline and white inside
// on a transparent ground, pointing with its hot spot at (15, 10).

#include "platform/win32/Win32Types.h"

namespace Zuvo {

// The cursor from the window layer; null without one. Released with platform::ReleaseMaskCursor.
HCURSOR CreateOpenHandCursor();

} // namespace Zuvo
