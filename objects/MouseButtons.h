#pragma once
// The button numbers of the mouse events a scene delivers (objects/ObjMouseListener.h).

namespace Zuvo {

inline constexpr int kMouseLeftButton = 0;

} // namespace Zuvo
