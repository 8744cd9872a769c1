#pragma once
// The button numbers of the mouse events a scene delivers (objects/ObjMouseListener.h).

namespace Zuvo {

inline constexpr int kMouseLeftButton = 0;

// One press of the left button, not the second of a double click: the press most pieces answer to.
inline bool IsSingleLeftPress(int button, int clickCount)
{
    return button == kMouseLeftButton && clickCount == 1;
}

} // namespace Zuvo
