/*
 * Converts the part's world position into the parent's frame and attaches it at that offset, so
 * the part does not jump.
 */
#include "menus/AttachInPlace.h"

#include "objects/BaseGameObj.h"

namespace Zuvo {

void AttachInPlace(BaseGameObj* child, BaseGameObj* parent, FollowColour colour)
{
    const FPoint at = parent->WorldToLocal(child->x, child->y);
    child->inheritAlphaOnly = colour == FollowColour::AlphaOnly;
    child->AttachTo(parent, false, true, colour != FollowColour::None, true, at.x, at.y);
}

} // namespace Zuvo
