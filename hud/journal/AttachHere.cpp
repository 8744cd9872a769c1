/*
 * Attaches a child to a parent at the child's present position, turned into the parent's local
 * coordinates, with the chosen properties inherited.
 */
#include "hud/journal/AttachHere.h"

#include "objects/BaseGameObj.h"

namespace Zuvo {

void AttachHere(BaseGameObj* child, BaseGameObj* parent, Inherit inherit, bool removeWithParent)
{
    const FPoint at = parent->WorldToLocal(child->x, child->y);
    child->AttachTo(parent, inherit.rotation, inherit.mirrorAndVisibility, inherit.colour, removeWithParent, at.x,
                    at.y);
}

} // namespace Zuvo
