/*
 * Tracks through its own mouse callbacks whether the pointer is over the sprite, and turns that
 * into the glow at each effects update.
 */
#include "scene/GhostItem.h"

namespace Zuvo {

GhostItem::GhostItem(ZuvoScene* owner) : AnimSpriteExt(owner)
{
    SetMouseListener(this);
}

void GhostItem::EnableMouse(bool enable)
{
    AnimSpriteExt::EnableMouse(enable);
    // Disabling clears the flag, so the glow ends.
    pointerOver_ = pointerOver_ && enable;
}

void GhostItem::UpdateEffects(float frame)
{
    AnimSpriteExt::UpdateEffects(frame);
    SetGlow(pointerOver_);
}

void GhostItem::OnMouseMove(BaseGameObj*, float, float)
{
    pointerOver_ = true;
}

void GhostItem::OnMouseEnter(BaseGameObj*)
{
    pointerOver_ = true;
}

void GhostItem::OnMouseLeave(BaseGameObj*)
{
    pointerOver_ = false;
}

} // namespace Zuvo
