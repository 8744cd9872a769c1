#pragma once
// Turning an object onto an angle the short way round: a turn from 270 to 0 degrees goes forward
// through 360 rather than back through 180.

namespace Zuvo {

class BaseGameObj;

// Moves the object's current angle by whole turns to within half a turn of the target, then turns it
// onto the target over the seconds.
void RotateShortWay(BaseGameObj& object, float degrees, float seconds);

} // namespace Zuvo
