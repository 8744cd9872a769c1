/*
 * Presses the scene's back-zone teleport as a left single click at the zone's own centre, by
 * calling its mouse listener directly. It does nothing without a zone, mouse or listener.
 */
#include "minigames/common/BackCatcherPress.h"

#include "objects/ObjMouseListener.h"
#include "scene/HoGameScene.h"
#include "scene/MotionCatcherTeleport.h"

namespace Zuvo {

void PressBackCatcher(HoGameScene& scene)
{
    MotionCatcherTeleport* back = scene.GetBackCatcher();
    if (!back || !back->IsMouseEnabled() || !back->mouseListener)
        return;
    constexpr int kLeftButton = 0;
    constexpr int kSingleClick = 1;
    back->mouseListener->OnMouseDown(back, back->x, back->y, kLeftButton, kSingleClick);
}

} // namespace Zuvo
