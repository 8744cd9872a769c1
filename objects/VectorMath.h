#pragma once
// Plane-vector helpers shared by the scene, its catchers, the object tweens and the mini-games. All
// vectors are in screen orientation, y growing downwards.

#include "gfx/FPoint.h"

namespace Zuvo {

// v divided by its length; a zero vector comes back unchanged.
FPoint NormalizeVector(FPoint v);
// The part of (point - origin) along the direction, as a vector; its signed length is stored.
FPoint ProjectOnDirection(FPoint point, FPoint origin, FPoint direction, float& length);
// Degrees from 0 to 180; negative when b lies counter-clockwise of a on the screen.
float AngleBetweenVectors(FPoint a, FPoint b);

} // namespace Zuvo
