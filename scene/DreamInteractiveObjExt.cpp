/*
 * Blocks pick-up in a key scene whose hand holds something. It turns that scene's inventory strip
 * off at pick-up and on again when the item is used or returns home. Outside key scenes, and in a
 * TolvarenBox, the strip is left alone.
 */
#include "scene/DreamInteractiveObjExt.h"

#include "hiddenobject/device/TolvarenBox.h"
#include "hud/inventory/InventoryPanel.h"
#include "scene/KeySceneBase.h"

namespace Zuvo {

bool DreamInteractiveObjExt::IsBlocked()
{
    const auto* keyScene = dynamic_cast<const KeySceneBase*>(scene);
    return keyScene && !keyScene->IsHandEmpty();
}

void DreamInteractiveObjExt::OnPickUp()
{
    EnableInventory(false);
}

void DreamInteractiveObjExt::OnUse()
{
    EnableInventory(true);
}

void DreamInteractiveObjExt::OnHome()
{
    EnableInventory(true);
}

void DreamInteractiveObjExt::EnableInventory(bool enable)
{
    const auto* keyScene = dynamic_cast<const KeySceneBase*>(scene);
    if (!keyScene || dynamic_cast<const TolvarenBox*>(scene))
        return;
    if (enable)
        keyScene->GetInventory()->Enable();
    else
        keyScene->GetInventory()->Disable();
}

} // namespace Zuvo
