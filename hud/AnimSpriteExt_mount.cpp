/*
 * Each drawing runs PrepareDraw after the base Draw; counting down from 2 (1, 0, then OnMounted
 * and -1), the mount fires on the third drawing only.
 */
#include "hud/AnimSpriteExt_mount.h"

namespace Zuvo {

AnimSpriteExt_mount::AnimSpriteExt_mount(ZuvoScene* owner) : AnimSpriteExt(owner) {}

void AnimSpriteExt_mount::Draw(Graphics* g)
{
    AnimSpriteExt::Draw(g);
    PrepareDraw();
}

void AnimSpriteExt_mount::PrepareDraw()
{
    AnimSpriteExt::PrepareDraw();
    if (drawCountdown < 0)
        return;
    if (drawCountdown == 0)
        OnMounted();
    --drawCountdown;
}

} // namespace Zuvo
