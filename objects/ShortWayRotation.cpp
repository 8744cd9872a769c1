/*
 * Unwinds the object's angle by whole turns, then starts a timed turn onto the target.
 */
#include "objects/ShortWayRotation.h"

#include "objects/BaseGameObj.h"

#include <cmath>

namespace Zuvo {

void RotateShortWay(BaseGameObj& object, float degrees, float seconds)
{
    // A turn from 270 toward 0 makes the angle -90, so RotateTo turns forward 90 degrees.
    while (std::fabs(object.rotation - degrees) > 180.0f)
        object.SetRotation(object.rotation + (degrees < object.rotation ? -360.0f : 360.0f));
    object.RotateTo(degrees, seconds, 0);
}

} // namespace Zuvo
